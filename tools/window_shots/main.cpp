// window_shots OUTDIR: a PNG of every tab of every device window of the plug-in families, of the
// windows each device window opens, and of every window of Quenda, in the four languages, drawn
// offscreen with the locale, clock and settings pinned, so two builds can be compared picture
// for picture.
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "testsupport/test_support.h"
#include "tools/window_shots/dialog_shots.h"
#include "tools/window_shots/plugin_shots.h"
#include "tools/window_shots/quenda_shots.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <cstdio>

namespace {

// No box may wait for a click: each gets the harmless answer and is named on stderr. A modal
// dialog is cancelled unseen, unless the device window's dialogs are being pictured.
platform::DialogHandlers Unattended() {
    platform::DialogHandlers h;
    h.msgBox = [](const QString& prompt, int style, const QString&) {
        std::fprintf(stderr, "window_shots: box \"%s\"\n", qPrintable(prompt));
        return testsupport::HarmlessBoxAnswer(style);
    };
    h.inputBox = [](const QString&, const QString&, const QString&) { return QString(); };
    h.openFile = [](const QString&, const QString&, const QString&) { return QString(); };
    h.saveFile = [](const QString&, const QString&, const QString&) { return windowshots::AnswerSaveFile(); };
    h.chooseFolder = [](const QString&, const QString&) { return QString(); };
    h.execModal = [](QDialog& dialog) { return windowshots::AnswerModal(dialog); };
    h.beep = [] {};
    return h;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_shots OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    platform::SetDialogHandlers(Unattended());
    testsupport::ScopedRegistry registry;
    // Whatever the windows write (AutoSave, logs) goes to a scratch folder. The hex dump shows its
    // path, so it has one name in every run; a lock keeps two runs at once apart.
    const QString data = QDir::tempPath() + QStringLiteral("/window_shots-data");
    QLockFile lock(data + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        std::fprintf(stderr, "window_shots: cannot lock %s\n", qPrintable(data));
        return 1;
    }
    QDir(data).removeRecursively();
    QDir().mkpath(data);
    platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("DataFolder"), data);
    testsupport::FixedClock clock(QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)));

    const int plugins = windowshots::ShootPlugins(folder);
    const int quenda = windowshots::ShootQuenda(folder);
    QDir(data).removeRecursively();
    std::printf("window_shots: %d plug-in pictures, %d Quenda pictures in %s\n", plugins, quenda,
                qPrintable(folder));
    return plugins > 0 && quenda > 0 ? 0 : 1;
}
