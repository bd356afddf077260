// A port that closes itself: marked on the indicator, the captions and the tray, logged, said
// once, tried again at the idle poll's pace, and given up only for the technician's choice.
#include "host/dlg_schnittstelle.h"
#include "link/hex_text.h"
#include "link/telegram_frame.h"
#include "main_window_fixture.h"
#include "platform/program_pictures.h"
#include "plugins/common/device_window_base.h"
#include "testsupport/port_loss.h"
#include "testsupport/telegram_builders.h"

#include <QComboBox>
#include <QCoreApplication>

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

    // Back at the same place: open, polled again, and said so.
    port->openablePorts.insert(1);
    form->tryReopenPort();
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(form->portLost());
    EXPECT_FALSE(form->reopenTimer.isActive());
    EXPECT_TRUE(form->tmrToLeerCmd.isActive());
    EXPECT_FALSE(form->picEmpfang()->lost());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kBack);
    EXPECT_EQ(device.windowTitle(), deviceCaption + kBack);
    lines = logLines().mid(linesBefore);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" -> Port COM1 (/dev/ttyUSB0) open again")))
        << lines[1].toStdString();
    form->tmrToLeerCmd_Timer();
    EXPECT_FALSE(port->takeWritten().isEmpty());

    // The first telegram after the reopen (the first burst is thrown away as after any open)
    // ends the note.
    port->feed(bytes({0x55}));
    form->tmrToRx_Timer();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("TOLVAD 3") + kBack);
    port->feed(toQ(deviceOneFrame()));
    form->tmrToRx_Timer();
    EXPECT_EQ(stored.size(), 1u);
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
    EXPECT_EQ(form->trayIconImage(), 0);
}

// What the technician does meanwhile decides: a port chosen (or none), or a data file shown,
// ends the wait; Cancel in the port dialog changes nothing.
TEST_F(MainWindowTest, TheTechniciansChoiceEndsTheWaitButCancelDoesNot) {
    struct Case {
        const char* what;
        int entry; // port dialog entry; -1 Cancel, -2 a data file instead
        bool stillLost;
        bool open;
        QString caption;
        QString storedPort;
    };
    const Case cases[] = {
        {"OFF", 0, false, false, QStringLiteral("TOLVAD 3"), QStringLiteral("0")},
        {"another port", 2, false, true, QStringLiteral("TOLVAD 3"), QStringLiteral("2")},
        {"the same port, back", 1, false, true, QStringLiteral("TOLVAD 3") + kBack, QStringLiteral("1")},
        {"Cancel", -1, true, false, QStringLiteral("TOLVAD 3") + kLost, QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        loadOnPort1();
        port->vanish();
        QCoreApplication::processEvents();
        if (c.entry == 1)
            port->openablePorts = {1, 2};
        else
            port->openablePorts = {2};
        dialogs.onModal = [&](QDialog& d) {
            auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
            if (c.entry < 0) {
                dlg.cmdCancelButton_Click();
            } else {
                dlg.cboPort->setCurrentIndex(c.entry);
                dlg.cmdOKButton_Click();
            }
            return dlg.result();
        };
        form->mnuSchnittstelle_Click();
        EXPECT_EQ(form->portLost(), c.stillLost);
        EXPECT_EQ(port->isOpen(), c.open);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(readSetting("Port"), c.storedPort);
        EXPECT_EQ(form->reopenTimer.isActive(), c.stillLost);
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
