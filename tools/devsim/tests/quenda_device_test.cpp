// devsim's device 10 with named values: the value model reads back what was set, and several
// devices share one line.
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "service/values/cls_quend_values.h"
#include "tools/devsim/quenda_device.h"

#include <gtest/gtest.h>

using namespace devsim;

namespace {
// Family 10, the block, then the serial big-endian; serial 0 makes a probe.
Bytes request(int block, std::uint32_t serial) {
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame({10, std::uint8_t(block), std::uint8_t(serial >> 24),
                                std::uint8_t(serial >> 16), std::uint8_t(serial >> 8), std::uint8_t(serial)},
                               true, frame));
    return frame;
}

// The device's five blocks, as the service program stores them, in a value model.
void load(const QuendaDevice& device, clsQuendValues& model) {
    // Loads all five blocks, each stamped with one fixed time; SetDataArray returns 0 when it
    // takes a block. An ASSERT inside a void helper leaves only the helper, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    for (int block = 1; block <= 5; ++block) {
        Bytes stored;
        ASSERT_TRUE(
            StampFrame(device.BlockFrame(block), QDateTime(QDate(2026, 12, 13), QTime(9, 0)), stored));
        ASSERT_EQ(model.SetDataArray(stored, std::int16_t(block)), 0) << block;
    }
}
} // namespace

TEST(QuendaNamedValues, TheValueModelReadsBackWhatWasSet) {
    QuendaDevice device(12345678);
    QString error;
    // Indexed getters take their index in parentheses, and EXT_GetActualFailures takes two. The
    // hex value 0x50 reads back as 80.
    ASSERT_TRUE(device.set(QStringLiteral("DET_GetFlowValue=3.25 DET_GetAltitude=-20 GetBuzzerShouldBeOff=1 "
                                          "DISP_GetBuzzerState=2 REL_GetRelState(2)=1 CTRL_GetFailures(9)=1 "
                                          "GetSoftwareNum=1234.05.007 GetParameterID=0123.005.009 "
                                          "EXT_GetSerialNum(3)=777 EXT_GetActualFailures(1,6)=1 "
                                          "DET_GetAlarmThreshold(1)=0x50"),
                           error))
        << error.toStdString();
    clsQuendValues model;
    ASSERT_NO_FATAL_FAILURE(load(device, model));
    EXPECT_EQ(model.GetSerialNum(), 12345678);
    EXPECT_FLOAT_EQ(*model.DET_GetFlowValue(), 3.25f);
    EXPECT_EQ(model.DET_GetAltitude(), -20);
    EXPECT_EQ(model.GetBuzzerShouldBeOff(), 1);
    EXPECT_EQ(model.DISP_GetBuzzerState(), 2);
    EXPECT_EQ(model.REL_GetRelState(2), 1);
    // The neighbouring entries stay 0, so each indexed value lands only at its own index.
    EXPECT_EQ(model.REL_GetRelState(1), 0);
    EXPECT_EQ(model.CTRL_GetFailures(9), 1);
    EXPECT_EQ(model.CTRL_GetFailures(8), 0);
    EXPECT_EQ(model.GetSoftwareNum(), QStringLiteral("1234.05.007"));
    EXPECT_EQ(model.GetParameterID(), QStringLiteral("0123.005.009"));
    EXPECT_EQ(model.EXT_GetSerialNum(3), 777);
    EXPECT_EQ(model.EXT_GetActualFailures(1, 6), 1);
    EXPECT_EQ(model.DET_GetAlarmThreshold(1), 80);
    // A float field also takes its raw word: 7F C0 00 00 is a value sent without a value.
    ASSERT_TRUE(
        device.set(QStringLiteral("DET_GetAirTemperature=0x7FC00000 DET_GetFlowRefValue=0x40200000"), error));
    clsQuendValues raw;
    ASSERT_NO_FATAL_FAILURE(load(device, raw));
    // The word 0x7FC00000 reads back as no value, while 0x40200000 is the float 2.5.
    EXPECT_FALSE(raw.DET_GetAirTemperature().has_value());
    EXPECT_FLOAT_EQ(*raw.DET_GetFlowRefValue(), 2.5f);
    // The plausible settings of a new device.
    EXPECT_EQ(model.DET_GetAlarmDelayMax(), 60);
    EXPECT_EQ(model.DET_GetUFanMin(), 9000);
}

TEST(QuendaNamedValues, BadNamesIndicesAndValuesChangeNothing) {
    QuendaDevice device(4711);
    const Bytes before = device.BlockFrame(3);
    // Refused: an unknown getter, a flag of 2, index 5, an index on a getter that takes none, an
    // altitude out of range, a malformed version, a bad value after a good field, and a missing
    // value. Block 3 must stay as it was, so even the good field of a refused line is not applied.
    for (const char* bad : {"NoSuchGetter=1", "GetBuzzerShouldBeOff=2", "REL_GetRelState(5)=1",
                            "GetBuzzerShouldBeOff(0)=1", "DET_GetAltitude=40000", "GetSoftwareNum=1.2",
                            "DET_GetAlarmDelayMax=61 DET_GetAltitude=x", "GetBuzzerShouldBeOff"}) {
        QString error;
        EXPECT_FALSE(device.set(QString::fromLatin1(bad), error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    EXPECT_EQ(device.BlockFrame(3), before);
}

TEST(QuendaNamedValues, EveryDeviceAnswersTheProbeAndOnlyItsOwnRequests) {
    const QuendaDevice a(100234), b(100235);
    // Each device on its own answers the probe with its own block 1.
    EXPECT_EQ(a.Answer(request(1, 0)), a.BlockFrame(1));
    EXPECT_EQ(b.Answer(request(1, 0)), b.BlockFrame(1));
    for (int block : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(b.Answer(request(block, 100235)), b.BlockFrame(block)) << block;
        EXPECT_FALSE(a.Answer(request(block, 100235))) << block;
    }
    // The command code 0x81 gets no answer from Answer.
    EXPECT_FALSE(a.Answer(request(0x81, 100234)));
    EXPECT_EQ(a.BlockFrame(5).size(), 414u);
}
