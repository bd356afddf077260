// clsDrelm1x: creation, DataDisp into the window in its steps and early ends, the lamp painter,
// units, the detector relay and release.
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelm1/cls_drelm1x.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "drelm1_telegram_fixture.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <QLocale>
#include <QMetaMethod>
#include <QSignalSpy>
#include <gtest/gtest.h>

using drelm1_test::Telegram;

namespace {

class ClsDrelm1xTest : public ::testing::Test {
protected:
    // Fixture that owns one clsDrelm1x and its device window and collects every data-log line the
    // class emits, so each test starts from a fresh plugin with no lines recorded.
    ClsDrelm1xTest() : w(plugin.DeviceWindow()) {
        // Only the line text is kept and the file-name argument is dropped, so tests in this file
        // check content and count of lines, not which file they go to.
        QObject::connect(&plugin, &DisplayPlugin::NotifyDataLog,
                         [this](const QString& line, const QString&) { logLines << line; });
    }
    // Language and units are pushed before every DataDisp, so a test can change language, temp or
    // smoke between feeds and the next telegram is shown with the new settings.
    void feed(const Bytes& t) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(temp, smoke);
        plugin.DataDisp(t);
    }
    // What the save entry hands to the host now.
    Bytes saved() {
        // Runs the real save action; StoredOnSave returns the bytes that reach the host, which the
        // tests compare with KeptTelegram.
        return plugintest::StoredOnSave(plugin, [this] { w->mnuSpeichern->trigger(); });
    }
    // Logging switched on the way the class does it.
    void startLogging() { emit w->NotifyShowLogData(); }

    // Declared before plugin, so it is constructed first and destroyed last (members follow
    // declaration order) and covers any modal dialog during the plugin's whole lifetime.
    testsupport::DialogRecorder dialogs;
    clsDrelm1x plugin;
    // Set in the constructor's initializer list from plugin, which works only because plugin is
    // declared above w and is therefore built first.
    frmDrelm1x* w;
    // The English captions expected below ("medium", "On", "Off") are read with language 2.
    std::int32_t language = 2;
    // With temp and smoke at 1 the window shows degrees Celsius and %/m; UnitsShowInTheValues sets
    // both to 2 for degrees Fahrenheit and %/ft.
    std::int16_t temp = 1;
    std::int16_t smoke = 1;
    QStringList logLines;
};

} // namespace

TEST_F(ClsDrelm1xTest, CreationPreparesAHiddenWindow) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    // The logger menu starts hidden and disabled; logging is switched on only through
    // NotifyShowLogData.
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuLogger->isEnabled());
    EXPECT_FALSE(w->mnuLogData->isEnabled());
    EXPECT_EQ(w->picLegende(0)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picLegende(1)->HasDot());
    EXPECT_EQ(w->picLegende(1)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->ctlRauchpegel->AzBalkenFarbe(), vbYellow);
    EXPECT_EQ(w->ctlRauchpegel->AzVgFarbe(), vbBlue);
    for (ctlPelgor* gauge : {w->ctlLuft, w->ctlKammer}) {
        EXPECT_EQ(gauge->AzLimitFarbe(), vbYellow);
        EXPECT_EQ(gauge->AzWertFarbe(), vbBlue);
    }
    EXPECT_EQ(plugin.LedStoerung(), LED_AUS);
    EXPECT_EQ(plugin.LedHA(), LED_AUS);
    EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
    // DebugID is only checked not to exceed the live instance count, since other tests in the same
    // process may have created plugins first.
    EXPECT_GE(clsDrelm1x::InstanceCount(), plugin.DebugID());
    ASSERT_NE(plugin.LogDataWindow(), nullptr);
    EXPECT_FALSE(plugin.LogDataWindow()->isVisible());
}

TEST_F(ClsDrelm1xTest, OnlyA59ByteTelegramWithARealTimeIsTaken) {
    // Lengths 58, 60 and 0 bracket the accepted 59; each must leave the window hidden, untitled
    // and untouched down to the first data LED.
    for (std::size_t size : {std::size_t(58), std::size_t(60), std::size_t(0)}) {
        Bytes t = Telegram().b;
        t.resize(size, 0);
        feed(t);
        EXPECT_FALSE(w->isVisible()) << size;
        EXPECT_TRUE(w->windowTitle().isEmpty());
        EXPECT_TRUE(plugin.KeptTelegram().empty());
        EXPECT_EQ(w->picDataLED(0)->BackColor(), vbWindowBackground);
    }

    // The default locale is German only for this one feed, because the caption's date is expected
    // as 05.03.2024, and it is restored right after so later tests keep the old default.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Offset 3 carries the serial as a 32-bit value: 0x000004D2 is 1234, which appears in the
    // caption and in lblSerNr.
    feed(Telegram().set32(3, 0x000004D2));
    QLocale::setDefault(previous);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VESTRA ALMIRA - [05.03.2024 10:20:30] - 1234"));
    EXPECT_EQ(w->lblSerNr->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->lblSoftwareNr->text(), QStringLiteral("0018.01.001"));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w->picDataLED(k)->BackColor(), vbGreen);
    // The kept telegram is what the save entry hands on, all 59 bytes of it.
    const Bytes first = plugin.KeptTelegram();
    EXPECT_EQ(saved(), first);
    EXPECT_EQ(saved().size(), 59u);
    EXPECT_EQ(plugin.TelegramTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));

    // An impossible time stamp drops the telegram whole.
    const QString caption = w->windowTitle();
    // Serial 99 arrives with a bad time, yet the kept telegram, caption and serial label still
    // show the earlier telegram, so the time check comes before anything is stored or displayed.
    feed(Telegram().set32(3, 99).time(20, 24, 2, 30, 10, 20, 30));
    EXPECT_EQ(plugin.KeptTelegram(), first);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(w->lblSerNr->text(), QStringLiteral("1234"));
}

// Two status bytes at offset 16 in a row; the second must also undo what the first set, such as
// the yellow fault-relay label and relay 1 being off.
TEST_F(ClsDrelm1xTest, StatusByteIntoLampsAndRelays) {
    // With 0x0C the fault lamp is on, operation blinks, the fault relay is marked "X" and log
    // column 7 reads "1".
    feed(Telegram().set(16, 0x0C));
    EXPECT_EQ(plugin.LedStoerung(), LED_AN);
    EXPECT_EQ(plugin.LedBetrieb(), LED_BLINKEND);
    EXPECT_EQ(w->lblRelais(2)->BackColor(), vbYellow);
    EXPECT_EQ(w->ctlRelais(1)->Value(), ctlRelais::REL_OFF);
    EXPECT_EQ(plugin.RelaisStoerung(), QStringLiteral("X"));
    EXPECT_EQ(plugin.LogColumns()[7], QStringLiteral("1"));
    EXPECT_EQ(w->lblRelais(1)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblRelais(1)->ForeColor(), vbButtonText);

    // With 0x35 fault blinks, operation is steady, both relay controls are on, the main-alarm
    // relay label turns red with background-coloured text and log column 6 reads "1".
    feed(Telegram().set(16, 0x35));
    EXPECT_EQ(plugin.LedStoerung(), LED_BLINKEND);
    EXPECT_EQ(plugin.LedBetrieb(), LED_AN);
    EXPECT_EQ(w->lblRelais(2)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->ctlRelais(1)->Value(), ctlRelais::REL_ON);
    EXPECT_EQ(w->ctlRelais(0)->Value(), ctlRelais::REL_ON);
    EXPECT_EQ(w->lblRelais(1)->BackColor(), vbRed);
    EXPECT_EQ(w->lblRelais(1)->ForeColor(), vbWindowBackground);
    EXPECT_EQ(plugin.RelaisHA(), QStringLiteral("X"));
    EXPECT_EQ(plugin.LogColumns()[6], QStringLiteral("1"));
    // With the alarm relay the main-alarm lamp is on whatever the level.
    EXPECT_EQ(plugin.LedHA(), LED_AN);
}

// The blink phase lives in the window and flips on each tmrBlink_Timer call; the test counts on
// the first call after these feeds being phase True, so adding or dropping one call swaps every
// expectation below.
TEST_F(ClsDrelm1xTest, TheLampPainterFollowsTheBlinkPhase) {
    feed(Telegram().set(16, 0x14));                 // operation blinking, fault blinking
    // A level of 1000 reaches the default threshold, so the main-alarm lamp blinks while fault and
    // operation are steady and keep their colours in both phases.
    feed(Telegram().set(16, 0x1D).set16(10, 1000)); // operation on, fault on, threshold reached
    ASSERT_EQ(plugin.LedHA(), LED_BLINKEND);
    w->tmrBlink_Timer(); // phase True
    EXPECT_EQ(w->picStoerung->BackColor(), vbYellow);
    EXPECT_EQ(w->picHA->BackColor(), vbRed);
    EXPECT_EQ(w->picBetrieb->BackColor(), vbGreen);
    w->tmrBlink_Timer(); // phase False
    EXPECT_EQ(w->picStoerung->BackColor(), vbYellow);
    EXPECT_EQ(w->picHA->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->picBetrieb->BackColor(), vbGreen);
    // With 0x10 the fault lamp goes dark and operation blinks, green in phase True and background
    // in phase False.
    feed(Telegram().set(16, 0x10));
    w->tmrBlink_Timer(); // phase True
    EXPECT_EQ(w->picStoerung->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->picBetrieb->BackColor(), vbGreen);
    EXPECT_EQ(w->picHA->BackColor(), vbWindowBackground);
    w->tmrBlink_Timer(); // phase False
    EXPECT_EQ(w->picBetrieb->BackColor(), vbWindowBackground);
}

// A filled yellow box means an active group, a dot alone means a group that is only stored; 0x41
// at offset 18 and 0x40 at offset 21 leave Meldung(1) and Meldung(8) set.
TEST_F(ClsDrelm1xTest, MessageGroupsIntoTheirBoxes) {
    // Group 1 active, group 3 stored only.
    feed(Telegram().set(18, 0x41).set(21, 0x40));
    EXPECT_EQ(w->picCErrAkt(1)->BackColor(), vbYellow);
    EXPECT_FALSE(w->picCErrAkt(1)->HasDot());
    EXPECT_EQ(w->picCErrAkt(3)->BackColor(), vbWindowBackground);
    EXPECT_TRUE(w->picCErrAkt(3)->HasDot());
    for (int g : {0, 2, 4}) {
        EXPECT_EQ(w->picCErrAkt(g)->BackColor(), vbWindowBackground) << g;
        EXPECT_FALSE(w->picCErrAkt(g)->HasDot()) << g;
    }
    EXPECT_TRUE(plugin.Meldung(1));
    EXPECT_TRUE(plugin.Meldung(8));
    // The next telegram clears them.
    feed(Telegram());
    EXPECT_EQ(w->picCErrAkt(1)->BackColor(), vbWindowBackground);
    EXPECT_FALSE(w->picCErrAkt(3)->HasDot());
}

TEST_F(ClsDrelm1xTest, ValuesIntoTheWindow) {
    // Worked values: a level of 500 against a threshold of 1000 fills the bar to 5.0 of 10 and
    // reads 1.000 %/m, so 1000 reads 2.000; air flow 125 against set point 100 and limits 50 to
    // 150 reads 50.0 %.
    feed(Telegram()
             .set16(10, 500)
             .set16(12, 1000)
             .set16(14, 2000)
             .set16(25, 125)
             .set(33, 125)
             .set(34, 128)
             .set16(48, 120)
             .set(46, 0x20)
             .set(45, 0x02));
    EXPECT_EQ(w->ctlRauchpegel->AzWert(), 5.0f);
    EXPECT_EQ(w->lblRauchpegel->text(), QStringLiteral("1.000 %/m"));
    EXPECT_EQ(w->lblLuft->text(), QStringLiteral("50.0 %"));
    EXPECT_TRUE(w->lblLuft->isEnabled());
    EXPECT_EQ(w->ctlLuft->AzLimitMax(), 150.0f);
    EXPECT_EQ(w->ctlLuft->AzLimitMin(), 50.0f);
    EXPECT_EQ(w->ctlLuft->AzSollWert(), 100.0f);
    EXPECT_EQ(w->ctlLuft->AzWert(), 125.0f);
    EXPECT_EQ(w->ctlLuft->AzBereich(), 2.5f);
    EXPECT_EQ(w->lblStoerSchwelle->text(), QStringLiteral("medium"));
    // Bytes 33 and 34 at 125 and 128 read 25.5 °C, the same text that log column 5 carries.
    EXPECT_EQ(w->lblLuftTemperatur->text(), QStringLiteral("25.5 °C"));
    EXPECT_EQ(w->lblStoerVerzZeit->text(), QStringLiteral("2 min"));
    EXPECT_EQ(w->lblMelderZustand->text(), QStringLiteral("0 %"));
    EXPECT_EQ(w->ctlKammer->AzLimitMax(), 10000.0f);
    EXPECT_EQ(w->ctlKammer->AzLimitMin(), -10000.0f);
    EXPECT_EQ(w->lblSpeicher->text(), QStringLiteral("Off"));
    EXPECT_EQ(w->lblFilter->text(), QStringLiteral("On"));
    // Bit 0x02 of byte 45 sets DIL switch 9's Tag to 1, and the equal cache keys show it shares
    // its pixmap with imgSwitch(1) while switch 8 shares imgSwitch(0).
    EXPECT_EQ(w->imgDIL(9)->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->imgDIL(9)->Picture().cacheKey(), w->imgSwitch(1)->Picture().cacheKey());
    EXPECT_EQ(w->imgDIL(8)->Picture().cacheKey(), w->imgSwitch(0)->Picture().cacheKey());
    // Column 4 holds the range as a number (0x20 gives 2) and column 2 the detector state.
    EXPECT_EQ(plugin.LogColumns(),
              (std::array<QString, 8>{"1.000", "2.000", "0", "50.0", "2", "25.5", "0", "0"}));

    // At the threshold: the bar at 10 and the main-alarm lamp at least blinking.
    feed(Telegram().set16(10, 1000).set16(12, 1000).set16(14, 2000));
    EXPECT_EQ(w->ctlRauchpegel->AzWert(), 10.0f);
    EXPECT_EQ(w->lblRauchpegel->text(), QStringLiteral("2.000 %/m"));
    EXPECT_EQ(plugin.LedHA(), LED_BLINKEND);

    // Upper limit at the set point: "###", gauge and value greyed; the log keeps its value.
    feed(Telegram().set16(31, 100));
    EXPECT_EQ(w->lblLuft->text(), QStringLiteral("###"));
    EXPECT_FALSE(w->lblLuft->isEnabled());
    EXPECT_FALSE(w->ctlLuft->Enabled());
    EXPECT_EQ(plugin.LogColumns()[3], QStringLiteral("0.0"));
    feed(Telegram());
    EXPECT_TRUE(w->ctlLuft->Enabled());
}

// The four ranges in byte 46 bits 0x30 run through one plugin in a row, so each feed must
// overwrite the gauge factor and the word left by the one before.
TEST_F(ClsDrelm1xTest, RangesSetTheAirFlowGauge) {
    struct Range {
        std::uint8_t bits;
        float factor;
        const char* word;
    };
    for (const Range& r : {Range{0x00, 1.67f, "large"}, Range{0x10, 5.0f, "small"},
                           Range{0x20, 2.5f, "medium"}, Range{0x30, 1.25f, "very large"}}) {
        feed(Telegram().set(46, r.bits));
        EXPECT_EQ(w->ctlLuft->AzBereich(), r.factor);
        EXPECT_EQ(w->lblStoerSchwelle->text(), QString::fromUtf8(r.word));
    }
}

TEST_F(ClsDrelm1xTest, WithoutAirFlowDataTheAirFlowAreaGoes) {
    // A first default feed makes the air-flow area present, so the zero feed shows it being hidden
    // rather than an initial state.
    feed(Telegram());
    // Set point and both limits at 0 count as no air-flow data: the frame, four settings labels,
    // the value text and the cleaning button all go.
    feed(Telegram().set16(27, 0).set16(29, 0).set16(31, 0));
    EXPECT_FALSE(w->fraLuftstrom->isVisibleTo(w));
    for (QWidget* c : {static_cast<QWidget*>(w->lblStoerVerzZeit), static_cast<QWidget*>(w->lblStoerSchwelle),
                       static_cast<QWidget*>(w->lblSW5_6), static_cast<QWidget*>(w->lblSW7_8)})
        EXPECT_FALSE(c->isVisibleTo(w->Frame1));
    EXPECT_TRUE(w->lblLuft->text().isEmpty());
    EXPECT_FALSE(w->cmdReinigen->isEnabled());

    // Set point 0 between -100 and 100 is air-flow data.
    feed(Telegram().set16(25, 50).set16(27, 0).set16(29, -100).set16(31, 100));
    EXPECT_TRUE(w->fraLuftstrom->isVisibleTo(w));
    EXPECT_TRUE(w->lblSW7_8->isVisibleTo(w->Frame1));
    EXPECT_EQ(w->lblLuft->text(), QStringLiteral("50.0 %"));
    EXPECT_TRUE(w->cmdReinigen->isEnabled());
}

TEST_F(ClsDrelm1xTest, ACleaningEmptiesTheDisplaysAndWritesNoLogLine) {
    feed(Telegram());
    // Logging is on and the next telegram proves lines arrive, so the empty logLines after the
    // cleaning telegram comes from cleaning and not from logging being off.
    startLogging();
    feed(Telegram());
    ASSERT_FALSE(logLines.isEmpty());
    logLines.clear();
    const std::array<QString, 8> before = plugin.LogColumns();

    // 0x13 marks cleaning; the level 900 and air flow 140 in that same telegram are neither shown
    // nor logged, leaving log column 0 at its earlier value.
    feed(Telegram().set(16, 0x13).set16(10, 900).set16(25, 140));
    EXPECT_EQ(w->cmdReinigen->text(), QStringLiteral("Reinigung aktiv"));
    EXPECT_FALSE(w->cmdReinigen->isEnabled());
    for (QLabel* value : {static_cast<QLabel*>(w->lblLuft), static_cast<QLabel*>(w->lblRauchpegel),
                          static_cast<QLabel*>(w->lblMelderZustand)}) {
        EXPECT_TRUE(value->text().isEmpty());
        EXPECT_FALSE(value->isEnabled());
    }
    EXPECT_FALSE(w->ctlRauchpegel->Enabled());
    EXPECT_FALSE(w->ctlKammer->Enabled());
    EXPECT_FALSE(w->ctlLuft->Enabled());
    EXPECT_TRUE(logLines.isEmpty());
    EXPECT_EQ(plugin.LogColumns()[0], before[0]);

    // The next normal telegram restores the button caption and re-enables the displays.
    feed(Telegram());
    EXPECT_EQ(w->cmdReinigen->text(), QStringLiteral("Luftstromsensor reinigen"));
    EXPECT_TRUE(w->cmdReinigen->isEnabled());
    EXPECT_TRUE(w->lblRauchpegel->isEnabled());
    EXPECT_TRUE(w->ctlKammer->Enabled());
}

TEST_F(ClsDrelm1xTest, NoSensitivityHidesSmokeAndDetectorStateAndEndsBeforeTheLogs) {
    feed(Telegram());
    startLogging();
    feed(Telegram());
    logLines.clear();
    // Sensitivity 0 at offset 14 hides the smoke and detector-state frames and ends DataDisp
    // before any log line, but after the status byte 0x31 has been decoded.
    feed(Telegram().set16(14, 0).set(16, 0x31));
    EXPECT_FALSE(w->fraRauchpegel->isVisibleTo(w));
    EXPECT_FALSE(w->fraKammer->isVisibleTo(w));
    EXPECT_TRUE(logLines.isEmpty());
    // The status was still decoded.
    EXPECT_EQ(plugin.RelaisHA(), QStringLiteral("X"));

    feed(Telegram());
    EXPECT_TRUE(w->fraRauchpegel->isVisibleTo(w));
    EXPECT_TRUE(w->fraKammer->isVisibleTo(w));
}

TEST_F(ClsDrelm1xTest, NoThresholdGreysTheBarAndKeepsLampAndLog) {
    // Reaching the threshold first makes the main-alarm lamp blink and fills log column 0.
    feed(Telegram().set16(10, 1000));
    ASSERT_EQ(plugin.LedHA(), LED_BLINKEND);
    const QString logged = plugin.LogColumns()[0];
    // With threshold 0 the bar and its label are greyed and emptied, while the lamp and log column
    // keep what the previous telegram gave them.
    feed(Telegram().set16(12, 0));
    EXPECT_FALSE(w->ctlRauchpegel->Enabled());
    EXPECT_FALSE(w->lblRauchpegel->isEnabled());
    EXPECT_TRUE(w->lblRauchpegel->text().isEmpty());
    EXPECT_EQ(plugin.LedHA(), LED_BLINKEND);
    EXPECT_EQ(plugin.LogColumns()[0], logged);
}

TEST_F(ClsDrelm1xTest, DetectorStateWithoutDataOrWithoutABand) {
    // Offsets 39, 41 and 43 all at 0 hide the detector-state frame; 41 alone at 500 brings the
    // frame back but with "###" and the value and gauge greyed.
    feed(Telegram().set16(39, 0).set16(41, 0).set16(43, 0));
    EXPECT_FALSE(w->fraKammer->isVisibleTo(w));
    feed(Telegram().set16(41, 500));
    EXPECT_TRUE(w->fraKammer->isVisibleTo(w));
    EXPECT_EQ(w->lblMelderZustand->text(), QStringLiteral("###"));
    EXPECT_FALSE(w->lblMelderZustand->isEnabled());
    EXPECT_FALSE(w->ctlKammer->Enabled());
}

TEST_F(ClsDrelm1xTest, UnitsShowInTheValues) {
    temp = 2;
    smoke = 2;
    // Worked numbers: level 1000 is 2.000 %/m and shows as 0.610 %/ft (2.000 × 0.3048 = 0.6096);
    // threshold 1000 gives 0.61 %/ft with two decimals; 100 and 0 at 33 and 34 are 0.0 °C, shown
    // as 32.0 °F.
    feed(Telegram().set16(10, 1000).set16(12, 1000).set16(14, 2000).set(33, 100).set(34, 0));
    EXPECT_EQ(w->lblRauchpegel->text(), QStringLiteral("0.610 %/ft"));
    EXPECT_EQ(w->lblEmpfindlichkeit->text(), QStringLiteral("0.61 %/ft"));
    EXPECT_EQ(w->lblLuftTemperatur->text(), QStringLiteral("32.0 °F"));
    // The log stays in %/m and degrees Celsius.
    EXPECT_EQ(plugin.LogColumns()[0], QStringLiteral("2.000"));
    EXPECT_EQ(plugin.LogColumns()[5], QStringLiteral("0.0"));
}

TEST_F(ClsDrelm1xTest, TheDetectorChoiceReachesTheHostAsItsNumber) {
    // Each detector menu raises NotifyShowDetector with its own number as int16, in trigger order.
    QSignalSpy detector(&plugin, &DisplayPlugin::NotifyShowDetector);
    w->mnuShowDetector02->trigger();
    w->mnuShowDetector01->trigger();
    ASSERT_EQ(detector.size(), 2);
    EXPECT_EQ(detector[0][0].value<std::int16_t>(), 2);
    EXPECT_EQ(detector[1][0].value<std::int16_t>(), 1);
}

TEST_F(ClsDrelm1xTest, TheReportRequestStaysInsideTheClass) {
    QSignalSpy protokoll(&plugin, &DisplayPlugin::NotifyProtokoll);
    // Every modal dialog is answered Rejected, and the report menu must then raise no
    // NotifyProtokoll.
    dialogs.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    feed(Telegram());
    w->mnuProtokollErstellen->trigger();
    EXPECT_TRUE(protokoll.isEmpty());
}

// One spy per signal that DisplayPlugin itself declares (methodOffset skips QObject's, so
// destroyed is not counted); closing must raise NotifyFormClosed exactly once and destroying the
// plugin none of them.
TEST(ClsDrelm1xRelease, ClosedOnceThenReleasedWithoutAnotherEvent) {
    testsupport::DialogRecorder dialogs;
    auto plugin = std::make_unique<clsDrelm1x>();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject& mo = DisplayPlugin::staticMetaObject;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        if (mo.method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(
                std::make_unique<QSignalSpy>(plugin.get(), QByteArray("2") + mo.method(i).methodSignature()));
    }
    QSignalSpy closed(plugin.get(), &DisplayPlugin::NotifyFormClosed);
    plugin->FormLanguage(1);
    plugin->DLLSettings(1, 1);
    // A telegram is shown first so the window is open and filled before it is closed.
    plugin->DataDisp(Telegram());
    plugin->DeviceWindow()->close();
    EXPECT_EQ(closed.size(), 1);
    const auto raised = [&] {
        int n = 0;
        for (const auto& s : spies)
            n += int(s->size());
        return n;
    };
    const int before = raised();
    plugin.reset();
    EXPECT_EQ(raised(), before);
}
