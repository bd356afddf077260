#pragma once
// The language rules of the plug-in: which text block a language number selects and when the
// "not supported" warning is due. Plain functions, so the rules are tested without a window.
#include "plugins/common/display_plugin_base.h"
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QString>
#include <array>
#include <cstdint>

namespace drelmkesqvb {

// The resource path of the plug-in's string table.
inline constexpr const char* kStringTable = ":/strings/drelmkesqvb.txt";

// The 101 text numbers that every language block holds.
inline constexpr std::array<int, 101> kTextNumbers = {
    0,  1,  2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16, 17, 18, 19, 20,
    21, 22, 23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37, 38, 39, 40, 41,
    42, 43, 44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58, 59, 60, 61, 62,
    63, 64, 65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79, 80, 81, 82, 83,
    84, 85, 100, 101, 102, 103, 104, 250, 253, 255, 262, 263, 332, 333, 334, 335, 336};

// 1, 3 and 4 select their block; 0, 2 and every other number, whatever its size, English. An
// unsupported number warns only when it differs from the number of the previous call.
DRELMKESQVB_EXPORT LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage);

// The warning text: the sentence, a line break and one blank.
DRELMKESQVB_EXPORT QString UnsupportedLanguageText();

// The text of id block + k from the plug-in's string table.
DRELMKESQVB_EXPORT QString Text(int block, int k);

} // namespace drelmkesqvb
