// The decoding pieces every device window shares: lamp colours, lamp codes, gauge bands.
#include "plugins/common/panel_decode.h"

#include <gtest/gtest.h>

// AUS is dark in both phases, BLINKEND alternates between the given colour and the background, AN
// holds the colour and INAKTIV uses the button face; out-of-range states such as 7 and -1 are dark
// like AUS.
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
        // The cast lets out-of-range integers reach LampColour.
        EXPECT_EQ(LampColour(LEDModus(c.state), true, vbRed), c.phaseTrue) << c.state;
        EXPECT_EQ(LampColour(LEDModus(c.state), false, vbRed), c.phaseFalse) << c.state;
    }
}

TEST(PanelDecode, CodeThreeLightsOnlyTheOperationLamp) {
    // With every bit set, only kLampBetrieb is on and lamps 1 to 7 are off.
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
        // The held band always ends at the new max and min. The minimum goes first only when the
        // new band lies wholly below the held one (40000..60000 under 120000..200000); a band
        // above it or overlapping it moves the maximum first.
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

TEST(PanelDecode, ModuleBlockInsideTheTelegram) {
    const ModuleApplyLayout ownMessages{.moduleOffsets = {43, 160},
                                        .blockSize = 117,
                                        .messagesOfBoth = std::nullopt,
                                        .switchTags = false,
                                        .hideModule2Tabs = false};
    const ModuleApplyLayout bothWithModule1{.moduleOffsets = {43, 158},
                                            .blockSize = 115,
                                            .messagesOfBoth = std::array<int, 2>{54, 169},
                                            .switchTags = true,
                                            .hideModule2Tabs = true};
    // A block counts as inside when the index is 0 or 1, the offset is not negative and offset
    // plus blockSize fits: 160 + 117 = 277 bytes pass, 276 fail, and offset 200 overruns 286. When
    // messagesOfBoth is set, module 1 also needs the byte stored for module 2, so 171 bytes pass
    // and 170 fail although 43 + 115 fits.
    struct Case {
        const ModuleApplyLayout& layout;
        std::size_t size;
        int index, offs;
        bool inside;
    } cases[] = {
        {ownMessages, 286, 0, 43, true},      {ownMessages, 286, 1, 160, true},
        {ownMessages, 277, 1, 160, true},  // the block ends at the last byte
        {ownMessages, 276, 1, 160, false}, // one byte short
        {ownMessages, 286, 2, 43, false},     {ownMessages, 286, -1, 43, false},
        {ownMessages, 286, 0, -5, false},     {ownMessages, 286, 0, 200, false},
        {ownMessages, 120, 0, 0, true}, // module 2's messages are not needed
        {bothWithModule1, 282, 0, 43, true},  {bothWithModule1, 282, 1, 158, true},
        {bothWithModule1, 171, 0, 43, true},  // module 2's stored byte (170) is the last one
        {bothWithModule1, 170, 0, 43, false}, // it is missing
        {bothWithModule1, 170, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Only the telegram's size matters here; its contents stay zero.
        const Bytes telegram(c.size, 0);
        EXPECT_EQ(ModuleBlockInside(telegram, c.index, c.offs, c.layout), c.inside)
            << c.size << " " << c.index << " " << c.offs;
    }
}
