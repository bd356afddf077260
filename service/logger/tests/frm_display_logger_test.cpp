// The data logger in the device window on the start form's in-memory line: loaded hidden by the
// first complete read cycle, shown only through mnuLogDataDev_Click, and given one pass per
// complete cycle while it is shown.
#include "service/device_window/tests/display_fixture.h"
#include "service/logger/display_logger.h"
#include "service/logger/frm_logdata_dev.h"
#include "service/values/cls_quend_values.h"
#include "testsupport/manual_timer_clock.h"
#include "tools/devsim/quenda_device.h"

#include <QTemporaryDir>

namespace {

// Runs the device window's display against a simulated device and checks when its data logger is
// created, shown, fed and destroyed. SetUp gives the display a clsQuendValues factory before
// loading it. answer sends one block frame of the simulated device, and cycle sends blocks 2, 3
// and 5; after a block 1 these make the complete cycle that a pass needs. The logger window is
// created only after such a cycle, stays hidden until mnuLogDataDev_Click, and only then gets one
// pass per complete cycle. lines reads a log file back, split at CR LF with the empty pieces
// dropped.
class LoggerInTheDeviceWindow : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        SetValueModelFactory([] { return std::make_unique<clsQuendValues>(); });
        ASSERT_NO_FATAL_FAILURE(loadDisplay());
    }
    void answer(int block) { receive(device.BlockFrame(block)); }
    void cycle(std::initializer_list<int> blocks = {2, 3, 5}) {
        for (int block : blocks)
            answer(block);
    }
    QStringList lines(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList l = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        // Every empty string goes, the one after the last CR LF included, so a missing file and an
        // empty file both give an empty list.
        l.removeAll(QString());
        return l;
    }

    testsupport::ManualTimerClock timers;
    // The serial number 12345678 is the value that the ticked first item writes into each
    // calculation line below.
    devsim::QuendaDevice device{12345678};
    QTemporaryDir dir;
};

TEST_F(LoggerInTheDeviceWindow, TheFirstCycleLoadsTheLoggerHiddenAndItsMenuStaysHidden) {
    answer(1);
    EXPECT_EQ(DeviceLoggerOf(window()), nullptr);
    cycle();
    ASSERT_NE(DeviceLoggerOf(window()), nullptr);
    EXPECT_FALSE(DeviceLoggerOf(window())->isVisible());
    // Loaded only: no pass has run.
    EXPECT_EQ(DeviceLoggerOf(window())->lstDisplay(0)->count(), 0);
    EXPECT_FALSE(window().mnuLogger->isVisible());
    EXPECT_FALSE(window().mnuLogDataDev->isVisible());
    // A further cycle while the logger is hidden runs no pass, so the list stays empty.
    cycle();
    EXPECT_EQ(DeviceLoggerOf(window())->lstDisplay(0)->count(), 0);
}

TEST_F(LoggerInTheDeviceWindow, WhileShownEveryCompleteCycleIsAPassThatRecords) {
    cycle({1, 2, 3, 5});
    window().mnuLogDataDev_Click();
    frmLogdataDev* logger = DeviceLoggerOf(window());
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(logger->isVisible());
    EXPECT_EQ(logger->windowTitle(), QStringLiteral("Datenlogger - Warte auf komplettes Gerätetelegramm..."));

    // Blocks 2 and 3 alone are no complete cycle.
    cycle({2, 3});
    EXPECT_EQ(logger->lstDisplay(0)->count(), 0);
    // Block 5 completes the cycle, and one pass fills the list with all kLoggerItemCount items.
    answer(5);
    ASSERT_EQ(logger->lstDisplay(0)->count(), logger::kLoggerItemCount);
    EXPECT_TRUE(logger->windowTitle().startsWith(
        QStringLiteral("Datenlogger - Komplettes Gerätetelegramm empfangen um ")));

    logger->lstDisplay(0)->item(0)->setCheckState(Qt::Checked);
    logger->chkSaveAsMathCad->click();
    dialogs.fileChoices.push_back(dir.filePath(QStringLiteral("quenda.dat")));
    logger->cmdSaveAsMathCad->click();
    ASSERT_TRUE(logger->cmdStart->isEnabled());
    logger->cmdStart->click();
    // Each cycle after Start writes one calculation line: the time, then the ticked serial number.
    cycle();
    cycle();
    EXPECT_EQ(lines(dir.filePath(QStringLiteral("quenda.dat"))),
              QStringList({QStringLiteral("2007 07 04 15 17 38 12345678"),
                           QStringLiteral("2007 07 04 15 17 38 12345678")}));
    EXPECT_EQ(lines(dir.filePath(QStringLiteral("quenda_dat_Info.txt"))),
              QStringList({QStringLiteral("START-> 2007 07 04 15 17 38 | Seriennummer des Quenda")}));

    // Another device is taken up with its block 1: no pass until its cycle is complete.
    devsim::QuendaDevice other{777};
    receive(other.BlockFrame(1));
    receive(other.BlockFrame(2));
    // Blocks 1 and 2 alone leave the new device's cycle incomplete, so the file still has two
    // lines.
    EXPECT_EQ(lines(dir.filePath(QStringLiteral("quenda.dat"))).size(), 2);
    for (int block : {3, 5})
        receive(other.BlockFrame(block));
    EXPECT_EQ(lines(dir.filePath(QStringLiteral("quenda.dat"))).back(),
              QStringLiteral("2007 07 04 15 17 38 777"));
}

TEST_F(LoggerInTheDeviceWindow, ClosingUnloadsItAndTheNextCycleLoadsItAfresh) {
    cycle({1, 2, 3, 5});
    window().mnuLogDataDev_Click();
    QPointer<frmLogdataDev> logger = DeviceLoggerOf(window());
    cycle();
    logger->chkSaveAsExcel->click();
    logger->close();
    // Closing leads to a deferred delete; flushing those events lets the QPointer see that the
    // window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(logger.isNull());
    EXPECT_EQ(DeviceLoggerOf(window()), nullptr);
    cycle();
    ASSERT_NE(DeviceLoggerOf(window()), nullptr);
    EXPECT_FALSE(DeviceLoggerOf(window())->isVisible());
    // The next cycle builds a new window, so the box that was ticked on the old one starts
    // unticked.
    EXPECT_FALSE(DeviceLoggerOf(window())->chkSaveAsExcel->isChecked());
}

} // namespace
