#pragma once
// The language rules of the plug-in: the string table, the warning for an unsupported number
// and the lookup of one text. Plain functions, so they are tested without a window.
#include "plugins/drelmkes/drelmkes_export.h"

#include <QString>

namespace drelmkes {

// The resource path of the plug-in's string table.
inline constexpr const char* kStringTable = ":/strings/drelmkes.txt";
// Every language block holds the texts 0 to 55.
inline constexpr int kTextCount = 56;

// The warning text: the sentence, a line break and one blank.
DRELMKES_EXPORT QString UnsupportedLanguageText();

// The text of id block + k from the plug-in's string table.
DRELMKES_EXPORT QString Text(int block, int k);

} // namespace drelmkes
