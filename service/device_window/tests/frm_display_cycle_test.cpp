// The device window's cycle with the start form on an in-memory line: the connect box, the
// window shown after the first complete cycle, AutoSave, a data file without a line, and the
// close question.
#include "files/data_files.h"
#include "link/hex_text.h"
#include "link/telegram_frame.h"
#include "platform/date_text.h"
#include "platform/settings_store.h"
#include "service/base/globals.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_display.h"
#include "service/device_window/poll_cycle.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/manual_timer_clock.h"
#include "testsupport/test_support.h"
#include "tools/devsim/quenda_device.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test runs the start form on a fake serial port, with a simulated device that answers whole
// blocks, a fixed clock and manually advanced timers.
class DisplayOnTheLine : public ::testing::Test {
protected:
    void SetUp() override {
        // Globals are reset both before and after each test, because the windows and the tests
        // share them.
        ResetQuendaGlobals();
        // The factory callback keeps a pointer to the device window it makes; the test does not
        // own that pointer.
        UseQuendaParts([this](frmDisplay* made) { display = made; });
        write("Port", QStringLiteral("1"));
        write("Language", QStringLiteral("2"));
        write("DataFolder", data.path());
        // The test keeps a raw pointer to the port, while the start form takes ownership of it.
        auto fake = std::make_unique<testsupport::FakeSerialPort>();
        port = fake.get();
        form = std::make_unique<frmQuenda>(std::move(fake));
        form->programFolder = programs.path();
        form->Form_Load({});
        ASSERT_TRUE(port->isOpen());
        // Bytes written during load are dropped, so written() sees only the poll requests.
        port->takeWritten();
    }
    void TearDown() override {
        // The start form is destroyed first and deferred deletions run at once, so no window
        // outlives the factories and globals cleared after it.
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDeviceWindowFactory({});
        SetValueModelFactory({});
        ResetQuendaGlobals();
    }
    void write(const char* name, const QString& value) {
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QString::fromLatin1(name), value));
    }
    // The device answers with a block: its bytes arrive and the quiet time runs out.
    void answer(int block) {
        // The frame is fed in one piece, then the receive timer is fired by hand to stand for the
        // quiet time running out.
        port->feed(QByteArray(reinterpret_cast<const char*>(device.BlockFrame(block).data()),
                              qsizetype(device.BlockFrame(block).size())));
        form->tmrToRx_Timer();
    }
    Bytes request(int code) const {
        Bytes frame;
        // From one block to the next, the expected request differs only in the code byte.
        EXPECT_TRUE(BuildSendFrame({10, std::uint8_t(code), 0x00, 0xBC, 0x61, 0x4E}, true, frame));
        return frame;
    }
    Bytes written() {
        const QByteArray w = port->takeWritten();
        return Bytes(w.begin(), w.end());
    }
    QString autoSavePath() const {
        return QDir(data.path()).filePath(QStringLiteral("AutoSave/Tarven_12345678_20261213.tv3"));
    }
    // Block 1 announces the device; blocks 2, 3 and 5 follow their requests.
    void runOneCycle() {
        answer(1);
        for (int block : {2, 3, 5}) {
            // 99 ms is the auto-send interval, so each advance lets the window send exactly one
            // request.
            timers.advanceMs(99);
            ASSERT_EQ(written(), request(block));
            answer(block);
        }
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    // The fixed clock sets both the time in the window title and the day in the AutoSave file
    // name.
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 20, 30))};
    testsupport::ManualTimerClock timers;
    QTemporaryDir programs;
    QTemporaryDir data;
    devsim::QuendaDevice device{12345678};
    testsupport::FakeSerialPort* port = nullptr;
    frmDisplay* display = nullptr;
    std::unique_ptr<frmQuenda> form;
};

} // namespace

TEST_F(DisplayOnTheLine, TheFirstCompleteCycleShowsTheWindowAndWritesAutoSave) {
    // After block 1 alone, the window exists and shows the serial on every tab, but only the
    // connect box is visible.
    answer(1);
    ASSERT_NE(display, nullptr);
    ASSERT_NE(form->connectWindow(), nullptr);
    EXPECT_TRUE(form->connectWindow()->isVisible());
    EXPECT_EQ(form->connectWindow()->windowTitle(), gTitle + QStringLiteral(" - 12345678"));
    EXPECT_FALSE(display->isVisible());
    EXPECT_EQ(display->windowTitle(),
              gTitle + QStringLiteral(" - [") +
                  platform::DateTimeText(QDateTime(QDate(2026, 12, 13), QTime(10, 20, 30))) +
                  QStringLiteral("]"));
    for (int tab = 0; tab < frmDisplay::kTabCount; ++tab)
        EXPECT_EQ(display->lblSerialNo(tab)->text(), QStringLiteral("12345678"));

    for (int block : {2, 3, 5}) {
        timers.advanceMs(99);
        ASSERT_EQ(written(), request(block)) << "request for block " << block;
        answer(block);
    }
    // Completing blocks 2, 3 and 5 swaps the windows: the display shows, the start form hides, the
    // connect box is gone and no message box has appeared.
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->connectWindow(), nullptr);
    EXPECT_TRUE(dialogs.boxes.empty());

    Bytes saved;
    ASSERT_TRUE(ReadHexDataFile(autoSavePath(), saved)) << autoSavePath().toStdString();
    ASSERT_GE(saved.size(), 919u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 12),
              (Bytes{0x00, 0x05, 0x00, 0x13, 0x00, 0xCA, 0x00, 0xD3, 0x00, 0x36, 0x01, 0xA5}));

    // The cycle goes on with block 2.
    timers.advanceMs(99);
    EXPECT_EQ(written(), request(2));
}

TEST_F(DisplayOnTheLine, ADataFileShowsItsDeviceWithoutALineAndWritesNoAutoSave) {
    // The helper asserts inside a void function, so its fatal failures must be caught here to stop
    // the test.
    ASSERT_NO_FATAL_FAILURE(runOneCycle());
    const QString file = QDir(data.path()).filePath(QStringLiteral("that.tv3"));
    // Moving the AutoSave file away lets the later checks show that opening the data file writes
    // no new one.
    ASSERT_TRUE(QFile::rename(autoSavePath(), file));
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetQuendaGlobals();

    auto fake = std::make_unique<testsupport::FakeSerialPort>();
    port = fake.get();
    form = std::make_unique<frmQuenda>(std::move(fake));
    form->programFolder = programs.path();
    // Passing a file to load shows its device from the file and leaves the new port closed.
    form->Form_Load({file});
    EXPECT_FALSE(port->isOpen());
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(display->SerialNoCaption(), QStringLiteral("12345678"));
    EXPECT_FALSE(QFile::exists(autoSavePath()));
    // Three seconds spans many auto-send intervals, yet nothing is written and no AutoSave file
    // appears.
    timers.advanceMs(3000);
    EXPECT_TRUE(port->written.isEmpty());
    EXPECT_FALSE(QFile::exists(autoSavePath()));
}

TEST_F(DisplayOnTheLine, ClosingWhileTheBuzzerIsOffAndAnsweringNoKeepsTheWindow) {
    QString error;
    // The simulated device is set to report the buzzer as off, which makes closing ask a question.
    ASSERT_TRUE(device.set(QStringLiteral("GetBuzzerShouldBeOff=1"), error));
    ASSERT_NO_FATAL_FAILURE(runOneCycle());
    ASSERT_TRUE(display->isVisible());
    dialogs.answers.push_back(vbNo);
    display->close();
    // Answering No refuses the close: the window stays shown and gClosing stays false.
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(gClosing);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The low four bits of the box style hold its button set, here Yes and No.
    EXPECT_EQ(dialogs.boxes[0].style & 0xF, int(vbYesNo));
}
