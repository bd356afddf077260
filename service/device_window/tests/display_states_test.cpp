// What the display update reads and keeps, on small block fixtures: the indicator codes, the
// feature flags, the fault lamps, the transport times and the learning supervision.
#include "service/device_window/display_states.h"
#include "service/device_window/display_values.h"
#include "service/device_window/tests/block_fixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace display;
using displaytest::ModelWith;

namespace {

TransportTimes timesOf(std::array<std::int32_t, 5> min, std::array<std::int32_t, 5> max) {
    return WorkBackTransportTimes(min, max);
}

} // namespace

// The three filled windows come out as 5.0, 10.0 and 20.0, and the two empty ones as 0.0.
TEST(TransportTimes, WorkedBackFromTheWindowsAndRoundedAfterTheChain) {
    const auto three = timesOf({250, 751, 1501, 0, 0}, {750, 1500, 2500, 0, 0});
    EXPECT_EQ(three.texts, (std::array<QString, 5>{"5.0", "10.0", "20.0", "0.0", "0.0"}));
    EXPECT_EQ(three.numberOfHoles, 3);

    // All-zero windows give "0.0" and no holes.
    const auto none = timesOf({}, {});
    EXPECT_EQ(none.texts[0], QStringLiteral("0.0"));
    EXPECT_EQ(none.numberOfHoles, 0);

    // Window 3 empty: hole 3 shows 0, hole 4 is worked back from its 0 and shows 0 as well,
    // hole 5 from window 4.
    const auto gap = timesOf({250, 751, 0, 2501, 3001}, {750, 1500, 0, 3000, 4000});
    EXPECT_EQ(gap.texts[2], QStringLiteral("0.0"));
    EXPECT_EQ(gap.texts[3], QStringLiteral("0.0"));
    EXPECT_EQ(gap.texts[4], QStringLiteral("60.0"));
    // The four non-empty windows still count as only two holes, the ones before the empty window.
    EXPECT_EQ(gap.numberOfHoles, 2);
}

// Learn mode is on, with three holes at 5, 10 and 20 s set both in the sample windows and in the
// dialog's texts.
class LearningSupervision : public ::testing::Test {
protected:
    void SetUp() override {
        state.LearningActive = true;
        // Holes at 5, 10 and 20 s.
        state.LocSuckTimeMin = {250, 750, 1500, 0, 0};
        state.LocSuckTimeMax = {750, 1500, 2500, 0, 0};
        dialog.numberOfHoles = QStringLiteral("3");
        dialog.locTime = {"5.0", "10.0", "20.0", "", ""};
    }
    // A run seen in progress, then ended with that time.
    void runEndsAt(float time) {
        state.LocalizationActive = true;
        ASSERT_TRUE(SuperviseLearning(state, 0, dialog));
        state.LocalizationActive = false;
        SuperviseLearning(state, time, dialog);
    }
    LocalizationState state;
    LocalizeLearnState dialog;
};

// 1500 lies in window 2 (750 to 1500) and in window 3 (1500 to 2500); only hole 2 lights red. Hole
// 2 is selected, so its time becomes 15.0 with a green back, bit 1 of LearnedHoles is set and the
// run flag is cleared.
TEST_F(LearningSupervision, AFinishedRunWhereTwoWindowsMeetLightsOnlyTheFirstOfThem) {
    dialog.holeSelected[1] = true;
    runEndsAt(1500);
    EXPECT_EQ(dialog.firePlaceTest[0], vbWindowBackground);
    EXPECT_EQ(dialog.firePlaceTest[1], vbRed);
    EXPECT_EQ(dialog.firePlaceTest[2], vbWindowBackground); // untouched after the hit
    EXPECT_EQ(dialog.locTime[1], QStringLiteral("15.0"));
    EXPECT_EQ(dialog.locTimeBack[1], vbGreen);
    EXPECT_EQ(state.LearnedHoles, 0b10);
    EXPECT_FALSE(state.LocRunSeen);
}

// 9000 lies beyond every window. The three typed holes' lamps go back to background, and the
// fourth keeps the red set before.
TEST_F(LearningSupervision, ARunInNoWindowLightsNoLamp) {
    dialog.firePlaceTest.fill(vbRed);
    runEndsAt(9000);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog.firePlaceTest[std::size_t(i)], vbWindowBackground) << i;
    EXPECT_EQ(dialog.firePlaceTest[3], vbRed); // beyond the typed number of holes
}

// An aborted run keeps the old time text, learns nothing, lights no lamp and clears the abort
// flag.
TEST_F(LearningSupervision, AnAbortedRunTakesNothingAndClearsTheAbortFlag) {
    dialog.holeSelected[0] = true;
    state.SingleHoleLearningAborted = true;
    runEndsAt(500);
    EXPECT_FALSE(state.SingleHoleLearningAborted);
    EXPECT_EQ(dialog.locTime[0], QStringLiteral("5.0"));
    EXPECT_EQ(state.LearnedHoles, 0);
    EXPECT_EQ(dialog.firePlaceTest[0], vbWindowBackground);
}

// Leaving learn mode while no run is in progress clears LearnedHoles. The next run, with only hole
// 3 selected, ends at 2000 inside window 3: index 2 turns green and index 0 stays as reset.
TEST_F(LearningSupervision, LearnModeOffWithoutARunForgetsTheLearnedHoles) {
    dialog.holeSelected[0] = true;
    runEndsAt(500);
    EXPECT_EQ(state.LearnedHoles, 1);
    state.LearningActive = false;
    SuperviseLearning(state, 500, dialog);
    EXPECT_EQ(state.LearnedHoles, 0);
    // The next run marks only the hole it learned.
    state.LearningActive = true;
    dialog.holeSelected = {false, false, true, false, false};
    dialog.locTimeBack.fill(vbWindowBackground);
    runEndsAt(2000);
    EXPECT_EQ(dialog.locTimeBack[0], vbWindowBackground);
    EXPECT_EQ(dialog.locTimeBack[2], vbGreen);
}

// In the plausibility pass, 6.0 is less than 2 s after 5.0 and "x" is no number, so both turn
// yellow while the first time stays plain.
TEST_F(LearningSupervision, PlausibilityMarksTimesTooCloseOrNotNumbers) {
    dialog.locTime = {"5.0", "6.0", "x", "", ""};
    dialog.numberOfHoles = QStringLiteral("3");
    EXPECT_TRUE(SuperviseLearning(state, 0, dialog));
    EXPECT_EQ(dialog.locTimeBack[0], vbWindowBackground);
    EXPECT_EQ(dialog.locTimeBack[1], vbYellow); // less than 2 s after hole 1
    EXPECT_EQ(dialog.locTimeBack[2], vbYellow); // not a number

    LocalizeLearnState first;
    first.numberOfHoles = QStringLiteral("2");
    first.locTime = {"0", "5", "", "", ""};
    // A first hole at 0 is marked yellow even when the next time is far enough away.
    EXPECT_TRUE(SuperviseLearning(state, 0, first));
    EXPECT_EQ(first.locTimeBack[0], vbYellow);
    EXPECT_EQ(first.locTimeBack[1], vbWindowBackground);

    LocalizeLearnState one; // one hole: nothing to compare
    one.numberOfHoles = QStringLiteral("1");
    EXPECT_TRUE(SuperviseLearning(state, 0, one));
    EXPECT_EQ(one.locTimeBack[0], vbWindowBackground);
}

// With 9 typed, a run at 4000 leaves the fifth lamp dark and learns nothing. A typed count of
// "drei" or 7 makes the call return false.
TEST_F(LearningSupervision, ATypedNumberOfHolesAboveFiveOrNoNumberEndsAtTheFifthHole) {
    dialog.holeSelected.fill(true);
    dialog.numberOfHoles = QStringLiteral("9");
    runEndsAt(4000);
    EXPECT_EQ(dialog.firePlaceTest[4], vbWindowBackground);
    EXPECT_EQ(state.LearnedHoles, 0) << "the lamps' loop ends at the sixth hole";

    dialog.numberOfHoles = QStringLiteral("drei");
    EXPECT_FALSE(SuperviseLearning(state, 0, dialog));
    dialog.numberOfHoles = QStringLiteral("7");
    EXPECT_FALSE(SuperviseLearning(state, 0, dialog));
}

// With choice 0 the fire-place LEDs stay all zero despite LedA and LedE. Each detector's alarm and
// pre-alarm code shows at its own index and again two places later. The same table is reused, so
// each read must overwrite the earlier values.
TEST(LedStates, TheFirePlaceAndAirFlowInitialisationRules) {
    LedStateTable leds;
    auto model = ModelWith(QStringLiteral("DISP_GetStateOfChoice=0 DISP_GetLedA=3 DISP_GetLedE=2 "
                                          "DISP_GetLedOp=1 DET_GetFlowInitIsActive=1 DISP_GetLedAlarm(1)=2 "
                                          "DISP_GetLedPreAlarm(0)=3 DISP_GetLedMainAlarm=1"));
    ReadDeviceLedStates(*model, leds);
    EXPECT_EQ(leds.FirePlaceLedState, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(leds.OperationLedState, LED_BLINK);
    EXPECT_EQ(leds.AirFlowInitLedState, LED_BLINK);
    EXPECT_EQ(leds.AlarmLedState, (std::array<std::int32_t, 4>{0, 2, 0, 2}));
    EXPECT_EQ(leds.PreAlarmLedState, (std::array<std::int32_t, 4>{3, 0, 3, 0}));
    EXPECT_EQ(leds.MainAlarmLedState, LED_FLASH);

    // With choice 1, LedA fills index 0 and LedE index 4. An operation LED reported as 0 stays
    // off.
    model = ModelWith(QStringLiteral("DISP_GetStateOfChoice=1 DISP_GetLedA=3 DISP_GetLedE=2 DISP_GetLedOp=0 "
                                     "DET_GetFlowInitIsActive=1"));
    ReadDeviceLedStates(*model, leds);
    EXPECT_EQ(leds.FirePlaceLedState, (std::array<std::int32_t, 5>{3, 0, 0, 0, 2}));
    EXPECT_EQ(leds.OperationLedState, LED_OFF) << "an operation LED that is off stays off";

    model = ModelWith(QStringLiteral("DISP_GetLedOp=3 DET_GetFlowInitIsActive=0"));
    ReadDeviceLedStates(*model, leds);
    EXPECT_EQ(leds.OperationLedState, LED_ON);
    EXPECT_EQ(leds.AirFlowInitLedState, LED_OFF);
}

// The list holds 62 entries: the main alarm and the 61 others. The expected positions pin the
// painting order and the lit colours of the operation LED and index 13.
TEST(LedStates, SixtyOneIndicatorsBesideTheMainAlarmInPaintingOrder) {
    LedStateTable leds;
    const auto list = IndicatorsInOrder(leds);
    ASSERT_EQ(list.size(), 62u);
    EXPECT_EQ(list[0].code, &leds.PreAlarmLedState[0]);
    EXPECT_EQ(list[1].code, &leds.AlarmLedState[0]);
    EXPECT_EQ(list[8].code, &leds.OperationLedState);
    EXPECT_EQ(list[8].lit, vbGreen);
    EXPECT_EQ(list[13].lit, vbRed);
    EXPECT_EQ(list[19].code, &leds.AirFlowInitLedState);
    EXPECT_EQ(list[21].code, &leds.ExtReleasedLedState[0]);
    EXPECT_EQ(list[59].code, &leds.ExtBlockedLedState[9]);
    EXPECT_EQ(list[61].code, &leds.LocActiveLedState);
}

// NTC flags count only when GetHasTemperatureSensors is set; with it at 0 the per-sensor flags
// read false.
TEST(DeviceFlags, TemperatureSensorsCountOnlyWhenTheFirmwareSupportsThem) {
    DeviceFeatures f;
    auto model =
        ModelWith(QStringLiteral("GetHasTemperatureSensors=0 TEM_GetHasNTC(0)=1 TEM_GetHasNTC(4)=1"));
    ReadDeviceFlags(*model, f);
    EXPECT_FALSE(f.AnyNTC);
    EXPECT_EQ(f.HasNTC, (std::array<bool, 5>{}));

    model = ModelWith(QStringLiteral("GetHasTemperatureSensors=1 TEM_GetHasNTC(0)=1 TEM_GetHasNTC(4)=1 "
                                     "GetHasTwoDetectors=1 CTRL_GetHasBattery=1 DET_GetHasDelvari(1)=1"));
    ReadDeviceFlags(*model, f);
    EXPECT_TRUE(f.AnyNTC);
    EXPECT_EQ(f.HasNTC, (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_TRUE(f.HasTwoDetectors);
    EXPECT_TRUE(f.HasBattery);
    EXPECT_EQ(f.HasDelvari, (std::array<bool, 2>{false, true}));
}

// Failure 10 is active and valid, 17 saved and valid, and 20 only saved. From these, group lamp 32
// reads active, saved and valid, and lamp 33 saved only.
TEST(FaultLamps, ActiveSavedAndValidWithTheTwoGroupLamps) {
    auto model = ModelWith(QStringLiteral("CTRL_GetFailures(10)=1 GetSavedFailures(17)=1 "
                                          "CTRL_GetValidFailureMask(10)=1 CTRL_GetValidFailureMask(17)=1 "
                                          "GetSavedFailures(20)=1"));
    const auto lamps = ReadFaultLamps(*model);
    EXPECT_TRUE(lamps[10].active && lamps[10].valid);
    EXPECT_TRUE(lamps[17].saved && !lamps[17].active && lamps[17].valid);
    EXPECT_TRUE(lamps[32].active && lamps[32].saved && lamps[32].valid);
    EXPECT_TRUE(lamps[33].saved && !lamps[33].active && !lamps[33].valid);
}

// Seed 27 makes the 200 rounds repeatable. Random bytes fill each block at its kBlockSize, every
// indicator code must stay within 0 to 3, the hole count within 0 to 5, and the other calls only
// have to run.
TEST(DisplayStates, RandomBlocksNeverLeadOutsideTheArrays) {
    QRandomGenerator random(27);
    for (int round = 0; round < 200; ++round) {
        clsQuendValues model;
        for (int block = 1; block <= 5; ++block) {
            Bytes data(std::size_t(quend::kBlockSize[block - 1]));
            for (auto& b : data)
                b = std::uint8_t(random.bounded(256));
            ASSERT_EQ(model.SetDataArray(data, std::int16_t(block)), 0);
        }
        LedStateTable leds;
        ReadDeviceLedStates(model, leds);
        for (int m = 0; m < 10; ++m)
            ReadModuleLedStates(model, m, leds);
        for (const Indicator& i : IndicatorsInOrder(leds))
            EXPECT_TRUE(*i.code >= 0 && *i.code <= 3);
        DeviceFeatures f;
        ReadDeviceFlags(model, f);
        ReadFaultLamps(model);
        LocalizationState state;
        state.LearningActive = true;
        state.LocRunSeen = true;
        for (std::size_t h = 0; h < 5; ++h) {
            state.LocSuckTimeMin[h] = std::int32_t(random.bounded(3000));
            state.LocSuckTimeMax[h] = std::int32_t(random.bounded(3000));
        }
        const TransportTimes t = WorkBackTransportTimes(state.LocSuckTimeMin, state.LocSuckTimeMax);
        EXPECT_TRUE(t.numberOfHoles >= 0 && t.numberOfHoles <= 5);
        LocalizeLearnState dialog;
        // bounded's upper end is exclusive, so typed counts run from -3 to 11, covering negative
        // values and values above five.
        dialog.numberOfHoles = QString::number(random.bounded(-3, 12));
        dialog.holeSelected.fill(true);
        SuperviseLearning(state, float(model.DET_GetFirePlaceSuckTime()), dialog);
        // The result is unused; only that any module's parameter text can be read is checked.
        IsInternalModule(model.EXT_GetParameterID(std::int16_t(round % 10)));
    }
}
