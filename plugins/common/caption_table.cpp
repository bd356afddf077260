/*
 * Joins a caption's pieces in order: literals as written, text numbers through the lookup.
 */
#include "plugins/common/caption_table.h"

namespace captions {

std::optional<QString> Compose(const Pieces& pieces, const Lookup& lookup) {
    QString text;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Literal) {
            text += piece.text;
            continue;
        }
        // An empty lookup fails every text number, but pieces that are all literals still compose.
        const std::optional<QString> t = lookup ? lookup(piece.number) : std::nullopt;
        if (!t)
            return std::nullopt;
        text += *t;
    }
    return text;
}

} // namespace captions
