/*
 * Covers two host services. AppendLogDataLine appends a CRLF-ended line to a file under LogData in
 * the configured data folder. It creates the folder and one level of subfolder, refuses names that
 * lead outside LogData and writes each save or failure to the host log. It also shows at most one
 * error box while one is open. ShowHelp takes a device, a mode and a help number: mode 2 shows an
 * info box, mode 1 starts a PDF viewer through a recording process starter, and other modes do
 * nothing.
 */
#include "file_helpers.h"
#include "files/log_data.h"
#include "host/cls_log.h"
#include "host/globals.h"
#include "host/pdf_help.h"
#include "platform/help_opener.h"
#include "platform/paths.h"
#include "platform/process_start.h"
#include "platform/settings_store.h"
#include "testsupport/program_process.h"
#include "testsupport/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hosttest;

namespace {

// Points DataFolder at a fresh temporary folder and starts the host log there, so both LogData and
// Tolvad3.log are private to each case.
class LogDataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHostGlobals();
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("DataFolder"), data.path()));
        gLog().Init(data.filePath(QStringLiteral("Tolvad3.log")));
    }
    void TearDown() override { ResetHostGlobals(); }
    QString logData(const QString& name) const { return data.filePath(QStringLiteral("LogData/") + name); }
    QString hostLog() const {
        return QString::fromUtf8(ReadFileBytes(data.filePath(QStringLiteral("Tolvad3.log"))));
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir data;
};

} // namespace

TEST_F(LogDataFiles, FirstLineCreatesFolderAndFileAndLinesKeepTheirOrder) {
    // The folder is absent at the start, so the first append must create both the folder and the
    // file.
    ASSERT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("LogData"))));
    EXPECT_TRUE(AppendLogDataLine(QStringLiteral("Almira_123_20070704_Data.log"), QStringLiteral("line A")));
    EXPECT_EQ(ReadFileBytes(logData(QStringLiteral("Almira_123_20070704_Data.log"))),
              QByteArray("line A\r\n"));
    EXPECT_TRUE(AppendLogDataLine(QStringLiteral("Almira_123_20070704_Data.log"), QStringLiteral("line B")));
    EXPECT_EQ(ReadFileBytes(logData(QStringLiteral("Almira_123_20070704_Data.log"))),
              QByteArray("line A\r\nline B\r\n"));
    EXPECT_TRUE(hostLog().contains(QStringLiteral(" -> Save: File [") +
                                   logData(QStringLiteral("Almira_123_20070704_Data.log")) +
                                   QStringLiteral("] stored")));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(LogDataFiles, OneLevelSubfolderIsCreated) {
    EXPECT_TRUE(AppendLogDataLine(QStringLiteral("sub/name.txt"), QStringLiteral("x")));
    EXPECT_EQ(ReadFileBytes(logData(QStringLiteral("sub/name.txt"))), QByteArray("x\r\n"));
}

TEST_F(LogDataFiles, NamesThatLeaveTheFolderAreRefused) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("evil.txt"));
    // An absolute path elsewhere, a plain parent step, a nested parent step and a bare .. are each
    // refused with a box of their own, which is why boxes is cleared for each name.
    for (const QString& name : {outside, QStringLiteral("../evil.txt"), QStringLiteral("sub/../../evil.txt"),
                                QStringLiteral("..")}) {
        dialogs.boxes.clear();
        EXPECT_FALSE(AppendLogDataLine(name, QStringLiteral("x"))) << name.toStdString();
        EXPECT_EQ(dialogs.boxes.size(), 1u) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    // Neither the outside target nor a file beside LogData may appear after the refusals.
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("evil.txt"))));
    EXPECT_TRUE(LogDataFilePath(QString()).isEmpty());
}

TEST_F(LogDataFiles, WriteFailureShowsOneBoxWhileItIsOpenAndLogsEveryLine) {
    const QString name = QStringLiteral("locked.txt");
    QDir().mkpath(logData(name)); // a folder where the file should be: every write fails
    int nested = 0;
    dialogs.boxes.clear();
    // While the first box is open, the plug-in keeps sending lines.
    platform::DialogHandlers h;
    std::vector<QString> prompts;
    // The handler runs only once, so nested reaches 1 and only one more append runs while the box
    // is open. That append fails and is logged, but it shows no box.
    h.msgBox = [&](const QString& prompt, int, const QString&) {
        prompts.push_back(prompt);
        if (nested++ < 3)
            AppendLogDataLine(name, QStringLiteral("next line"));
        return int(vbOK);
    };
    const auto previous = platform::SetDialogHandlers(h);
    EXPECT_FALSE(AppendLogDataLine(name, QStringLiteral("first line")));
    platform::SetDialogHandlers(previous);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].startsWith(logData(name) + QStringLiteral("\r\n\r\nERROR ")));
    // The two failed writes, the first line and the nested one, each leave one error entry.
    EXPECT_EQ(hostLog().count(QStringLiteral(" -> Error writing [") + logData(name) + QStringLiteral("]")),
              2);
    // Once the box is closed, the next failure shows it again.
    dialogs.boxes.clear();
    EXPECT_FALSE(AppendLogDataLine(name, QStringLiteral("later line")));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

namespace {

class Help : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHostGlobals();
        // Starts are recorded rather than run and are always reported as successful, so no viewer
        // process is launched.
        previous = platform::SetProcessStarter([this](const QString& program, const QStringList& args) {
            started.push_back(QStringList{program} + args);
            return true;
        });
    }
    void TearDown() override {
        platform::SetProcessStarter(previous);
        // The help file lives in the shared program folder rather than a temporary one, so it is
        // removed here by hand.
        if (!madeHelpFile.isEmpty())
            QFile::remove(madeHelpFile);
        ResetHostGlobals();
    }
    void setViewer(const QString& viewer) {
        platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("PdfReader"),
                                   viewer);
    }
    // A stand-in viewer of that name in the scratch folder (it is never run: the start is recorded).
    QString installedViewer(const QString& name) {
        const QString path = viewers.filePath(name);
        testsupport::WriteScript(path, "exit 0");
        return path;
    }
    // The help file of a device, in English. The cases run side by side in processes of their
    // own and share the program folder: each that needs a file has a device of its own.
    static QString helpFile(int device = 12) {
        // Language 2 is fixed here and matches the gLanguage that the cases set.
        return platform::JoinPath(platform::ProgramFolder(), platform::HelpFileName(device, 2));
    }
    void makeHelpFile(int device) {
        madeHelpFile = helpFile(device);
        QFile f(madeHelpFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir viewers;
    std::vector<QStringList> started;
    platform::ProcessStarter previous;
    QString madeHelpFile;
};

} // namespace

TEST(HelpNames, FileAndDestination) {
    // Device and language are padded to three digits, and the destination is the help number
    // padded the same way.
    EXPECT_EQ(platform::HelpFileName(12, 2), QStringLiteral("TolvadHelp_012_002.pdf"));
    EXPECT_EQ(platform::HelpFileName(7, 0), QStringLiteral("TolvadHelp_007_000.pdf"));
    EXPECT_EQ(platform::HelpDestination(5), QStringLiteral("005"));
    EXPECT_EQ(platform::HelpDestination(100), QStringLiteral("100"));
}

TEST_F(Help, ModeTwoShowsTheInfoBoxEvenWithoutFileOrViewer) {
    gLanguage = 2;
    // The arguments are device, mode and help number; mode 2 needs neither a file nor a viewer.
    ShowHelp(12, 2, 5);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].style, vbOKOnly);
    EXPECT_EQ(dialogs.boxes[0].prompt,
              QStringLiteral("Helptext No. :          5\r\n\r\nPDF-File :                ") + helpFile() +
                  QStringLiteral("\r\n\r\nPDF-File Target :    005"));
    EXPECT_TRUE(started.empty());
}

TEST_F(Help, OtherModesDoNothing) {
    setViewer(installedViewer(QStringLiteral("evince")));
    // 0, 3 and -1 all fall outside the two handled modes, so none of them shows a box or starts a
    // viewer.
    for (std::int16_t mode : {0, 3, -1})
        ShowHelp(12, mode, 5);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(Help, ModeOneOpensTheFileAtItsDestination) {
    gLanguage = 2;
    const QString evince = installedViewer(QStringLiteral("evince"));
    setViewer(evince);
    ASSERT_NO_FATAL_FAILURE(makeHelpFile(12));
    ShowHelp(12, 1, 5);
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_EQ(started.size(), 1u);
    // evince gets the destination as an option placed before the file.
    EXPECT_EQ(started[0], (QStringList{evince, QStringLiteral("--named-dest=005"), helpFile()}));
}

// A configured viewer that is not installed: another one is taken, and with none at all the
// box says so, also when the help file is missing too.
TEST_F(Help, AConfiguredViewerThatIsNotInstalledFallsBackOrIsSaidMissing) {
    gLanguage = 2;
    setViewer(QStringLiteral("/opt/viewers/evince"));
    const QString okular = installedViewer(QStringLiteral("okular"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", viewers.path().toLocal8Bit());
    ASSERT_NO_FATAL_FAILURE(makeHelpFile(7));
    ShowHelp(7, 1, 5);
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.prompts().join(QLatin1Char('/')).toStdString();
    ASSERT_EQ(started.size(), 1u);
    // okular takes the destination as a # suffix on the file path.
    EXPECT_EQ(started[0], (QStringList{okular, helpFile(7) + QStringLiteral("#005")}));

    QFile::remove(okular);
    QFile::remove(helpFile(7));
    // With neither viewer nor file, the box names the missing viewer, so the viewer is checked
    // before the file; nothing more is started.
    ShowHelp(7, 1, 5);
    qputenv("PATH", path);
    EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Acrobat Reader not found")});
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Help, ModeOneWithMissingFileSaysSoWithThePath) {
    gLanguage = 2;
    setViewer(installedViewer(QStringLiteral("evince")));
    ShowHelp(5, 1, 5);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The missing-file box gives the full path after a blank line.
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("File not found\r\n\r\n") + helpFile(5));
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("TOLVAD 3"));
    EXPECT_TRUE(started.empty());
}

TEST(HelpViewer, ArgumentsPerViewer) {
    // Only the viewer's name decides the form, with or without a folder; xdg-open gets the file
    // alone, without the destination.
    const QString f = QStringLiteral("/p/TolvadHelp_012_002.pdf");
    EXPECT_EQ(platform::PdfViewerArguments(QStringLiteral("/usr/bin/evince"), f, QStringLiteral("005")),
              (QStringList{QStringLiteral("--named-dest=005"), f}));
    EXPECT_EQ(platform::PdfViewerArguments(QStringLiteral("okular"), f, QStringLiteral("005")),
              (QStringList{f + QStringLiteral("#005")}));
    EXPECT_EQ(platform::PdfViewerArguments(QStringLiteral("/usr/bin/xdg-open"), f, QStringLiteral("005")),
              (QStringList{f}));
}

TEST_F(Help, ModeOneWithoutAnyViewerSaysSoBeforeLookingForTheFile) {
    gLanguage = 2;
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    // An empty folder as PATH and no PdfReader setting leave no viewer to find. The box names the
    // viewer whether or not another case has made the device 12 help file.
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    ShowHelp(12, 1, 5);
    qputenv("PATH", path);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Acrobat Reader not found"));
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation);
    EXPECT_TRUE(started.empty());
}
