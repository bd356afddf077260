/*
 * Keeps at most one Qt translator installed for the whole program. SetQtLanguage maps the language
 * number to a qtbase file name through suffixOf and removes and deletes the installed translator.
 * It then loads and installs a new one parented to the application and records it in a static
 * Installed, which QtLanguage reads.
 */
#include "platform/qt_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {
namespace {

struct Installed {
    // A QPointer, so it reads null once the application has deleted the translator as its child.
    QPointer<QTranslator> translator; // owned by the application
    // 2 is kept while no translator is in, matching English, which needs no file.
    int language = 2;
    QString file;
};

Installed& installed() {
    static Installed i;
    return i;
}

const char* suffixOf(int language) {
    switch (language) {
    case 1:
        return "de";
    case 3:
        return "fr";
    case 4:
        return "nl";
    default:
        return nullptr;
    }
}

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString QtTranslationFile(int language, const QString& folder) {
    const char* suffix = suffixOf(language);
    if (!suffix)
        return QString();
    return QDir(folder).filePath(QStringLiteral("qtbase_%1.qm").arg(QLatin1String(suffix)));
}

bool SetQtLanguage(int language, const QString& folder) {
    Installed& now = installed();
    const QString file = QtTranslationFile(language, folder);
    // Every window re-captions on each language call; the same file is not loaded again.
    if (now.translator && file == now.file)
        return true;
    if (now.translator) {
        QCoreApplication::removeTranslator(now.translator);
        delete now.translator;
    }
    now.translator = nullptr;
    now.file.clear();
    now.language = 2;
    if (file.isEmpty())
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A translator created while there is no application has no parent; it is deleted here along
    // with one whose load or install failed.
    if (!QCoreApplication::instance() || !translator->load(file) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    now.translator = translator;
    now.file = file;
    now.language = language;
    return true;
}

int QtLanguage() {
    // The application took its translator with it when it ended.
    return installed().translator ? installed().language : 2;
}

} // namespace platform
