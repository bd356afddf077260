#pragma once
// The windows a family opens from its device window: the report's comment dialog and viewer,
// the access prompt and the logging window, the detail windows, the hex dump, the alarm-threshold
// editor, Ostrel's device search and scan. Each is opened through the window's own handler, as
// its menu entry would, and saved with the device window's picture name before its class.
#include <QString>

class QDialog;
class QWidget;

namespace windowshots {

// Opens every window the device window `window` offers a handler for, one after the other, and
// saves a picture of each as <folder>/<prefix>_<class>_lang<language>.png, closing it again.
// An alarm-threshold editor is prepared for detector 1 of `device`. Returns the number of
// pictures written.
int ShootDialogs(QWidget& window, const QString& folder, const QString& prefix, int device, int language);

// The answer of a modal dialog (platform::ExecModal): while ShootDialogs runs, the dialog is
// saved first and then answered by its own OK button (the access prompt with the configured
// code); otherwise it is cancelled unseen.
int AnswerModal(QDialog& dialog);

// The answer of a save-file dialog: while ShootDialogs runs, a file in the scratch data folder
// (Ostrel's scan asks for its list file before it opens); otherwise none.
QString AnswerSaveFile();

} // namespace windowshots
