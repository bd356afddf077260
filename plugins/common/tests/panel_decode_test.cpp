// The decoding pieces every device window shares: lamp colours, lamp codes, gauge bands.
#include "plugins/common/panel_decode.h"

#include <gtest/gtest.h>

TEST(PanelDecode, LampColourByStateAndPhase) {
    struct Case {
        int state; // out-of-range numbers as well
        OLE_COLOR phaseTrue, phaseFalse;
    } cases[] = {
        {LED_AUS, vbWindowBackground, vbWindowBackground},
        {LED_BLINKEND, vbRed, vbWindowBackground},
        {LED_AN, vbRed, vbRed},
        {LED_INAKTIV, vbButtonFace, vbButtonFace},
        {7, vbWindowBackground, vbWindowBackground},
        {-1, vbWindowBackground, vbWindowBackground},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LampColour(LEDModus(c.state), true, vbRed), c.phaseTrue) << c.state;
        EXPECT_EQ(LampColour(LEDModus(c.state), false, vbRed), c.phaseFalse) << c.state;
    }
}

TEST(PanelDecode, CodeThreeLightsOnlyTheOperationLamp) {
    const std::array<LEDModus, 8> lamps = DecodeLampCodes(0xFFFF);
    EXPECT_EQ(lamps[kLampBetrieb], LED_AN);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(lamps[std::size_t(i)], LED_AUS) << i;
}

TEST(PanelDecode, GaugeBandReachesTheTelegramsLimits) {
    struct Case {
        float max, min, heldMaxBefore, heldMinBefore;
        bool minimumFirst;
    } cases[] = {
        {60000, 40000, 200000, 120000, true},    // wholly below the held band
        {600000, 400000, 200000, 120000, false}, // wholly above
        {1500, 500, 2000, 1000, false},          // overlapping
    };
    for (const Case& c : cases) {
        const GaugeBand g =
            PlanGaugeBand(c.max, (c.max + c.min) / 2, c.min, c.max, c.heldMaxBefore, c.heldMinBefore);
        EXPECT_EQ(g.minimumFirst, c.minimumFirst) << c.max;
        EXPECT_EQ(g.heldMax, c.max);
        EXPECT_EQ(g.heldMin, c.min);
    }
    // An unordered band cannot be reached: the gauge keeps an ordered one.
    const GaugeBand bad = PlanGaugeBand(100, 0, 200, 0, 1000, 500);
    EXPECT_GT(bad.heldMax, bad.heldMin);
}
