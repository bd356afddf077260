// Boxes that a telegram opens, left open while the device keeps sending: the language warning
// comes once and the window then shows the newest telegram, a device without a serial number is
// never asked a file name by the data cycle, and a missing service program is said once before
// the host ends.
#include "files/data_files.h"
#include "host/cls_log.h"
#include "host/tests/system/host_on_devsim.h"
#include "plugins/drelma/frm_drelma.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/program_process.h"
#include "testsupport/telegram_builders.h"
#include "testsupport/wait.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/ostrel_device.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace {

const QString kLanguageWarning = QStringLiteral("Selected language in diagnosis module not supported!");

// Waits until the held box has been answered.
void WaitUntilAnswered(const testsupport::DialogRecorder& dialogs, std::size_t boxes, int timeoutMs) {
    TOLVAD_WAIT_TRUE(dialogs.boxes.size() >= boxes && dialogs.answered >= int(boxes), timeoutMs);
}

struct LanguageCase {
    const char* device;
    const char* extraArgs;
};

class UnsupportedLanguage : public ::testing::TestWithParam<LanguageCase> {};

} // namespace

// Language 5 with a device sending once a second: the box stays open over three telegrams.
// The serial number changes while it is open; the window shows the new one as soon as the box
// is answered, without waiting for the next telegram.
TEST_P(UnsupportedLanguage, WarnsOnceWhileTheDeviceTalksAndShowsTheNewestTelegramAfter) {
    HostOnDevsim host;
    QStringList args{QStringLiteral("--device"), QString::fromLatin1(GetParam().device)};
    args << QString::fromLatin1(GetParam().extraArgs).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_NO_FATAL_FAILURE(host.start(args));
    const bool changesSerial = GetParam().device != QStringLiteral("7");
    if (changesSerial)
        host.dialogs.onOpen = [&host] { host.sim.write("set m1.serial=4711\n"); };
    gLanguage = 5;
    host.dialogs.holdMs = 3500;
    WaitUntilAnswered(host.dialogs, 1, 12000);
    if (changesSerial) {
        // The telegram that arrived last while the box was open is shown at once.
        QTest::qWait(150);
        QString serial;
        if (auto* w = ShownWindow<frmDrelmKesa>())
            serial = w->lblSerNr(0)->text();
        if (auto* w = ShownWindow<frmDrelmKesQVB>())
            serial = w->lblSerNr(0)->text();
        EXPECT_EQ(serial, QStringLiteral("4711"));
    } else {
        TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 15000);
    }
    // Ten more telegrams with the same language: no second box.
    QTest::qWait(changesSerial ? 3000 : 6000);
    EXPECT_EQ(host.dialogs.deepest, 1);
    ASSERT_EQ(host.dialogs.boxes.size(), 1u)
        << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(host.dialogs.boxes[0].prompt.startsWith(kLanguageWarning));
    EXPECT_EQ(host.dialogs.boxes[0].title, QStringLiteral("TOLVAD3"));
    host.stop();
}

INSTANTIATE_TEST_SUITE_P(OneBox, UnsupportedLanguage,
                         ::testing::Values(LanguageCase{"6", "--every 1000"},
                                           LanguageCase{"8", "--every 1000"}, LanguageCase{"7", ""}),
                         [](const auto& info) { return std::string("Device") + info.param.device; });

// An Ostrel that never got its serial number: a complete set of its blocks (here from a data
// file, since its answer to the probe reads like our own probe) never makes the data cycle ask
// for a file name; the save menu still does.
TEST(OneBox, OstrelWithoutSerialNumberIsNeverAskedAFileNameByTheDataCycle) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--silent")}));
    const devsim::OstrelDevice device(0);
    std::vector<Bytes> blocks;
    for (int block = 1; block <= 8; ++block)
        blocks.push_back(hosttest::Stamp(device.BlockFrame(block)));
    const QString file = host.path(QStringLiteral("mirdan without serial.tv3"));
    ASSERT_EQ(WriteHexDataFile(file, hosttest::TelegramList(blocks)), 0);
    host.form->LoadFile(file);
    frmOstrel* w = ShownWindow<frmOstrel>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblSerialNo(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(host.dialogs.fileDialogs, 0);
    EXPECT_TRUE(host.dialogs.boxes.empty())
        << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();

    w->mnuSpeichern->trigger();
    EXPECT_EQ(host.dialogs.fileDialogs, 1);
    host.stop();
}

// Device 10 on the line and no service program beside the host: one box, also while the device
// goes on answering; after it the host ends.
TEST(OneBox, AMissingServiceProgramIsSaidOnceAndTheHostEnds) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("10"),
                                        QStringLiteral("--every"), QStringLiteral("500")}));
    host.form->serviceProgramFolder = host.path(QStringLiteral("no programs here"));
    host.dialogs.holdMs = 2000;
    TOLVAD_WAIT_TRUE(!host.dialogs.boxes.empty(), 8000);
    QElapsedTimer sinceOpened;
    sinceOpened.start();
    WaitUntilAnswered(host.dialogs, 1, 5000);
    TOLVAD_WAIT_TRUE(!host.form->isVisible(), 5000);
    EXPECT_LE(sinceOpened.elapsed(), 2000 + 5000);
    EXPECT_TRUE(host.form->mblnExeStarted);
    EXPECT_FALSE(host.form->comMSComm1().isOpen());
    QTest::qWait(2000);
    ASSERT_EQ(host.dialogs.boxes.size(), 1u)
        << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(host.dialogs.boxes[0].prompt.startsWith(QStringLiteral("Program not found")));
    EXPECT_EQ(host.dialogs.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(host.dialogs.deepest, 1);
    host.stop();
}

// A service program beside the host that ends at once with an error (a broken install), or none
// at all, with device 10 sending: one box that says what went wrong, one host log line, and the
// host ends.
struct FailedStartCase {
    const char* what;
    const char* script; // empty: no program
    bool killed;        // the box and log name the signal rather than a status
    bool runnable = true;
};

class FailedStart : public ::testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStart, IsSaidOnceAndLoggedAndTheHostEnds) {
    const FailedStartCase& c = GetParam();
    QString said;
    QString logged = QStringLiteral("The file is missing.");
    if (c.killed) {
        said = logged = QStringLiteral("The program ended at once on signal %1 (%2).")
                            .arg(SIGTERM)
                            .arg(QString::fromLocal8Bit(strsignal(SIGTERM)));
    } else if (!c.runnable) {
        // Followed by the system's own words.
        said = logged = QStringLiteral("The program could not be started: ");
    } else if (*c.script) {
        said = logged = QStringLiteral("The program ended at once with status 3.");
    }
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("10"),
                                        QStringLiteral("--every"), QStringLiteral("500")}));
    const QString program = host.path(QStringLiteral("programs/Quenda"));
    if (*c.script) {
        ASSERT_NO_FATAL_FAILURE(testsupport::WriteScript(program, c.script));
        if (!c.runnable)
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
    }
    host.form->serviceProgramFolder = host.path(QStringLiteral("programs"));
    gLog().Init(host.path(QStringLiteral("Tolvad3.log")));
    host.dialogs.holdMs = 1000;
    // Nothing the failed start made stays ended but unreaped under the host while its box is open.
    QStringList endedUnderTheBox;
    host.dialogs.onOpen = [&] {
        endedUnderTheBox << testsupport::EndedChildrenOf(QCoreApplication::applicationPid());
    };
    TOLVAD_WAIT_TRUE(!host.dialogs.boxes.empty(), 8000);
    WaitUntilAnswered(host.dialogs, 1, 5000);
    TOLVAD_WAIT_TRUE(!host.form->isVisible(), 5000);
    QTest::qWait(1000);
    ASSERT_EQ(host.dialogs.boxes.size(), 1u)
        << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    const QString box = QStringLiteral("Program not found\r\n\r\n") + program +
                        (said.isEmpty() ? QString() : QStringLiteral("\r\n") + said);
    if (c.runnable) {
        EXPECT_EQ(host.dialogs.boxes[0].prompt, box);
    } else {
        EXPECT_TRUE(host.dialogs.boxes[0].prompt.startsWith(box))
            << host.dialogs.boxes[0].prompt.toStdString();
        EXPECT_GT(host.dialogs.boxes[0].prompt.size(), box.size());
    }
    EXPECT_TRUE(endedUnderTheBox.isEmpty()) << endedUnderTheBox.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(host.dialogs.boxes[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(host.form->mblnExeStarted);
    EXPECT_FALSE(host.form->comMSComm1().isOpen());
    const QStringList log = testsupport::ReadLines(host.path(QStringLiteral("Tolvad3.log")));
    EXPECT_EQ(log.filter(QStringLiteral(" -> Error: hand-over to ") + program + QStringLiteral(" failed: ") +
                         logged)
                  .size(),
              1)
        << log.join(QLatin1Char('\n')).toStdString();
    host.stop();
}

INSTANTIATE_TEST_SUITE_P(OneBox, FailedStart,
                         ::testing::Values(FailedStartCase{"EndsWithStatus3", "exit 3", false},
                                           FailedStartCase{"EndsOnASignal", "kill -TERM $$", true},
                                           FailedStartCase{"Missing", "", false},
                                           FailedStartCase{"NotExecutable", "exit 0", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The service program started this host with a file that also holds a device-10 record: the
// host shows its own record, passes the other over with one message, and starts nothing.
TEST(OneBox, AFileTheServiceProgramHandedOverIsNeverHandedBack) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--silent")}));
    // Were it handed back, the missing program would give a second box.
    host.form->serviceProgramFolder = host.path(QStringLiteral("no programs here"));
    const QString file = host.path(QStringLiteral("two families.tv3"));
    ASSERT_EQ(WriteHexDataFile(file, hosttest::TelegramList({hosttest::Stamp(devsim::DefaultFrame(12)),
                                                             hosttest::Stamp(devsim::DefaultFrame(10))})),
              0);
    host.form->handedOverFile = file;
    host.form->LoadFile(file);
    EXPECT_FALSE(host.form->mblnExeStarted);
    ASSERT_EQ(host.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(host.dialogs.boxes[0].prompt.endsWith(file));
    EXPECT_TRUE(host.dialogs.boxes[0].prompt.startsWith(QStringLiteral("The device-10 data in this file")));
    EXPECT_NE(ShownWindow<frmDrelma>(), nullptr);
    host.stop();
}
