/*
 * Opens a device window's PDF help, or only shows what would be opened. The file path joins the
 * program folder with a name built from the help number and gLanguage, and the page target comes
 * from the destination number. Mode 2 reports path and target in a box; mode 1 first checks that a
 * viewer exists and that the file is there, and only then hands both to the viewer.
 */
#include "host/pdf_help.h"

#include "host/globals.h"
#include "host/mod_language.h"
#include "platform/dialogs.h"
#include "platform/help_opener.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

void ShowHelp(std::int16_t helpNumber, std::int16_t mode, std::int16_t destination) {
    // Any other mode returns before a path is built or a box is shown.
    if (mode != 1 && mode != 2)
        return;
    const QString path =
        platform::JoinPath(platform::ProgramFolder(), platform::HelpFileName(helpNumber, gLanguage));
    const QString target = platform::HelpDestination(destination);
    // Nothing has been checked yet, so mode 2 shows the path and target even when the file or
    // viewer is missing.
    if (mode == 2) {
        platform::MsgBox(QStringLiteral("Helptext No. :          ") + QString::number(destination) + kCrLf +
                             kCrLf + QStringLiteral("PDF-File :                ") + path + kCrLf + kCrLf +
                             QStringLiteral("PDF-File Target :    ") + target,
                         vbOKOnly);
        return;
    }
    const QString viewer = platform::FindPdfViewer();
    if (viewer.isEmpty()) {
        LocaliseForm(gLanguage, kMessageReaderMissing);
        platform::MsgBox(gMessage, vbInformation, QStringLiteral("TOLVAD 3"));
        return;
    }
    // isFile is false both for a missing path and for a folder of that name, so both get the
    // help-missing box with the path added.
    if (!QFileInfo(path).isFile()) {
        LocaliseForm(gLanguage, kMessageHelpMissing);
        platform::MsgBox(gMessage + kCrLf + kCrLf + path, vbInformation, QStringLiteral("TOLVAD 3"));
        return;
    }
    // A viewer that does not start ends the request quietly; the user can ask again.
    platform::OpenPdfAt(viewer, path, target);
}
