/*
 * Builds the help PDF's file name and named destination from numbers. Finds a viewer from the
 * PdfReader setting or a fixed list of programs. Starts that viewer detached, with the arguments
 * in the form it understands.
 */
#include "platform/help_opener.h"

#include "platform/process_start.h"
#include "platform/settings_store.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {
QString threeDigits(long long n) {
    // The magnitude is padded to three digits and the sign goes before it: 5 gives "005", -5 gives
    // "-005", and 1234 stays "1234".
    const QString digits = QStringLiteral("%1").arg(n < 0 ? -n : n, 3, 10, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}
} // namespace

QString HelpFileName(std::int16_t helpNumber, std::int32_t language) {
    return QStringLiteral("TolvadHelp_") + threeDigits(helpNumber) + QLatin1Char('_') +
           threeDigits(language) + QStringLiteral(".pdf");
}

QString HelpDestination(std::int16_t destination) {
    return threeDigits(destination);
}

QString FindPdfViewer() {
    // A configured viewer that is not there (a path that is no program, a name not on the search
    // path) is passed by: the others are tried as if none were configured.
    const auto configured = ReadSettingText(QString::fromLatin1(kTolvadKey), QStringLiteral("PdfReader"));
    if (configured && !configured->trimmed().isEmpty()) {
        const QString viewer = configured->trimmed();
        // A text with a slash is a path and must be an executable regular file; a bare name is
        // looked up on the search path.
        if (viewer.contains(QLatin1Char('/'))) {
            const QFileInfo info(viewer);
            if (info.isFile() && info.isExecutable())
                return viewer;
        } else if (const QString found = QStandardPaths::findExecutable(viewer); !found.isEmpty()) {
            return found;
        }
    }
    for (const char* name : {"evince", "okular", "xdg-open"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QStringList PdfViewerArguments(const QString& viewer, const QString& file, const QString& destination) {
    const QString name = QFileInfo(viewer).fileName().toLower();
    // Without a destination every viewer gets the file alone.
    if (destination.isEmpty())
        return {file};
    if (name.startsWith(QStringLiteral("evince")))
        return {QStringLiteral("--named-dest=") + destination, file};
    // okular gets one argument such as "Help.pdf#005", while evince gets the destination as a
    // separate option before the file.
    if (name.startsWith(QStringLiteral("okular")))
        return {file + QLatin1Char('#') + destination};
    return {file};
}

bool OpenPdfAt(const QString& viewer, const QString& file, const QString& destination) {
    return StartDetached(viewer, PdfViewerArguments(viewer, file, destination));
}

} // namespace platform
