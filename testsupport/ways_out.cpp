/*
 * Drives a shown window out by Escape or by a window-system close request. It also runs a modal
 * dialog that is left that way as soon as its event loop starts, and ends it with -1 when the way
 * out did not close it.
 */
#include "testsupport/ways_out.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace testsupport {

void TakeWayOut(QWidget& window, WayOut way) {
    if (way == WayOut::Escape) {
        QWidget* focus = window.focusWidget();
        // The focus widget gets the key only if it lies in this window; otherwise the window
        // itself does.
        QTest::keyClick(focus && focus->window() == &window ? focus : &window, Qt::Key_Escape);
        return;
    }
    // QWindow::close() is what the window manager's close request runs: a spontaneous close
    // event for the widget.
    if (QWindow* handle = window.windowHandle(); handle && window.isVisible())
        handle->close();
    else
        window.close();
}

int RunModalAndLeave(QDialog& dialog, WayOut way, bool* leftOpen) {
    if (leftOpen)
        *leftOpen = false;
    QPointer<QDialog> guard(&dialog);
    QTimer::singleShot(0, &dialog, [guard, way, leftOpen] {
        if (!guard || !guard->isVisible())
            return;
        TakeWayOut(*guard, way);
        if (guard && guard->isVisible()) {
            if (leftOpen)
                *leftOpen = true;
            guard->done(-1);
        }
    });
    return dialog.exec();
}

std::string WindowState(const QWidget* window) {
    if (!window)
        return "gone";
    return window->isVisible() ? "shown" : "hidden";
}

} // namespace testsupport
