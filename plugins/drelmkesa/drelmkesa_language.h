#pragma once
// The language rules of the plug-in: which text block a language number selects and when the
// "not supported" warning is due. Plain functions, so the rules are tested without a window.
#include "plugins/common/display_plugin_base.h"
#include "plugins/drelmkesa/drelmkesa_export.h"

#include <QString>

namespace drelmkesa {

// The resource path of the plug-in's string table.
inline constexpr const char* kStringTable = ":/strings/drelmkesa.txt";

// The warning text: the sentence, a line break and one blank.
DRELMKESA_EXPORT QString UnsupportedLanguageText();

} // namespace drelmkesa
