/*
 * A test harness for PollCycle on virtual time. storedBlock builds stamped device telegrams.
 * RecordingWindow implements PollCycleWindow by counting or logging each call against its own
 * model and stamping each sent frame with the manual clock. CycleTest builds the clock, the window
 * and the cycle in that order and resets the globals around every test.
 */
#pragma once
// The polling cycle on virtual time, with a window that records what the cycle does to it, and
// device-10 telegrams in their stored form.
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "service/base/globals.h"
#include "service/device_window/poll_cycle.h"
#include "service/values/cls_quend_values.h"
#include "testsupport/manual_timer_clock.h"
#include "tools/devsim/quenda_telegrams.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cycletest {

// The default receive time stamped into every stored block unless a test passes another.
inline const QDateTime kReceived(QDate(2026, 12, 11), QTime(16, 49, 1));

// Block 1..5 of a device as the receive path stores it.
inline Bytes storedBlock(int block, std::uint32_t serial, const QDateTime& when = kReceived) {
    Bytes frame = devsim::QuendaBlockFrame(block, serial);
    Bytes stored;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; on failure the test still receives whatever stored holds.
    EXPECT_TRUE(StampFrame(frame, when, stored));
    return stored;
}

struct SentFrame {
    qint64 atMs;
    Bytes frame;
};

class RecordingWindow : public PollCycleWindow {
public:
    explicit RecordingWindow(testsupport::ManualTimerClock& clock) : clock_(clock) {}

    // Never null here, unlike the real window before the first telegram arrives.
    clsQuendValues* values() override { return &model; }
    void setCaption(const QString& c) override { caption = c; }
    bool isVisible() const override { return visible; }
    void show() override {
        visible = true;
        calls.push_back("show");
    }
    void hide() override {
        visible = false;
        calls.push_back("hide");
    }
    void selectFirstTab() override { calls.push_back("tab 0"); }
    QString serialNoCaption() const override { return serialNo[0]; }
    void setSerialNoCaptions(const QString& serial) override {
        for (QString& s : serialNo)
            s = serial;
    }
    void ReceiveLedOn() override { ++receiveLeds; }
    void AddDevice(double serial) override {
        calls.push_back("AddDevice " + std::to_string(qulonglong(serial)));
    }
    void MakeSendString(const Bytes& payload, bool withCRC) override {
        Bytes frame;
        // On failure the ASSERT leaves only this override, so a frame that cannot be built is
        // never recorded in sent.
        ASSERT_TRUE(BuildSendFrame(payload, withCRC, frame));
        // The clock time lets tests check the 99, 299 and 888 ms delays between requests.
        sent.push_back({clock_.nowMs(), frame});
    }
    void HideStartForm() override { calls.push_back("HideStartForm"); }
    void UnloadConnect() override { calls.push_back("UnloadConnect"); }
    void SaveData(double serial) override {
        calls.push_back("SaveData " + std::to_string(qulonglong(serial)));
    }
    void LoadLoggerHidden() override { calls.push_back("LoadLoggerHidden"); }
    void UpdateDisplay() override { ++updates; }
    void StartCompareTimer(CompareTimer timer) override { compares.push_back(timer); }
    bool commandRefused() override {
        if (lineDown)
            ++refused;
        return lineDown;
    }

    // The codes of the requests sent, in order.
    std::vector<int> codes() const {
        std::vector<int> c;
        for (const SentFrame& s : sent)
            c.push_back(s.frame.size() > 3 ? s.frame[3] : -1);
        return c;
    }

    clsQuendValues model;
    QString caption;
    bool visible = false;
    std::array<QString, 8> serialNo;
    int receiveLeds = 0;
    int updates = 0;
    std::vector<std::string> calls;
    std::vector<SentFrame> sent;
    std::vector<CompareTimer> compares;
    bool lineDown = false; // the start form refuses commands
    int refused = 0;

private:
    testsupport::ManualTimerClock& clock_;
};

class CycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before and after each test, so gTitle and the other globals never carry over
        // between tests.
        ResetQuendaGlobals();
        gTitle = QStringLiteral("Quenda");
    }
    void TearDown() override { ResetQuendaGlobals(); }

    testsupport::ManualTimerClock clock;
    // The declaration order matters: members initialise top to bottom, the window needs the clock
    // and the cycle needs the window.
    RecordingWindow window{clock};
    PollCycle cycle{window};
};

} // namespace cycletest
