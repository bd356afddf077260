// clsDrelmKesQVB: creation, DataDisp and FrameZ into the window, devices 8 and 9 on one object,
// lamps, relays, module layout, markers, units and the relays of the window's events.
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "drelmkesqvb_telegram_fixture.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/common/twips.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

using drelmkesqvb_test::kModule1;
using drelmkesqvb_test::kModule2;
using drelmkesqvb_test::Telegram;

namespace {

// Each test gets a fresh plugin with its window w from the fed-plugin fixture, together with feed,
// saved and the unit fields temp and smoke that a later feed passes on.
class ClsDrelmKesQvbTest : public plugintest::FedPluginTest<clsDrelmKesQVB, frmDrelmKesQVB> {
protected:
    // Returns the upper edge in twips, which the window keeps as the "Top" property apart from the
    // widget's pixel position, so level tests can compare exact twips.
    static std::int64_t top(QWidget* marker) { return marker->property("Top").toLongLong(); }
};

} // namespace

// Before any telegram the window exists but is hidden and untitled. The module count is -1,
// meaning nothing has been laid out yet, and the device is 0. The logging, develop and alarm-level
// menus are hidden, every lamp is off, and the designer colours are already applied.
TEST_F(ClsDrelmKesQvbTest, CreationPreparesAHiddenWindow) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(plugin.modules(), -1);
    EXPECT_EQ(plugin.device(), 0);
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuLogger->isEnabled());
    EXPECT_FALSE(w->mnuDevelop->isVisible());
    EXPECT_FALSE(w->mnuSetAlarmLevelModule01->isVisible());
    EXPECT_FALSE(w->mnuSetAlarmLevelModule02->isVisible());
    for (LEDModus led : {plugin.ledStoerung(), plugin.ledBetrieb(), plugin.ledIA(0), plugin.ledIA(1),
                         plugin.ledVA(0), plugin.ledVA(1), plugin.ledHA(0), plugin.ledHA(1)})
        EXPECT_EQ(led, LED_AUS);
    EXPECT_EQ(w->picLegende(0)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picLegende(1)->HasDot());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->ctlRauchpegel(i)->AzBalkenFarbe(), vbYellow);
        EXPECT_EQ(w->ctlLuft(i)->AzLimitFarbe(), vbYellow);
        EXPECT_EQ(w->ctlKammer(i)->AzWertFarbe(), vbBlue);
        for (FormFrame* marker : {w->fraFireAlarm(i), w->fraActionAlarm(i), w->fraInfoAlarm(i)})
            EXPECT_EQ(marker->BorderStyle(), 0);
    }
    // The DebugID of this instance never exceeds the number of instances created so far.
    EXPECT_GE(clsDrelmKesQVB::InstanceCount(), plugin.DebugID());
}

// Only a telegram of the fixture's exact length is accepted. One byte short, one byte long or
// empty leaves the window hidden, keeps no copy and leaves the data lamps untouched.
TEST_F(ClsDrelmKesQvbTest, WrongSizesAndImpossibleTimesChangeNothing) {
    Telegram good;
    good.plainModule(kModule1);
    for (std::size_t size : {std::size_t(303), std::size_t(305), std::size_t(0)}) {
        Bytes t = good;
        t.resize(size, 0);
        feed(t);
        EXPECT_FALSE(w->isVisible()) << size;
        EXPECT_TRUE(plugin.keptTelegram().empty()) << size;
        EXPECT_EQ(w->picDataLED(0)->BackColor(), vbWindowBackground) << size;
    }
    // An impossible time stamp drops the telegram whole: no device, no copy, no layout.
    Telegram bad(9);
    // The time stamp asks for day 30 of month 2, which no calendar has. The whole telegram is
    // dropped, so even its device number 9 is not taken over.
    bad.time(20, 24, 2, 30, 10, 20, 30);
    feed(bad);
    EXPECT_EQ(plugin.device(), 0);
    EXPECT_TRUE(plugin.keptTelegram().empty());
    EXPECT_EQ(w->DeviceNumber(), 0);
    EXPECT_EQ(plugin.modules(), -1);

    // An accepted telegram is kept byte for byte; a later refresh redraws from this copy.
    feed(good);
    EXPECT_EQ(plugin.keptTelegram(), Bytes(good));
    // A wrong size after a good telegram leaves the window as it was.
    const QString caption = w->windowTitle();
    // One data lamp is reset by hand so that a redraw by the over-long telegram would show up as
    // green again.
    w->picDataLED(2)->setBackColor(vbWindowBackground);
    Bytes longer = good;
    longer.push_back(0);
    feed(longer);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(w->picDataLED(2)->BackColor(), vbWindowBackground);
    // saved() still holds the last accepted telegram, not the rejected one.
    EXPECT_EQ(saved(), Bytes(good));
}

// The caption is the device title plus the telegram time in the default locale; German gives
// day.month.year.
TEST_F(ClsDrelmKesQvbTest, FirstTelegramShowsTheWindowWithItsCaption) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Telegram t;
    // Century 20 and year 7 combine into 2007, followed by month, day, hour, minute and second.
    t.time(20, 7, 3, 15, 14, 5, 9);
    feed(t);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VESTRA BELTRO QVBi - [15.03.2007 14:05:09]"));
    EXPECT_EQ(plugin.telegramTime(), QDateTime(QDate(2007, 3, 15), QTime(14, 5, 9)));
    // The locale is restored before the remaining checks so that later tests format as before.
    QLocale::setDefault(previous);
    // Every accepted telegram turns the five data lamps green and hides their "not valid" labels;
    // the timer later clears them.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->picDataLED(i)->BackColor(), vbGreen) << i;
        EXPECT_FALSE(w->lblDataLEDnv(i)->isVisibleTo(w->lblDataLEDnv(i)->parentWidget())) << i;
    }
    EXPECT_TRUE(w->tmrDataLED->isActive());
    // Running the timer handler once returns lamp 0 to the window background.
    w->tmrDataLED_Timer();
    EXPECT_EQ(w->picDataLED(0)->BackColor(), vbWindowBackground);
    // A second telegram redraws without showing again (a hidden window stays hidden).
    w->hide();
    feed(t);
    EXPECT_FALSE(w->isVisible());
}

// The device number is read from every telegram, so one object switches its layout between 8 and 9
// without being recreated.
TEST_F(ClsDrelmKesQvbTest, OneObjectFollowsDevice8ThenDevice9) {
    feed(Telegram(8));
    EXPECT_EQ(plugin.device(), 8);
    EXPECT_EQ(plugin.deviceTitle(), QStringLiteral("VESTRA BELTRO QVBi"));
    EXPECT_EQ(w->DeviceNumber(), 8);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(w->fraActionAlarm(i)->isHidden()) << i;
        EXPECT_FALSE(w->fraInfoAlarm(i)->isHidden()) << i;
        EXPECT_FALSE(w->lblRelaisVA(i)->isHidden()) << i;
        EXPECT_FALSE(w->lblRelaisIA(i)->isHidden()) << i;
    }
    // The spies are attached before the switch to 9, so they count only events raised while device
    // 9 is shown.
    QSignalSpy sent(&plugin, &DisplayPlugin::NotifySend);
    QSignalSpy info(&plugin, &DisplayPlugin::NotifyInfo);
    QSignalSpy help(&plugin, &DisplayPlugin::NotifyHelp);

    // Device 9 hides the action and info alarm markers and their relay labels for both modules;
    // the fire-alarm marker stays.
    feed(Telegram(9));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA QVBi - [")));
    EXPECT_EQ(plugin.device(), 9);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(w->fraActionAlarm(i)->isHidden()) << i;
        EXPECT_TRUE(w->fraInfoAlarm(i)->isHidden()) << i;
        EXPECT_TRUE(w->lblRelaisVA(i)->isHidden()) << i;
        EXPECT_TRUE(w->lblRelaisIA(i)->isHidden()) << i;
        EXPECT_FALSE(w->fraFireAlarm(i)->isHidden()) << i;
    }
    // Commands, Info and help carry the device shown.
    w->cmdResetAlarm_Click(1);
    ASSERT_EQ(sent.size(), 1);
    // The reset command starts with 9, the device now shown.
    EXPECT_EQ(sent[0][0].value<std::vector<std::uint8_t>>(), (std::vector<std::uint8_t>{9, 1, 1}));
    w->mnuInfo_Click();
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info[0][0].toString(), QStringLiteral("VESTRA ALMIRA QVBi"));
    w->mnuPDFHilfe_Click();
    ASSERT_EQ(help.size(), 1);
    // The help request passes the device number as an int16.
    EXPECT_EQ(help[0][0].value<std::int16_t>(), 9);

    // Back to 8: the markers and relay labels return.
    feed(Telegram(8));
    EXPECT_FALSE(w->fraActionAlarm(1)->isHidden());
    EXPECT_FALSE(w->lblRelaisIA(0)->isHidden());

    // Another number keeps title and layout; decoding goes on.
    Telegram other(6);
    other.set(20, 0x00);
    feed(other);
    EXPECT_EQ(plugin.device(), 6);
    EXPECT_EQ(plugin.deviceTitle(), QStringLiteral("VESTRA BELTRO QVBi"));
    EXPECT_EQ(w->DeviceNumber(), 8);
    EXPECT_EQ(plugin.protST(0), QStringLiteral("X"));
}

// With language 3, device 9 strips a trailing level number 3 from the main-alarm captions. The
// lambda sets the captions the way the French texts would read.
TEST_F(ClsDrelmKesQvbTest, FrenchDevice9LosesTheLevelNumberOfTheMainAlarm) {
    auto frenchCaptions = [&] {
        for (int i = 0; i < 2; ++i) {
            w->lblHA(i)->setText(QStringLiteral("Alarme 3"));
            w->lblRelaisHA(i)->setText(QStringLiteral(" Alarme 3"));
            w->lblVA(i)->setText(QStringLiteral("Alarme 2"));
        }
    };
    plugin.FormLanguage(3);
    frenchCaptions();
    // Device 8 keeps the numbers.
    plugin.DataDisp(Telegram(8));
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Alarme 3"));
    plugin.DataDisp(Telegram(9));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblHA(i)->text(), QStringLiteral("Alarme")) << i;
        EXPECT_EQ(w->lblRelaisHA(i)->text(), QStringLiteral(" Alarme")) << i;
        // Only captions ending in 3 are touched, so the action alarm's "Alarme 2" keeps its
        // number.
        EXPECT_EQ(w->lblVA(i)->text(), QStringLiteral("Alarme 2")) << i;
    }
    // Again: nothing more goes.
    plugin.DataDisp(Telegram(9));
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Alarme"));
    // In another language the captions stay whole.
    plugin.FormLanguage(2);
    frenchCaptions();
    plugin.DataDisp(Telegram(9));
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Alarme 3"));
}

// Bytes 5 to 8 form the software number: 0x0012 as four digits, then 01 and 001, giving
// 0018.01.001 for both modules. Bytes 19 and 18 hold two-bit lamp codes counted from bit 0.
TEST_F(ClsDrelmKesQvbTest, BoardSoftwareLampsAndMarks) {
    Telegram t;
    t.set(5, 0x00).set(6, 0x12).set(7, 0x01).set(8, 0x01);
    // Byte 19 = 0xAF gives codes 3, 3, 2, 2: operation on, fault off, module 1's info and action
    // alarms on. Byte 18 = 0x02 gives code 2 for module 1's main alarm and code 0 for module 2's.
    t.set(19, 0x03 | 0x0C | 0x20 | 0x80).set(18, 0x02 | 0x00);
    feed(t);
    EXPECT_EQ(w->lblAPSoftware(0)->text(), QStringLiteral("0018.01.001"));
    EXPECT_EQ(w->lblAPSoftware(1)->text(), QStringLiteral("0018.01.001"));
    EXPECT_EQ(plugin.ledBetrieb(), LED_AN);
    EXPECT_EQ(plugin.ledStoerung(), LED_AUS);
    EXPECT_EQ(plugin.ledIA(0), LED_AN);
    EXPECT_EQ(plugin.ledVA(0), LED_AN);
    EXPECT_EQ(plugin.ledHA(0), LED_AN);
    EXPECT_EQ(plugin.protIA(0), QStringLiteral("X"));
    EXPECT_EQ(plugin.protVA(0), QStringLiteral("X"));
    EXPECT_EQ(plugin.protHA(0), QStringLiteral("X"));
    // Code 2 writes "X" to the report and "1" to the log; code 0 writes "-" and "0".
    EXPECT_EQ(plugin.logHA(0), QStringLiteral("1"));
    EXPECT_EQ(plugin.protHA(1), QStringLiteral("-"));
    EXPECT_EQ(plugin.logHA(1), QStringLiteral("0"));

    // Blinking (1) and code 3 keep the marks; the lamps follow.
    t.set(19, 0x03 | 0x10 | 0xC0).set(18, 0x01 | 0xC0);
    feed(t);
    EXPECT_EQ(plugin.ledIA(0), LED_BLINKEND);
    EXPECT_EQ(plugin.ledVA(0), LED_AUS);
    EXPECT_EQ(plugin.ledHA(0), LED_BLINKEND);
    EXPECT_EQ(plugin.ledHA(1), LED_AUS);
    EXPECT_EQ(plugin.protIA(0), QStringLiteral("X"));
    EXPECT_EQ(plugin.protVA(0), QStringLiteral("X"));
    EXPECT_EQ(plugin.protHA(0), QStringLiteral("X"));
    EXPECT_EQ(plugin.logHA(0), QStringLiteral("1"));
    EXPECT_EQ(plugin.protHA(1), QStringLiteral("-"));

    // The blink tick paints what the states say.
    w->tmrBlink_Timer();
    EXPECT_EQ(w->picBetrieb(0)->BackColor(), vbGreen);
    EXPECT_EQ(w->picBetrieb(1)->BackColor(), vbGreen);
    EXPECT_EQ(w->picStoerung(0)->BackColor(), vbWindowBackground);
}

// Byte 20 at 0 energises no relay, so no alarm relay is shown. Because a fault relay is energised
// only while there is no fault, both modules show a fault (yellow, "X", log "1"). Byte 16 of 25
// puts module 1's smoke bar at 2.5, which is the byte divided by 10.
TEST_F(ClsDrelmKesQvbTest, RelaysAndBars) {
    Telegram t;
    t.set(20, 0x00).set(16, 25).set(17, 0);
    feed(t);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblRelaisHA(i)->BackColor(), vbWindowBackground) << i;
        EXPECT_EQ(w->lblRelaisHA(i)->ForeColor(), vbButtonText) << i;
        EXPECT_EQ(w->lblRelaisST(i)->BackColor(), vbYellow) << i;
        EXPECT_EQ(plugin.protST(i), QStringLiteral("X")) << i;
        EXPECT_EQ(plugin.logStoerung(i), QStringLiteral("1")) << i;
    }
    EXPECT_FLOAT_EQ(w->ctlRauchpegel(0)->AzWert(), 2.5f);
    // 0x8F sets all of module 1's relay bits, including 0x01 and 0x08, plus module 2's fault relay
    // 0x80. Module 1 shows its main-alarm and info relays red with no fault. Module 2 shows
    // neither an alarm nor a fault.
    t.set(20, 0x8F);
    feed(t);
    EXPECT_EQ(w->lblRelaisHA(0)->BackColor(), vbRed);
    EXPECT_EQ(w->lblRelaisHA(0)->ForeColor(), vbWindowBackground);
    EXPECT_EQ(w->lblRelaisIA(0)->BackColor(), vbRed);
    EXPECT_EQ(w->lblRelaisST(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(plugin.protST(0), QStringLiteral("-"));
    EXPECT_EQ(plugin.logStoerung(0), QStringLiteral("0"));
    EXPECT_EQ(w->lblRelaisHA(1)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblRelaisST(1)->BackColor(), vbWindowBackground);
}

// Byte 11 gives the module count. With one module, module 2's frames are hidden and its tab is
// disabled.
TEST_F(ClsDrelmKesQvbTest, OneOrTwoModulesLaidOut) {
    Telegram t;
    t.set(11, 1);
    feed(t);
    EXPECT_EQ(plugin.modules(), 1);
    EXPECT_TRUE(w->fraSammelFehlerDM(1)->isHidden());
    EXPECT_TRUE(w->fraDetectorSettings(1)->isHidden());
    EXPECT_FALSE(w->SSTab1->isTabEnabled(1));

    // Module 2's communication fault (message 1 active and valid) lays it out after all.
    t.set(22, 0x02).set(26, 0x02);
    feed(t);
    EXPECT_EQ(plugin.modules(), 2);
    EXPECT_FALSE(w->fraSammelFehlerDM(1)->isHidden());
    EXPECT_FALSE(w->fraDetectorSettings(1)->isHidden());
    EXPECT_TRUE(w->SSTab1->isTabEnabled(1));
    EXPECT_TRUE(w->SSTab1->isTabVisible(1));
    // Module 2's alarm-level menu stays hidden even when module 2 is laid out.
    EXPECT_FALSE(w->mnuSetAlarmLevelModule02->isVisible());

    // Back to one module while its tab is shown: the first tab takes over.
    w->SSTab1->setCurrentIndex(1);
    t.set(22, 0x00);
    feed(t);
    EXPECT_EQ(plugin.modules(), 1);
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w->SSTab1->isTabEnabled(1));
}

// As these telegrams use them, bytes 22 and 21 mark messages 0–7 and 8–15 active, 24 and 23
// stored, and 26 and 25 valid. The window box index is 600 plus the message number. Message 8 is
// active but invalid, so it is greyed and not painted.
TEST_F(ClsDrelmKesQvbTest, BoardMessagesAndTheBusLamp) {
    Telegram t;
    t.set(22, 0x80 | 0x08).set(26, 0x80 | 0x08 | 0x04).set(24, 0x04).set(21, 0x01).set(25, 0x00);
    feed(t);
    EXPECT_EQ(w->picErrAkt(603)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picErrAkt(602)->HasDot());
    EXPECT_EQ(w->lblErr(608)->ForeColor(), vbGrayText); // active but not valid
    EXPECT_EQ(w->picErrAkt(608)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->picQVBBus(0)->BackColor(), vbGreen);
    EXPECT_EQ(w->picQVBBus(1)->BackColor(), vbGreen);
    // Stored message becomes active: yellow, the dot is gone.
    t.set(22, 0x04);
    feed(t);
    EXPECT_EQ(w->picErrAkt(602)->BackColor(), vbYellow);
    EXPECT_FALSE(w->picErrAkt(602)->HasDot());
    EXPECT_EQ(w->picQVBBus(0)->BackColor(), vbWindowBackground);
}

// The 16-bit values 500, 1000 and 2000 at +37, +39 and +45 show as a smoke level of 1.000 %/m and
// a sensitivity of 2.0 %/m. The log writes both with three decimals.
TEST_F(ClsDrelmKesQvbTest, ModuleValuesReachTheWindow) {
    Telegram t;
    t.plainModule(kModule1);
    t.set16(kModule1 + 37, 0x01F4).set16(kModule1 + 39, 0x03E8).set16(kModule1 + 45, 0x07D0);
    t.set(kModule1 + 65, 100).set(kModule1 + 66, 128);
    // The serial number is a 32-bit value at the start of the block.
    t.set32(kModule1, 123456789);
    feed(t);
    EXPECT_EQ(w->lblRauchpegel(0)->text(), QStringLiteral("1.000 %/m"));
    EXPECT_EQ(w->lblEmpfindlichkeit(0)->text(), QStringLiteral("2.0 %/m"));
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("0.5 °C"));
    EXPECT_EQ(w->lblSerNr(0)->text(), QStringLiteral("123456789"));
    EXPECT_EQ(plugin.logRauchpegel(0), QStringLiteral("1.000"));
    EXPECT_EQ(plugin.logSensibilitaet(0), QStringLiteral("2.000"));
    EXPECT_EQ(plugin.logTemperatur(0), QStringLiteral("0.5"));

    // Air flow 125 within 50..150 around 100.
    ctlPelgor* luft = w->ctlLuft(0);
    EXPECT_FLOAT_EQ(luft->AzLimitMax(), 15000);
    EXPECT_FLOAT_EQ(luft->AzSollWert(), 10000);
    EXPECT_FLOAT_EQ(luft->AzLimitMin(), 5000);
    EXPECT_FLOAT_EQ(luft->AzWert(), 12500);
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(plugin.logLuftstrom(0), QStringLiteral("50"));
    // The range: medium.
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("medium"));
    EXPECT_FLOAT_EQ(luft->AzBereich(), 2.5f);
    EXPECT_EQ(plugin.logLuftBereich(0), QStringLiteral("2"));
    // Detector state 0 %, its gauge.
    EXPECT_EQ(w->lblMelderZustand(0)->text(), QStringLiteral("0 %"));
    EXPECT_FLOAT_EQ(w->ctlKammer(0)->AzLimitMax(), 10000);
    EXPECT_FLOAT_EQ(w->ctlKammer(0)->AzLimitMin(), -10000);
    EXPECT_EQ(plugin.logKammer(0), QStringLiteral("0"));

    // Fahrenheit and per cent per foot; the log keeps Celsius and %/m.
    temp = 2;
    smoke = 2;
    feed(t);
    EXPECT_EQ(w->lblRauchpegel(0)->text(), QStringLiteral("0.305 %/ft"));
    EXPECT_EQ(w->lblLuftTemperatur(0)->text(), QStringLiteral("32.9 °F"));
    EXPECT_EQ(plugin.logTemperatur(0), QStringLiteral("0.5"));

    // Equal limits: "--", the log keeps its value; an unknown range code: no word, 1.25, log kept.
    t.set16(kModule1 + 69, 150).set(kModule1 + 116, 0);
    feed(t);
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("--"));
    EXPECT_EQ(plugin.logLuftstrom(0), QStringLiteral("50"));
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QString());
    EXPECT_FLOAT_EQ(luft->AzBereich(), 1.25f);
    EXPECT_EQ(plugin.logLuftBereich(0), QStringLiteral("2"));
}

// In each row the gauge limits follow the telegram's band, times 100, even far from the range held
// before. The text is the value's share of the half-band on its side: 800 is halfway from 700 to
// 900.
TEST_F(ClsDrelmKesQvbTest, AirFlowGaugeReachesTheTelegramsBand) {
    // A band wholly below the one the gauge holds, then wholly above it.
    for (auto [low, set, high, value, text] :
         {std::tuple{-300, -250, -200, -250, "0 %"}, std::tuple{500, 700, 900, 800, "50 %"},
          std::tuple{-30000, 0, 30000, 30000, "100 %"}}) {
        Telegram t;
        t.plainModule(kModule1);
        t.set16(kModule1 + 69, low)
            .set16(kModule1 + 67, set)
            .set16(kModule1 + 71, high)
            .set16(kModule1 + 59, value);
        feed(t);
        EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzLimitMin(), low * 100.0f) << low;
        EXPECT_FLOAT_EQ(w->ctlLuft(0)->AzLimitMax(), high * 100.0f) << high;
        EXPECT_EQ(w->lblLuft(0)->text(), QString::fromUtf8(text)) << low;
    }
}

// Byte 181 marks module 2's detector messages active and byte 182 marks them stored. Box 72 is
// module 2's message 0 and box 73 its message 1, yet both are painted by module 1's call.
TEST_F(ClsDrelmKesQvbTest, DetectorMessagesOfBothModulesComeWithModule1) {
    Telegram t;
    t.set(181, 0x01).set(182, 0x02);
    feed(t);
    EXPECT_EQ(w->picErrAkt(72)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picErrAkt(73)->HasDot());
    // Module 2's own call paints no message box.
    w->picErrAkt(72)->setBackColor(vbWindowBackground);
    // With module index 1, FrameZ paints no detector boxes; repainting happens again only with
    // index 0.
    plugin.FrameZ(t, 1, 170);
    EXPECT_EQ(w->picErrAkt(72)->BackColor(), vbWindowBackground);
    plugin.FrameZ(t, 0, 45);
    EXPECT_EQ(w->picErrAkt(72)->BackColor(), vbYellow);
    // Calls outside the contract read nothing.
    plugin.FrameZ(t, 2, 170);
    plugin.FrameZ(t, 1, 200);
    plugin.FrameZ(Bytes(10, 0), 0, 45);
}

// Module 2's bytes +30 and +29 set the DIL images' Tag to "1" or "0". At +115, 0x02 gives Speicher
// On and Filter Off. Bytes +117 to +119 are the main, action and info alarm levels, and module 1's
// main level is 255.
TEST_F(ClsDrelmKesQvbTest, SwitchesFunctionsAndLevels) {
    Telegram t;
    t.set(kModule2 + 30, 0x81).set(kModule2 + 29, 0x02).set(kModule2 + 115, 0x02);
    t.set(kModule2 + 117, 100).set(kModule2 + 118, 50).set(kModule2 + 119, 0);
    t.set(kModule1 + 117, 255);
    feed(t);
    EXPECT_EQ(w->imgDIL(10)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->imgDIL(11)->property("Tag").toString(), QStringLiteral("0"));
    EXPECT_EQ(w->imgDIL(17)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->imgDIL(19)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->lblSpeicher(1)->text(), QStringLiteral("On"));
    EXPECT_EQ(w->lblFilter(1)->text(), QStringLiteral("Off"));
    EXPECT_EQ(w->lblHALevel(1)->text(), QStringLiteral("100"));
    EXPECT_EQ(w->lblVALevel(1)->text(), QStringLiteral("50"));
    EXPECT_EQ(w->lblIALevel(1)->text(), QStringLiteral("0"));
    // The markers at their levels: upper edges in twips, and in pixels.
    EXPECT_EQ(top(w->fraFireAlarm(1)), 470);
    EXPECT_EQ(top(w->fraActionAlarm(1)), 2450);
    EXPECT_EQ(top(w->fraInfoAlarm(1)), 4430);
    EXPECT_EQ(w->fraActionAlarm(1)->y(), TwipsToPixels(2450));
    EXPECT_EQ(top(w->fraFireAlarm(0)), -5668);
    // Only the upper edges move: equal levels put one marker over the other.
    const int x = w->fraActionAlarm(0)->x();
    t.set(kModule1 + 117, 40).set(kModule1 + 118, 40);
    feed(t);
    EXPECT_EQ(w->fraActionAlarm(0)->x(), x);
    EXPECT_EQ(top(w->fraFireAlarm(0)), top(w->fraActionAlarm(0)));
}

// The entry starts disabled because its menu is hidden. While no logging runs, each telegram
// enables it again and unchecks it.
TEST_F(ClsDrelmKesQvbTest, LoggingHookOffersTheStartEntryAgain) {
    w->mnuLogData->setChecked(true);
    ASSERT_FALSE(w->mnuLogData->isEnabled()); // hidden with its menu
    feed(Telegram());
    EXPECT_TRUE(w->mnuLogData->isEnabled());
    EXPECT_FALSE(w->mnuLogData->isChecked());
    // The menu itself stays hidden and out of reach.
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuLogger->isEnabled());
    // While logging is on, the entry is left alone.
    w->mnuLogData->setEnabled(false);
    plugin.LogDataWindow()->lblWindowIdentString->setText(QStringLiteral("1"));
    feed(Telegram());
    EXPECT_FALSE(w->mnuLogData->isEnabled());
}

TEST_F(ClsDrelmKesQvbTest, WindowEventsReachTheHost) {
    Telegram t;
    t.plainModule(kModule1);
    feed(t);
    EXPECT_EQ(saved(), Bytes(t));

    QSignalSpy sent(&plugin, &DisplayPlugin::NotifySend);
    QSignalSpy closed(&plugin, &DisplayPlugin::NotifyFormClosed);
    QSignalSpy units(&plugin, &DisplayPlugin::NotifyRauchpegel);
    QSignalSpy temperature(&plugin, &DisplayPlugin::NotifyTemperatur);
    // Each unit menu emits its choice once per click: 2 for %/ft and 2 for °F.
    w->mnuProzentFuss_Click();
    w->mnuFahrenheit_Click();
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0][0].value<std::int16_t>(), 2);
    ASSERT_EQ(temperature.size(), 1);
    EXPECT_EQ(temperature[0][0].value<std::int16_t>(), 2);

    // The hidden menus' events send nothing to the device.
    w->mnuSetAlarmLevelModule01_Click();
    emit w->NotifyShowLogData();
    EXPECT_EQ(sent.size(), 0);

    // A refresh redraws from the kept telegram.
    w->lblRauchpegel(0)->setText(QString());
    emit w->NotifyRefreshData();
    EXPECT_FALSE(w->lblRauchpegel(0)->text().isEmpty());

    // Quit hides the window and reports the close exactly once.
    w->mnuBeenden_Click();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(w->isVisible());
}

// DLLSettings checks the unit menus only on its first call. Later calls update the plugin's units
// but leave the menus as they are.
TEST_F(ClsDrelmKesQvbTest, UnitMenusAreCheckedOnTheFirstCallOnly) {
    plugin.DLLSettings(2, 2);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_TRUE(w->mnuProzentFuss->isChecked());
    EXPECT_EQ(plugin.temperatureUnit(), 2);
    plugin.DLLSettings(1, 1);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_EQ(plugin.smokeUnit(), 1);
}

// The display switches take a module number: 1 or 2 selects one module, 3 both, and anything else
// nothing. Turning off the smoke display greys both bars and sets every alarm lamp to inactive.
TEST_F(ClsDrelmKesQvbTest, DisplaySwitchesGreyTheirAreas) {
    Telegram t;
    t.plainModule(kModule1).plainModule(kModule2).set(11, 2).set(18, 0x82).set(19, 0xA0);
    feed(t);
    plugin.Anzeige_Rauchpegel(false, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(plugin.ledHA(i), LED_INAKTIV) << i;
        EXPECT_EQ(plugin.ledVA(i), LED_INAKTIV) << i;
        EXPECT_EQ(plugin.ledIA(i), LED_INAKTIV) << i;
        EXPECT_FALSE(w->ctlRauchpegel(i)->Enabled()) << i;
    }
    plugin.Anzeige_Kammerwert(false, 2);
    EXPECT_FALSE(w->ctlKammer(1)->Enabled());
    EXPECT_TRUE(w->ctlKammer(0)->Enabled());
    plugin.Anzeige_Temperatur(false, 1);
    EXPECT_EQ(w->lblTemperatur(0)->ForeColor(), vbGrayText);
    // A module without air-flow monitoring or evaluation feature greys those areas.
    t.set(kModule2 + 8, 0x00);
    feed(t);
    EXPECT_FALSE(w->ctlLuft(1)->Enabled());
    EXPECT_TRUE(w->ctlLuft(0)->Enabled());
    EXPECT_EQ(w->lblSW10(1)->ForeColor(), vbGrayText);
    // Any other module number does nothing.
    plugin.Anzeige_Luftstrom(false, 4);
    EXPECT_TRUE(w->ctlLuft(0)->Enabled());
}

// A second instance that displayed a telegram and is then destroyed emits no close event.
TEST_F(ClsDrelmKesQvbTest, ReleaseRaisesNothing) {
    auto other = std::make_unique<clsDrelmKesQVB>();
    feed(Telegram());
    QSignalSpy closed(other.get(), &DisplayPlugin::NotifyFormClosed);
    other->DataDisp(Telegram(9));
    other.reset();
    EXPECT_EQ(closed.size(), 0);
}
