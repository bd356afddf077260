// The editors' range texts and the four ranges a device replaces.
#include "service/device_window/editor_ranges.h"

#include <gtest/gtest.h>

// Plain tooltips are the minimum, " - ", the maximum, a space and the unit, in the order given. So
// 30 and 5 stay "30 - 5", and an empty unit still leaves the trailing space. The scaled form
// divides by the scale before formatting: 950/1000 = 0.95 shows as 1.0, and 12345/1000 shows as
// 12.3. The fault-delay form splits seconds into minutes and seconds, so 100 s reads 1 min 40 s.
TEST(EditorRanges, ToolTipsReadMinDashMaxUnit) {
    EXPECT_EQ(RangeToolTip(0, 60, QStringLiteral("s")), QStringLiteral("0 - 60 s"));
    EXPECT_EQ(RangeToolTip(30, 5, QStringLiteral("s")), QStringLiteral("30 - 5 s"));
    EXPECT_EQ(RangeToolTip(-5, 9000, QString()), QStringLiteral("-5 - 9000 "));
    EXPECT_EQ(ScaledRangeToolTip(9000, 13500, 1000, "#0.0", QStringLiteral("V")),
              QStringLiteral("9.0 - 13.5 V"));
    EXPECT_EQ(ScaledRangeToolTip(950, 12345, 1000, "#0.0", QStringLiteral("V")),
              QStringLiteral("1.0 - 12.3 V"));
    EXPECT_EQ(ScaledRangeToolTip(100, 8000, 1000, "#0.000", QStringLiteral("%/m")),
              QStringLiteral("0.100 - 8.000 %/m"));
    EXPECT_EQ(FaultDelayToolTip(30, 3600, QStringLiteral("min"), QStringLiteral("s")),
              QStringLiteral("0 min 30 s - 60 min 0 s"));
    EXPECT_EQ(FaultDelayToolTip(100, 119, QStringLiteral("min"), QStringLiteral("s")),
              QStringLiteral("1 min 40 s - 1 min 59 s"));
}

TEST(EditorRanges, TheDeviceReplacesFourPairsAndNothingElse) {
    EditorLimits limits;
    // The eight values come in pairs, each minimum before its maximum: alarm delay, fault delay,
    // air flow range, then fan voltage.
    DeviceRanges device{5, 30, 60, 1800, 20, 80, 10000, 12500};
    ASSERT_TRUE(TakeDeviceRanges(limits, device));
    EXPECT_EQ(limits.AlarmDelayMin, 5);
    EXPECT_EQ(limits.AlarmDelayMax, 30);
    EXPECT_EQ(limits.FaultDelayMin, 60);
    EXPECT_EQ(limits.FaultDelayMax, 1800);
    EXPECT_EQ(limits.AirFlowRangeMin, 20);
    EXPECT_EQ(limits.AirFlowRangeMax, 80);
    EXPECT_EQ(limits.FanVoltageMin, 10000);
    EXPECT_EQ(limits.FanVoltageMax, 12500);
    // The standards and the ranges no device gives stay as they were.
    EXPECT_EQ(limits.AlarmDelayStd, 10);
    EXPECT_EQ(limits.FaultDelayStd, 100);
    EXPECT_EQ(limits.FanVoltageStd, 9000);
    EXPECT_EQ(limits.ExtinguishDelayMax, 60);
    EXPECT_EQ(limits.PreAlarmThresholdMax, 80);
}

TEST(EditorRanges, ADeviceRangeIsTakenAsReported) {
    struct Case {
        float min, max;
        std::int16_t wantMin, wantMax;
    };
    // A minimum above the maximum is kept; halves go to the even neighbour.
    for (const Case& c : {Case{40, 20, 40, 20}, Case{2.5f, 3.5f, 2, 4}, Case{-1.5f, 0.49f, -2, 0}}) {
        EditorLimits limits;
        // All values except the alarm-delay pair equal the fixed limits, so each case changes only
        // that pair.
        DeviceRanges device{c.min, c.max, 30, 3600, 10, 95, 9000, 13500};
        ASSERT_TRUE(TakeDeviceRanges(limits, device));
        EXPECT_EQ(limits.AlarmDelayMin, c.wantMin);
        EXPECT_EQ(limits.AlarmDelayMax, c.wantMax);
    }
}

// Values are checked one by one, not pair by pair. The alarm-delay minimum 7 is taken, while 40000
// is above the 16-bit limit of 32767, so the maximum keeps 60 and the call returns false.
TEST(EditorRanges, AValueTooWideKeepsItsOldRangeAndTheRestIsTaken) {
    EditorLimits limits;
    // The alarm-delay maximum does not fit 16 bits: it keeps its value, everything else is taken.
    DeviceRanges device{7, 40000, 60, 1800, 20, 80, 10000, 12500};
    EXPECT_FALSE(TakeDeviceRanges(limits, device));
    EXPECT_EQ(limits.AlarmDelayMin, 7);
    EXPECT_EQ(limits.AlarmDelayMax, 60);
    EXPECT_EQ(limits.FaultDelayMin, 60);
    EXPECT_EQ(limits.FanVoltageMax, 12500);
    // Fan voltages are 32 bits wide: 40000 mV fits there.
    DeviceRanges wide{0, 60, 30, 3600, 10, 95, 9000, 40000};
    EXPECT_TRUE(TakeDeviceRanges(limits, wide));
    EXPECT_EQ(limits.FanVoltageMax, 40000);
    // A NaN minimum is refused in the same way. The minimum stays 9000, while this call's maximum
    // of 13500 replaces the 40000 taken just before.
    DeviceRanges nan{0, 60, 30, 3600, 10, 95, std::numeric_limits<float>::quiet_NaN(), 13500};
    EXPECT_FALSE(TakeDeviceRanges(limits, nan));
    EXPECT_EQ(limits.FanVoltageMin, 9000);
    EXPECT_EQ(limits.FanVoltageMax, 13500);
}
