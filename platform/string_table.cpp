/*
 * Parses "id<TAB>text" lines into a hash and keeps one table per path for the life of the program.
 * get reads a path only once; the reference it returns stays valid because each table lives behind
 * a unique_ptr in a static map.
 */
#include "platform/string_table.h"

#include <QFile>
#include <map>
#include <memory>

namespace platform {
namespace {
QString unescape(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar n = s[i + 1];
            if (n == QLatin1Char('t')) {
                out += QLatin1Char('\t');
                ++i;
                continue;
            }
            if (n == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
            if (n == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

// Read line by line in place: a table is parsed while a window is being opened, and a copy of
// every line would only be thrown away again.
StringTable StringTable::parse(QStringView text) {
    StringTable t;
    // One slot per line; comments and blank lines count too, so this is an upper bound.
    t.texts_.reserve(text.count(QLatin1Char('\n')) + 1);
    qsizetype start = 0;
    // The <= also reads the text after the last newline; for text ending in a newline that piece
    // is empty and skipped.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        start = end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // No tab, or a tab in the first column with no id before it: the line is skipped.
        if (tab <= 0)
            continue;
        bool ok = false;
        // The id is trimmed, so " 2001 " gives 2001; for a repeated id the later line replaces the
        // earlier one.
        const int id = line.left(tab).trimmed().toInt(&ok);
        if (!ok)
            continue;
        const QStringView value = line.mid(tab + 1);
        t.texts_.insert(id, value.contains(QLatin1Char('\\')) ? unescape(value) : value.toString());
    }
    return t;
}

const StringTable& StringTable::get(const QString& path) {
    static std::map<QString, std::unique_ptr<StringTable>> cache;
    auto it = cache.find(path);
    if (it != cache.end())
        return *it->second;
    auto table = std::make_unique<StringTable>();
    QFile f(path);
    // A file that does not open is still cached, as an empty table: every text then reads empty
    // and the file is not tried again.
    if (f.open(QIODevice::ReadOnly))
        *table = parse(QString::fromUtf8(f.readAll()));
    return *cache.emplace(path, std::move(table)).first->second;
}

} // namespace platform
