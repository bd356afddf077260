/*
 * Sends message boxes, input boxes, file dialogs, modal runs and the beep through one static set
 * of replaceable handlers. The box and file-dialog functions first log the opening on a debug
 * category, then call their handler if that member is set, and otherwise show the real Qt dialog.
 * MsgBox turns the classic style flags into Qt buttons, icon and default button through
 * BuildMessageBox, and turns the pressed button back into the classic result. SetDialogHandlers
 * swaps the whole set at once and returns the old set, so a test can put it back.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMessageBox>

// Developer diagnostics, off by default (QT_LOGGING_RULES="tolvad.dialogs.debug=true"): one
// line for every box and file dialog as it opens, to see what a running program asked.
Q_LOGGING_CATEGORY(lcDialogs, "tolvad.dialogs", QtWarningMsg)

namespace platform {
namespace {
void logOpened(const char* kind, const QString& title, const QString& text) {
    qCDebug(lcDialogs).noquote() << kind << "opened:" << title << "|" << text.simplified();
}

// A function-local static, so the handlers exist on first use whatever the order of static
// initialisation; empty members mean the real dialogs.
DialogHandlers& handlers() {
    static DialogHandlers h;
    return h;
}

// The low three bits carry the button set: vbYesNoCancel|vbQuestion (35) gives 35&7=3, which is
// Yes, No and Cancel; 6 and 7 fall back to OK alone.
QMessageBox::StandardButtons buttonsFor(int style) {
    switch (style & 7) {
    case vbOKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case vbAbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case vbYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case vbYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case vbRetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

// Any value exec returns that is none of these buttons counts as vbCancel.
int resultFor(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return vbOK;
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Abort:
        return vbAbort;
    case QMessageBox::Retry:
        return vbRetry;
    case QMessageBox::Ignore:
        return vbIgnore;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return vbCancel;
    }
}
} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const QString& prompt, int style, const QString& title) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Bits 4 to 6 carry the icon: vbInformation|vbYesNo (68) gives 68&0x70=64; a value with no
    // matching case, such as 80, leaves the box without an icon.
    switch (style & 0x70) {
    case vbCritical:
        icon = QMessageBox::Critical;
        break;
    case vbQuestion:
        icon = QMessageBox::Question;
        break;
    case vbExclamation:
        icon = QMessageBox::Warning;
        break;
    case vbInformation:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    auto box = std::make_unique<QMessageBox>(icon, title.isEmpty() ? QApplication::applicationName() : title,
                                             prompt, buttonsFor(style));
    const auto buttons = box->standardButtons();
    // vbDefaultButton3 takes precedence over vbDefaultButton2; the wanted index counts only the
    // shown buttons, in the order of the list below.
    int wantedDefault = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    int index = 0;
    // With vbYesNoCancel|vbDefaultButton2 the shown buttons are Yes (index 0), No (1) and Cancel
    // (2), so No becomes the default; an index past the shown buttons sets no default.
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort, QMessageBox::Retry,
                   QMessageBox::Ignore, QMessageBox::Cancel}) {
        if (buttons & b) {
            if (index == wantedDefault)
                box->setDefaultButton(b);
            ++index;
        }
    }
    return box;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    logOpened("message box", title, prompt);
    if (handlers().msgBox)
        return handlers().msgBox(prompt, style, title);
    // The box is a temporary owned by the unique_ptr and is destroyed once exec's button value has
    // been translated.
    return resultFor(BuildMessageBox(prompt, style, title)->exec());
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    logOpened("input box", title, prompt);
    if (handlers().inputBox)
        return handlers().inputBox(prompt, title, defaultText);
    bool ok = false;
    // An empty title becomes the application's name, as in BuildMessageBox.
    QString text = QInputDialog::getText(nullptr, title.isEmpty() ? QApplication::applicationName() : title,
                                         prompt, QLineEdit::Normal, defaultText, &ok);
    // On Cancel the result is a null QString, whatever the field held.
    return ok ? text : QString();
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) {
    logOpened("open dialog", caption, dir);
    if (handlers().openFile)
        return handlers().openFile(caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        bool askReplace) {
    logOpened("save dialog", caption, dir);
    if (handlers().saveFile)
        return handlers().saveFile(caption, dir, filter);
    // Unless told, the callers ask about an existing file themselves, or replace it as they should.
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr,
                                        askReplace ? QFileDialog::Options()
                                                   : QFileDialog::DontConfirmOverwrite);
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) {
    logOpened("folder dialog", caption, dir);
    if (handlers().chooseFolder)
        return handlers().chooseFolder(caption, dir);
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

int ExecModal(QDialog& dialog) {
    // Tests answer a modal form through execModal without showing it; unlike the boxes, this
    // writes no log line.
    if (handlers().execModal)
        return handlers().execModal(dialog);
    return dialog.exec();
}

void Beep() {
    if (handlers().beep) {
        handlers().beep();
        return;
    }
    QApplication::beep();
}

// The whole set is replaced at once: any member not set in h becomes empty, so its real dialog
// returns.
DialogHandlers SetDialogHandlers(DialogHandlers h) {
    DialogHandlers previous = std::move(handlers());
    handlers() = std::move(h);
    return previous;
}

} // namespace platform
