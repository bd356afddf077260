#pragma once
// A plug-in whose command builders read the real device window, fed blocks of one device by
// hand, with its send slot ticked by hand and its message boxes answered by the recorder.
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/test_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace ostreltest {

inline Bytes Word(int value) {
    return {std::uint8_t(value >> 8), std::uint8_t(value)};
}

class OstrelEditorFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSerial = 258;

    OstrelEditorFixture() : plugin(std::make_unique<clsOstrel>()) {
        QObject::connect(plugin.get(), &DisplayPlugin::NotifySend,
                         [this](const std::vector<std::uint8_t>& d) { sent.push_back(d); });
    }

    frmOstrel* w() const { return plugin->DeviceWindow(); }

    void hand(const Bytes& telegram) {
        plugin->FormLanguage(1);
        plugin->DLLSettings(1, 1);
        plugin->DataDecoder(telegram);
    }
    void hand(int block, std::initializer_list<Put> puts = {}) { hand(Block(block, kSerial, puts)); }

    // Block 4: airflow range, fault delay (s), sensitivity (thousandths), alarm delay,
    // pre-alarm threshold and switches; fan 9.0 V, 200 m, 1013 hPa.
    static Bytes Settings(int range, int faultDelay, int sensitivity, int alarmDelay, int preAlarm,
                          std::uint8_t switches = 0x10) {
        return Block(4, kSerial,
                     {{8, {0x23, 0x28, 0x1F, 0x40, 5, 6}},
                      {14, {std::uint8_t(range)}},
                      {15, Word(faultDelay)},
                      {17, {0x00, 0xC8, 0x03, 0xF5}},
                      {21, Word(sensitivity)},
                      {23, {std::uint8_t(alarmDelay), 100, std::uint8_t(preAlarm)}},
                      {34, {switches}}});
    }

    // Block 2: the limits of LimitsBlock, but an airflow range of 1 to 50 % (room for the
    // standard 30 %).
    static Bytes Limits() {
        return Block(2, kSerial,
                     {{146, {0x00, 0x0A, 0x0E, 0x10}},
                      {164, {0x17, 0x70, 0x2E, 0xE0}},
                      {194, {0x00, 0x0A, 0x07, 0xD0}},
                      {226, {1, 50}},
                      {232, {0, 60}}});
    }

    // Blocks 1 to 8 of a device with air flow, fan supply and single-hole detection: the
    // limits above, the given settings, three holes at 5.0, 8.0 and 12.5 s, blow time 130 s,
    // fans 9.0 and 8.0 V.
    void firstPass(const Bytes& settings = Settings(5, 90, 150, 10, 50)) {
        hand(1);
        hand(Limits());
        hand(3, {{10, {1}}, {48, {0x05}}});
        hand(settings);
        hand(5);
        hand(6);
        hand(Block7(650, 250, 1025, 651, 1475, 1026));
        hand(8);
    }
    static Bytes Block7(int max0, int min0, int max1, int min1, int max2, int min2) {
        return Block(7, kSerial,
                     {{8, Word(max0)},
                      {10, Word(min0)},
                      {12, Word(max1)},
                      {14, Word(min1)},
                      {16, Word(max2)},
                      {18, Word(min2)},
                      {28, Word(130)},
                      {30, Word(9000)},
                      {32, Word(8000)}});
    }
    // Block 6 with the learn mode (byte 37 bit 1), a running measurement (byte 36 bit 0) and
    // the measured suction time.
    void learnState(bool learning, bool measuring, int suckTime = 0) {
        hand(6, {{31, Word(suckTime)},
                 {36, {std::uint8_t(measuring ? 0x01 : 0x00)}},
                 {37, {std::uint8_t(learning ? 0x02 : 0x00)}}});
    }

    // Ticks the send slot; the code of what went out, 0 for nothing.
    int tick() {
        const std::size_t before = sent.size();
        w()->sendQueue()->tmrAutoSend_Timer();
        return sent.size() == before ? 0 : sent.back()[1];
    }
    // Ticks until the slot is empty of commands: the command codes that went out.
    std::vector<int> commandsSent() {
        std::vector<int> codes;
        for (int i = 0; i < 4; ++i) {
            const int c = tick();
            if (c > 8)
                codes.push_back(c);
        }
        return codes;
    }

    // The last payload sent with this code; empty when none.
    Bytes lastSent(int code) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->size() > 1 && (*it)[1] == code)
                return *it;
        }
        return {};
    }

    testsupport::DialogRecorder dialogs;
    std::unique_ptr<clsOstrel> plugin;
    std::vector<Bytes> sent;
};

} // namespace ostreltest
