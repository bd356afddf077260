// clsDrelmKesa: creation, DataDisp and FrameZ into the window, lamps, display switches, units.
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "drelmkesa_telegram_fixture.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

using drelmkesa_test::kModule1;
using drelmkesa_test::kModule2;
using drelmkesa_test::Telegram;

namespace {

// The base supplies the plug-in, its window and the members used below: w, plugin, feed, saved,
// smoke and temp.
class ClsDrelmKesaTest : public plugintest::FedPluginTest<clsDrelmKesa, frmDrelmKesa> {};

} // namespace

TEST_F(ClsDrelmKesaTest, CreationPreparesAHiddenWindow) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuLogger->isEnabled());
    EXPECT_FALSE(w->mnuDevelop->isVisible());
    // Before any telegram no module count has been decided, so ModulesShown reads -1.
    EXPECT_EQ(plugin.ModulesShown(), -1);
    EXPECT_EQ(w->picLegende(0)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picLegende(1)->HasDot());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->ctlLuft(i)->AzLimitFarbe(), vbYellow);
        EXPECT_EQ(w->ctlKammer(i)->AzWertFarbe(), vbBlue);
    }
    EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
}

TEST_F(ClsDrelmKesaTest, OnlyA282ByteTelegramWithARealTimeIsTaken) {
    for (std::size_t size : {std::size_t(281), std::size_t(283), std::size_t(0)}) {
        Bytes t = Telegram().set(17, 0x02).b;
        t.resize(size, 0);
        feed(t);
        EXPECT_FALSE(w->isVisible()) << size;
        EXPECT_TRUE(w->windowTitle().isEmpty());
        EXPECT_TRUE(plugin.KeptTelegram().empty());
        EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
    }

    // The German default locale is set only around this one feed and restored right after. The
    // title is then checked under German settings without the locale reaching later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    feed(Telegram().set32(kModule1, 7));
    QLocale::setDefault(previous);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VESTRA BELTRO/a - [03.05.2024 10:20:30]"));
    const Bytes first = plugin.KeptTelegram();
    EXPECT_EQ(saved(), first);
    EXPECT_EQ(saved().size(), 282u);

    // An impossible time stamp drops the telegram before anything changes.
    const QString caption = w->windowTitle();
    // The stamp names no real calendar time. lblSerNr staying at 7, although serial 9 is sent,
    // shows that the module block was not read either.
    feed(Telegram().set32(kModule1, 9).set(17, 0x02).time(20, 24, 2, 30, 10, 20, 30));
    EXPECT_EQ(plugin.KeptTelegram(), first);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
    EXPECT_EQ(w->lblSerNr(0)->text(), QStringLiteral("7"));
}

TEST_F(ClsDrelmKesaTest, BoardPartIntoTheWindow) {
    // 0x0012 is 18 and shows as 0018, followed by the ones from bytes 7 and 8. Byte 14 = 23
    // reaches module 1's smoke bar as 2.3.
    feed(Telegram().set16(5, 0x0012).set(7, 1).set(8, 1).set(17, 0x03).set(16, 0x55).set(18, 0x00).set(14,
                                                                                                       23));
    EXPECT_EQ(w->lblAPSoftware(0)->text(), QStringLiteral("0018.01.001"));
    EXPECT_EQ(w->lblAPSoftware(1)->text(), QStringLiteral("0018.01.001"));
    EXPECT_EQ(plugin.LedBetrieb(), LED_AN);
    EXPECT_EQ(plugin.LedHA(0), LED_BLINKEND);
    EXPECT_EQ(plugin.LedHA(1), LED_BLINKEND);
    EXPECT_EQ(w->ctlRauchpegel(0)->AzWert(), 2.3f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblRelaisST(i)->BackColor(), vbYellow);
        EXPECT_EQ(plugin.RelaisST(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.LogStoerung(i), QStringLiteral("1"));
        EXPECT_EQ(plugin.LogHauptalarm(i), QStringLiteral("0"));
    }
    // All five reception rows turn green, and the "not valid" label stays hidden inside its row
    // frame.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(w->picDataLED(k)->BackColor(), vbGreen);
        EXPECT_FALSE(w->lblDataLEDnv(k)->isVisibleTo(w->frmEmpfangsLED(k)));
    }

    // This second telegram sets relay bits that switch the main, pre and info alarm relays on and
    // the fault relay off on both sides.
    feed(Telegram().set(18, 0xFF).set(20, 0x08).set(24, 0x08).set(22, 0x20).set(23, 0x10).set(21, 0x10));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(plugin.RelaisHA(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.RelaisVA(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.RelaisIA(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.RelaisST(i), QStringLiteral("-"));
        EXPECT_EQ(plugin.LogStoerung(i), QStringLiteral("0"));
        EXPECT_EQ(w->lblRelaisHA(i)->BackColor(), vbRed);
        EXPECT_EQ(w->lblRelaisHA(i)->ForeColor(), vbWindowBackground);
    }
    // Message 603 is active, so its box is yellow and its text plain. Message 612 is stored and
    // valid, so it shows the dot.
    EXPECT_EQ(w->picErrAkt(603)->BackColor(), vbYellow);
    EXPECT_EQ(w->lblErr(603)->ForeColor(), vbButtonText);
    EXPECT_TRUE(w->picErrAkt(612)->HasDot());
    // Stored but not valid: no dot, grey text.
    EXPECT_FALSE(w->picErrAkt(605)->HasDot());
    EXPECT_EQ(w->lblErr(605)->ForeColor(), vbGrayText);
}

TEST_F(ClsDrelmKesaTest, Module2TabsOnlyWhileModule2IsShown) {
    struct Case {
        int count, active, valid;
        bool shown;
    } cases[] = {{2, 0, 0, true},  {1, 0x02, 0x02, true}, {1, 0x02, 0x00, false}, {2, 0, 0, true},
                 {0, 0, 0, false}, {2, 0, 0, true},       {3, 0, 0, false}};
    for (const Case& c : cases) {
        // The technician looks at module 2's settings when it goes away.
        const bool wasShown = w->SSTab1->isTabVisible(3);
        if (wasShown)
            w->SSTab1->setCurrentIndex(3);
        feed(Telegram()
                 .set(9, std::uint8_t(c.count))
                 .set(20, std::uint8_t(c.active))
                 .set(24, std::uint8_t(c.valid)));
        EXPECT_EQ(plugin.ModulesShown(), c.shown ? 2 : 1) << c.count << ' ' << c.valid;
        for (int tab : {2, 3}) {
            EXPECT_EQ(w->SSTab1->isTabVisible(tab), c.shown) << c.count << ' ' << tab;
            EXPECT_EQ(w->SSTab1->isTabEnabled(tab), c.shown);
        }
        EXPECT_EQ(w->fraSammelFehlerDM(1)->isVisibleTo(w->fraSammelFehlerDM(1)->parentWidget()), c.shown);
        // The page stays on tab 3 when module 2 stays shown; when its tabs go, the window falls
        // back to tab 0.
        EXPECT_EQ(w->SSTab1->currentIndex(), c.shown && wasShown ? 3 : 0);
    }
}

TEST_F(ClsDrelmKesaTest, ModuleBlockIntoTheWindow) {
    Telegram t;
    t.plainModule(kModule1).plainModule(kModule2);
    t.set16(kModule1 + 37, 500).set16(kModule1 + 59, 550).set(kModule1 + 65, 125).set(kModule1 + 66, 128);
    t.set32(kModule2, 0x075BCD15).set16(kModule2 + 32, 90).set(kModule2 + 30, 0x35).set(kModule2 + 29, 0x02);
    t.set(54, 0x01).set(170, 0x02);
    // smoke = 2 and temp = 2 select %/ft and °F. 0.250 %/m × 0.3048 gives 0.076 %/ft, and 25.5 °C
    // × 1.8 + 32 gives 77.9 °F. The log keeps the metric and Celsius values.
    smoke = 2;
    temp = 2;
    feed(t);
    EXPECT_EQ(w->lblRauchpegel(0)->text(), QStringLiteral("0.076 %/ft"));
    EXPECT_EQ(plugin.LogRauchpegel(0), QStringLiteral("0.250"));
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(plugin.LogLuft(0), QStringLiteral("50"));
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("77.9 °F"));
    EXPECT_EQ(plugin.LogTemperatur(0), QStringLiteral("25.5"));
    // 0x075BCD15 is 123456789. Module 2's 90 shows as "2 min", and its byte 30 = 0x35 gives "very
    // large", range 4 and a gauge range of 1.25.
    EXPECT_EQ(w->lblSerNr(1)->text(), QStringLiteral("123456789"));
    EXPECT_EQ(w->lblStoerVerzZeit(1)->text(), QStringLiteral("2 min"));
    EXPECT_EQ(w->lblStoerSchwelle(1)->text(), QStringLiteral("very large"));
    EXPECT_EQ(plugin.LogLuftBereich(1), QStringLiteral("4"));
    EXPECT_EQ(w->ctlLuft(1)->AzBereich(), 1.25f);
    EXPECT_EQ(w->lblSpeicher(1)->text(), QStringLiteral("Off"));
    EXPECT_EQ(w->lblFilter(1)->text(), QStringLiteral("On"));
    // imgDIL(10 + b) follows bit b of module 2's byte 30: 0x35 has bit 4 set and bit 3 clear.
    EXPECT_EQ(w->imgDIL(10 + 4)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->imgDIL(10 + 3)->property("Tag").toString(), QStringLiteral("0"));
    EXPECT_EQ(w->ctlKammer(0)->AzLimitMax(), 10000.0f);
    EXPECT_EQ(w->picErrAkt(32)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picErrAkt(73)->HasDot());

    // A call for module 2 alone leaves the detector messages as they are.
    Telegram quiet = t;
    quiet.set(54, 0x00).set(170, 0x00);
    // FrameZ takes a module index and that module's offset. Refreshing module 2 must not clear
    // module 1's messages 32 and 73; only the call for index 0 repaints them from bytes 54 and
    // 170.
    plugin.FrameZ(quiet, 1, kModule2);
    EXPECT_EQ(w->picErrAkt(32)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picErrAkt(73)->HasDot());
    plugin.FrameZ(quiet, 0, kModule1);
    EXPECT_EQ(w->picErrAkt(32)->BackColor(), vbWindowBackground);
    EXPECT_FALSE(w->picErrAkt(73)->HasDot());
    // Outside the contract: nothing read, nothing written.
    plugin.FrameZ(quiet, 2, kModule2);
    plugin.FrameZ(quiet, 1, 200);
    EXPECT_EQ(w->lblSerNr(1)->text(), QStringLiteral("123456789"));
}

TEST_F(ClsDrelmKesaTest, BandWhollyBelowTheOneBefore) {
    Telegram t;
    t.plainModule(kModule1);
    // The air value is read as (value at +59 − low at +67) / (high at +71 − low at +67). Here
    // (1600 − 1600) / (2000 − 1600) gives 0 %.
    t.set16(kModule1 + 71, 2000)
        .set16(kModule1 + 69, 1200)
        .set16(kModule1 + 67, 1600)
        .set16(kModule1 + 59, 1600);
    feed(t);
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("0 %"));
    // The new band lies wholly below the first. (550 − 500) / (600 − 500) gives 50 %, and the
    // gauge limits are bytes +71 and +69 times 100, that is 60000 and 40000.
    t.set16(kModule1 + 71, 600).set16(kModule1 + 69, 400).set16(kModule1 + 67, 500).set16(kModule1 + 59, 550);
    feed(t);
    EXPECT_EQ(w->ctlLuft(0)->AzLimitMax(), 60000.0f);
    EXPECT_EQ(w->ctlLuft(0)->AzLimitMin(), 40000.0f);
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(plugin.LogLuft(0), QStringLiteral("50"));
}

TEST_F(ClsDrelmKesaTest, WithoutAirFlowMonitoringTheAreaIsGreyedAndTheRangeKept) {
    Telegram t;
    t.plainModule(kModule1).plainModule(kModule2).set(kModule1 + 30, 0x10).set16(kModule1 + 32, 30);
    feed(t);
    ASSERT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("small"));
    ASSERT_EQ(w->ctlLuft(0)->AzBereich(), 5.0f);
    // Byte 8 = 0x01 switches air-flow monitoring off. Byte 30 changes at the same time, so the
    // unchanged range 1 and gauge range 5.0 prove the range is kept rather than reread.
    t.set(kModule1 + 8, 0x01).set(kModule1 + 30, 0x30);
    feed(t);
    for (FormLabel* value : {w->lblLuft(0), w->lblStoerSchwelle(0), w->lblStoerVerzZeit(0)}) {
        EXPECT_TRUE(value->text().isEmpty());
        EXPECT_EQ(value->BackColor(), vbButtonFace);
    }
    EXPECT_EQ(w->lblErr(36)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblSW5_6(0)->ForeColor(), vbGrayText);
    EXPECT_EQ(plugin.LogLuftBereich(0), QStringLiteral("1"));
    EXPECT_EQ(w->ctlLuft(0)->AzBereich(), 5.0f);
    // Module 2 is untouched by module 1's switch.
    EXPECT_EQ(w->lblErr(76)->ForeColor(), vbButtonText);
    // With the feature back, the area comes back with the telegram's values.
    t.set(kModule1 + 8, 0x03);
    feed(t);
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("very large"));
    EXPECT_EQ(w->lblStoerVerzZeit(0)->text(), QStringLiteral("30 s"));
    EXPECT_EQ(w->lblLuft(0)->BackColor(), vbWindowBackground);
}

TEST_F(ClsDrelmKesaTest, LampsPaintOnTheBlinkTick) {
    feed(Telegram().set(16, 0x01).set(17, 0x08));
    EXPECT_EQ(plugin.LedHA(0), LED_BLINKEND);
    // The first tick after load carries True.
    w->tmrBlink_Timer();
    EXPECT_EQ(w->picHA(0)->BackColor(), vbRed);
    EXPECT_EQ(w->picStoerung(0)->BackColor(), vbYellow);
    EXPECT_EQ(w->picStoerung(1)->BackColor(), vbYellow);
    w->tmrBlink_Timer();
    EXPECT_EQ(w->picHA(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->picStoerung(1)->BackColor(), vbYellow);

    // Switching the display off for module 2 sets only its lamps inactive; module 1's main alarm
    // keeps blinking.
    plugin.Anzeige_Rauchpegel(false, 2);
    EXPECT_EQ(plugin.LedHA(1), LED_INAKTIV);
    EXPECT_EQ(plugin.LedVA(1), LED_INAKTIV);
    EXPECT_EQ(plugin.LedIA(1), LED_INAKTIV);
    EXPECT_EQ(plugin.LedHA(0), LED_BLINKEND);
    // The lamps are painted on the tick, not when the switch is made; inactive lamps take the
    // button face colour.
    w->tmrBlink_Timer();
    for (FormPicture* lamp : {w->picHA(1), w->picVA(1), w->picIA(1)})
        EXPECT_EQ(lamp->BackColor(), vbButtonFace);
    EXPECT_EQ(w->picHA(0)->BackColor(), vbRed);
    EXPECT_EQ(w->picVA(0)->BackColor(), vbWindowBackground);
}

TEST_F(ClsDrelmKesaTest, DisplaySwitches) {
    // Switching off and then on for module number 3 (both modules) restores the area, but it
    // leaves values empty and lamps inactive until the next telegram fills them.
    plugin.Anzeige_Rauchpegel(false, 3);
    plugin.Anzeige_Rauchpegel(true, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblRauchpegelAnzeige(i)->ForeColor(), vbButtonText);
        EXPECT_TRUE(w->ctlRauchpegel(i)->property("Enabled").toBool());
        EXPECT_TRUE(w->imgHA(i)->isVisibleTo(w->fraZustand(i)));
        EXPECT_EQ(w->lblRauchpegel(i)->BackColor(), vbWindowBackground);
        EXPECT_TRUE(w->lblRauchpegel(i)->text().isEmpty());
        EXPECT_EQ(plugin.LedHA(i), LED_INAKTIV); // until the next telegram
    }

    plugin.Anzeige_Kammerwert(false, 1);
    EXPECT_EQ(w->lblKammer(0)->ForeColor(), vbGrayText);
    EXPECT_FALSE(w->ctlKammer(0)->property("Enabled").toBool());
    EXPECT_TRUE(w->ctlKammer(1)->property("Enabled").toBool());

    plugin.Anzeige_Temperatur(false, 3);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w->lblTemperatur(k)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblLuftTemperatur(1)->BackColor(), vbButtonFace);

    // Module numbers other than 1, 2 and 3 change nothing.
    w->lblFilter(0)->setText(QStringLiteral("On"));
    plugin.Anzeige_Temperatur(true, 0);
    plugin.Anzeige_Delvari(false, 4);
    EXPECT_EQ(w->lblTemperatur(0)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblFilter(0)->text(), QStringLiteral("On"));
    plugin.Anzeige_Delvari(false, 1);
    EXPECT_TRUE(w->lblFilter(0)->text().isEmpty());
    EXPECT_EQ(w->lblSW10(0)->ForeColor(), vbGrayText);
}

TEST_F(ClsDrelmKesaTest, UnitMenusAreSetByTheFirstCallOnly) {
    // The first call (2, 1) sets the menus to Fahrenheit and %/m. The second call (1, 2) leaves
    // them as they are but sets the units, so the texts below come out in °C and %/ft.
    plugin.DLLSettings(2, 1);
    plugin.DLLSettings(1, 2);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_FALSE(w->mnuCelsius->isChecked());
    EXPECT_TRUE(w->mnuProzentMeter->isChecked());
    EXPECT_FALSE(w->mnuProzentFuss->isChecked());
    // The units themselves follow the last call.
    Telegram t;
    t.plainModule(kModule1).set(kModule1 + 65, 125).set(kModule1 + 66, 128);
    plugin.FormLanguage(2);
    plugin.DataDisp(t);
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("25.5 °C"));
    EXPECT_EQ(w->lblEmpfindlichkeit(0)->text(), QStringLiteral("0.152 %/ft"));
}

TEST_F(ClsDrelmKesaTest, RefreshShowsTheKeptTelegramAgain) {
    feed(Telegram().set32(kModule1, 42));
    w->lblSerNr(0)->setText(QString());
    // The refresh signal redraws from the kept telegram, which puts back the serial that was
    // cleared by hand.
    emit w->NotifyRefreshData();
    EXPECT_EQ(w->lblSerNr(0)->text(), QStringLiteral("42"));
}
