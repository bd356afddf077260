// A port that closes itself: marked on the LEDs, the captions and the tray, said once, tried
// again by the search tick, and given up only for the technician's choice.
#include "link/hex_text.h"
#include "link/stored_telegram.h"
#include "platform/indicator_box.h"
#include "platform/program_pictures.h"
#include "quenda_fixture.h"
#include "service/base/mod_global.h"
#include "service/shell/frm_interface.h"
#include "testsupport/port_loss.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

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
    void DataDecoder(const Bytes&) override { ++decoded; }
    QString SerialNoCaption() const override { return QStringLiteral("42"); }
    void StopRequests() override {}
    void DeviceSelection(const QString&) override {}
    CaptionTargets* Captions() override { return nullptr; }
    QMainWindow window_;
    int decoded = 0;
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

    // Back: the next tick opens the port again and probes.
    port->openablePorts.insert(1);
    form->tmrZeroCommand_Timer();
    EXPECT_TRUE(port->isOpen());
    EXPECT_FALSE(form->portLost());
    EXPECT_FALSE(form->picReceive->lost());
    EXPECT_FALSE(port->takeWritten().isEmpty());
    EXPECT_EQ(form->searchTick(), tick + 1);
    EXPECT_EQ(form->windowTitle(), plain + kBack);
    EXPECT_EQ(shown->window_.windowTitle(), kCaption + kBack);

    // The device answers: the note has done its work.
    receive(quendaFrame(2, 42));
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(form->windowTitle(), plain);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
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
