#include "platform/close_box.h"

#include <QCloseEvent>
#include <QKeyEvent>

void CloseBoxDialog::reject() {
    closeBox();
}

void CloseBoxDialog::closeEvent(QCloseEvent* event) {
    // closeBox() hides or unloads the dialog itself; the event would only hide it a second time.
    event->ignore();
    closeBox();
}

namespace {

// Sees the key presses that reach the window: those of its controls that they did not take.
class EscapeToCloseBox : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched == parent()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Cancel)) {
                static_cast<QWidget*>(watched)->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace platform {

void EscapeClosesWindow(QWidget* window) {
    window->installEventFilter(new EscapeToCloseBox(window));
}

} // namespace platform
