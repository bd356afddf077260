#pragma once
// HelpTopicTable: the topics of the device window's context help that lead into its PDF help
// (help file 10; the named destination is the topic written with three digits). Every other
// topic is ignored without a word.
#include <Qt>
#include <cstdint>

struct HelpTopicTable {
    static constexpr std::int16_t kHelpFile = 10;
    // 0..29, 31..34, 40, 41 and 51..58.
    static bool contains(std::int16_t topic);
    // The help mode for the keys held: Shift alone (1) shows the topic's reference (2),
    // anything else opens the help file (1).
    static std::int16_t modeFor(std::int16_t shift) { return shift == 1 ? 2 : 1; }
};

// The keys held with a mouse click as the classic mouse events count them: 1 Shift, 2 Ctrl,
// 4 Alt.
std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
// The mouse button as they count it: 1 left, 2 right, 4 middle, 0 any other.
int ButtonOf(Qt::MouseButton button);
