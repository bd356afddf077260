// The display update's decisions without a window: texts, colours, contacts, marks, module
// types and the indicator colours of the two timers.
#include "service/device_window/display_values.h"

#include <gtest/gtest.h>

using namespace display;

TEST(DisplayValues, SmokeLevelAndTemperatureTextsFollowTheUnitSettings) {
    struct Case {
        float ratio, setPoint;
        std::int16_t unit;
        const char* text;
    };
    // All the per-metre cases fit ratio × setPoint / 100000: 50 × 2000 gives 1.000 and 100 × 500
    // gives 0.500. Unit 2 divides by 3.28 to give 0.305 per foot, and unit 0 falls back to per
    // metre.
    const Case cases[] = {
        {50, 2000, 1, "1.000 %/m"}, {50, 2000, 2, "0.305 %/ft"}, {50, 2000, 0, "1.000 %/m"},
        {0, 2000, 2, "0.000 %/ft"}, {100, 500, 1, "0.500 %/m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmokeLevelText(c.ratio, c.setPoint, c.unit), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(TemperatureText(20.0f, 1), QStringLiteral("20.0 °C"));
    EXPECT_EQ(TemperatureText(20.0f, 2), QStringLiteral("68.0 °F"));
    EXPECT_EQ(TemperatureText(-40.0f, 2), QStringLiteral("-40.0 °F"));
    // An unknown unit 7 falls back to °C, and 21.25 rounds to one decimal as 21.3.
    EXPECT_EQ(TemperatureText(21.25f, 7), QStringLiteral("21.3 °C"));
}

TEST(DisplayValues, PlainNumbersCarryUpToSevenDigitsAndNoGrouping) {
    EXPECT_EQ(PlainText(20), QStringLiteral("20"));
    EXPECT_EQ(PlainText(-20), QStringLiteral("-20"));
    EXPECT_EQ(PlainText(1013), QStringLiteral("1013"));
    EXPECT_EQ(PlainText(2.5), QStringLiteral("2.5"));
    // The largest 32-bit serial is printed whole, without an exponent or grouping.
    EXPECT_EQ(SerialText(4294967295.0), QStringLiteral("4294967295"));
    EXPECT_EQ(SerialText(0), QStringLiteral("0"));
}

TEST(DisplayValues, AirFlowDeviationIsInHundredthsOfAPercentAndNeedsAReference) {
    // The deviation is (flow / reference − 1) × 10000: 5.5 against 5.0 gives 1000, and 2.0 against
    // 2.5 gives −2000. A zero reference gives no value.
    EXPECT_FLOAT_EQ(*FlowDeviation(5.5f, 5.0f), 1000.0f);
    EXPECT_FLOAT_EQ(*FlowDeviation(5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(*FlowDeviation(2.0f, 2.5f), -2000.0f);
    EXPECT_FALSE(FlowDeviation(3.0f, 0.0f));
}

TEST(DisplayValues, ManualActivationLinesOfDeviceAndModulesMapStatesOneAndTwoOppositely) {
    struct Case {
        std::int16_t state;
        ContactShow device, module;
    };
    // States 0 and 3 agree for device and module, while 1 and 2 swap the contact value between
    // them.
    const Case cases[] = {
        {0, {0, vbGreen}, {0, vbGreen}},
        {1, {0, vbYellow}, {1, vbYellow}},
        {2, {1, vbYellow}, {0, vbYellow}},
        {3, {1, vbRed}, {1, vbRed}},
    };
    for (const Case& c : cases) {
        const auto device = DeviceManActShow(c.state);
        const auto module = ModuleManActShow(c.state);
        ASSERT_TRUE(device && module) << c.state;
        EXPECT_EQ(device->value, c.device.value) << c.state;
        EXPECT_EQ(device->back, c.device.back) << c.state;
        EXPECT_EQ(module->value, c.module.value) << c.state;
        EXPECT_EQ(module->back, c.module.back) << c.state;
    }
    EXPECT_FALSE(DeviceManActShow(4));
    EXPECT_FALSE(ModuleManActShow(-1));
}

TEST(DisplayValues, SensorStateColours) {
    EXPECT_EQ(SensorColours(0).back, vbButtonFace);
    EXPECT_EQ(SensorColours(0).fore, vbButtonText);
    EXPECT_EQ(SensorColours(1).back, vbYellow);
    EXPECT_EQ(SensorColours(2).back, vbYellow);
    EXPECT_EQ(SensorColours(2).fore, vbButtonText);
    EXPECT_EQ(SensorColours(3).back, vbRed);
    EXPECT_EQ(SensorColours(3).fore, vbWindowBackground);
}

TEST(DisplayValues, ThresholdMarksLieAt5855TwipsLessFortyNinePointEightAPercent) {
    // The top is 5855 − 49.8 × threshold, rounded: 1 gives 5805.2, so 5805; 50 gives 3365; 255
    // gives −6844, above the scale.
    const std::pair<float, int> cases[] = {{0, 5855}, {1, 5805}, {50, 3365}, {100, 875}, {255, -6844}};
    for (const auto& [threshold, top] : cases)
        EXPECT_EQ(ThresholdMarkTop(threshold), top) << threshold;
}

TEST(DisplayValues, AModuleIsInternalByTypeTwoInItsParameterSetNumber) {
    // Internal means the middle group is exactly the three digits 002; two digits, a letter or 003
    // fail. ModuleType reads that group as a number, here 4.
    EXPECT_TRUE(IsInternalModule(QStringLiteral("0001.002.017")));
    EXPECT_FALSE(IsInternalModule(QStringLiteral("0001.02.017")));
    EXPECT_FALSE(IsInternalModule(QStringLiteral("0001.0A2.017")));
    EXPECT_FALSE(IsInternalModule(QStringLiteral("0001.003.017")));
    EXPECT_FALSE(IsInternalModule(QStringLiteral("#")));
    EXPECT_EQ(ModuleType(QStringLiteral("0120.004.002")), 4);
}

TEST(DisplayValues, BlinkPaintsOffBlinkingAndLitFlashPaintsOnlyFlashing) {
    // BlinkColour answers off, blink and on, with blink following the phase. FlashColour answers
    // only flash; every other code, including 7, gets no colour from the one that does not handle
    // it.
    for (bool phase : {false, true}) {
        EXPECT_EQ(BlinkColour(LED_ON, phase, vbRed), vbRed);
        EXPECT_EQ(BlinkColour(LED_OFF, phase, vbRed), vbWindowBackground);
        EXPECT_EQ(BlinkColour(LED_BLINK, phase, vbGreen), phase ? vbGreen : vbWindowBackground);
        EXPECT_FALSE(BlinkColour(LED_FLASH, phase, vbRed));
        EXPECT_FALSE(BlinkColour(7, phase, vbRed));
        EXPECT_EQ(FlashColour(LED_FLASH, phase, vbYellow), phase ? vbYellow : vbWindowBackground);
        for (std::int32_t code : {LED_OFF, LED_BLINK, LED_ON})
            EXPECT_FALSE(FlashColour(code, phase, vbYellow));
    }
}
