#include "controls/offscreen/text_extent.h"

#include <QFontMetrics>
#include <QHash>

namespace {

// Equal fonts at the same resolution pick the same font engine, so they measure alike.
struct Key {
    QFont font;
    qreal dpi;
    QString text;
    bool operator==(const Key& other) const {
        return dpi == other.dpi && text == other.text && font == other.font;
    }
};

size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.dpi, key.font);
}

// A few dozen texts in practice; the bound keeps ever new texts from growing the table.
constexpr qsizetype kMaxEntries = 512;

} // namespace

QSize TextExtent(const QFont& font, const QString& text) {
    static QHash<Key, QSize> known;
    const QFontMetrics fm(font);
    Key key{font, fm.fontDpi(), text};
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const QSize extent(fm.horizontalAdvance(text), fm.height());
    if (known.size() >= kMaxEntries)
        known.clear();
    known.insert(std::move(key), extent);
    return extent;
}
