#pragma once
// Message boxes, input boxes, common dialogs and modal forms all pass through here, so
// that tests can answer them without a screen. Each program uses these functions only.
#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// Button and icon flags as the classic message box takes them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbSystemModal = 4096,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

namespace platform {

// Shows a message box and returns the button pressed (MsgBoxResult).
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
// The box MsgBox shows for these arguments, built but not shown: its buttons, icon and default
// button, with Qt's own texts in the language Qt was given (qt_language.h).
std::unique_ptr<QMessageBox> BuildMessageBox(const QString& prompt, int style, const QString& title);

// Asks for one line of text; returns the text, or an empty text on Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

// File dialogs: return the chosen path, or an empty text on Cancel.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
// The real save dialog asks before it replaces a file only with askReplace; tests answer
// through saveFile either way.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        bool askReplace = false);
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir);

// Runs a form modally; returns QDialog::exec()'s result.
int ExecModal(QDialog& dialog);

// The system beep.
void Beep();

// What tests put in place of the real dialogs. Any member left empty keeps the real one.
struct DialogHandlers {
    std::function<int(const QString& prompt, int style, const QString& title)> msgBox;
    std::function<QString(const QString& prompt, const QString& title, const QString& defaultText)> inputBox;
    std::function<QString(const QString& caption, const QString& dir, const QString& filter)> openFile;
    std::function<QString(const QString& caption, const QString& dir, const QString& filter)> saveFile;
    std::function<QString(const QString& caption, const QString& dir)> chooseFolder;
    std::function<int(QDialog& dialog)> execModal;
    std::function<void()> beep;
};

// Installs handlers; returns the previous set. Pass {} to restore the real dialogs.
DialogHandlers SetDialogHandlers(DialogHandlers handlers);

} // namespace platform
