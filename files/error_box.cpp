/*
 * Shows one critical box at a time; a static flag refuses a second until MsgBox returns.
 */
#include "files/error_box.h"

#include "platform/dialogs.h"

bool ShowErrorBox(const QString& title, const QString& text) {
    static bool open = false;
    if (open)
        return false;
    open = true;
    platform::MsgBox(text, vbCritical | vbOKOnly, title);
    open = false;
    return true;
}
