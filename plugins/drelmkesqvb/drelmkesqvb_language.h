#pragma once
// The language rules of the plug-in: which text block a language number selects and when the
// "not supported" warning is due. Plain functions, so the rules are tested without a window.
#include "plugins/common/display_plugin_base.h"
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QString>
#include <cstdint>

namespace drelmkesqvb {

// The resource path of the plug-in's string table.
inline constexpr const char* kStringTable = ":/strings/drelmkesqvb.txt";

// 1, 3 and 4 select their block; 0, 2 and every other number, whatever its size, English. An
// unsupported number warns only when it differs from the number of the previous call.
DRELMKESQVB_EXPORT LanguageChoice ChooseLanguage(std::int32_t lngID, std::int32_t lastLanguage);

// The warning text: the sentence, a line break and one blank.
DRELMKESQVB_EXPORT QString UnsupportedLanguageText();

// The text of id block + k from the plug-in's string table.
DRELMKESQVB_EXPORT QString Text(int block, int k);

} // namespace drelmkesqvb
