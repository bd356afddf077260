// A port that closes itself: marked on the LEDs, the captions and the tray, said once, tried
// again by the search tick, and given up only for the technician's choice.
#include "link/hex_text.h"
#include "link/stored_telegram.h"
#include "platform/indicator_box.h"
#include "platform/program_pictures.h"
#include "plugins/common/byte_conversions.h"
#include "quenda_fixture.h"
#include "service/base/mod_global.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_language.h"
#include "testsupport/port_loss.h"
#include "testsupport/wait.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace quendatest;

namespace {

// The device window with a real window, as the start form sees it.
class ShownWindow : public DeviceWindow {
public:
    ShownWindow() {
        window_.setWindowTitle(QStringLiteral("VESTRA TARVEN - [7/4/2007 3:17:38 PM]"));
        window_.show();
    }
    QWidget* window() override { return &window_; }
    // As the real window: every telegram writes the caption, a block 1 takes its device up.
    void DataDecoder(const Bytes& telegram) override {
        ++decoded;
        window_.setWindowTitle(QStringLiteral("VESTRA TARVEN - [7/4/2007 3:17:38 PM]"));
        if (telegram.size() > 7 && telegram[3] == 1)
            serial = QString::number(Byte2ULong(telegram[4], telegram[5], telegram[6], telegram[7]));
    }
    QString SerialNoCaption() const override { return serial; }
    void StopRequests() override { ++stopped; }
    void DeviceSelection(const QString&) override {}
    CaptionTargets* Captions() override { return nullptr; }
    QMainWindow window_;
    QString serial = QStringLiteral("42");
    int decoded = 0;
    int stopped = 0;
};

const QString kLost = QStringLiteral(" - COM1: connection lost");
const QString kBack = QStringLiteral(" - COM1: connection restored");
const QString kCaption = QStringLiteral("VESTRA TARVEN - [7/4/2007 3:17:38 PM]");

class QuendaPortLoss : public QuendaTest {
protected:
    void SetUp() override {
        QuendaTest::SetUp();
        SetDeviceWindowFactory([this](frmQuenda&) {
            auto w = std::make_unique<ShownWindow>();
            shown = w.get();
            return std::unique_ptr<DeviceWindow>(std::move(w));
        });
        loadForm();
        plain = form->windowTitle();
        ASSERT_NE(shown, nullptr);
    }
    Bytes stamped(const Bytes& frame) {
        Bytes stored;
        EXPECT_TRUE(StampFrame(frame, QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
        return stored;
    }
    ShownWindow* shown = nullptr;
    QString plain;
};

} // namespace

TEST_F(QuendaPortLoss, ALostPortIsMarkedSaidOnceAndReopenedByTheSearchTick) {
    port->feed(toQ(quendaFrame(2, 42)));
    port->vanish();
    EXPECT_TRUE(form->portLost());
    EXPECT_EQ(form->bufferedBytes(), 0);
    EXPECT_EQ(form->windowTitle(), plain + kLost);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption + kLost);
    EXPECT_TRUE(form->picReceive->lost());

    EXPECT_TRUE(dialogs.boxes.empty()) << "not inside the port's own call";
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(
        dialogs.boxes[0].prompt,
        QStringLiteral("The connection to the serial port was lost. The program reopens it as soon as the "
                       "device is back.\r\n\r\nCOM1 (/dev/ttyUSB0)"));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));

    // Still away: the tick says the port is off, sends nothing, and the turn stands still.
    port->openablePorts.erase(1);
    const std::int16_t tick = form->searchTick();
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("COM port OFF"));
    EXPECT_EQ(form->searchTick(), tick);
    EXPECT_TRUE(port->written.isEmpty());

    // A caption written anew (the language applied before a dialog) keeps the note.
    SetLanguage(gCurLanguage);
    EXPECT_EQ(form->windowTitle(), plain + kLost);

    // Back: the next tick opens the port again and probes; the device window asks nothing of
    // the old device, and until it answers the values stay marked as lost.
    port->openablePorts.insert(1);
    form->tmrZeroCommand_Timer();
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(form->portLost());
    EXPECT_TRUE(form->awaitingAnswer());
    EXPECT_EQ(shown->stopped, 1);
    EXPECT_FALSE(form->picReceive->lost());
    EXPECT_FALSE(port->takeWritten().isEmpty());
    EXPECT_EQ(form->searchTick(), tick + 1);
    EXPECT_EQ(form->windowTitle(), plain + kLost);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption + kLost);

    // The device shown answers: restored, above every caption it writes for a few seconds.
    receive(quendaFrame(1, 42));
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_FALSE(form->awaitingAnswer());
    EXPECT_EQ(form->windowTitle(), plain + kBack);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption + kBack);
    receive(quendaFrame(2, 42));
    EXPECT_EQ(shown->window_.windowTitle(), kCaption + kBack);
    EXPECT_TRUE(form->backNoteTimer.isActive());
    EXPECT_EQ(form->backNoteTimer.interval(), 5000);
    QSignalSpy noteEnded(&form->backNoteTimer, &QTimer::timeout);
    form->backNoteTimer.start(1);
    TOLVAD_WAIT_TRUE(!noteEnded.isEmpty(), 5000);
    EXPECT_EQ(form->windowTitle(), plain);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(QuendaPortLoss, ALineThatComesBackWithAnotherDeviceTakesItUpAsAtStart) {
    port->vanish();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    form->tmrZeroCommand_Timer();
    ASSERT_TRUE(port->isOpen());
    port->takeWritten();

    // Another device's blocks other than 1 are not taken; the old values stay marked.
    receive(quendaFrame(2, 43));
    EXPECT_EQ(shown->decoded, 0);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption + kLost);
    // Its answer to the probe: the connect box, and the window takes it up.
    receive(quendaFrame(1, 43));
    EXPECT_EQ(shown->decoded, 1);
    ASSERT_NE(form->connectWindow(), nullptr);
    EXPECT_TRUE(form->connectWindow()->isVisible());
    EXPECT_EQ(form->connectWindow()->windowTitle(), QStringLiteral("VESTRA TARVEN - 43"));
    EXPECT_EQ(shown->serial, QStringLiteral("43"));
    EXPECT_FALSE(form->awaitingAnswer());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(QuendaPortLoss, ACommandDuringALossIsRefusedInOneBoxThatNeverStacks) {
    EXPECT_FALSE(form->commandRefused()) << "a live line takes commands";
    port->vanish();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // Three clicks while the box is open: one box.
    int refusedMeanwhile = 0;
    dialogs.onOpen = [&] {
        for (int i = 0; i < 2; ++i)
            refusedMeanwhile += form->commandRefused() ? 1 : 0;
        QCoreApplication::processEvents();
    };
    EXPECT_TRUE(form->commandRefused());
    EXPECT_EQ(dialogs.boxes.size(), 1u) << "not inside the cycle's own call";
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(refusedMeanwhile, 2);
    EXPECT_EQ(dialogs.boxes[1].prompt,
              QStringLiteral("The command was not sent: the connection to the serial port is lost.\r\n\r\n"
                             "COM1 (/dev/ttyUSB0)"));
    EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(dialogs.boxes[1].style, vbExclamation | vbOKOnly);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 2u);

    // Back but not yet answered: still refused; answered: taken.
    dialogs.onOpen = {};
    form->tmrZeroCommand_Timer();
    ASSERT_TRUE(port->isOpen());
    EXPECT_TRUE(form->commandRefused());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    receive(quendaFrame(2, 42));
    EXPECT_FALSE(form->commandRefused());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

// A command given just before the line hung up comes due while the loss box is open (the
// technician clicked, then the device vanished). It is said once, after the loss box and never
// on top of it (the cycle drops a refused command, so nothing of it goes out later).
TEST_F(QuendaPortLoss, ACommandRefusedUnderTheLossBoxIsSaidOnceAfterIt) {
    const QString notSent =
        QStringLiteral("The command was not sent: the connection to the serial port is lost.\r\n\r\n"
                       "COM1 (/dev/ttyUSB0)");
    struct Case {
        const char* what;
        bool beforeTheBoxOpened; // refused after the loss, but before its box came up
    };
    for (const Case c :
         {Case{"refused inside the loss box", false}, Case{"refused before it opened", true}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        dialogs.boxes.clear();
        // Each box stays open a moment while the event loop runs, as on a screen.
        dialogs.holdMs = 100;
        int refusedInside = 0;
        dialogs.onOpen = [&] {
            // The device window's cycle runs while the loss box is open.
            if (dialogs.boxes.size() == 1 && !c.beforeTheBoxOpened) {
                refusedInside += form->commandRefused() ? 1 : 0;
                refusedInside += form->commandRefused() ? 1 : 0;
            }
        };
        port->vanish();
        if (c.beforeTheBoxOpened) {
            EXPECT_TRUE(form->commandRefused());
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        dialogs.onOpen = {};
        ASSERT_EQ(dialogs.boxes.size(), 2u) << dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(QStringLiteral("The connection to the serial port")));
        EXPECT_EQ(dialogs.boxes[1].prompt, notSent);
        EXPECT_EQ(dialogs.boxes[1].title, QStringLiteral("VESTRA TARVEN"));
        EXPECT_EQ(dialogs.deepest, 1) << "a box on top of the loss box";
        EXPECT_EQ(refusedInside, c.beforeTheBoxOpened ? 0 : 2);

        // The device is back and answers: nothing more is said.
        form->tmrZeroCommand_Timer();
        ASSERT_TRUE(port->isOpen());
        receive(quendaFrame(2, 42));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.boxes.size(), 2u);
    }
}

TEST_F(QuendaPortLoss, WhileTheBoxIsOpenALossAfterAQuickReturnOpensNoSecondBox) {
    testsupport::LoseThePortTwiceUnderOneBox(dialogs, *port, [&] { form->tmrZeroCommand_Timer(); });
    EXPECT_TRUE(form->portLost());
    EXPECT_EQ(form->windowTitle(), plain + kLost);
}

TEST_F(QuendaPortLoss, AFailedSendIsALostPortToo) {
    port->failWrite = true;
    form->MakeSendString({0x0A, 0x02, 0, 0, 0, 42}, true);
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(form->portLost());
    EXPECT_EQ(form->mintLedState & 2, 0) << "nothing is being sent";
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(QuendaPortLoss, APortChosenOrADataFileEndsTheWait) {
    // The port dialog's OK with OFF: the port stays closed, and is not tried again.
    port->vanish();
    QCoreApplication::processEvents();
    form->mnuInterface_Click();
    frmInterface* dialog = form->interfaceWindow();
    ASSERT_NE(dialog, nullptr);
    dialog->cboPort->setCurrentIndex(0);
    dialog->cmdOKButton->click();
    EXPECT_FALSE(form->portLost());
    EXPECT_EQ(form->windowTitle(), plain);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption);
    form->tmrZeroCommand_Timer();
    EXPECT_FALSE(port->isOpen());

    // Lost again, then a data file shown instead: the file stays on screen.
    ASSERT_TRUE(form->OpenPort());
    port->vanish();
    QCoreApplication::processEvents();
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("one.tv3"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((ByteArrayToHexText(stamped(quendaFrame(2, 42))) + QStringLiteral("\r\n")).toLatin1());
    }
    form->LoadFile(path);
    EXPECT_EQ(shown->decoded, 1);
    EXPECT_FALSE(form->portLost());
    form->tmrZeroCommand_Timer();
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

// The port dialog during a loss shows the lost port chosen: OK on it waits on for it (the
// stored port stays, the search tick reopens it when the device is back); only another port or
// Off ends the wait.
TEST_F(QuendaPortLoss, ThePortDialogDuringALossKeepsTheLostPortChosen) {
    struct Case {
        const char* what;
        int entry;
        bool back; // the device is back when the dialog probes
        QString shown;
        bool stillLost;
        bool open;
        QString storedPort;
    };
    const Case cases[] = {
        {"the same port, still away", 1, false, QStringLiteral("1 (lost)"), true, false, QStringLiteral("1")},
        {"the same port, back", 1, true, QStringLiteral("1"), false, true, QStringLiteral("1")},
        {"another port", 2, false, QStringLiteral("1 (lost)"), false, true, QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        port->vanish();
        QCoreApplication::processEvents();
        const std::size_t boxes = dialogs.boxes.size();
        port->openablePorts = c.back ? std::set<int>{1, 2} : std::set<int>{2};
        form->mnuInterface_Click();
        frmInterface* dialog = form->interfaceWindow();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->cboPort->currentIndex(), 1);
        EXPECT_EQ(dialog->cboPort->currentText(), c.shown);
        EXPECT_EQ(dialog->cboPort->itemText(2), QStringLiteral("2"));
        dialog->cboPort->setCurrentIndex(c.entry);
        dialog->cmdOKButton->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->interfaceWindow(), nullptr) << "OK unloads the dialog";
        EXPECT_EQ(form->portLost(), c.stillLost);
        EXPECT_EQ(port->isOpen(), c.open);
        EXPECT_EQ(setting("Port"), c.storedPort);
        EXPECT_EQ(form->windowTitle(), c.entry == 1 ? plain + kLost : plain);
        EXPECT_EQ(dialogs.boxes.size(), boxes) << "no box beyond the loss's own";
        if (c.stillLost) {
            port->openablePorts.insert(1);
            form->tmrZeroCommand_Timer();
            EXPECT_TRUE(port->isOpen());
            EXPECT_EQ(port->portNumber(), 1);
            EXPECT_TRUE(form->awaitingAnswer());
            EXPECT_EQ(setting("Port"), QStringLiteral("1"));
        }
    }
}

// A language chosen during a loss: the note behind both captions, and the lost port in an open
// port dialog, in that language at once, not only when the device answers.
TEST_F(QuendaPortLoss, ALanguageChosenDuringALossShowsTheNoteInItAtOnce) {
    port->vanish();
    QCoreApplication::processEvents();
    port->openablePorts.erase(1);
    form->mnuInterface_Click();
    ASSERT_NE(form->interfaceWindow(), nullptr);
    EXPECT_EQ(form->interfaceWindow()->cboPort->currentText(), QStringLiteral("1 (lost)"));

    const struct {
        int option;
        QString note;
        QString entry;
    } languages[] = {
        {3, QStringLiteral(" - COM1: connexion interrompue"), QStringLiteral("1 (interrompu)")},
        {1, QStringLiteral(" - COM1: Verbindung unterbrochen"), QStringLiteral("1 (unterbrochen)")},
        {4, QStringLiteral(" - COM1: verbinding verbroken"), QStringLiteral("1 (verbroken)")},
        {2, kLost, QStringLiteral("1 (lost)")},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.option);
        form->mnuLanguage_Click();
        ASSERT_NE(form->languageWindow(), nullptr);
        form->languageWindow()->optLanguage[std::size_t(l.option)]->setChecked(true);
        form->languageWindow()->cmdOK_Click();
        EXPECT_TRUE(form->windowTitle().endsWith(l.note)) << form->windowTitle().toStdString();
        EXPECT_EQ(form->windowTitle().count(QStringLiteral("COM1")), 1);
        EXPECT_EQ(shown->window_.windowTitle(), kCaption + l.note);
        ASSERT_NE(form->interfaceWindow(), nullptr);
        EXPECT_EQ(form->interfaceWindow()->cboPort->itemText(1), l.entry);
        EXPECT_TRUE(form->portLost());
    }
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}
