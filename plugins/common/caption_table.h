#pragma once
// Captions as data: a caption is a text number of the string table, a text as written, or
// pieces of both joined in order ("text 36" + " " + "1"). Nothing here touches a widget;
// caption_pass.h writes a window's rows into its controls.
#include "plugins/common/plugin_common_export.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace captions {

struct Piece {
    enum Kind {
        TextNumber, // the string-table text of this number in the language applied
        Literal,    // the text as written
    };
    Kind kind = Literal;
    int number = 0;
    QString text;
};
using Pieces = std::vector<Piece>;

inline Piece T(int number) {
    return {Piece::TextNumber, number, {}};
}
inline Piece L(const QString& text) {
    return {Piece::Literal, 0, text};
}
inline Piece L(const char* text) {
    return L(QString::fromUtf8(text));
}
// The decimal number, as a module number is written into a caption.
inline Piece N(int number) {
    return L(QString::number(number));
}

// The text of a number in the language applied; nothing when the string table lacks it.
using Lookup = std::function<std::optional<QString>(int number)>;

// The pieces joined; nothing when a text number is missing, so that the row is skipped and
// the control keeps what it shows. No pieces is the empty text.
PLUGIN_COMMON_EXPORT std::optional<QString> Compose(const Pieces& pieces, const Lookup& lookup);

} // namespace captions
