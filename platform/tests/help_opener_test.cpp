// Which PDF viewer a help request takes: the one the settings name when it is there, else the
// first of evince, okular and xdg-open on the search path, else none (the programs then say
// "Acrobat Reader not found").
#include "platform/help_opener.h"
#include "platform/settings_store.h"
#include "testsupport/program_process.h"
#include "testsupport/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// PATH set to one folder for the test's time.
class SearchPath {
public:
    explicit SearchPath(const QString& folder) : saved_(qgetenv("PATH")) {
        qputenv("PATH", folder.toLocal8Bit());
    }
    ~SearchPath() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

} // namespace

TEST(HelpViewer, AConfiguredViewerThatIsNotThereFallsBackToTheOthers) {
    struct Case {
        const char* what;
        const char* configured; // "@" stands for the scratch folder
        QStringList onPath;     // stand-in viewers in the search path's folder
        const char* found;      // the path found, "" for none
    };
    const Case cases[] = {
        {"a configured name on the path", "myviewer", {"myviewer", "evince"}, "@/bin/myviewer"},
        {"a configured path that is there", "@/opt/viewer", {"evince"}, "@/opt/viewer"},
        {"a configured name not on the path", "myviewer", {"evince", "okular"}, "@/bin/evince"},
        {"a configured path that is not there", "@/nowhere/viewer", {"okular", "xdg-open"}, "@/bin/okular"},
        {"a configured file that is no program", "@/opt/readme", {"xdg-open"}, "@/bin/xdg-open"},
        {"a configured folder", "@/opt", {"xdg-open"}, "@/bin/xdg-open"},
        {"a configured viewer missing and no other", "@/nowhere/viewer", {}, ""},
        {"a configured name missing and no other", "myviewer", {}, ""},
        {"none configured", "  ", {"okular", "evince"}, "@/bin/evince"},
        {"none configured and none there", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedRegistry registry;
        QTemporaryDir dir;
        const auto at = [&](const char* text) {
            return QString::fromLatin1(text).replace(QLatin1Char('@'), dir.path());
        };
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        for (const QString& name : c.onPath)
            ASSERT_NO_FATAL_FAILURE(
                testsupport::WriteScript(dir.filePath(QStringLiteral("bin/") + name), "exit 0"));
        ASSERT_NO_FATAL_FAILURE(
            testsupport::WriteScript(dir.filePath(QStringLiteral("opt/viewer")), "exit 0"));
        {
            QFile readme(dir.filePath(QStringLiteral("opt/readme")));
            ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("PdfReader"), at(c.configured)));
        const SearchPath path(dir.filePath(QStringLiteral("bin")));
        EXPECT_EQ(platform::FindPdfViewer(), at(c.found));
    }
}
