#pragma once
// Leaving a window the ways a technician does: Escape at the control that has the focus, or the
// window's close box. The tables of both programs' windows run each window both ways and read
// back what closing it did; Escape must do what the close box does.
#include <QDialog>
#include <QWidget>
#include <string>

namespace testsupport {

enum class WayOut { Escape, CloseBox };

inline const char* WayOutName(WayOut way) {
    return way == WayOut::Escape ? "Escape" : "close box";
}

// The window must be shown. Escape goes to the focus widget (else the window) and travels up as
// a key press the control does not take; the close box is the window system's close request.
void TakeWayOut(QWidget& window, WayOut way);

// A modal form as the program runs it (exec), left the given way as soon as it shows. Returns
// exec's result; a form the way out left open is ended with -1 and `leftOpen` set.
int RunModalAndLeave(QDialog& dialog, WayOut way, bool* leftOpen = nullptr);

// "shown", "hidden" or "gone" (a null pointer: unloaded).
std::string WindowState(const QWidget* window);

} // namespace testsupport
