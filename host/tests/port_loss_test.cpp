// A port that closes itself: marked on the indicator, the captions and the tray, logged, said
// once, tried again at the idle poll's pace, and given up only for the technician's choice.
#include "host/dlg_schnittstelle.h"
#include "host/frm_sprachauswahl.h"
#include "link/hex_text.h"
#include "link/telegram_frame.h"
#include "main_window_fixture.h"
#include "platform/program_pictures.h"
#include "plugins/common/device_window_base.h"
#include "plugins/drelma/frm_drelma.h"
#include "testsupport/manual_timer_clock.h"
#include "testsupport/port_loss.h"
#include "testsupport/telegram_builders.h"
#include "testsupport/wait.h"
#include "tools/devsim/drelma_telegram.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalSpy>

using namespace shelltest;

namespace {

// A plug-in's device window as the host sees it from outside.
class ShownDeviceWindow : public DeviceWindowBase {
public:
    ShownDeviceWindow() : DeviceWindowBase(12) {
        setWindowTitle(QStringLiteral("VESTRA ALMIRA/a - [7/4/2007 3:17:38 PM]"));
        show();
    }

protected:
    bool HelpRequest(int, int) const override { return false; }
};

const QString kLost = QStringLiteral(" - COM1: connection lost");
const QString kBack = QStringLiteral(" - COM1: connection restored");
const QString kLostText =
    QStringLiteral("The connection to the serial port was lost. The program reopens it as "
                   "soon as the device is back.\r\n\r\nCOM1 (/dev/ttyUSB0)");

Bytes deviceOneFrame() {
    Bytes payload(48, 0);
    payload[0] = 1;
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame(payload, false, frame));
    return frame;
}

} // namespace

TEST_F(MainWindowTest, ALostPortIsMarkedSaidOnceAndReopenedWhenTheDeviceIsBack) {
    loadOnPort1();
    ShownDeviceWindow device;
    const QString deviceCaption = device.windowTitle();
    const int linesBefore = int(logLines().size());

    port->feed(toQ(deviceOneFrame()));
    port->vanish();
    EXPECT_TRUE(form->portLost());
    EXPECT_EQ(form->receivePath().bufferedBytes(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kLost);
    EXPECT_EQ(device.windowTitle(), deviceCaption + kLost);
    EXPECT_TRUE(form->picEmpfang()->lost());
    EXPECT_FALSE(form->tmrToLeerCmd.isActive());
    EXPECT_TRUE(form->reopenTimer.isActive());
    EXPECT_EQ(form->reopenTimer.interval(), 1500);
    QStringList lines = logLines().mid(linesBefore);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" -> Error: Port COM1 (/dev/ttyUSB0) lost")))
        << lines[0].toStdString();

    // The box comes from the event loop, not from inside the port's call; once.
    EXPECT_TRUE(dialogs.boxes.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, kLostText);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));
    EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);

    // Still away: each try fails quietly, and the idle poll sends nothing.
    port->openablePorts.erase(1);
    form->tryReopenPort();
    form->tmrToLeerCmd_Timer();
    EXPECT_TRUE(form->portLost());
    EXPECT_TRUE(port->written.isEmpty());
    EXPECT_EQ(logLines().size(), linesBefore + 1);

    // Back at the same place: open, polled again, logged; but a new connection, so what is
    // shown still counts as lost until the device answers on it.
    port->openablePorts.insert(1);
    form->tryReopenPort();
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(form->portLost());
    EXPECT_TRUE(form->awaitingDevice());
    EXPECT_FALSE(form->reopenTimer.isActive());
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kLost);
    EXPECT_EQ(device.windowTitle(), deviceCaption + kLost);
    lines = logLines().mid(linesBefore);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" -> Port COM1 (/dev/ttyUSB0) open again")))
        << lines[1].toStdString();
    form->tmrToLeerCmd_Timer();
    EXPECT_FALSE(port->takeWritten().isEmpty());

    // The first burst after the reopen (thrown away as after any open) is not the device
    // answering.
    port->feed(toQ(deviceOneFrame()));
    form->tmrToRx_Timer();
    EXPECT_EQ(stored.size(), 0u);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kLost);
    EXPECT_TRUE(form->picEmpfang()->lost());
    EXPECT_FALSE(form->backNoteTimer.isActive());

    // The first accepted telegram: now it is back, said for a while, then the note goes.
    port->feed(toQ(deviceOneFrame()));
    form->tmrToRx_Timer();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_FALSE(form->awaitingDevice());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kBack);
    EXPECT_FALSE(form->picEmpfang()->lost());
    EXPECT_TRUE(form->backNoteTimer.isActive());
    EXPECT_EQ(form->backNoteTimer.interval(), 5000);
    port->feed(toQ(deviceOneFrame()));
    form->tmrToRx_Timer();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kBack) << "readable for a while";
    QSignalSpy noteEnded(&form->backNoteTimer, &QTimer::timeout);
    form->backNoteTimer.start(0);
    TOLVAD_WAIT_TRUE(!noteEnded.isEmpty(), 5000);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(MainWindowTest, WhileTheLossBoxIsOpenTheLineIsTriedAndAnotherLossOpensNoSecondBox) {
    loadOnPort1();
    testsupport::LoseThePortTwiceUnderOneBox(dialogs, *port, [&] { form->tryReopenPort(); });
    EXPECT_TRUE(form->portLost());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kLost);
    EXPECT_TRUE(form->reopenTimer.isActive());
    EXPECT_EQ(logLines().filter(QStringLiteral(" lost")).size(), 2);
}

TEST_F(MainWindowTest, AFailedSendIsALostPortToo) {
    loadOnPort1();
    form->show();
    form->TrayIconAdd();
    port->failWrite = true;
    form->MakeSendString({0x0C, 0x01}, false);
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(form->portLost());
    EXPECT_EQ(form->ledBits() & 2, 0) << "nothing is being sent";
    EXPECT_EQ(form->trayIconImage(), kTrayLostBit);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, kLostText);
    port->failWrite = false;
    form->tryReopenPort();
    EXPECT_EQ(form->trayIconImage(), kTrayLostBit) << "until the device answers";
    port->feed(bytes({0x55}));
    form->tmrToRx_Timer();
    port->feed(toQ(deviceOneFrame()));
    form->tmrToRx_Timer();
    EXPECT_EQ(form->trayIconImage() & kTrayLostBit, 0);
}

// What the technician does meanwhile decides: a port chosen (or none), or a data file shown,
// ends the wait; Cancel in the port dialog, or OK on the lost port it shows chosen, changes
// nothing, and the port is opened again when the device is back.
TEST_F(MainWindowTest, TheTechniciansChoiceEndsTheWaitButCancelDoesNot) {
    struct Case {
        const char* what;
        int entry; // port dialog entry; -1 Cancel, -2 a data file instead
        bool back; // the device is back while the dialog is open
        bool stillLost;
        bool open;
        QString caption;
        QString storedPort;
    };
    const Case cases[] = {
        {"OFF", 0, false, false, false, QStringLiteral("TOLVAD 3"), QStringLiteral("0")},
        {"another port", 2, false, false, true, QStringLiteral("TOLVAD 3"), QStringLiteral("2")},
        {"the same port, back", 1, true, false, true, QStringLiteral("TOLVAD 3") + kLost,
         QStringLiteral("1")},
        {"the same port, still away", 1, false, true, false, QStringLiteral("TOLVAD 3") + kLost,
         QStringLiteral("1")},
        {"Cancel", -1, false, true, false, QStringLiteral("TOLVAD 3") + kLost, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        loadOnPort1();
        port->vanish();
        QCoreApplication::processEvents();
        if (c.back)
            port->openablePorts = {1, 2};
        else
            port->openablePorts = {2};
        const std::size_t boxes = dialogs.boxes.size();
        QString shownChosen;
        dialogs.onModal = [&](QDialog& d) {
            auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
            shownChosen = dlg.cboPort->currentText();
            if (c.entry < 0) {
                dlg.cmdCancelButton_Click();
            } else {
                dlg.cboPort->setCurrentIndex(c.entry);
                dlg.cmdOKButton_Click();
            }
            return dlg.result();
        };
        form->mnuSchnittstelle_Click();
        // The dialog opened with the lost port chosen, marked while it does not open.
        EXPECT_EQ(shownChosen, c.back ? QStringLiteral("1") : QStringLiteral("1 (lost)"));
        EXPECT_EQ(form->portLost(), c.stillLost);
        EXPECT_EQ(port->isOpen(), c.open);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(readSetting("Port"), c.storedPort);
        EXPECT_EQ(gPort, c.storedPort.toInt());
        EXPECT_EQ(form->reopenTimer.isActive(), c.stillLost);
        EXPECT_EQ(dialogs.boxes.size(), boxes) << "no box beyond the loss's own";
        if (c.stillLost) {
            port->openablePorts.insert(1);
            form->tryReopenPort();
            EXPECT_TRUE(port->isOpen());
            EXPECT_EQ(port->portNumber(), 1);
            EXPECT_TRUE(form->awaitingDevice());
        }
    }
}

TEST_F(MainWindowTest, ADataFileShownInsteadEndsTheWait) {
    loadOnPort1();
    port->vanish();
    QCoreApplication::processEvents();
    const QString file = data.filePath(QStringLiteral("one.tv3"));
    const Bytes stamped = hosttest::Stamp(deviceOneFrame());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ByteArrayToHexText(stamped).toLatin1() + "\r\n");
    }
    form->LoadFile(file);
    EXPECT_FALSE(form->portLost());
    EXPECT_FALSE(form->reopenTimer.isActive());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3"));
    form->tryReopenPort();
    EXPECT_FALSE(port->isOpen()) << "the file stays on screen";
}

namespace {
// The device window a plug-in shows, if any.
QWidget* shownDeviceWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("DeviceWindowBase") && w->isVisible() && !w->windowTitle().isEmpty())
            return w;
    }
    return nullptr;
}
} // namespace

// A reload of the main window (the language change) during a loss waits on for the same port:
// no port dialog, no port stored, the notes in the new language on both captions, also after
// the last telegram is shown again; and the replay is not the device answering.
TEST_F(MainWindowTest, ALanguageChangeDuringALossKeepsWaitingForTheSamePort) {
    loadOnPort1();
    port->feed(toQ(deviceOneFrame()));
    form->tmrToRx_Timer();
    QWidget* device = shownDeviceWindow();
    ASSERT_NE(device, nullptr);
    port->vanish();
    QCoreApplication::processEvents();
    port->openablePorts.erase(1);
    QStringList modals;
    int language = 1;
    dialogs.onModal = [&](QDialog& d) {
        if (auto* lang = dynamic_cast<frmSprachauswahl*>(&d)) {
            modals << QStringLiteral("language");
            lang->optSprache[std::size_t(language)]->setChecked(true);
            lang->cmdOK_Click();
            return lang->result();
        }
        modals << QStringLiteral("port");
        return int(QDialog::Rejected);
    };
    const QString lostDe = QStringLiteral(" - COM1: Verbindung unterbrochen");

    form->mnuSprache_Click();
    EXPECT_EQ(modals, QStringList{QStringLiteral("language")});
    EXPECT_TRUE(form->portLost());
    EXPECT_TRUE(form->reopenTimer.isActive());
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(gPort, 1);
    EXPECT_EQ(readSetting("Port"), QStringLiteral("1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + lostDe);
    EXPECT_TRUE(device->windowTitle().endsWith(lostDe)) << device->windowTitle().toStdString();
    EXPECT_TRUE(form->picEmpfang()->lost());

    // The device is back: the same port reopens by itself.
    port->openablePorts.insert(1);
    form->tryReopenPort();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->portNumber(), 1);
    EXPECT_TRUE(form->awaitingDevice());

    // Reloaded again before the device answered: still waiting for its answer.
    language = 2;
    form->mnuSprache_Click();
    EXPECT_TRUE(port->isOpen());
    EXPECT_TRUE(form->awaitingDevice());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kLost);
    EXPECT_TRUE(device->windowTitle().endsWith(kLost)) << device->windowTitle().toStdString();
    EXPECT_EQ(readSetting("Port"), QStringLiteral("1"));
    EXPECT_EQ(modals.size(), 2);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// A command a plug-in raises while the port is lost is not sent: logged as always, and said in
// one box; what is refused while that box is open is only logged.
TEST_F(MainWindowTest, ACommandDuringALossIsRefusedInOneBox) {
    loadOnPort1();
    port->vanish();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const int linesBefore = int(logLines().size());
    const QByteArray reset = bytes({0x0C, 0x03, 0x01});
    int nested = 0;
    dialogs.onOpen = [&] {
        if (nested++ == 0)
            form->Event_Handler(2, 12, reset, 0, 0);
    };

    form->Event_Handler(2, 12, reset, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(port->written.isEmpty());
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].prompt,
              QStringLiteral("The command was not sent: the connection to the serial port is lost.\r\n\r\n"
                             "COM1 (/dev/ttyUSB0)"));
    EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("TOLVAD 3"));
    EXPECT_EQ(dialogs.boxes[1].style, vbExclamation | vbOKOnly);
    const QStringList lines = logLines().mid(linesBefore);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines) {
        EXPECT_TRUE(line.contains(QStringLiteral(" -> Out: ")) &&
                    line.endsWith(QStringLiteral(" -> Error: Port not open!")))
            << line.toStdString();
    }

    // Once it is answered, the next refused command is said again.
    form->Event_Handler(2, 12, reset, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

// A send that fails is the loss itself: its box, not a second one for the command.
TEST_F(MainWindowTest, ACommandWhoseSendFailsBringsOnlyTheLossBox) {
    loadOnPort1();
    port->failWrite = true;
    form->Event_Handler(2, 12, bytes({0x0C, 0x03, 0x01}), 0, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->portLost());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, kLostText);
}

namespace {

// The window of the real device-12 plug-in the host shows.
frmDrelma* shownDrelma() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<frmDrelma*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// How many device-12 commands (02 03 0C ...) went out in these bytes.
int deviceTwelveCommands(const QByteArray& written) {
    return int(written.count(QByteArray::fromHex("02030C")));
}

const QString kCutText =
    QStringLiteral("The command was not completed: the connection to the serial port was lost while it was "
                   "being sent. None of it will be sent later.\r\n\r\nCOM1 (/dev/ttyUSB0)");

} // namespace

// A reset cut by a loss: its first part went out, the line hung up, and the rest comes due while
// the loss box is open. After that box the technician is told once that the command was not
// completed; nothing of it goes out when the device is back.
TEST_F(MainWindowTest, AResetCutByALossIsSaidOnceAfterTheLossBoxAndNotFinishedLater) {
    struct Case {
        const char* what;
        void (*start)(frmDrelma&, testsupport::ManualTimerClock&);
        int refused; // parts refused while the loss box is open
    };
    const Case cases[] = {
        {"alarm reset: the press out, the release cut",
         [](frmDrelma& w, testsupport::ManualTimerClock&) { w.cmdResetAlarm(2)->click(); }, 1},
        {"reset all messages: the first of three out",
         [](frmDrelma& w, testsupport::ManualTimerClock& timers) {
             w.cmdResetAllMessages->click();
             timers.advanceMs(500);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        {
            // Before the window: its reset timers count on this clock.
            testsupport::ManualTimerClock timers;
            loadOnPort1();
            form->TelegramDispatch(hosttest::Stamp(devsim::DrelmaFrame(devsim::LivelyDrelma(0))));
            frmDrelma* w = shownDrelma();
            ASSERT_NE(w, nullptr);
            port->takeWritten();

            c.start(*w, timers);
            ASSERT_TRUE(w->cmdResetAlarm(2)->isEnabled());
            EXPECT_EQ(deviceTwelveCommands(port->takeWritten()), 1);
            const int linesBefore = int(logLines().size());
            // The rest comes due while the loss box is open.
            dialogs.boxes.clear();
            dialogs.onOpen = [&] {
                if (dialogs.boxes.size() == 1)
                    timers.advanceMs(1500);
            };
            port->vanish();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            dialogs.onOpen = {};
            ASSERT_EQ(dialogs.boxes.size(), 2u)
                << dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
            EXPECT_EQ(dialogs.boxes[0].prompt, kLostText);
            EXPECT_EQ(dialogs.boxes[1].prompt, kCutText);
            EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("TOLVAD 3"));
            EXPECT_EQ(dialogs.boxes[1].style, vbExclamation | vbOKOnly);
            EXPECT_EQ(dialogs.deepest, 1);
            EXPECT_EQ(logLines().mid(linesBefore).filter(QStringLiteral(" -> Error: Port not open!")).size(),
                      c.refused);

            // The device is back: nothing of the command goes out, and nothing more is said.
            form->tryReopenPort();
            ASSERT_TRUE(port->isOpen());
            timers.advanceMs(5000);
            form->tmrToLeerCmd_Timer();
            QCoreApplication::processEvents();
            EXPECT_EQ(deviceTwelveCommands(port->takeWritten()), 0);
            EXPECT_EQ(dialogs.boxes.size(), 2u);
            // The window and its timers go before their clock.
            form.reset();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
