// clsDrelma::DataDisp and FrameZ: telegrams into the shown device window.
#include "plugins/drelma/cls_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "drelma_telegram_fixture.h"
#include "platform/date_text.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelma/drelma_decoder.h"
#include "plugins/drelma/drelma_language.h"
#include "plugins/drelma/frm_drelma.h"
#include "testsupport/test_support.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using drelma_test::kModule1;
using drelma_test::kModule2;
using drelma_test::Telegram;

namespace {

// The plug-in in English from the start; every telegram is fed in English.
class DataDispTest : public plugintest::FedPluginTest<clsDrelma, frmDrelma> {
protected:
    // DLLSettings(1, 1) selects °C and %/m. The expected texts below use these units until a test
    // sets temp and smoke to 2.
    DataDispTest() {
        plugin.FormLanguage(2);
        plugin.DLLSettings(1, 1);
    }
};

} // namespace

// Lengths one byte short, one byte long, empty and further short each leave the window hidden and
// uncaptioned, the reception lamp not green and the serial number unchanged.
TEST_F(DataDispTest, WrongLengthsChangeNothing) {
    const QString serialBefore = w->lblSerNr(0)->text();
    for (int size : {285, 287, 0, 279}) {
        Bytes t = Telegram().b;
        t.resize(static_cast<std::size_t>(size), 0);
        feed(t);
        EXPECT_FALSE(w->isVisible()) << size;
        EXPECT_TRUE(w->windowTitle().isEmpty()) << size;
        EXPECT_NE(w->picDataLED(0)->BackColor(), vbGreen) << size;
        EXPECT_EQ(w->lblSerNr(0)->text(), serialBefore) << size;
    }
    // After a valid telegram, a single extra trailing byte is enough to reject serial 99: the
    // caption, the serial and the kept telegram all stay those of 4711.
    feed(Telegram().set32(kModule1, 4711));
    const QString caption = w->windowTitle();
    Bytes longer = Telegram().set32(kModule1, 99).b;
    longer.push_back(0);
    feed(longer);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(w->lblSerNr(0)->text(), "4711");
    EXPECT_EQ(saved(), Telegram().set32(kModule1, 4711).b);
}

// The caption is the device name followed by the fixture's time stamp, formatted by
// platform::DateTimeText, in square brackets. All five reception lamps turn green, the plain
// reception text shows and the lamp timer starts.
TEST_F(DataDispTest, FirstTelegramShowsCaptionAndTimeStamp) {
    feed(Telegram());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VESTRA ALMIRA - [") +
                                    platform::DateTimeText(QDateTime(QDate(2024, 7, 4), QTime(12, 30, 45))) +
                                    u']');
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(w->picDataLED(t)->BackColor(), vbGreen);
        EXPECT_TRUE(w->lblDataLEDnv(t)->isHidden());
        EXPECT_FALSE(w->lblDataLED(t)->isHidden());
    }
    EXPECT_TRUE(w->tmrDataLED->isActive());
}

TEST_F(DataDispTest, ImpossibleTimeStampIsDroppedWhole) {
    const Bytes first = Telegram().set32(kModule1, 1111).set(14, 50);
    feed(first);
    const QString caption = w->windowTitle();
    // Calling the timer darkens the lamp first, so a rejected telegram shows as a lamp that stays
    // unlit.
    w->tmrDataLED_Timer();
    // Month 13, 30 February and hour 25 each come with a new serial, a changed byte 14 and two
    // modules. None of this may reach the window or the kept telegram.
    for (const auto& bad : {Telegram().time(20, 24, 13, 1, 0, 0, 0), Telegram().time(20, 24, 2, 30, 0, 0, 0),
                            Telegram().time(20, 24, 1, 1, 25, 0, 0)}) {
        Telegram t = bad;
        t.set32(kModule1, 2222).set(14, 90).set(9, 2);
        feed(t);
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->lblSerNr(0)->text(), "1111");
        // This is still the value the first telegram produced with byte 14 at 50.
        EXPECT_FLOAT_EQ(w->ctlRauchpegel(0)->AzWert(), 5.0f);
        EXPECT_FALSE(w->SSTab1->isTabEnabled(2));
        EXPECT_NE(w->picDataLED(0)->BackColor(), vbGreen);
        EXPECT_EQ(saved(), first);
    }
}

// Byte 9 carries the module count. Tabs 2 and 3 and the module-2 message frame are enabled or
// hidden together with it.
TEST_F(DataDispTest, ModuleTwoTabsFollowTheReportedModules) {
    feed(Telegram().set(9, 1));
    EXPECT_FALSE(w->SSTab1->isTabEnabled(2));
    EXPECT_FALSE(w->SSTab1->isTabEnabled(3));
    EXPECT_TRUE(w->fraSammelFehlerDM(1)->isHidden());
    feed(Telegram().set(9, 2));
    EXPECT_TRUE(w->SSTab1->isTabEnabled(2));
    EXPECT_TRUE(w->SSTab1->isTabEnabled(3));
    EXPECT_FALSE(w->fraSammelFehlerDM(1)->isHidden());
    // The module-2 tab in front when the device drops to one module: the first tab comes forward.
    w->SSTab1->setCurrentIndex(3);
    feed(Telegram().set(9, 1));
    EXPECT_FALSE(w->SSTab1->isTabEnabled(3));
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    // One module, but module 2's communication fault is active and valid: shown.
    feed(Telegram().set(9, 1).set(20, 0x02).set(24, 0x02));
    EXPECT_TRUE(w->SSTab1->isTabEnabled(2));
    EXPECT_FALSE(w->fraSammelFehlerDM(1)->isHidden());
}

// The default fixture leaves module 2 all zeros, so these are the texts and gauge limits that a
// zero block decodes to.
TEST_F(DataDispTest, BlockOfZerosInModuleTwo) {
    feed(Telegram());
    EXPECT_EQ(w->lblHALevel(1)->text(), "100");
    EXPECT_EQ(w->lblVALevel(1)->text(), "70");
    EXPECT_EQ(w->lblIALevel(1)->text(), "33");
    EXPECT_EQ(w->lblRauchpegel(1)->text(), QStringLiteral("0.000 %/m"));
    EXPECT_EQ(w->lblMelderZustand(1)->text(), "0 %");
    EXPECT_EQ(w->lblLuftTemperatur(1)->text(), QStringLiteral("-100.0 °C"));
    EXPECT_FLOAT_EQ(w->ctlKammer(1)->AzWert(), 0.0f);
    EXPECT_EQ(w->ctlKammer(1)->AzLimitMax(), 10000.0f);
    EXPECT_EQ(w->ctlKammer(1)->AzLimitMin(), -10000.0f);
    // No air-flow monitoring and no DELVARI: both areas greyed and emptied ("--" included).
    EXPECT_EQ(w->lblLuft(1)->text(), "");
    EXPECT_EQ(w->lblLuft(1)->BackColor(), vbButtonFace);
    EXPECT_EQ(w->lblLuftstrom(1)->ForeColor(), vbGrayText);
    EXPECT_FALSE(w->ctlLuft(1)->Enabled());
    EXPECT_EQ(w->lblStoerVerzZeit(1)->text(), "");
    EXPECT_EQ(w->lblSW10(1)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblFilter(1)->text(), "");
    EXPECT_EQ(w->lblSpeicher(1)->text(), "Off");
    EXPECT_EQ(w->lblSerNr(1)->text(), "0");
    EXPECT_EQ(w->lblSoftwareNr(1)->text(), "0000.00.000");
    // Markers: 100 % at the top of the bar, 70 % below it.
    EXPECT_EQ(w->fraFireAlarm(1)->y(), 31);    // 470 twips
    EXPECT_EQ(w->fraActionAlarm(1)->y(), 111); // 1658 twips
    // With different levels, both markers stay in one column.
    EXPECT_EQ(w->fraActionAlarm(1)->x(), w->fraFireAlarm(1)->x());
}

// The air-flow percentage is (value − setpoint) / (max − setpoint) × 100, taken from d+59, d+67
// and d+71. Here (−25 − 0) / (50 − 0) gives −50 %.
TEST_F(DataDispTest, AirFlowAndDelvariShownWithTheirFeatures) {
    const int d = kModule1;
    Telegram t;
    t.set(d + 8, 0x03).set16(d + 71, 50).set16(d + 69, -50).set16(d + 67, 0).set16(d + 59, -25);
    t.set(d + 29, 0x03).set(d + 30, 0x20).set16(d + 32, 90);
    feed(t);
    EXPECT_EQ(w->lblLuft(0)->text(), "-50 %");
    EXPECT_EQ(w->lblLuft(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblLuftstrom(0)->ForeColor(), vbButtonText);
    EXPECT_TRUE(w->ctlLuft(0)->Enabled());
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), "medium");
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzBereich(), 2.5f);
    EXPECT_EQ(w->lblStoerVerzZeit(0)->text(), "2 min");
    EXPECT_EQ(w->lblFilter(0)->text(), "On");
    EXPECT_EQ(w->lblSpeicher(0)->text(), "On");
    EXPECT_EQ(w->lblSW10(0)->ForeColor(), vbButtonText);
    // DIL images copy the hidden on and off pictures.
    EXPECT_EQ(w->imgDIL(8)->Picture().cacheKey(), w->imgSwitch(1)->Picture().cacheKey());
    EXPECT_EQ(w->imgDIL(5)->Picture().cacheKey(), w->imgSwitch(1)->Picture().cacheKey());
    EXPECT_EQ(w->imgDIL(4)->Picture().cacheKey(), w->imgSwitch(0)->Picture().cacheKey());
    EXPECT_EQ(w->imgDIL(18)->Picture().cacheKey(), w->imgSwitch(0)->Picture().cacheKey());

    // The feature bit gone: greyed and emptied again.
    t.set(d + 8, 0x00);
    feed(t);
    EXPECT_EQ(w->lblLuft(0)->text(), "");
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), "");
    EXPECT_EQ(w->lblFilter(0)->text(), "");
}

TEST_F(DataDispTest, AirFlowBandBelowTheOldOneGivesTheTelegramsPercentage) {
    const int d = kModule1;
    Telegram t;
    // Byte d+8 at 0x02 alone still shows air flow. (175 − 150) / (200 − 150) gives 50 %.
    t.set(d + 8, 0x02).set16(d + 71, 200).set16(d + 69, 100).set16(d + 67, 150).set16(d + 59, 175);
    feed(t);
    EXPECT_EQ(w->lblLuft(0)->text(), "50 %");
    // New band -50..50 lies wholly below 100..200: the gauge must still end up holding it.
    t.set16(d + 71, 50).set16(d + 69, -50).set16(d + 67, 0).set16(d + 59, 25);
    feed(t);
    // Gauge limits are the telegram's band × 100, so 50 and −50 become 5000 and −5000, although
    // both lie below the previous minimum of 10000.
    EXPECT_EQ(w->ctlLuft(0)->AzLimitMax(), 5000.0f);
    EXPECT_EQ(w->ctlLuft(0)->AzLimitMin(), -5000.0f);
    EXPECT_EQ(w->ctlLuft(0)->AzSollWert(), 0.0f);
    EXPECT_EQ(w->lblLuft(0)->text(), "50 %");
    // And back up again.
    t.set16(d + 71, 400).set16(d + 69, 300).set16(d + 67, 350).set16(d + 59, 350);
    // Above the old band again: 300 to 400 becomes 30000 to 40000, and a value equal to the
    // setpoint of 350 gives 0 %.
    feed(t);
    EXPECT_EQ(w->ctlLuft(0)->AzLimitMax(), 40000.0f);
    EXPECT_EQ(w->ctlLuft(0)->AzLimitMin(), 30000.0f);
    EXPECT_EQ(w->lblLuft(0)->text(), "0 %");
}

// Byte 18 holds the relay bits. With 0x88 both fault labels are plain and with 0x00 both turn
// yellow. Adding 0x01 turns only module 1's fire-alarm label red with window-coloured text.
TEST_F(DataDispTest, RelayByte) {
    feed(Telegram().set(18, 0x88));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblRelaisST(i)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->lblRelaisHA(i)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->lblRelaisHA(i)->ForeColor(), vbButtonText);
        EXPECT_EQ(w->lblRelaisVA(i)->BackColor(), vbWindowBackground);
    }
    feed(Telegram().set(18, 0x00));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->lblRelaisST(i)->BackColor(), vbYellow);
    feed(Telegram().set(18, 0x01 | 0x88));
    EXPECT_EQ(w->lblRelaisHA(0)->BackColor(), vbRed);
    EXPECT_EQ(w->lblRelaisHA(0)->ForeColor(), vbWindowBackground);
    EXPECT_EQ(w->lblRelaisHA(1)->BackColor(), vbWindowBackground);
}

TEST_F(DataDispTest, LedCodeThreeLightsOnlyTheOperationLamp) {
    // 0xFFFF puts code 3 in every two-bit field of the LED word at byte 16. NotifyBlink is emitted
    // so the lamps are painted for one blink phase.
    feed(Telegram().set16(16, 0xFFFF));
    emit w->NotifyBlink(true);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->picBetrieb(i)->BackColor(), vbGreen);
        EXPECT_EQ(w->picStoerung(i)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->picHA(i)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->picVA(i)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->picIA(i)->BackColor(), vbWindowBackground);
    }
    // Code 2 everywhere: all on.
    feed(Telegram().set16(16, 0xAAAA));
    // In the off phase the code-2 lamps are still lit, so code 2 does not blink.
    emit w->NotifyBlink(false);
    EXPECT_EQ(w->picStoerung(0)->BackColor(), vbYellow);
    EXPECT_EQ(w->picHA(1)->BackColor(), vbRed);
}

TEST_F(DataDispTest, MessagesShowYellowDotOrNothing) {
    // Board message 3 stored and valid, then active, then neither.
    feed(Telegram().set(22, 0x08).set(24, 0x08));
    EXPECT_TRUE(w->picErrAkt(603)->HasDot());
    EXPECT_EQ(w->picErrAkt(603)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblErr(603)->ForeColor(), vbButtonText);
    // Active outranks stored: the box is yellow and carries no dot.
    feed(Telegram().set(20, 0x08).set(22, 0x08).set(24, 0x08));
    EXPECT_FALSE(w->picErrAkt(603)->HasDot());
    EXPECT_EQ(w->picErrAkt(603)->BackColor(), vbYellow);
    feed(Telegram().set(24, 0x08));
    EXPECT_FALSE(w->picErrAkt(603)->HasDot());
    EXPECT_EQ(w->picErrAkt(603)->BackColor(), vbWindowBackground);
    // Stored but invalid: grey label, no mark.
    feed(Telegram().set(22, 0x08));
    EXPECT_FALSE(w->picErrAkt(603)->HasDot());
    EXPECT_EQ(w->lblErr(603)->ForeColor(), vbGrayText);
    // Detector messages of module 2: yellow and dot, labels left alone.
    const OLE_COLOR label = w->lblErr(74)->ForeColor();
    // Bit 0x01 of kModule2 + 11 makes message 72 active, and bit 0x04 of kModule2 + 12 makes
    // message 74 stored. Unlike board messages, detector messages leave their label colour alone.
    feed(Telegram().set(kModule2 + 11, 0x01).set(kModule2 + 12, 0x04));
    EXPECT_EQ(w->picErrAkt(72)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picErrAkt(74)->HasDot());
    EXPECT_EQ(w->lblErr(74)->ForeColor(), label);
    // Cut-off: messages 4 and 6 active and valid.
    feed(Telegram().set(20, 0x50).set(24, 0x50));
    EXPECT_EQ(w->lblAbschaltung(0)->ForeColor(), vbButtonText);
    EXPECT_EQ(w->picAbschaltung(1)->BackColor(), vbRed);
}

TEST_F(DataDispTest, UnitsOfTheNextTelegram) {
    const int d = kModule1;
    Telegram t;
    t.set16(d + 115, 1000).set16(d + 37, 271).set16(d + 45, 2500).set(d + 65, 125).set(d + 66, 128);
    feed(t);
    EXPECT_EQ(w->lblRauchpegel(0)->text(), QStringLiteral("0.678 %/m"));
    EXPECT_EQ(w->lblEmpfindlichkeit(0)->text(), QStringLiteral("2.5 %/m"));
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("25.5 °C"));
    // temp and smoke take effect with the next telegram fed. °F is °C × 1.8 + 32, so 25.5 gives
    // 77.9, and %/ft is %/m × 0.3048, so 2.5 gives 0.762.
    temp = 2;
    smoke = 2;
    feed(t);
    EXPECT_EQ(w->lblRauchpegel(0)->text(), QStringLiteral("0.206 %/ft"));
    EXPECT_EQ(w->lblEmpfindlichkeit(0)->text(), QStringLiteral("0.762 %/ft"));
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("77.9 °F"));
}

TEST_F(DataDispTest, EqualAlarmLevelsSitSideBySide) {
    const int d = kModule1;
    // The fire-alarm level is d+39 as a share of d+115: 500 of 1000 shows 50. Equal fire and
    // action levels put the action marker 16 px to the right.
    feed(Telegram().set16(d + 115, 1000).set16(d + 39, 500).set16(d + 41, 500).set16(d + 43, 200));
    EXPECT_EQ(w->lblHALevel(0)->text(), "50");
    EXPECT_EQ(w->fraFireAlarm(0)->y(), w->fraActionAlarm(0)->y());
    EXPECT_EQ(w->fraFireAlarm(0)->y(), 163); // 4430 - 50 * 39.6 = 2450 twips
    EXPECT_EQ(w->fraActionAlarm(0)->x(), w->fraFireAlarm(0)->x() + 16);
    // With different levels, 800 and 500, the action marker returns to the fire-alarm column.
    feed(Telegram().set16(d + 115, 1000).set16(d + 39, 800).set16(d + 41, 500));
    EXPECT_EQ(w->fraActionAlarm(0)->x(), w->fraFireAlarm(0)->x());
}

TEST_F(DataDispTest, RepeatedTelegramAndLanguagePaintNothing) {
    // Two modules, a board message active and one stored, a stored detector message, air flow.
    Telegram t;
    // Many areas are set at once, so a repaint in any of them would be counted; sum() is called
    // only after every set.
    t.set(9, 2).set(14, 40).set16(19, 0x0008).set16(21, 0x0010).set16(23, 0xF03F);
    t.set(kModule1 + 8, 0x03).set(kModule1 + 12, 0x04).set16(kModule1 + 115, 1000).set16(kModule1 + 37, 250);
    t.set16(kModule1 + 59, 110).set16(kModule1 + 67, 100).set16(kModule1 + 69, 80).set16(kModule1 + 71, 120);
    t.sum();
    feed(t);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The lamps stay as they are: no blink, no reception lamp going dark.
    w->tmrBlink->stop();
    w->tmrDataLED->stop();
    testsupport::Settle();
    // Paints are counted from here on, after the settled first display.
    testsupport::PaintCounter paints(w);

    feed(t);
    w->tmrDataLED->stop();
    testsupport::Settle();
    EXPECT_EQ(paints.count(), 0);

    // Another language captions the window anew, and it shows.
    plugin.FormLanguage(1);
    testsupport::Settle();
    EXPECT_EQ(w->lblHA(0)->text(), plugin.LanguageText(15));
    EXPECT_EQ(w->SSTab1->tabText(0), plugin.LanguageText(10));
    EXPECT_EQ(w->ctlLuft(0)->MarkenTxtSoll(), plugin.LanguageText(31));
    EXPECT_GT(paints.count(w->SSTab1->tabBar()), 0);
    EXPECT_GT(paints.count(w->ctlLuft(0)), 0);
    EXPECT_NE(plugin.LanguageText(15), drelma::Text(2000, 15));
}

// Only the arguments (0, 43) are applied. A first argument of 2 or −1, or a second of 200 or −5,
// each leave serial 5 on display.
TEST_F(DataDispTest, FrameZIgnoresBlocksOutsideTheTelegram) {
    feed(Telegram().set32(kModule1, 5));
    plugin.FrameZ(Telegram().set32(kModule1, 6), 0, 200);
    plugin.FrameZ(Telegram().set32(kModule1, 6), 2, 43);
    plugin.FrameZ(Telegram().set32(kModule1, 6), -1, 43);
    plugin.FrameZ(Telegram().set32(kModule1, 6), 0, -5);
    EXPECT_EQ(w->lblSerNr(0)->text(), "5");
    plugin.FrameZ(Telegram().set32(kModule1, 6), 0, 43);
    EXPECT_EQ(w->lblSerNr(0)->text(), "6");
}

TEST_F(DataDispTest, AnyContentLeavesTheWindowConsistent) {
    // A fixed seed makes the 300 rounds repeatable.
    QRandomGenerator rng(286);
    for (int round = 0; round < 300; ++round) {
        Telegram t;
        // Rounds with round % 4 == 0 randomise all 286 bytes. The other rounds stop at 277 and
        // keep the fixture's later bytes, whose time stamp is valid, so most rounds are accepted.
        const int end = round % 4 == 0 ? 286 : 277; // mostly with a valid time stamp
        for (int i = 0; i < end; ++i)
            t.b[std::size_t(i)] = static_cast<std::uint8_t>(rng.bounded(256));
        // temp alternates between 1 and 2, so both temperature units get decoded.
        temp = static_cast<std::int16_t>(1 + round % 2);
        feed(t);
        // Rejected telegrams are skipped; the checks run only where drelma::TelegramTime finds a
        // time stamp.
        const bool accepted = drelma::TelegramTime(t).has_value();
        if (!accepted)
            continue;
        EXPECT_EQ(saved(), t.b);
        // Tabs 2 and 3 and the module-2 frame always agree, and the tab in front is never a
        // disabled one.
        EXPECT_EQ(w->SSTab1->isTabEnabled(2), w->SSTab1->isTabEnabled(3));
        EXPECT_EQ(w->SSTab1->isTabEnabled(2), !w->fraSammelFehlerDM(1)->isHidden());
        EXPECT_TRUE(w->SSTab1->isTabEnabled(w->SSTab1->currentIndex()));
        for (int i = 0; i < 2; ++i) {
            // DecodeModule with default PanelSettings and the arguments 100 and −100 gives the
            // serial and detector-state texts the window must show.
            const auto v = drelma::DecodeModule(t, drelma::kModuleOffset[i], PanelSettings{}, 100, -100);
            EXPECT_EQ(w->lblSerNr(i)->text(), v.serNr);
            EXPECT_EQ(w->lblMelderZustand(i)->text(), v.melderZustand);
            EXPECT_GT(w->ctlLuft(i)->AzLimitMax(), w->ctlLuft(i)->AzLimitMin());
            EXPECT_FALSE(w->lblRauchpegel(i)->text().isEmpty());
        }
    }
    EXPECT_TRUE(w->isVisible());
}
