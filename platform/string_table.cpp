#include "platform/string_table.h"

#include <QFile>
#include <map>
#include <memory>

namespace platform {
namespace {
QString unescape(const QString& s) {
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

StringTable StringTable::parse(const QString& text) {
    StringTable t;
    const auto lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).trimmed().toInt(&ok);
        if (!ok)
            continue;
        t.texts_.insert(id, unescape(line.mid(tab + 1)));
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
    if (f.open(QIODevice::ReadOnly))
        *table = parse(QString::fromUtf8(f.readAll()));
    return *cache.emplace(path, std::move(table)).first->second;
}

} // namespace platform
