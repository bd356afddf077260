#pragma once
// Every way out of a window is its close box. QDialog's reject(), which Escape calls, hides a
// dialog without a close event, so a dialog whose close box does more than hide it (ends a
// search, abandons a connection, unloads the form) would vanish with its work half done:
// CloseBoxDialog sends Escape, reject() and the close box to the dialog's one way out.
// A plain window that is a dialog in all but its class (a list to choose from, a progress
// with Cancel) gets Escape as its close box through EscapeClosesWindow.
#include <QDialog>

class CloseBoxDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Escape and every other reject() take the close box's way.
    void reject() override;

protected:
    // The dialog's way out: hides or unloads it, or leaves it open where closing is refused.
    virtual void closeBox() = 0;
    void closeEvent(QCloseEvent* event) override;
};

namespace platform {

// Escape that no control of the window takes closes the window, as its close box does.
void EscapeClosesWindow(QWidget* window);

} // namespace platform
