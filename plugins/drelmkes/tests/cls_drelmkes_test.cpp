// clsDrelmKes: creation, DataDisp and FrameZ into the window, the lamp painter, the relays of
// the window's events and release.
#include "plugins/drelmkes/cls_drelmkes.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkes/frm_drelmkes.h"
#include "plugins/drelmkes/tests/drelmkes_telegram_fixture.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using drelmkes_test::Telegram;

namespace {

// Each test gets a fresh plug-in object and its device window; feed() and saved() drive it the way
// the host would, through DataDisp and the save menu.
class ClsDrelmKesTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so plugin exists before w takes its window; w does
    // not own it, and the release test shows the window dies with the plug-in.
    ClsDrelmKesTest() : w(plugin.DeviceWindow()) {}
    void feed(const Bytes& t) {
        // Language 2 is set before every telegram; the English texts asserted below ("Off", "very
        // large", "Reception (Device init)") are what this language gives.
        plugin.FormLanguage(2);
        plugin.DataDisp(t);
    }
    // What the save entry hands to the host now.
    Bytes saved() {
        Bytes stored;
        auto c =
            QObject::connect(&plugin, &DisplayPlugin::NotifyStore,
                             [&](const std::vector<std::uint8_t>& v, double, const QString&) { stored = v; });
        w->mnuSpeichern->trigger();
        // The lambda holds stored by reference; without this disconnect a later save would write
        // into a local that no longer exists. Nothing emitted leaves the result empty.
        QObject::disconnect(c);
        return stored;
    }

    // Declared before plugin, so it is destroyed after it and stays in place while the plug-in and
    // its window go away.
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w;
};

// The back colours of the eight lamps in the painter's order.
std::vector<OLE_COLOR> Lamps(const frmDrelmKes* w) {
    // Ten colours for the painter's eight states: the fault and operation states each paint both
    // modules' lamps, then IA, VA and HA per module. This is the argument order of SetLampStates,
    // as the expectations at 910 and 916 show.
    return {w->picStoerung(0)->BackColor(), w->picStoerung(1)->BackColor(), w->picBetrieb(0)->BackColor(),
            w->picBetrieb(1)->BackColor(),  w->picIA(0)->BackColor(),       w->picIA(1)->BackColor(),
            w->picVA(0)->BackColor(),       w->picVA(1)->BackColor(),       w->picHA(0)->BackColor(),
            w->picHA(1)->BackColor()};
}

} // namespace

TEST_F(ClsDrelmKesTest, CreationPreparesAHiddenWindowWithoutCommandsOrUnits) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    // The caption is set only by a valid telegram with its time stamp.
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->count(), 4);
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    for (QAction* hidden : {w->mnuProtokoll, w->mnuTemperatur, w->mnuRauchpegel, w->mnuPDFHilfe}) {
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_FALSE(hidden->isEnabled());
    }
    for (int i = 0; i < 2; ++i) {
        // These colours are what the bars and gauges hold after construction, before any telegram.
        EXPECT_EQ(w->ctlRauchpegel(i)->AzBalkenFarbe(), vbYellow);
        EXPECT_EQ(w->ctlRauchpegel(i)->AzVgFarbe(), vbBlue);
        for (ctlPelgor* gauge : {w->ctlLuft(i), w->ctlKammer(i)}) {
            EXPECT_EQ(gauge->AzLimitFarbe(), vbYellow);
            EXPECT_EQ(gauge->AzWertFarbe(), vbBlue);
        }
        EXPECT_EQ(plugin.LedIA(i), LED_AUS);
        EXPECT_EQ(plugin.LedVA(i), LED_AUS);
        EXPECT_EQ(plugin.LedHA(i), LED_AUS);
    }
    EXPECT_EQ(plugin.LedStoerung(), LED_AUS);
    EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
    EXPECT_TRUE(plugin.KeptTelegram().empty());
    // Both display timers are started by the window's constructor, so they run before any
    // telegram.
    EXPECT_TRUE(w->tmrBlink->isActive());
    EXPECT_TRUE(w->tmrDataLED->isActive());
    // The start procedure ran before the first object.
    EXPECT_TRUE(drelmkes::StartValues().gStartTime.isValid());

    // Two objects one after the other take successive numbers.
    clsDrelmKes second;
    EXPECT_EQ(second.DebugID(), plugin.DebugID() + 1);
    // Compared with the newest ID rather than a fixed number, so the check does not depend on how
    // many objects earlier tests made.
    EXPECT_EQ(clsDrelmKes::InstanceCount(), second.DebugID());
}

TEST_F(ClsDrelmKesTest, WrongSizesAndImpossibleTimesChangeNothing) {
    Bytes shorter = Telegram();
    shorter.pop_back();
    Bytes longer = Telegram();
    longer.push_back(0);
    // 181 and 183 bytes: only exactly 182 bytes are taken.
    feed(shorter);
    feed(longer);
    EXPECT_TRUE(plugin.KeptTelegram().empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());

    // Byte 16 = 50 gives the module-1 bar 50 / 10 = 5.0, the value checked after the rejected
    // telegrams.
    const Bytes first = Telegram().set(16, 50);
    feed(first);
    const QString caption = w->windowTitle();
    feed(shorter);
    feed(longer);
    // Month 13 is no date: the telegram is dropped whole, the kept copy included.
    feed(Telegram().set(16, 200).time(20, 24, 13, 1, 0, 0, 0));
    // The month-13 telegram would have put 20.0 on the bar; the bar still at 5.0 and the old
    // caption show that none of it was applied.
    EXPECT_EQ(plugin.KeptTelegram(), first);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_FLOAT_EQ(w->ctlRauchpegel(0)->AzWert(), 5.0f);
}

TEST_F(ClsDrelmKesTest, TheFirstTelegramShowsTheWindowAndSaveHandsItBack) {
    // Century 20, year 24: the expected caption date is 2024-12-31 23:59:59.
    const Bytes t = Telegram().time(20, 24, 12, 31, 23, 59, 59);
    feed(t);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), DeviceWindowCaption(QStringLiteral("VESTRA BELTRO"),
                                                    QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))));
    const Bytes stored = saved();
    EXPECT_EQ(stored.size(), 182u);
    EXPECT_EQ(stored, t);

    // Later telegrams replace the copy whole.
    const Bytes next = Telegram().set(16, 77);
    feed(next);
    EXPECT_EQ(saved(), next);
}

TEST_F(ClsDrelmKesTest, ReceptionLampsFlashAndTheLabelTellsInitialisation) {
    feed(Telegram().set(21, 0x80));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(w->picDataLED(j)->BackColor(), vbYellow);
        // isVisibleTo the parent tests the label's own flag; plain isVisible would be false on the
        // pages of tabs not shown.
        EXPECT_TRUE(w->lblDataLEDnv(j)->isVisibleTo(w->lblDataLEDnv(j)->parentWidget()));
        EXPECT_FALSE(w->lblDataLED(j)->isVisibleTo(w->lblDataLED(j)->parentWidget()));
    }
    // The design's German text is replaced by the language's text when a telegram is shown.
    EXPECT_EQ(w->lblDataLEDnv(0)->text(), QStringLiteral("Reception (Device init)"));

    // 0x7F sets every status bit but bit 7, so only bit 7 decides initialisation.
    feed(Telegram().set(21, 0x7F));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(w->picDataLED(j)->BackColor(), vbGreen);
        EXPECT_FALSE(w->lblDataLEDnv(j)->isVisibleTo(w->lblDataLEDnv(j)->parentWidget()));
        EXPECT_TRUE(w->lblDataLED(j)->isVisibleTo(w->lblDataLED(j)->parentWidget()));
    }
    EXPECT_TRUE(w->tmrDataLED->isActive());

    // 200 ms later the lamps are dark again; the label stays.
    feed(Telegram().set(21, 0x80));
    // Waits up to 2000 ms for the last lamp to go dark, well past the lamps' 200 ms.
    TOLVAD_WAIT_EQ(w->picDataLED(3)->BackColor(), vbWindowBackground, 2000);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(w->picDataLED(j)->BackColor(), vbWindowBackground);
        EXPECT_TRUE(w->lblDataLEDnv(j)->isVisibleTo(w->lblDataLEDnv(j)->parentWidget()));
    }
    // The reception timer stops once the lamps are dark, and runs again with the next telegram.
    EXPECT_FALSE(w->tmrDataLED->isActive());
}

TEST_F(ClsDrelmKesTest, ModuleTwoTabsAreUsableExactlyWithTwoModulesAndFilledAlways) {
    // Tab 3 is selected before each telegram; every value but 2 hides the module-2 tabs and moves
    // the current tab to 0, while 2 keeps tab 3.
    for (int n : {0, 1, 3, 2, 1, 2, 2}) {
        w->SSTab1->setCurrentIndex(3);
        feed(Telegram().set(11, std::uint8_t(n)).mod16(1, 2, 4711 + n));
        const bool two = n == 2;
        for (int tab : {2, 3}) {
            EXPECT_EQ(w->SSTab1->isTabEnabled(tab), two) << n;
            EXPECT_EQ(w->SSTab1->isTabVisible(tab), two) << n;
        }
        // A module-2 tab that goes away while it is shown gives way to the first tab.
        if (!two) {
            EXPECT_EQ(w->SSTab1->currentIndex(), 0) << n;
        }
        // Module 2's block is decoded whatever byte 11 says, so its serial text follows every
        // telegram even while its tabs are hidden.
        EXPECT_EQ(w->lblSerNr(1)->text(), QString::number(4711 + n)) << n;
    }
    EXPECT_EQ(w->SSTab1->currentIndex(), 3);
}

TEST_F(ClsDrelmKesTest, BoardLampStatesAndBars) {
    // 0x0F: bits 0-1 = 3 and bits 2-3 = 3, both lamps on; byte 16 = 255 gives a 25.5 bar.
    feed(Telegram().set(19, 0x0F).set(16, 255).set(17, 0));
    EXPECT_EQ(plugin.LedBetrieb(), LED_AN);
    EXPECT_EQ(plugin.LedStoerung(), LED_AN);
    EXPECT_FLOAT_EQ(w->ctlRauchpegel(0)->AzWert(), 25.5f);
    EXPECT_FLOAT_EQ(w->ctlRauchpegel(1)->AzWert(), 0.0f);
    // 0x06: operation code 2 and fault code 1, both blinking.
    feed(Telegram().set(19, 0x06));
    EXPECT_EQ(plugin.LedBetrieb(), LED_BLINKEND);
    EXPECT_EQ(plugin.LedStoerung(), LED_BLINKEND);
    // 0xF0 leaves both two-bit codes 0; the upper four bits are not read.
    feed(Telegram().set(19, 0xF0));
    EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
    EXPECT_EQ(plugin.LedStoerung(), LED_AUS);
}

TEST_F(ClsDrelmKesTest, RelaysColourTheirLabelsAndFeedTheLamps) {
    // Module 1: main alarm and fault relays closed; module 2: info alarm, fault relay open.
    feed(Telegram().set(20, 0x29).mod16(1, 16, 450));
    EXPECT_EQ(w->ctlRelaisHA(0)->Value(), ctlRelais::REL_ON);
    EXPECT_EQ(w->lblRelaisHA(0)->BackColor(), vbRed);
    EXPECT_EQ(w->lblRelaisHA(0)->ForeColor(), vbWindowBackground);
    EXPECT_EQ(w->ctlRelaisVA(0)->Value(), ctlRelais::REL_OFF);
    EXPECT_EQ(w->lblRelaisVA(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblRelaisVA(0)->ForeColor(), vbButtonText);
    EXPECT_EQ(w->ctlRelaisST(0)->Value(), ctlRelais::REL_ON);
    // The fault relay's label is coloured the other way round: closed stays in the background,
    // open (811) turns yellow.
    EXPECT_EQ(w->lblRelaisST(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(plugin.LedHA(0), LED_AN);

    EXPECT_EQ(w->ctlRelaisIA(1)->Value(), ctlRelais::REL_ON);
    EXPECT_EQ(w->lblRelaisIA(1)->BackColor(), vbRed);
    EXPECT_EQ(w->ctlRelaisST(1)->Value(), ctlRelais::REL_OFF);
    EXPECT_EQ(w->lblRelaisST(1)->BackColor(), vbYellow);
    EXPECT_EQ(w->lblRelaisST(1)->ForeColor(), vbButtonText);
    // Level 450 of module 2 has reached the info threshold (400), whose relay is closed.
    EXPECT_EQ(plugin.LedIA(1), LED_AN);
    // Module 2's HA relay is open and its level of 450 stays below its main-alarm threshold, so
    // the lamp stays off.
    EXPECT_EQ(plugin.LedHA(1), LED_AUS);

    // 0x88 sets only the two fault relays; module 1's level 450 reaches its info threshold with
    // the IA relay open, so that lamp blinks.
    feed(Telegram().set(20, 0x88).mod16(0, 16, 450));
    EXPECT_EQ(plugin.LedIA(0), LED_BLINKEND);
    EXPECT_EQ(w->lblRelaisHA(0)->BackColor(), vbWindowBackground);
}

TEST_F(ClsDrelmKesTest, FrameZWritesOnlyItsOwnModule) {
    feed(Telegram());
    const QString serial2 = w->lblSerNr(1)->text();
    const Bytes other = Telegram().set(20, 0xFF).mod16(0, 2, 77).mod16(1, 2, 99);
    // Relay byte 0xFF, but only module 1's nibble and block at 37 are decoded; module 2 keeps its
    // earlier relays, lamps and serial.
    plugin.FrameZ(other, 0, 37);
    EXPECT_EQ(w->lblSerNr(0)->text(), QStringLiteral("77"));
    EXPECT_EQ(w->lblSerNr(1)->text(), serial2);
    EXPECT_EQ(w->ctlRelaisHA(1)->Value(), ctlRelais::REL_OFF);
    EXPECT_EQ(plugin.LedHA(1), LED_AUS);
    EXPECT_EQ(plugin.LedHA(0), LED_AN);
    // Out of range: nothing happens.
    plugin.FrameZ(other, 2, 105);
    // 150 + 68 passes the 182 bytes, and index 2 and offset -1 are outside their ranges.
    plugin.FrameZ(other, 1, 150);
    plugin.FrameZ(other, 1, -1);
    EXPECT_EQ(w->lblSerNr(1)->text(), serial2);
}

TEST_F(ClsDrelmKesTest, ModuleValuesReachTheirControls) {
    feed(Telegram()
             .mod16(0, 16, 500)
             .mod16(0, 18, 1000)
             .mod16(0, 24, 2000)
             .mod16(0, 41, 125)
             .mod(0, 49, 100)
             .mod(0, 50, 0)
             .mod16(0, 26, 1500)
             .mod(0, 9, 0x30)
             .mod(0, 8, 0x02)
             .mod16(0, 11, 61));
    // Level 500 against main alarm 1000 with sensitivity 2000 / 1000 = 2: 500 / 1000 x 2 = 1.000
    // %/m.
    EXPECT_EQ(w->lblRauchpegel(0)->text(), QStringLiteral("1.000 %/m"));
    EXPECT_TRUE(w->ctlLuft(0)->Enabled());
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(w->lblLuft(0)->BackColor(), vbWindowBackground);
    // The band is scaled by 100, so the air flow of 125 shows as 12500 between 5000 and 15000
    // around a set point of 10000; the text shows a deviation of 50 %.
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzLimitMax(), 15000);
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzLimitMin(), 5000);
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzSollWert(), 10000);
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzWert(), 12500);
    // 100 + 0 / 256 - 100 = 0.0 °C, and 9 / 5 x 0 + 32 = 32.0 °F.
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("0.0 °C / 32.0 °F"));
    EXPECT_EQ(w->lblMelderZustand(0)->text(), QStringLiteral("50 %"));
    // The state of 50 % goes to the chamber gauge as 50 x 100 = 5000.
    EXPECT_FLOAT_EQ(w->ctlKammer(0)->AzWert(), 5000);
    EXPECT_FLOAT_EQ(w->ctlKammer(0)->AzLimitMax(), 10000);
    EXPECT_FLOAT_EQ(w->ctlKammer(0)->AzLimitMin(), -10000);
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("very large"));
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzBereich(), 1.25f);
    // Byte +8 = 0x02 sets bit 1, switch 10: filter on; bit 0, switch 9, is clear, so the memory is
    // off.
    EXPECT_EQ(w->lblSpeicher(0)->text(), QStringLiteral("Off"));
    EXPECT_EQ(w->lblFilter(0)->text(), QStringLiteral("On"));
    EXPECT_EQ(w->lblStoerVerzZeit(0)->text(), QStringLiteral("1 min"));
    EXPECT_EQ(w->imgDIL(9)->property("Tag").toString(), QStringLiteral("1"));
    // A set switch takes the second parked switch picture, a clear one the first.
    EXPECT_EQ(w->imgDIL(9)->Picture().cacheKey(), w->imgSwitch(1)->Picture().cacheKey());
    EXPECT_EQ(w->imgDIL(8)->property("Tag").toString(), QStringLiteral("0"));
    EXPECT_EQ(w->imgDIL(8)->Picture().cacheKey(), w->imgSwitch(0)->Picture().cacheKey());
    // Byte +9 = 0x30 sets bits 4 and 5, so switches 5 and 6 (imgDIL 4 and 5) are on.
    EXPECT_EQ(w->imgDIL(4)->property("Tag").toString(), QStringLiteral("1"));
}

TEST_F(ClsDrelmKesTest, AnUnusableAirFlowBandSwitchesTheGaugeOffAndKeepsItsValues) {
    feed(Telegram());
    const float max = w->ctlLuft(0)->AzLimitMax();
    const float value = w->ctlLuft(0)->AzWert();
    // Upper and lower limit are both 80, so the band is unusable and the decoder leaves the gauge
    // alone.
    feed(Telegram().mod16(0, 47, 80).mod16(0, 45, 80).mod16(0, 41, 140).mod(0, 9, 0x10));
    EXPECT_FALSE(w->ctlLuft(0)->Enabled());
    EXPECT_EQ(w->lblLuft(0)->text(), QString());
    EXPECT_EQ(w->lblLuft(0)->BackColor(), vbActiveBorder);
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzLimitMax(), max);
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzWert(), value);
    // The range is still set.
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("small"));
    // The range comes from byte +9, which the band's state does not affect.
    EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzBereich(), 5.0f);
    // A usable band switches it on again.
    feed(Telegram());
    EXPECT_TRUE(w->ctlLuft(0)->Enabled());
    EXPECT_EQ(w->lblLuft(0)->BackColor(), vbWindowBackground);
}

TEST_F(ClsDrelmKesTest, ThePainterShowsTheEightStatesOnTheBlinkTick) {
    // A new object: every lamp in the window background at the first tick, either phase.
    for (OLE_COLOR c : Lamps(w))
        EXPECT_EQ(c, vbWindowBackground);
    // Both phases are tried on a new object: nothing paints before states are set.
    emit w->NotifyBlink(true);
    for (OLE_COLOR c : Lamps(w))
        EXPECT_EQ(c, vbWindowBackground);
    emit w->NotifyBlink(false);
    for (OLE_COLOR c : Lamps(w))
        EXPECT_EQ(c, vbWindowBackground);

    // The fault state lights both fault lamps; module 2's main alarm only its own lamp.
    plugin.SetLampStates(LED_AN, LED_AUS, LED_AUS, LED_AUS, LED_AUS, LED_AUS, LED_AUS, LED_AN);
    emit w->NotifyBlink(true);
    const OLE_COLOR bg = vbWindowBackground;
    EXPECT_EQ(Lamps(w), (std::vector<OLE_COLOR>{vbYellow, vbYellow, bg, bg, bg, bg, bg, bg, bg, vbRed}));

    // Blinking follows the phase; 3 and any other number paint as off.
    plugin.SetLampStates(LED_AUS, LED_BLINKEND, LED_INAKTIV, LEDModus(7), LED_BLINKEND, LED_AN, LED_AUS,
                         LED_AUS);
    // LED_INAKTIV and LEDModus(7) paint as off; blinking lamps light only in the true phase, lamps
    // on stay lit in both.
    emit w->NotifyBlink(true);
    EXPECT_EQ(Lamps(w), (std::vector<OLE_COLOR>{bg, bg, vbGreen, vbGreen, bg, bg, vbRed, vbRed, bg, bg}));
    emit w->NotifyBlink(false);
    EXPECT_EQ(Lamps(w), (std::vector<OLE_COLOR>{bg, bg, bg, bg, bg, bg, bg, vbRed, bg, bg}));

    // The window's own blink timer drives it.
    plugin.SetLampStates(LED_AN, LED_AN, LED_AN, LED_AN, LED_AN, LED_AN, LED_AN, LED_AN);
    // No signal is emitted here: the window's blink timer paints the lamp within the wait.
    TOLVAD_WAIT_EQ(w->picHA(1)->BackColor(), vbRed, 2000);
}

TEST_F(ClsDrelmKesTest, MenusAndClicksReachTheHostAsTheirEvents) {
    QSignalSpy info(&plugin, &DisplayPlugin::NotifyInfo);
    QSignalSpy load(&plugin, &DisplayPlugin::NotifyLoad);
    QSignalSpy port(&plugin, &DisplayPlugin::NotifySchnittstelle);
    QSignalSpy language(&plugin, &DisplayPlugin::NotifySprache);
    QSignalSpy help(&plugin, &DisplayPlugin::NotifyHelp);
    std::vector<std::vector<std::uint8_t>> sent;
    QObject::connect(&plugin, &DisplayPlugin::NotifySend,
                     [&](const std::vector<std::uint8_t>& v) { sent.push_back(v); });
    w->mnuInfo->trigger();
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info[0][0].toString(), QStringLiteral("VESTRA BELTRO"));
    EXPECT_EQ(info[0][1].toString(), frmDrelmKes::VersionText());
    // The Info event's third argument is an empty text.
    EXPECT_EQ(info[0][2].toString(), QString());
    // The base's version formatting: major as given, minor and patch in two digits.
    EXPECT_EQ(frmDrelmKes::VersionText(2, 0, 0), QStringLiteral("2.00.00"));
    w->mnuLaden->trigger();
    w->mnuSchnittstelle->trigger();
    w->mnuSprache->trigger();
    EXPECT_EQ(load.size(), 1);
    EXPECT_EQ(port.size(), 1);
    EXPECT_EQ(language.size(), 1);

    // A click on a reception lamp, with or without Shift, raises nothing.
    for (int j = 0; j < 4; ++j) {
        for (Qt::KeyboardModifiers mods :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                              Qt::LeftButton, mods);
            QCoreApplication::sendEvent(w->picDataLED(j), &press);
        }
    }
    // The help procedure returns false, so no click reaches the host as a help request.
    EXPECT_EQ(help.size(), 0);
    EXPECT_TRUE(sent.empty());

    // The fault reset that nothing calls puts {2, 2} together.
    w->SendFaultReset();
    // The command is the device number 2 followed by 2.
    EXPECT_EQ(sent, (std::vector<std::vector<std::uint8_t>>{{2, 2}}));
}

TEST_F(ClsDrelmKesTest, ClosingHidesTheWindowAndRaisesFormClosedOnce) {
    feed(Telegram());
    QSignalSpy closed(&plugin, &DisplayPlugin::NotifyFormClosed);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(closed.size(), 1);
    // Closing only hides: the plug-in keeps its window and can show it again.
    ASSERT_NE(plugin.DeviceWindow(), nullptr);

    w->show();
    w->mnuBeenden->trigger();
    EXPECT_FALSE(w->isVisible());
    // The exit menu raises the same event as the close box, once per closing.
    EXPECT_EQ(closed.size(), 2);
}

TEST_F(ClsDrelmKesTest, TheHexAndVoltageMembersAreTheCommonOnes) {
    // 10 and 255 as two bytes in hex, 0x0A then 0xFF.
    EXPECT_EQ(plugin.IntHexStr(10, 255), QStringLiteral("0x0AFF"));
    EXPECT_EQ(plugin.LongHexStr(0, 1, 0xAB, 0xCD), QStringLiteral("0x0001ABCD"));
    // 512 x 10 / 1024 = 5, with two decimals.
    EXPECT_EQ(plugin.Spannung(512, 10, 1024), QStringLiteral("5.00"));
    EXPECT_FALSE(plugin.Spannung(1, 1, 0));
}

TEST(ClsDrelmKesRelease, ReleasingRaisesNothing) {
    testsupport::DialogRecorder dialogs;
    auto plugin = std::make_unique<clsDrelmKes>();
    plugin->FormLanguage(1);
    plugin->DataDisp(Telegram());
    QSignalSpy closed(plugin.get(), &DisplayPlugin::NotifyFormClosed);
    QPointer<frmDrelmKes> window = plugin->DeviceWindow();
    // Destroying the plug-in destroys its window too, which the guarded pointer sees as null, and
    // raises no close event.
    plugin.reset();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(closed.size(), 0);
}
