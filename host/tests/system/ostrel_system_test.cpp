// Device 7 end to end: the simulator plays an Ostrel that sends a block only when asked; the
// host's probe finds it, the plug-in collects blocks 1 to 8 behind its collecting window, then
// shows its device window, keeps polling 4 to 8, has every complete set saved, and resumes
// after the device was silent for a while.
#include "controls/gauge/ctl_pelgor.h"
#include "host/tests/system/host_on_devsim.h"
#include "platform/clock.h"
#include "plugins/common/form_text_box.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/wait.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList RecordLines(const QString& path, const QString& kind) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(kind + QStringLiteral(": "));
        if (at > 0)
            out << line.mid(at + kind.size() + 2).trimmed();
    }
    return out;
}

} // namespace

TEST(OstrelEndToEnd, CollectsShowsPollsSavesAndResumes) {
    HostOnDevsim host;
    const QString rec = host.path(QStringLiteral("rec.txt"));
    // A slow device, so the collecting window stays long enough to be seen.
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--record"), rec,
                    QStringLiteral("--answer-delay"), QStringLiteral("250")}));

    TOLVAD_WAIT_TRUE(ShownWindow<frmCollectData>() != nullptr, 8000);
    EXPECT_EQ(ShownWindow<frmCollectData>()->windowTitle(), QStringLiteral("VESTRA MIRDAN - 258"));
    EXPECT_EQ(ShownWindow<frmOstrel>(), nullptr);

    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    frmOstrel* w = ShownWindow<frmOstrel>();
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("VESTRA MIRDAN - [")));
    EXPECT_EQ(w->lblSerialNo(0)->text(), QStringLiteral("258"));
    EXPECT_EQ(ShownWindow<frmCollectData>(), nullptr);

    // The probe found the device; the read of block 4 reached it as the host framed it.
    const QStringList first = RecordLines(rec, QStringLiteral("in"));
    const QString probe = QStringLiteral("02 08 07 01 00 00 00 00");
    ASSERT_FALSE(first.filter(QRegularExpression(QStringLiteral("^") + probe)).isEmpty())
        << first.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("02 08 07 04 00 00 01 02 52 34 00 9E")));

    const QString autoSave = host.path(QStringLiteral("AutoSave/Mirdan_258_%1.tv3")
                                           .arg(platform::Now().date().toString(QStringLiteral("yyyyMMdd"))));
    TOLVAD_WAIT_TRUE(QFile::exists(autoSave), 5000);
    {
        QFile f(autoSave);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("&H00 &H08 &H00 &H13 &H01 &H84 "));
    }

    // It keeps polling 4 to 8.
    auto requestsOf = [&rec](int block) {
        return RecordLines(rec, QStringLiteral("in"))
            .filter(QRegularExpression(QStringLiteral("^02 08 07 0%1 00 00 01 02").arg(block)))
            .size();
    };
    TOLVAD_WAIT_TRUE(requestsOf(4) >= 3 && requestsOf(8) >= 2, 10000);
    EXPECT_EQ(requestsOf(2), 1);

    // Silent for a while: the last request is repeated every 800 ms, and no probe goes out.
    host.sim.write("mute\n");
    QTest::qWait(400);
    const qsizetype before = RecordLines(rec, QStringLiteral("in")).size();
    QTest::qWait(2600);
    const QStringList silent = RecordLines(rec, QStringLiteral("in")).mid(before);
    ASSERT_GE(silent.size(), 3);
    for (const QString& line : silent)
        EXPECT_EQ(line, silent.front());
    EXPECT_FALSE(silent.front().startsWith(probe));

    // It answers again, and polling goes on.
    const qsizetype answers = RecordLines(rec, QStringLiteral("out (answer)")).size();
    host.sim.write("unmute\n");
    TOLVAD_WAIT_TRUE(RecordLines(rec, QStringLiteral("out (answer)")).size() >= answers + 6, 10000);
    EXPECT_TRUE(w->isVisible());
    host.stop();
}

namespace {

// A device 7 in alarm with two failures pending (air flow too high, chamber dusty), one stored
// (program fault), fire place B, air flow 10 % above its reference.
const QString kAlarmDevice = QStringLiteral(
    "features=0xA381 features3=0x05 switches=0x17 range=10 prealarm=60 sensitivity=150 temperature=21.5 "
    "flow=3.3 flow.ref=3.0 chamber=12 smoke=104 fireplace=2 leds=0xFF fireplace.leds=0x0C relays=0x01 "
    "failures=0x4800 failures.stored=0x4880 failures.valid=0xFFFF messages.valid=0x1000 "
    "hole1.min=250 hole1.max=650 hole2.min=651 hole2.max=1025 hole3.min=1026 hole3.max=1475 "
    "blowtime=30 blowfan=9000 suckfan=8000");

// Every tab of the window as a picture, when OSTREL_SCREENSHOT_DIR names a folder.
void SaveTabs(frmOstrel* w, const QString& language) {
    const QString dir = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    for (int t = 0; t < w->tabDisplay->count(); ++t) {
        w->tabDisplay->setCurrentIndex(t);
        QTest::qWait(600); // a blink tick or two
        w->grab().save(QStringLiteral("%1/alarm_%2_tab%3.png").arg(dir, language).arg(t));
    }
    w->tabDisplay->setCurrentIndex(0);
}

} // namespace

TEST(OstrelEndToEnd, AlarmWithTwoFailuresShowsAndResets) {
    HostOnDevsim host;
    const QString rec = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--record"), rec,
                    QStringLiteral("--set"), kAlarmDevice}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    frmOstrel* w = ShownWindow<frmOstrel>();

    // English: the lamps of the two pending failures, the stored one with its dot.
    EXPECT_EQ(w->tabDisplay->tabText(1), QStringLiteral("Fault messages"));
    EXPECT_EQ(w->picErr(0)->BackColor(), vbYellow);
    EXPECT_EQ(w->picErr(5)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picErr(7)->HasDot());
    EXPECT_TRUE(w->picErr(9)->isVisibleTo(w->fraErr));
    EXPECT_EQ(w->picErr(9)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblRelayFireAlarm->BackColor(), vbRed);
    EXPECT_EQ(w->lblRelayFault->BackColor(), vbYellow);
    EXPECT_EQ(w->lblAirFlow->text(), QStringLiteral("10 %"));
    EXPECT_EQ(w->ctlAirFlow->MarkenTxtMax(), QStringLiteral("10 %"));
    EXPECT_EQ(w->lblTemperature->text(), QStringLiteral("21.5 °C"));
    EXPECT_EQ(w->lblFirePlace->text(), QStringLiteral("B"));
    EXPECT_EQ(w->lblLocNumberOfHoles->text(), QStringLiteral("3"));
    TOLVAD_WAIT_TRUE(w->picFireAlarm->BackColor() == vbRed && w->picFirePlace(1)->BackColor() == vbRed, 2000);
    EXPECT_EQ(w->picFault->BackColor(), vbYellow);
    EXPECT_EQ(w->picOperating->BackColor(), vbGreen);
    SaveTabs(w, QStringLiteral("en"));

    // Each reset click goes out once, as command 132 or 133, and block 8 is read after it (the
    // answer to a read sent before the click may put its own next read first).
    auto commands = [&rec](const QString& code) {
        return RecordLines(rec, QStringLiteral("in"))
            .filter(QRegularExpression(QStringLiteral("^02 08 07 ") + code))
            .size();
    };
    auto block8ReadAfter = [&rec](const QString& code) {
        const QStringList in = RecordLines(rec, QStringLiteral("in"));
        bool sent = false;
        for (const QString& frame : in) {
            sent = sent || frame.startsWith(QStringLiteral("02 08 07 ") + code);
            if (sent && frame.startsWith(QStringLiteral("02 08 07 08 00 00 01 02")))
                return true;
        }
        return false;
    };
    w->tabDisplay->setCurrentIndex(0);
    QTest::mouseClick(w->cmdAlarmReset, Qt::LeftButton);
    TOLVAD_WAIT_TRUE(block8ReadAfter(QStringLiteral("84")), 5000);
    w->tabDisplay->setCurrentIndex(1);
    QTest::mouseClick(w->cmdErrReset, Qt::LeftButton);
    TOLVAD_WAIT_TRUE(block8ReadAfter(QStringLiteral("85")), 5000);
    QTest::qWait(1000);
    EXPECT_EQ(commands(QStringLiteral("84 00 00 01 02")), 1);
    EXPECT_EQ(commands(QStringLiteral("85 00 00 01 02")), 1);

    // German from the next telegram on.
    gLanguage = 1;
    TOLVAD_WAIT_TRUE(w->tabDisplay->tabText(1) == QStringLiteral("Störungsmeldungen"), 3000);
    EXPECT_EQ(w->lblErr(5)->text(), QStringLiteral("Messkammer verschmutzt"));
    SaveTabs(w, QStringLiteral("de"));
    host.stop();
}

namespace {

// A device 7 with NIVARO on, three holes and settings inside its limits, whose learn runs
// measure 8.00 s (hole B's window).
const QString kLearningDevice = QStringLiteral(
    "features=0xA381 features3=0x05 switches=0x13 range=5 faultdelay=90 sensitivity=150 prealarm=50 "
    "alarmdelay=10 hole1.min=250 hole1.max=650 hole2.min=651 hole2.max=1025 hole3.min=1026 hole3.max=1475 "
    "blowtime=30 blowfan=9000 suckfan=8000 learn.result=800");

} // namespace

TEST(OstrelEndToEnd, EditorsWriteTheDeviceAndALearnRunShowsItsHole) {
    HostOnDevsim host;
    const QString rec = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--record"), rec,
                    QStringLiteral("--set"), kLearningDevice}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    frmOstrel* w = ShownWindow<frmOstrel>();
    auto framesStarting = [&rec](const QString& head) {
        return RecordLines(rec, QStringLiteral("in")).filter(QRegularExpression(QStringLiteral("^") + head));
    };

    // Settings: a new alarm delay goes out as command 129 and comes back in block 4, which ends
    // the edit mode by itself.
    w->tabDisplay->setCurrentIndex(2);
    QTest::mouseClick(w->cmdSettings, Qt::LeftButton);
    ASSERT_FALSE(w->txtAlarmDelay->isHidden());
    w->txtAlarmDelay->setText(QStringLiteral("25"));
    QTest::mouseClick(w->cmdSettingsAssume, Qt::LeftButton);
    const QString settingsHead = QStringLiteral("02 37 07 81 00 00 01 02");
    TOLVAD_WAIT_TRUE(!framesStarting(settingsHead).isEmpty(), 5000);
    const QStringList settingsBytes = framesStarting(settingsHead).front().split(QLatin1Char(' '));
    ASSERT_GT(settingsBytes.size(), 23);
    EXPECT_EQ(settingsBytes[23], QStringLiteral("19")); // 25 s
    TOLVAD_WAIT_TRUE(w->txtAlarmDelay->isHidden() && w->lblAlarmDelay->text() == QStringLiteral("25"), 5000);
    EXPECT_FALSE(w->cmdSettings->isHidden());

    // Localisation: hole B learned from the window.
    w->tabDisplay->setCurrentIndex(3);
    QTest::mouseClick(w->cmdShowLocLearnMode, Qt::LeftButton);
    ASSERT_EQ(w->txtLocNumberOfHoles->text(), QStringLiteral("3"));
    QTest::mouseClick(w->optLocHole(1), Qt::LeftButton);
    ASSERT_TRUE(w->optLocHole(1)->isChecked());
    QTest::mouseClick(w->cmdLocSingleHoleLearningStart, Qt::LeftButton);
    TOLVAD_WAIT_TRUE(
        !framesStarting(QStringLiteral("02 0F 07 87 00 00 01 02 00 1E 23 28 1F 40 FF")).isEmpty(), 5000);
    TOLVAD_WAIT_TRUE(w->cmdLocSingleHoleLearningAbort->isVisible(), 5000);
    EXPECT_FALSE(w->cmdLocParameterAssume->isEnabled());
    TOLVAD_WAIT_TRUE(w->cmdLocSingleHoleLearningStart->isVisible(), 8000);
    EXPECT_EQ(w->txtLocTime(1)->text(), QStringLiteral("8.0"));
    EXPECT_EQ(TextBoxBackColor(w->txtLocTime(1)), vbGreen);
    EXPECT_TRUE(w->blnLocLearningIsOn);

    // Leaving the learn mode asks first, then goes out as 138 and back to the display layout.
    host.dialogs.answers = {vbYes};
    QTest::mouseClick(w->cmdLocParameterAbort, Qt::LeftButton);
    ASSERT_EQ(host.dialogs.boxes.size(), 1u);
    EXPECT_EQ(host.dialogs.boxes[0].style, vbYesNo | vbExclamation | vbDefaultButton2);
    TOLVAD_WAIT_TRUE(!framesStarting(QStringLiteral("02 08 07 8A 00 00 01 02")).isEmpty(), 5000);
    EXPECT_TRUE(w->cmdShowLocLearnMode->isVisible());
    TOLVAD_WAIT_TRUE(!w->blnLocLearningIsOn, 5000);
    host.stop();
}

TEST(OstrelEndToEnd, ATemperatureSentWithoutAValueShowsAsNotReadableAndANewFailureStillAppears) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--set"),
                    kAlarmDevice + QStringLiteral(" failures.valid=0xFFFF")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    frmOstrel* w = ShownWindow<frmOstrel>();
    TOLVAD_WAIT_TRUE(w->lblTemperature->text() == QStringLiteral("21.5 °C"), 5000);
    ASSERT_EQ(w->picErr(8)->BackColor(), vbWindowBackground);
    ASSERT_EQ(w->lblChamber->text(), QStringLiteral("12 %"));

    // The device sends its temperature as 7F C0 00 00 and reports a new failure (central
    // interface, bit 6), a new chamber value and more air flow.
    host.sim.write("set temperature=0x7FC00000 failures=0x4840 chamber=40 flow=3.6\n");
    TOLVAD_WAIT_TRUE(w->picErr(8)->BackColor() == vbYellow, 8000);
    EXPECT_FALSE(w->picErr(8)->isHidden());
    EXPECT_EQ(w->lblTemperature->text(), QStringLiteral("#"));
    EXPECT_EQ(w->lblChamber->text(), QStringLiteral("40 %"));
    EXPECT_EQ(w->lblAirFlow->text(), QStringLiteral("20 %"));
    EXPECT_EQ(w->lblAirflowMeterPerSecond->text(), QStringLiteral("3.60 m/s"));
    EXPECT_EQ(w->picErr(0)->BackColor(), vbYellow);
    EXPECT_TRUE(w->ctlAirFlow->Enabled());
    SaveTabs(w, QStringLiteral("unreadable"));

    // A readable temperature again replaces the mark.
    host.sim.write("set temperature=19.5\n");
    TOLVAD_WAIT_TRUE(w->lblTemperature->text() == QStringLiteral("19.5 °C"), 8000);
    host.stop();
}
