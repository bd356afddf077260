/*
 * Decides which context-help topics lead into the help file, and turns Qt modifier keys and mouse
 * buttons into the classic mouse-event codes.
 */
#include "service/device_window/help_topics.h"

bool HelpTopicTable::contains(std::int16_t topic) {
    return (topic >= 0 && topic <= 29) || (topic >= 31 && topic <= 34) || topic == 40 || topic == 41 ||
           (topic >= 51 && topic <= 58);
}

std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
    // Each held key ORs in its own bit, so Ctrl with Alt gives 2 | 4 = 6.
    std::int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

int ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    // Other buttons, such as back or forward, count as 0.
    default:
        return 0;
    }
}
