// The real device window against devsim's device 10: the cycle through Tolvad3's hand-over, a
// saved file shown without a line, the close question, the device search on a line with three
// devices, and a device that vanishes and comes back.
#include "platform/settings_store.h"
#include "plugins/common/form_text_box.h"
#include "quenda_on_devsim.h"
#include "service/base/globals.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_device_search.h"
#include "service/device_window/frm_display.h"
#include "service/device_window/poll_cycle.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"
#include "testsupport/ways_out.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace quendasystem;
using testsupport::ProgramsRunning;

namespace {

// A line with devsim and the programs under test, their output and settings in one folder.
struct ProgramLine {
    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    QString link() const { return dir.filePath(QStringLiteral("port1")); }
    QString record() const { return dir.filePath(QStringLiteral("rec.txt")); }
    QString settings() const { return dir.filePath(QStringLiteral("registry.ini")); }
    QString errors() const { return dir.filePath(QStringLiteral("err.txt")); }
    QStringList autoSaves() const {
        return QDir(dir.filePath(QStringLiteral("AutoSave"))).entryList(QDir::Files);
    }

    void start(const QStringList& devsimArgs) {
        sim = std::make_unique<Simulator>(
            devsimArgs + QStringList{QStringLiteral("--link"), link(), QStringLiteral("--record"), record()});
        ASSERT_TRUE(sim->ready());
        testsupport::WriteProgramSettings(dir.path(), link());
    }
    // With the cycle's and the dispatcher's diagnostics in err.txt.
    void start(QProcess& process, const char* program, const QStringList& arguments) {
        QProcessEnvironment env = testsupport::ProgramEnvironment(dir.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("quenda.cycle.debug=true\nquenda.dispatch.debug=true"));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(dir.filePath(QStringLiteral("out.txt")), QIODevice::Append);
        process.setStandardErrorFile(errors(), QIODevice::Append);
        process.start(QString::fromLatin1(program), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    bool logged(const QString& text) const {
        for (const QString& l : ReadLines(errors())) {
            if (l.contains(text))
                return true;
        }
        return false;
    }
    // The read requests devsim received for a serial, as block numbers.
    QList<int> requests(const QString& serialBytes) const {
        QList<int> blocks;
        for (const Received& r : ReceivedFrames(record())) {
            if (r.hex.startsWith(QStringLiteral("02 08 0A ")) && r.hex.mid(12, 11) == serialBytes)
                blocks << r.hex.mid(9, 2).toInt(nullptr, 16);
        }
        return blocks;
    }
    void endPrograms() {
        for (const char* program : {TOLVAD3_PATH, QUENDA_PATH}) {
            for (const auto& p : ProgramsRunning(QString::fromLatin1(program), settings()))
                testsupport::EndProgramUnderTest(p.pid);
        }
    }
    ~ProgramLine() {
        endPrograms();
        if (sim)
            sim->stop();
        // A program a failed test left to its QProcess's end.
        testsupport::RemoveLocksOfEndedPrograms();
    }
};

// 100234 as the request carries it.
const QString kSerial100234 = QStringLiteral("00 01 87 8A");

// The start form and the real device window in this process, on devsim's line.
struct WindowOnDevsim {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<frmQuenda> form;
    frmDisplay* display = nullptr;
    QByteArray simOut;

    QString record() const { return dir.filePath(QStringLiteral("rec.txt")); }
    // How many pseudo-terminals devsim opened after its first.
    int reopened() {
        simOut += sim->proc.readAllStandardOutput();
        return int(simOut.count("pty /dev/"));
    }
    // The instant (testsupport::RecordInstant) of the first record line after the one containing
    // mark that contains what; -1 when there is none.
    qint64 firstAfter(const QString& mark, const QString& what) const {
        bool after = false;
        for (const QString& l : ReadLines(record())) {
            if (after && l.contains(what))
                return testsupport::RecordInstant(l);
            after = after || l.contains(mark);
        }
        return -1;
    }
    // The read requests devsim received for a serial since the record line containing mark.
    QList<int> requestsSince(const QString& mark, const QString& serialBytes) const {
        QList<int> blocks;
        bool after = mark.isEmpty();
        for (const QString& l : ReadLines(record())) {
            if (l.contains(mark))
                after = true;
            const int at = int(l.indexOf(QStringLiteral(" in: 02 08 0A "))) + 5;
            if (after && at >= 5 && l.mid(at + 12, 11) == serialBytes)
                blocks << l.mid(at + 9, 2).toInt(nullptr, 16);
        }
        return blocks;
    }

    void start(const QStringList& devsimArgs) {
        ResetQuendaGlobals();
        UseQuendaParts([this](frmDisplay* made) { display = made; });
        const QString link = dir.filePath(QStringLiteral("port1"));
        sim = std::make_unique<Simulator>(
            devsimArgs + QStringList{QStringLiteral("--link"), link, QStringLiteral("--record"), record()});
        ASSERT_TRUE(sim->ready());
        const QString key = QString::fromLatin1(platform::kTolvadKey);
        ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), link));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("2")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("DataFolder"), dir.path()));
        form = std::make_unique<frmQuenda>();
        form->programFolder = dir.filePath(QStringLiteral("no programs here"));
        form->Form_Load();
        ASSERT_TRUE(form->comMSComm1().isOpen());
    }
    ~WindowOnDevsim() {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (sim)
            sim->stop();
        SetDeviceWindowFactory({});
        SetValueModelFactory({});
        ResetQuendaGlobals();
    }
};

} // namespace

TEST(DeviceWindowOnDevsim, Tolvad3HandsOverAndQuendaPollsShowsAndSavesThenShowsTheFileWithoutALine) {
    ProgramLine line;
    ASSERT_NO_FATAL_FAILURE(line.start({QStringLiteral("--device"), QStringLiteral("10")}));
    QProcess tolvad3;
    ASSERT_NO_FATAL_FAILURE(line.start(tolvad3, TOLVAD3_PATH, {}));
    ASSERT_TRUE(tolvad3.waitForFinished(10000));
    TOLVAD_WAIT_TRUE(!ProgramsRunning(QString::fromLatin1(QUENDA_PATH), line.settings()).empty(), 5000);

    // Quenda takes the device up with its block 1 and asks for 2, 3, 5, 2, ...
    TOLVAD_WAIT_TRUE(line.logged(QStringLiteral("cycle of 100234 complete")), 10000);
    const QList<int> asked = line.requests(kSerial100234);
    ASSERT_GE(asked.size(), 3);
    EXPECT_EQ(asked.mid(0, 3), (QList<int>{2, 3, 5}));
    EXPECT_TRUE(line.logged(QStringLiteral("block 1 of 100234 taken")));
    TOLVAD_WAIT_TRUE(line.autoSaves().size() == 1, 3000);
    const QString saved = line.autoSaves().front();
    EXPECT_TRUE(saved.startsWith(QStringLiteral("Tarven_100234_"))) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(QStringLiteral(".tv3")));
    // The polling goes on.
    TOLVAD_WAIT_TRUE(line.requests(kSerial100234).size() >= 6, 5000);
    line.endPrograms();

    // The saved file, shown by Quenda on a silent line: the device without a line, no AutoSave.
    const QString file = line.dir.filePath(QStringLiteral("that.tv3"));
    ASSERT_TRUE(QFile::rename(line.dir.filePath(QStringLiteral("AutoSave/")) + saved, file));
    line.sim->stop();
    QFile::remove(line.errors());
    QFile::remove(line.record());
    ASSERT_NO_FATAL_FAILURE(
        line.start({QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--silent")}));
    testsupport::ProgramUnderTest quenda;
    ASSERT_NO_FATAL_FAILURE(line.start(quenda, QUENDA_PATH, {file}));
    TOLVAD_WAIT_TRUE(line.logged(QStringLiteral("cycle of 100234 complete")), 10000);
    QTest::qWait(1500);
    EXPECT_TRUE(line.autoSaves().isEmpty());
    EXPECT_TRUE(line.requests(kSerial100234).isEmpty());
}

TEST(DeviceWindowOnDevsim, ClosingWhileTheBuzzerIsOffAndAnsweringNoKeepsTheWindowOpen) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10"),
                                     QStringLiteral("--set"), QStringLiteral("GetBuzzerShouldBeOff=1")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    EXPECT_FALSE(t.form->isVisible());
    t.dialogs.answers.push_back(vbNo);
    t.display->close();
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(t.display->isVisible());
    EXPECT_FALSE(gClosing);
    EXPECT_TRUE(t.form->comMSComm1().isOpen());
    // And the polling goes on.
    const QString caption = t.display->windowTitle();
    TOLVAD_WAIT_TRUE(t.display->windowTitle() != caption, 3000);
}

TEST(DeviceWindowOnDevsim, ASettingsChangeFromTheWindowIsReportedBackAndTheEditorsShowTheDeviceAgain) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible() &&
                         t.display->lblAlarmDelay->text() == QStringLiteral("10"),
                     10000);
    frmDisplay& w = *t.display;

    // The settings editor: a new alarm delay and the fault store switched on.
    w.cmdSettings->click();
    ASSERT_TRUE(w.SettingsEditMode());
    w.txtAlarmDelay->setText(QStringLiteral("25"));
    w.chkFaultStore(1)->setChecked(!w.chkFaultStore(0)->isChecked());
    const bool faultStore = w.chkFaultStore(1)->isChecked();
    w.cmdSettingsAssume->click();
    EXPECT_EQ(TextBoxBackColor(w.txtAlarmDelay), vbWindowBackground);
    TOLVAD_WAIT_TRUE(!w.SettingsEditMode(), 8000);
    EXPECT_EQ(w.lblAlarmDelay->text(), QStringLiteral("25"));
    EXPECT_EQ(w.chkFaultStore(0)->isChecked(), faultStore);
    EXPECT_FALSE(w.lblAlarmDelay->isHidden());
    EXPECT_TRUE(w.txtAlarmDelay->isHidden());

    // The air-flow editor: the site's altitude, one spinner step up.
    w.cmdAirFlowSet->click();
    ASSERT_TRUE(w.AirFlowEditMode());
    const QString altitude = QString::number(w.ctrAltitude->Value() + 25);
    w.ctrAltitude->upButton()->click();
    ASSERT_EQ(w.txtAltitude->text(), altitude);
    w.cmdAirFlowInit->click();
    TOLVAD_WAIT_TRUE(!w.AirFlowEditMode(), 8000);
    EXPECT_EQ(w.lblAltitude->text(), altitude);
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST(DeviceWindowOnDevsim, TheSearchListsThreeDevicesOnceEachAndPollingGoesOnWithTheChosenOne) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10"),
                                     QStringLiteral("--serials"), QStringLiteral("100234,100235,100236")}));
    // The probe's three answers each announce a device; the window shows the one taken up last.
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    const QString shown = t.display->SerialNoCaption();
    ASSERT_TRUE(QStringList({QStringLiteral("100234"), QStringLiteral("100235"), QStringLiteral("100236")})
                    .contains(shown))
        << shown.toStdString();

    t.display->mnuDeviceSearch_Click();
    EXPECT_FALSE(t.display->isVisible());
    EXPECT_TRUE(gSearchMode);
    frmDeviceSearch& search = t.form->DeviceSearchWindow();
    auto listed = [&] {
        QStringList l;
        for (int i = 0; i < search.lstDeviceList->count(); ++i)
            l << search.lstDeviceList->item(i)->text();
        return l;
    };
    // Two rounds of the idle probe for device 10 (every third tick of 1789 ms): every device
    // answers each, and is listed once.
    TOLVAD_WAIT_TRUE(listed().size() == 3, 12000);
    QTest::qWait(6000);
    const QStringList devices = listed();
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices.front(), shown);
    EXPECT_EQ(QSet<QString>(devices.begin(), devices.end()).size(), 3);
    EXPECT_FALSE(t.display->isVisible());

    // Another one is chosen, on a quiet line: right after the last answer of a probe round (a
    // device announcing itself later would be taken up, as on any line).
    bool roundEnded = false;
    QObject::connect(t.form.get(), &frmQuenda::telegramStored, [&](const Bytes& telegram) {
        roundEnded = telegram.size() == 19 && telegram[4] == 0x00 && telegram[5] == 0x01 &&
                     telegram[6] == 0x87 && telegram[7] == 0x8C; // 100236, the last to answer
    });
    TOLVAD_WAIT_TRUE(roundEnded, 7000);
    // Its block 1 is asked for, and the window shows it after its cycle.
    const QString chosen = devices[1];
    search.lstDeviceList->setCurrentRow(1);
    search.cmdOK_Click();
    EXPECT_FALSE(gSearchMode);
    TOLVAD_WAIT_TRUE(t.display->isVisible() && t.display->cycle().lastSerial() == chosen, 6000);
    EXPECT_EQ(t.display->SerialNoCaption(), chosen);
    const QString caption = t.display->windowTitle();
    TOLVAD_WAIT_TRUE(t.display->windowTitle() != caption, 3000);
    EXPECT_EQ(t.display->cycle().lastSerial(), chosen);
}

// Escape in the search window is its close box and its Cancel: the device is taken up again,
// never a hidden window with the search left on and only probes on the line.
TEST(DeviceWindowOnDevsim, EscapeInTheSearchShowsTheDeviceWindowAgainAndThePollingGoesOn) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);

    t.display->mnuDeviceSearch_Click();
    QPointer<frmDeviceSearch> search(&t.form->DeviceSearchWindow());
    ASSERT_TRUE(search->isVisible());
    ASSERT_FALSE(t.display->isVisible());
    // The device answers the search's probe; meanwhile nobody asks it for its blocks.
    TOLVAD_WAIT_TRUE(search->lstDeviceList->count() == 1, 8000);
    const qsizetype polled = t.requestsSince(QString(), kSerial100234).size();
    QTest::qWait(1000);
    ASSERT_EQ(t.requestsSince(QString(), kSerial100234).size(), polled);

    testsupport::TakeWayOut(*search, testsupport::WayOut::Escape);
    TOLVAD_WAIT_TRUE(t.display->isVisible(), 3000);
    EXPECT_FALSE(gSearchMode);
    EXPECT_TRUE(search.isNull() || !search->isVisible());
    EXPECT_EQ(t.display->SerialNoCaption(), QStringLiteral("100234"));
    // The block reads go on where they stood: 2, 3 and 5 again.
    TOLVAD_WAIT_TRUE(t.requestsSince(QString(), kSerial100234).size() >= polled + 3, 3000);
    EXPECT_EQ(t.requestsSince(QString(), kSerial100234).mid(polled, 3), QList<int>({2, 3, 5}));
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST(DeviceWindowOnDevsim, TheResetButtonsOfTheWindowReachTheDeviceAsTheirFrames) {
    WindowOnDevsim t;
    const QString record = t.dir.filePath(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        t.start({QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--record"), record}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    const auto commands = [&record](const char* prefix) {
        return testsupport::ReceivedFramesStartingWith(record, QString::fromLatin1(prefix)).size();
    };
    // "Summer" and "Alarme/Störungen": 0x83 for serial 100234 with bit 4, then with every bit.
    t.display->cmdAlarmReset(1)->click();
    TOLVAD_WAIT_TRUE(commands("02 0A 0A 83 00 01 87 8A 10 00 3B AB 02 A1") == 1, 3000);
    t.display->cmdAlarmReset(0)->click();
    TOLVAD_WAIT_TRUE(commands("02 0A 0A 83 00 01 87 8A FF FF 25 D7 04 A5") == 1, 3000);
    // Both message-memory buttons: 0x84 with every bit.
    t.display->cmdErrReset(0)->click();
    TOLVAD_WAIT_TRUE(commands("02 0A 0A 84 00 01 87 8A FF FF 3C 93 04 79") == 1, 3000);
    t.display->cmdErrReset(1)->click();
    TOLVAD_WAIT_TRUE(commands("02 0A 0A 84 00 01 87 8A FF FF 3C 93 04 79") == 2, 3000);
    EXPECT_EQ(commands("02 0A 0A 8"), 4u) << "nothing sent twice, nothing else sent";
    // The polling goes on after them.
    const std::size_t reads = commands("02 08 0A ");
    TOLVAD_WAIT_TRUE(commands("02 08 0A ") >= reads + 3, 5000);
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST(DeviceWindowOnDevsim, ARelayMaskAndAnAlarmTemperatureReachTheDeviceAndTheirEditorsCloseByThemselves) {
    WindowOnDevsim t;
    const QString record = t.dir.filePath(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        t.start({QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--record"), record,
                 QStringLiteral("--set"),
                 QStringLiteral("GetHasProgRel=1 GetHasTemperatureSensors=1 TEM_GetHasNTC(0)=1 "
                                "GetNTCAlarmValue(0)=60 GetNTCbeta(0)=3950 GetRelayCombineMask(0,0)=1")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    frmDisplay& w = *t.display;
    TOLVAD_WAIT_TRUE(w.lblSensorTempAlarm(0)->text() == QStringLiteral("60.0"), 5000);
    ASSERT_TRUE(w.chkRelay1(0)->isChecked());

    // Relay 4: main alarm of module 1, ANDed.
    w.cmdRelaySet->click();
    w.chkRelay4(0)->click();
    w.optRelay4(1)->click();
    w.cmdRelayAssume->click();
    TOLVAD_WAIT_TRUE(!w.RelayEditMode(), 6000);
    EXPECT_TRUE(w.chkRelay4(0)->isChecked());
    EXPECT_TRUE(w.optRelay4(1)->isChecked());
    EXPECT_TRUE(w.chkRelay1(0)->isChecked());
    // Masks low byte first: relay 4 row 0 with AND; the others as the device reported them,
    // relay 1 row 0, all with neither OR nor AND.
    const auto relays =
        testsupport::ReceivedFramesStartingWith(record, QStringLiteral("02 1C 0A 8A 00 01 87 8A"));
    ASSERT_EQ(relays.size(), 1u);
    EXPECT_EQ(relays[0].hex.mid(24, 29), QStringLiteral("01 00 00 00 00 00 01 80 00 00"));

    // Sensor 1 one tenth up: 60.1 °C goes out as a single, the device's beta with it.
    w.cmdSensorTempAlarmSet->click();
    w.ctrSensorTempAlarm(0)->upButton()->click();
    ASSERT_EQ(w.txtSensorTempAlarm(0)->text(), QStringLiteral("60.1"));
    w.cmdSensorTempAlarmAssume->click();
    TOLVAD_WAIT_TRUE(!w.SensorTempAlarmEditMode(), 6000);
    EXPECT_EQ(w.lblSensorTempAlarm(0)->text(), QStringLiteral("60.1"));
    const auto alarms =
        testsupport::ReceivedFramesStartingWith(record, QStringLiteral("02 30 0A 89 00 01 87 8A"));
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].hex.mid(24, 11), QStringLiteral("42 70 66 66"));
    EXPECT_EQ(alarms[0].hex.mid(84, 5), QStringLiteral("0F 6E"));
}

TEST(DeviceWindowOnDevsim, AnAirTemperatureSentWithoutAValueShowsAsNotReadableAndANewFaultStillAppears) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start(
        {QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--set"),
         QStringLiteral("CTRL_GetValidFailureMask(10)=1 GetHasTemperatureSensors=1 TEM_GetHasNTC(0)=1 "
                        "TEM_GetNTCTemperature(0)=20 GetNTCAlarmValue(0)=60")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    frmDisplay& w = *t.display;
    TOLVAD_WAIT_TRUE(w.lblTemperature->text() == QStringLiteral("21.5 °C"), 5000);
    TOLVAD_WAIT_TRUE(w.lblSensorTempAlarm(0)->text() == QStringLiteral("60.0"), 5000);
    ASSERT_EQ(w.picErr(10)->BackColor(), vbWindowBackground);

    // The air temperature comes as 7F C0 00 00; a new fault, a new air flow and a new sensor
    // temperature come with it and after it.
    t.sim->proc.write("set DET_GetAirTemperature=0x7FC00000 CTRL_GetFailures(10)=1 DET_GetFlowValue=2.75 "
                      "TEM_GetNTCTemperature(0)=23.5 GetNTCAlarmValue(0)=65\n");
    TOLVAD_WAIT_TRUE(w.picErr(10)->BackColor() == vbYellow, 8000);
    EXPECT_EQ(w.lblTemperature->text(), QStringLiteral("#"));
    EXPECT_EQ(w.lblAirflowMeterPerSecond->text(), QStringLiteral("2.75 m/s"));
    EXPECT_EQ(w.lblAirFlow->text(), QStringLiteral("10 %"));
    EXPECT_EQ(w.lblSensorTemp(0)->text(), QStringLiteral("23.5 °C"));
    EXPECT_EQ(w.lblSensorTempAlarm(0)->text(), QStringLiteral("65.0"));
    const QString shots = qEnvironmentVariable("QUENDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        w.tabDisplay->setCurrentIndex(0);
        QTest::qWait(600);
        w.grab().save(shots + QStringLiteral("/unreadable_tab0.png"));
    }

    // Readable again: the mark goes.
    t.sim->proc.write("set DET_GetAirTemperature=19.5\n");
    TOLVAD_WAIT_TRUE(w.lblTemperature->text() == QStringLiteral("19.5 °C"), 8000);
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

// While the line is lost or back but not yet answered, the values shown carry the note of the
// loss; "connection restored" shows only above values of the device that has answered.
void WatchTheNoteUntil(WindowOnDevsim& t, const QString& oldSerial, const std::function<bool()>& done,
                       int ms) {
    QElapsedTimer since;
    since.start();
    while (!done() && since.elapsed() < ms) {
        QTest::qWait(20);
        if (!t.display->isVisible() || t.display->SerialNoCaption() != oldSerial)
            continue;
        const QString title = t.display->windowTitle();
        if (t.form->portLost() || t.form->awaitingAnswer()) {
            ASSERT_TRUE(title.endsWith(QStringLiteral(" - COM1: connection lost"))) << title.toStdString();
        }
    }
    ASSERT_TRUE(done()) << "not within " << ms << " ms";
}

TEST(DeviceWindowOnDevsim, AVanishingDeviceIsMarkedAndPolledAgainWhenItComesBack) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);

    // The pseudo-terminal closes under the live window: one box naming the port, the window
    // marked, within 3 s.
    t.sim->proc.write("vanish 4000\n");
    QElapsedTimer since;
    since.start();
    TOLVAD_WAIT_TRUE(!t.dialogs.boxes.empty(), 3000);
    EXPECT_LE(since.elapsed(), 3000);
    const QString link = t.dir.filePath(QStringLiteral("port1"));
    EXPECT_TRUE(
        t.dialogs.boxes[0].prompt.endsWith(QStringLiteral("\r\n\r\nCOM1 (") + link + QStringLiteral(")")))
        << t.dialogs.boxes[0].prompt.toStdString();
    EXPECT_TRUE(t.display->windowTitle().endsWith(QStringLiteral(" - COM1: connection lost")))
        << t.display->windowTitle().toStdString();
    EXPECT_TRUE(t.form->portLost());

    // Back at the same path: the same device answers the search tick's probe and is polled
    // again, without a click; only then is the connection called restored, for a few seconds.
    TOLVAD_WAIT_TRUE(t.reopened() == 1, 6000);
    const QString restored = QStringLiteral(" - COM1: connection restored");
    ASSERT_NO_FATAL_FAILURE(WatchTheNoteUntil(
        t, QStringLiteral("100234"), [&] { return t.display->windowTitle().endsWith(restored); }, 9000));
    const qint64 noted = QDateTime::currentMSecsSinceEpoch();
    // The device answered the probe before it was called restored, and before that it was
    // asked nothing by the device window.
    const qint64 answered = t.firstAfter(QStringLiteral("back on"), QStringLiteral(" out ("));
    ASSERT_GT(answered, 0);
    EXPECT_GT(noted, answered);
    EXPECT_FALSE(t.form->portLost());
    EXPECT_TRUE(t.form->comMSComm1().isOpen());
    EXPECT_EQ(t.display->SerialNoCaption(), QStringLiteral("100234"));
    EXPECT_TRUE(t.display->isVisible());
    // It stays above the values that come in meanwhile, then goes.
    QTest::qWait(1500);
    EXPECT_TRUE(t.display->windowTitle().endsWith(restored)) << t.display->windowTitle().toStdString();
    TOLVAD_WAIT_TRUE(!t.display->windowTitle().contains(QStringLiteral("COM1:")), 6000);
    EXPECT_TRUE(t.display->windowTitle().startsWith(QStringLiteral("VESTRA TARVEN - [")));
    const QList<int> polled = t.requestsSince(QStringLiteral("back on"), kSerial100234);
    EXPECT_TRUE(polled.contains(2) && polled.contains(3) && polled.contains(5)) << polled.size();
    for (int block : {2, 3, 5}) {
        const qint64 asked = t.firstAfter(QStringLiteral("back on"),
                                          QStringLiteral(" in: 02 08 0A 0%1 00 01 87 8A").arg(block));
        EXPECT_GT(asked, answered) << "block " << block << " asked before the device answered";
    }
    EXPECT_EQ(t.dialogs.boxes.size(), 1u);
}

TEST(DeviceWindowOnDevsim, ADeviceReplacedAtTheLinkIsLookedForAndTakenUpAsAtStart) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10")}));
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    ASSERT_EQ(t.display->SerialNoCaption(), QStringLiteral("100234"));

    // The technician carries the adapter to the next detector.
    t.sim->proc.write("replace 3000 100999\n");
    TOLVAD_WAIT_TRUE(!t.dialogs.boxes.empty(), 3000);
    QElapsedTimer since;
    since.start();
    ASSERT_NO_FATAL_FAILURE(WatchTheNoteUntil(
        t, QStringLiteral("100234"),
        [&] { return t.display->isVisible() && t.display->SerialNoCaption() == QStringLiteral("100999"); },
        20000));
    EXPECT_LE(since.elapsed(), 20000);
    for (int i = 1; i < frmDisplay::kTabCount; ++i)
        EXPECT_EQ(t.display->lblSerialNo(i)->text(), QStringLiteral("100999")) << i;
    // The new device is asked for its blocks; the old one is not asked anything once the line
    // is back.
    const QList<int> polled = t.requestsSince(QStringLiteral("replaced by"), QStringLiteral("00 01 8A 87"));
    EXPECT_TRUE(polled.contains(1) || polled.contains(2)) << polled.size();
    EXPECT_TRUE(polled.contains(3) && polled.contains(5)) << polled.size();
    EXPECT_TRUE(t.requestsSince(QStringLiteral("back on"), kSerial100234).isEmpty());
    EXPECT_FALSE(t.display->windowTitle().contains(QStringLiteral("connection lost")))
        << t.display->windowTitle().toStdString();
    EXPECT_EQ(t.dialogs.boxes.size(), 1u) << t.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
}
