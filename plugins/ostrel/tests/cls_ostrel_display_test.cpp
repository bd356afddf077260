// clsOstrel showing its blocks in the device window: the display update with its edit
// confirmations, the feature frames and threshold markers, the LEDs on a fake clock, the
// message lamps, the languages and the reset buttons.
#include "plugins/ostrel/cls_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/test_support.h"

#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/ostrel.txt");
} // namespace

using ostreltest::Block;
using ostreltest::Put;

namespace {

constexpr std::uint32_t kSerial = 258;

Bytes word(int value) {
    return {std::uint8_t(value >> 8), std::uint8_t(value)};
}

Bytes floatBytes(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, 4);
    return {std::uint8_t(u >> 24), std::uint8_t(u >> 16), std::uint8_t(u >> 8), std::uint8_t(u)};
}

// Block 4 as a device reports the settings: fan 9.0 V, altitude 200 m, 1013 hPa, the given
// airflow range, fault delay, sensitivity, alarm delay, thresholds and switches.
Bytes settings(int range, int faultDelay, int sensitivity, int alarmDelay, int preAlarm,
               std::uint8_t switches = 0x10, int mainAlarm = 100) {
    return Block(4, kSerial,
                 {{8, {0x23, 0x28, 0x1F, 0x40, 5, 6}},
                  {14, {std::uint8_t(range)}},
                  {15, word(faultDelay)},
                  {17, {0x00, 0xC8, 0x03, 0xF5}},
                  {21, word(sensitivity)},
                  {23, {std::uint8_t(alarmDelay), std::uint8_t(mainAlarm), std::uint8_t(preAlarm)}},
                  {34, {switches}}});
}

class ClsOstrelDisplay : public ::testing::Test {
protected:
    ClsOstrelDisplay() : plugin(std::make_unique<clsOstrel>()) {
        QObject::connect(plugin.get(), &DisplayPlugin::NotifySend,
                         [this](const std::vector<std::uint8_t>& d) { sent.push_back(d); });
    }

    frmOstrel* w() const { return plugin->DeviceWindow(); }

    void hand(const Bytes& telegram, std::int32_t language = 1) {
        plugin->FormLanguage(language);
        plugin->DLLSettings(temp, smoke);
        plugin->DataDecoder(telegram);
    }
    void hand(int block, std::initializer_list<Put> puts = {}) { hand(Block(block, kSerial, puts)); }

    // Blocks 1 to 8 of a device with air flow, a pre-alarm and single-hole detection.
    void firstPass() {
        hand(1);
        hand(ostreltest::LimitsBlock(kSerial));
        hand(3, {{10, {1}}, {48, {0x05}}});
        hand(settings(5, 90, 150, 10, 50));
        for (int block = 5; block <= 8; ++block)
            hand(block);
    }

    // What went out: the command code of each payload sent.
    std::vector<int> codes() const {
        std::vector<int> c;
        for (const Bytes& b : sent)
            c.push_back(b.at(1));
        return c;
    }
    int tick() {
        const std::size_t before = sent.size();
        w()->sendQueue()->tmrAutoSend_Timer();
        return sent.size() == before ? 0 : sent.back()[1];
    }

    testsupport::DialogRecorder dialogs;
    std::int16_t temp = 1;
    std::int16_t smoke = 1;
    std::unique_ptr<clsOstrel> plugin;
    std::vector<Bytes> sent;
};

} // namespace

TEST_F(ClsOstrelDisplay, EveryBlockRefreshesTheWholeWindow) {
    smoke = 2;
    temp = 2;
    hand(6, {{35, {50}}, {30, {0}}, {19, word(12)}});
    // Before block 5 there is no airflow reference.
    EXPECT_EQ(w()->lblAirFlow->text(), QStringLiteral("???"));
    EXPECT_EQ(w()->lblFirePlace->text(), QStringLiteral("Aus"));
    EXPECT_EQ(w()->lblChamber->text(), QStringLiteral("12 %"));
    EXPECT_FLOAT_EQ(w()->ctlSmokeLevel(1)->AzWert(), 5.0f);
    EXPECT_EQ(w()->strAccessTitle, QStringLiteral("VESTRA MIRDAN"));

    hand(settings(10, 125, 150, 10, 50));
    hand(5, {{8, floatBytes(20)}, {29, floatBytes(3.3f)}, {33, floatBytes(3.0f)}});
    hand(7, {{8, word(650)},
             {10, word(250)},
             {12, word(1025)},
             {14, word(651)},
             {16, word(1475)},
             {18, word(1026)}});
    hand(6, {{35, {50}}, {30, {7}}});
    EXPECT_EQ(w()->lblSmokeLevel->text(), QStringLiteral("0.023 %/ft"));
    EXPECT_EQ(w()->lblSensitivity->text(), QStringLiteral("0.150"));
    EXPECT_EQ(w()->lblTemperature->text(), QStringLiteral("68.0 °F"));
    EXPECT_NEAR(w()->ctlAirFlow->AzWert(), 1000.0f, 0.01f);
    EXPECT_EQ(w()->lblAirFlow->text(), QStringLiteral("10 %"));
    EXPECT_EQ(w()->ctlAirFlow->MarkenTxtMax(), QStringLiteral("10 %"));
    EXPECT_EQ(w()->ctlAirFlow->AzLimitMin(), -1000.0f);
    EXPECT_EQ(w()->lblFaultDelayMinutes->text(), QStringLiteral("2"));
    EXPECT_EQ(w()->lblFaultDelaySeconds->text(), QStringLiteral("5"));
    const char* const times[] = {"5.0", "8.0", "12.5", "0.0", "0.0"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w()->lblLocTime(i)->text(), QString::fromLatin1(times[i])) << i;
    EXPECT_EQ(w()->lblLocNumberOfHoles->text(), QStringLiteral("3"));
    EXPECT_EQ(w()->lblFirePlace->text(), QStringLiteral("-"));
    EXPECT_EQ(w()->lblLocTimeDeviceMin(1)->text(), QStringLiteral("651"));
    // The spinners take the device's limits and the fixed ones.
    EXPECT_EQ(w()->ctrPreAlarmThreshold->Min(), 10);
    EXPECT_EQ(w()->ctrPreAlarmThreshold->Max(), 80);
    EXPECT_EQ(w()->intBlowTimeMax, 255);

    // %/m, Celsius, and the English off text.
    smoke = 1;
    temp = 1;
    hand(Block(6, kSerial, {{35, {50}}}), 2);
    EXPECT_EQ(w()->lblSmokeLevel->text(), QStringLiteral("0.075 %/m"));
    EXPECT_EQ(w()->lblTemperature->text(), QStringLiteral("20.0 °C"));
    EXPECT_EQ(w()->lblFirePlace->text(), QStringLiteral("Off"));
}

TEST_F(ClsOstrelDisplay, AValueSentWithoutAValueShowsAsNotReadableAndTheUpdateGoesOn) {
    firstPass();
    hand(settings(10, 90, 150, 10, 50));
    hand(5, {{8, floatBytes(20)}, {29, floatBytes(3.3f)}, {33, floatBytes(3.0f)}});
    hand(6, {{19, word(12)}});
    hand(8);
    ASSERT_EQ(w()->lblTemperature->text(), QStringLiteral("20.0 °C"));
    ASSERT_EQ(w()->lblAirFlow->text(), QStringLiteral("10 %"));
    ASSERT_TRUE(w()->picErr(5)->isHidden());

    // The temperature comes without a value, the air flow and chamber move, and block 8 brings
    // a new failure (chamber dusty): everything after the temperature is the new state.
    hand(5, {{8, {0x7F, 0xC0, 0, 0}}, {29, floatBytes(3.6f)}, {33, floatBytes(3.0f)}});
    EXPECT_EQ(w()->lblTemperature->text(), QStringLiteral("#"));
    EXPECT_EQ(w()->lblAirFlow->text(), QStringLiteral("20 %"));
    EXPECT_EQ(w()->lblAirflowMeterPerSecond->text(), QStringLiteral("3.60 m/s"));
    EXPECT_TRUE(w()->ctlAirFlow->Enabled());
    EXPECT_EQ(tick(), 6);
    hand(6, {{19, word(40)}});
    EXPECT_EQ(w()->lblChamber->text(), QStringLiteral("40 %"));
    hand(8, {{39, word(0x4000)}, {43, word(0xFFFF)}});
    EXPECT_EQ(w()->lblTemperature->text(), QStringLiteral("#"));
    EXPECT_FALSE(w()->picErr(5)->isHidden());
    EXPECT_EQ(w()->picErr(5)->BackColor(), vbYellow);
    EXPECT_EQ(w()->lblSensitivity->text(), QStringLiteral("0.150"));
    EXPECT_EQ(tick(), 4) << "polling goes on";

    // A reference without a value leaves no deviation: "#" and a greyed gauge that hides its
    // old value; the speed is still shown. A readable one brings the gauge back.
    hand(5, {{8, floatBytes(21)}, {29, floatBytes(3.3f)}, {33, {0xFF, 0x80, 0, 0}}});
    EXPECT_EQ(w()->lblTemperature->text(), QStringLiteral("21.0 °C"));
    EXPECT_EQ(w()->lblAirFlow->text(), QStringLiteral("#"));
    EXPECT_FALSE(w()->ctlAirFlow->Enabled());
    EXPECT_EQ(w()->lblAirflowMeterPerSecond->text(), QStringLiteral("3.30 m/s"));
    hand(5, {{8, floatBytes(21)}, {29, floatBytes(3.3f)}, {33, floatBytes(3.0f)}});
    EXPECT_EQ(w()->lblAirFlow->text(), QStringLiteral("10 %"));
    EXPECT_TRUE(w()->ctlAirFlow->Enabled());
    EXPECT_NEAR(w()->ctlAirFlow->AzWert(), 1000.0f, 0.01f);
}

TEST_F(ClsOstrelDisplay, SettingsEditModeEndsWhenTheDeviceReportsTheTypedValues) {
    ostreltest::FakeInputs inputs;
    plugin->SetCommandInputs(&inputs);
    firstPass();
    frmOstrel* f = w();
    f->showSettingsEditLayout(true);
    f->txtAirFlowRange->setText(QStringLiteral("5"));
    f->txtFaultDelayMinutes->setText(QStringLiteral("1"));
    f->txtFaultDelaySeconds->setText(QStringLiteral("30"));
    f->txtSensitivity->setText(QStringLiteral("0.15"));
    f->txtAlarmDelay->setText(QStringLiteral("10"));
    f->txtPreAlarmThreshold->setText(QStringLiteral("50"));
    f->chkDynamicAirflow(1)->setChecked(true);

    emit f->NotifySendSettings();
    ASSERT_EQ(tick(), 129);
    ASSERT_EQ(tick(), 4);
    EXPECT_TRUE(plugin->SettingsSent());

    // The device reports another sensitivity: the editor waits, the flag is up again.
    hand(settings(5, 90, 160, 10, 50, 0x30));
    EXPECT_TRUE(plugin->SettingsSent());
    EXPECT_FALSE(f->txtSensitivity->isHidden());

    // A switch that differs keeps it too.
    hand(settings(5, 90, 150, 10, 50, 0x10));
    EXPECT_TRUE(plugin->SettingsSent());
    EXPECT_FALSE(f->txtSensitivity->isHidden());

    // An emptied box is simply different: no box, edit mode stays.
    f->txtAlarmDelay->clear();
    hand(settings(5, 90, 150, 10, 50, 0x30));
    EXPECT_TRUE(plugin->SettingsSent());
    EXPECT_FALSE(f->txtSensitivity->isHidden());
    EXPECT_TRUE(dialogs.boxes.empty());

    // Everything as typed: display mode, flag down.
    f->txtAlarmDelay->setText(QStringLiteral("10"));
    hand(settings(5, 90, 150, 10, 50, 0x30));
    EXPECT_FALSE(plugin->SettingsSent());
    EXPECT_TRUE(f->txtSensitivity->isHidden());
    EXPECT_FALSE(f->lblSensitivity->isHidden());
}

TEST_F(ClsOstrelDisplay, AirFlowAndLocalizationEditModesEndOnTheirConfirmation) {
    ostreltest::FakeInputs inputs;
    plugin->SetCommandInputs(&inputs);
    firstPass();
    frmOstrel* f = w();

    f->showAirFlowEditLayout(true);
    f->txtFanVoltageNormal->setText(QStringLiteral("9.0"));
    f->txtAltitude->setText(QStringLiteral("200"));
    f->txtAirPressure->setText(QStringLiteral("1012"));
    emit f->NotifySendAirFlowInit();
    ASSERT_EQ(tick(), 131);
    hand(settings(5, 90, 150, 10, 50));
    EXPECT_TRUE(plugin->AirFlowInitSent());
    EXPECT_FALSE(f->txtAltitude->isHidden());
    f->txtAirPressure->setText(QStringLiteral("1013"));
    hand(settings(5, 90, 150, 10, 50));
    EXPECT_FALSE(plugin->AirFlowInitSent());
    EXPECT_TRUE(f->txtAltitude->isHidden());

    // Localisation: the computed windows and the three values compared as texts.
    f->ShowLocLearnLayout();
    f->txtLocNumberOfHoles->setText(QStringLiteral("3"));
    const int lo[5] = {250, 651, 1026, 0, 0}, hi[5] = {650, 1025, 1475, 0, 0};
    for (int i = 0; i < 5; ++i) {
        f->lblLocTimeMin(i)->setText(QString::number(lo[i]));
        f->lblLocTimeMax(i)->setText(QString::number(hi[i]));
    }
    f->txtBlowTime->setText(QStringLiteral("30"));
    f->txtBlowFanVoltage->setText(QStringLiteral("9.0"));
    f->txtSuckFanVoltage->setText(QStringLiteral("8.0"));
    emit f->NotifySendLocalizingParameter();
    ASSERT_EQ(tick(), 134);
    ASSERT_EQ(tick(), 7);
    const std::initializer_list<Put> windows = {{8, word(650)},  {10, word(250)},  {12, word(1025)},
                                                {14, word(651)}, {16, word(1475)}, {18, word(1026)},
                                                {28, word(30)},  {30, word(9000)}};
    hand(Block(7, kSerial, windows));
    EXPECT_TRUE(plugin->LocParameterSent()); // suck fan 0.0 V, typed 8.0
    EXPECT_TRUE(f->cmdShowLocLearnMode->isHidden());
    hand(7, {{8, word(650)},
             {10, word(250)},
             {12, word(1025)},
             {14, word(651)},
             {16, word(1475)},
             {18, word(1026)},
             {28, word(30)},
             {30, word(9000)},
             {32, word(8000)}});
    EXPECT_FALSE(plugin->LocParameterSent());
    EXPECT_EQ(f->txtLocNumberOfHoles->text(), QStringLiteral("5"));
    EXPECT_FALSE(f->cmdShowLocLearnMode->isHidden());
}

TEST_F(ClsOstrelDisplay, FeatureFramesAndThresholdMarks) {
    firstPass(); // airflow range set, but block 2 carries no feature bits
    frmOstrel* f = w();
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             f->fraAirFlow, f->fraHasAirFlow(0), f->fraHasAirFlow(1), f->fraHasAirFlow(2),
             f->lblAirflowMeterPerSecond, f->lblTemperatureLegend(1), f->fraActionAlarm})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(f->lblTemperatureLegend(0)->isHidden());
    // Block 3 said single-hole detection and fan supply.
    EXPECT_TRUE(f->tabDisplay->isTabVisible(3));
    EXPECT_FALSE(f->fraFanVoltageNormal->isHidden());
    EXPECT_FALSE(f->fraSettingsAirFlow->isHidden());
    EXPECT_TRUE(f->fraPreAlarmThreshold->isHidden());

    hand(ostreltest::Block(2, kSerial, {{355, {0xA3, 0x81}}}));
    hand(3, {{10, {1}}, {48, {0x00}}});
    EXPECT_FALSE(f->fraAirFlow->isHidden());
    EXPECT_FALSE(f->fraHasAirFlow(1)->isHidden());
    EXPECT_FALSE(f->lblTemperatureLegend(1)->isHidden());
    EXPECT_TRUE(f->lblTemperatureLegend(0)->isHidden());
    EXPECT_FALSE(f->fraActionAlarm->isHidden());
    EXPECT_FALSE(f->fraHasDelvari->isHidden());
    // No single-hole detection: no localisation tab, no fire places.
    EXPECT_FALSE(f->tabDisplay->isTabVisible(3));
    EXPECT_TRUE(f->fraFirePlace->isHidden());
    EXPECT_TRUE(f->fraPreAlarmThreshold->isHidden());
    EXPECT_TRUE(f->fraFanVoltageNormal->isHidden());

    // Main alarm 100 % and pre-alarm 50 %: 525 and 2490 twips; 255 % far above.
    hand(settings(5, 90, 150, 10, 50, 0x10, 100));
    EXPECT_EQ(f->fraFireAlarm->y(), TwipsToPixels(525));
    EXPECT_EQ(f->fraActionAlarm->y(), TwipsToPixels(2490));
    hand(settings(5, 90, 150, 10, 50, 0x10, 255));
    EXPECT_EQ(f->fraFireAlarm->y(), TwipsToPixels(-5566));
}

namespace {

// The window's blink and flash timers on a clock the test moves: blink every 500 ms, flash at
// whatever interval its last tick set.
struct FakeClock {
    frmOstrel* w;
    int now = 0;
    int nextBlink = 500;
    int nextFlash = 100;

    void advance(int ms) {
        const int until = now + ms;
        while (std::min(nextBlink, nextFlash) <= until) {
            if (nextBlink <= nextFlash) {
                now = nextBlink;
                w->tmrBlink_Timer();
                nextBlink += 500;
            } else {
                now = nextFlash;
                w->tmrFlash_Timer();
                nextFlash += w->tmrFlash->interval();
            }
        }
        now = until;
    }
};

// How long, in 10 ms samples over the next period, each picture is lit.
std::vector<int> litTimes(FakeClock& clock, const std::vector<FormPicture*>& pictures, int period) {
    std::vector<int> lit(pictures.size(), 0);
    for (int t = 0; t < period; t += 10) {
        clock.advance(10);
        for (std::size_t k = 0; k < pictures.size(); ++k)
            lit[k] += pictures[k]->BackColor() != vbWindowBackground ? 10 : 0;
    }
    return lit;
}

} // namespace

TEST_F(ClsOstrelDisplay, LedsBlinkAndFlashOnTheClock) {
    // Operation reported flashing, fault on; fire place 1 flashing, 2 blinking.
    firstPass();
    hand(8, {{46, {0x01 | 0x0C}}, {49, {0x10 | 0x80}}});
    frmOstrel* f = w();
    FakeClock clock{f};
    clock.advance(500);
    const std::vector<FormPicture*> pictures = {f->picOperating, f->picFault, f->picFirePlace(0),
                                                f->picFirePlace(1), f->picAirFlowInitLED};
    EXPECT_EQ(f->picOperating->BackColor(), vbGreen);
    EXPECT_EQ(f->picFault->BackColor(), vbYellow);
    EXPECT_EQ(litTimes(clock, pictures, 2000), (std::vector<int>{2000, 2000, 200, 1000, 0}));
    // The blinking one alternates every 500 ms.
    std::vector<bool> phases;
    for (int k = 0; k < 4; ++k) {
        clock.advance(500);
        phases.push_back(f->picFirePlace(1)->BackColor() == vbRed);
    }
    EXPECT_NE(phases[0], phases[1]);
    EXPECT_NE(phases[1], phases[2]);
    EXPECT_NE(phases[2], phases[3]);

    // While the airflow initialisation runs the operation LED and the init LED blink green.
    hand(5, {{58, {0x08}}});
    EXPECT_EQ(plugin->OpLED(), LED_BLINK);
    EXPECT_EQ(plugin->AirFlowInitLED(), LED_BLINK);
    clock.advance(500);
    const std::vector<int> lit = litTimes(clock, pictures, 2000);
    EXPECT_EQ(lit[0], 1000);
    EXPECT_EQ(lit[4], 1000);
}

TEST_F(ClsOstrelDisplay, MessageLampsShowPendingStoredAndValid) {
    firstPass();
    frmOstrel* f = w();
    auto lamps = [&](int failures, int stored, int valid, int messages = 0, int messagesValid = 0) {
        hand(8, {{33, word(messages)},
                 {37, word(messagesValid)},
                 {39, word(failures)},
                 {41, word(stored)},
                 {43, word(valid)}});
    };
    lamps(0, 0, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(f->picErr(i)->isHidden()) << i;
        EXPECT_TRUE(f->lblErr(i)->isHidden()) << i;
        EXPECT_FALSE(plugin->ErrState(i));
    }

    lamps(0x0800, 0, 0x0800);
    EXPECT_FALSE(f->picErr(0)->isHidden());
    EXPECT_EQ(f->picErr(0)->BackColor(), vbYellow);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(f->picErr(i)->isHidden()) << i;

    // Pending and stored: yellow without a dot; stored only: the dot; cleared: gone again.
    lamps(0x0800, 0x0C00, 0x0C00);
    EXPECT_EQ(f->picErr(0)->BackColor(), vbYellow);
    EXPECT_FALSE(f->picErr(0)->HasDot());
    EXPECT_TRUE(plugin->ErrStored(0));
    EXPECT_EQ(f->picErr(1)->BackColor(), vbWindowBackground);
    EXPECT_TRUE(f->picErr(1)->HasDot());
    lamps(0x0800, 0x0800, 0x0C00);
    EXPECT_FALSE(f->picErr(1)->HasDot());
    EXPECT_FALSE(plugin->ErrStored(1));

    // Failure bit 12 but not message bit 12; lamp 6 valid through any of its bits.
    lamps(0x1001, 0, 0x1020, 0, 0x1000);
    EXPECT_EQ(f->picErr(4)->BackColor(), vbYellow);
    EXPECT_EQ(f->picErr(9)->BackColor(), vbWindowBackground);
    EXPECT_FALSE(f->picErr(9)->isHidden());
    EXPECT_FALSE(f->picErr(6)->isHidden());
    EXPECT_EQ(f->picErr(6)->BackColor(), vbYellow);
    // Pending but not valid: hidden, and still recorded.
    lamps(0x4000, 0, 0);
    EXPECT_TRUE(f->picErr(5)->isHidden());
    EXPECT_TRUE(plugin->ErrState(5));
}

TEST_F(ClsOstrelDisplay, LanguagesCaptionTheWindowOnlyWhenTheNumberChanges) {
    frmOstrel* f = w();
    plugin->FormLanguage(2);
    EXPECT_EQ(f->tabDisplay->tabText(0), QStringLiteral("Status"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->cmdDrucken->text(), QStringLiteral("Print"));
    // The second and third call with 2 leave the window alone but reload the rest.
    f->tabDisplay->setTabText(0, QStringLiteral("touched"));
    frmProtokoll::Default(kReportLibrary)->cmdDrucken->setText(QStringLiteral("touched"));
    plugin->FormLanguage(2);
    plugin->FormLanguage(2);
    EXPECT_EQ(f->tabDisplay->tabText(0), QStringLiteral("touched"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->cmdDrucken->text(), QStringLiteral("Print"));
    EXPECT_EQ(frmKommentar::Default(kReportLibrary)->windowTitle(), QStringLiteral("Create record"));
    EXPECT_EQ(plugin->OffText(), QStringLiteral("Off"));

    plugin->FormLanguage(1);
    const char* const tabs[] = {"Zustände", "Störungsmeldungen", "Einstellungen", "NIVARO"};
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(f->tabDisplay->tabText(t), QString::fromUtf8(tabs[t])) << t;
    EXPECT_EQ(f->lblErr(0)->text(), QStringLiteral("Luftstrom zu groß (statische Auswertung)"));
    EXPECT_EQ(f->lblAlarmAfterLocLegend->text(), QStringLiteral("Hauptalarm nach NIVARO"));
    EXPECT_EQ(f->lblIndicatorTestLegend->text(), QStringLiteral("Indikatorauswahl:"));
    EXPECT_TRUE(dialogs.boxes.empty());

    // Unsupported: the warning once per change, German texts.
    plugin->FormLanguage(2);
    plugin->FormLanguage(5);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral("Selected language in diagnosis module not supported!\r\n "));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD3"));
    EXPECT_EQ(dialogs.boxes[0].style, vbExclamation | vbOKOnly);
    EXPECT_EQ(f->tabDisplay->tabText(0), QStringLiteral("Zustände"));
    plugin->FormLanguage(5);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    plugin->FormLanguage(6);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    // 0 after another number is unsupported too.
    plugin->FormLanguage(0);
    EXPECT_EQ(dialogs.boxes.size(), 3u);

    // French: the learn-mode question begins with the product name.
    plugin->FormLanguage(3);
    EXPECT_TRUE(f->strMsgLeaveLearnMode.startsWith(QStringLiteral("VESTRA MIRDAN revient maintenant")));
    EXPECT_EQ(f->strMsgTitle, QStringLiteral("VESTRA MIRDAN"));
    EXPECT_EQ(f->strIndicatorOff, QStringLiteral("Non"));

    // A number that no 16-bit integer holds changes nothing.
    plugin->FormLanguage(70000);
    EXPECT_EQ(f->strIndicatorOff, QStringLiteral("Non"));
    EXPECT_EQ(dialogs.boxes.size(), 3u);
}

TEST(ClsOstrelLanguage, ANewObjectCalledWithZeroCaptionsTheWindowInGerman) {
    testsupport::DialogRecorder dialogs;
    clsOstrel plugin;
    plugin.DeviceWindow()->tabDisplay->setTabText(0, QStringLiteral("design"));
    plugin.FormLanguage(0);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(plugin.DeviceWindow()->tabDisplay->tabText(0), QStringLiteral("Zustände"));
    EXPECT_EQ(plugin.DeviceWindow()->strMsgLeaveLearnMode,
              QStringLiteral("VESTRA MIRDAN wechselt jetzt in den normalen Betriebsmodus.\r\n"
                             "Noch vorhandener Rauchpegel kann zur Alarmauslösung führen!\r\n\r\n"
                             "Wollen Sie in den normalen Betriebsmodus wechseln?"));
    EXPECT_EQ(plugin.DeviceWindow()->strMsgCheckStandard,
              QStringLiteral("Überprüfen Sie die gesetzten Standardwerte\r\n"
                             "hinsichtlich der Anforderungen der jeweiligen Applikation!"));
    EXPECT_EQ(plugin.TextOf(2000, 53), QStringLiteral("Off"));
    EXPECT_EQ(plugin.TextOf(3000, 53), QStringLiteral("Non"));
    EXPECT_EQ(plugin.TextOf(4000, 336), QStringLiteral("Oplossen"));
}

TEST_F(ClsOstrelDisplay, EachResetClickSendsOneCommandAndReadsBlockEight) {
    firstPass();
    w()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w()));
    // The ticks below drive the queue; the running timer may have sent a read while the window
    // came up.
    w()->sendQueue()->tmrAutoSend->stop();
    sent.clear();
    w()->tabDisplay->setCurrentIndex(0);
    QTest::mouseClick(w()->cmdAlarmReset, Qt::LeftButton);
    EXPECT_EQ(tick(), 132);
    EXPECT_EQ(tick(), 8);
    w()->tabDisplay->setCurrentIndex(1);
    QTest::mouseClick(w()->cmdErrReset, Qt::LeftButton);
    EXPECT_EQ(tick(), 133);
    EXPECT_EQ(tick(), 8);
    EXPECT_EQ(codes(), (std::vector<int>{132, 8, 133, 8}));
    EXPECT_EQ(sent[0], (Bytes{7, 132, 0, 0, 1, 2}));
    EXPECT_EQ(sent[2], (Bytes{7, 133, 0, 0, 1, 2}));
}

namespace {

// The editors' inputs with the indicator choice read from the window's list.
class ListInputs : public ostreltest::FakeInputs {
public:
    explicit ListInputs(const frmOstrel* w) : w_(w) {}
    int IndicatorTestIndex() const override { return w_->cboIndicatorTest->currentIndex(); }

private:
    const frmOstrel* w_;
};

} // namespace

TEST_F(ClsOstrelDisplay, ChoosingOffInTheIndicatorListSendsPositionZero) {
    ListInputs inputs(w());
    plugin->SetCommandInputs(&inputs);
    firstPass();
    sent.clear();
    QComboBox* list = w()->cboIndicatorTest;
    list->addItems({QStringLiteral("Aus"), QStringLiteral("A"), QStringLiteral("B")});
    list->setCurrentIndex(2);
    emit list->activated(2);
    EXPECT_EQ(tick(), 139);
    EXPECT_EQ(tick(), 6);
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(tick(), 139);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Bytes{7, 139, 0, 0, 1, 2, 2}));
    EXPECT_EQ(sent[2], (Bytes{7, 139, 0, 0, 1, 2, 0}));
}
