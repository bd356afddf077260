/*
 * Reads and edits INI text line by line, so that an edit leaves every other byte as it was. Parse
 * splits the bytes into Line records (blank, comment, group header, key=value or unknown), each
 * with its own line ending and the group it sits under, and keeps any leading byte order mark
 * apart. value finds a key's last line and decodes its value span the way QSettings reads it.
 * setValue either rewrites that span in place or inserts a new line at the end of the group named
 * by the key's first part, creating the group if needed. bytes() joins texts and endings back
 * together.
 */
#include "platform/ini_text.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

// Line breaks never reach here, because Parse cuts lines at them.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool isHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only called on characters that isHexDigit accepted, so anything that is not a digit or a
// lower-case letter is taken as 'A'..'F'.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// A run of UTF-8; a byte order mark inside a value or key is a character like any other.
QString fromUtf8(const QByteArray& bytes) {
    // Stateless, so each call decodes its bytes alone; ConvertInitialBom turns a leading byte
    // order mark into a character instead of skipping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// "A//B/" and "/A/B" name the same key as "A/B".
QString normalizedKey(const QString& key) {
    QString result;
    result.reserve(key.size());
    // Leading and repeated slashes are skipped, so "/A//B/" keeps A, a slash and B, and the
    // trailing slash is chopped below.
    for (const QChar c : key) {
        if (c == QLatin1Char('/') && (result.isEmpty() || result.endsWith(QLatin1Char('/'))))
            continue;
        result += c;
    }
    if (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// A key or group name as written: a backslash is a slash, %XX and %UXXXX are characters.
QString unescapedKey(const QByteArray& text) {
    const QString decoded = fromUtf8(text);
    QString result;
    qsizetype i = 0;
    const qsizetype n = decoded.size();
    while (i < n) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' as the last character, or one followed by too few or non-hex digits, is kept as a
        // plain percent sign.
        if (c != QLatin1Char('%') || i == n - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(first) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // "%41" gives code 0x41 and moves past three characters; "%U00E9" reads the four digits
        // after the U.
        const ushort code = first + digits <= n ? decoded.mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += c;
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QString groupPath(const QByteArray& header) {
    const QByteArray name = header.trimmed();
    // [General] in any case names the top level (the empty group), while [%General] names a real
    // group called "general".
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QStringLiteral("general");
    return normalizedKey(unescapedKey(name));
}

// Trailing blanks are removed only down to limit, so blanks that came from quotes or escapes stay.
void chopTrailingBlanks(QString& s, qsizetype limit) {
    while (s.size() > limit && (s.endsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char('\t'))))
        s.chop(1);
}

// A value as written: quotes, backslash escapes (\n, \x41, \101 ...), and an unquoted comma
// between items, which QSettings reads as a list; a list is one text joined by ", ".
QString unescapedValue(const QByteArray& raw) {
    static const char escapeCodes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                          {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                          {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList items;
    QString current;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    const qsizetype n = raw.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && (raw.at(i) == ' ' || raw.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    // chopLimit marks how much of current came from quotes or escapes; only the unquoted text
    // after that point loses its trailing blanks.
    qsizetype chopLimit = 0;
    while (i < n) {
        const char c = raw.at(i);
        if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char e = raw.at(i++);
            bool done = false;
            for (const auto& code : escapeCodes) {
                if (e == code[0]) {
                    current += QLatin1Char(code[1]);
                    done = true;
                    break;
                }
            }
            // \x reads every hex digit that follows, and \0 to \7 read every octal digit that
            // follows, each into one 16-bit character; one escape gives one character.
            if (!done && e == 'x' && i < n && isHexDigit(char16_t(raw.at(i)))) {
                char16_t v = 0;
                while (i < n && isHexDigit(char16_t(raw.at(i))))
                    v = char16_t((v << 4) + hexValue(raw.at(i++)));
                current += QChar(v);
            } else if (!done && e >= '0' && e <= '7') {
                char16_t v = char16_t(e - '0');
                while (i < n && raw.at(i) >= '0' && raw.at(i) <= '7')
                    v = char16_t((v << 3) + (raw.at(i++) - '0'));
                current += QChar(v);
            }
            // Any other escaped character is dropped.
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            // A quote only toggles quoting and is not kept; after a closing quote the following
            // blanks are skipped.
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            // The raw text a ,b gives items a and b, returned as "a, b"; an unquoted item loses
            // its trailing blanks here, while a quoted item keeps them.
            if (!quoted)
                chopTrailingBlanks(current, chopLimit);
            isList = true;
            items << current;
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // Plain text runs to the next backslash, quote or comma and is decoded as UTF-8 in one
            // piece, so a multibyte character is never split.
            qsizetype j = i + 1;
            while (j < n && raw.at(j) != '\\' && raw.at(j) != '"' && raw.at(j) != ',')
                ++j;
            current += fromUtf8(raw.mid(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(current, chopLimit);
    if (!isList)
        return current;
    items << current;
    return items.join(QStringLiteral(", "));
}

// The typed forms of a text value: "@@x" is "@x", "@Invalid()" no value at all.
std::optional<QString> textOf(const QString& s) {
    // Only texts that start with '@' are typed: "@String(a)" gives a, "@Invalid()" gives no value,
    // and an unknown "@x" stays as it is.
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s == QLatin1String("@Invalid()"))
        return std::nullopt;
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    for (const char* form : {"@String(", "@ByteArray("}) {
        const QLatin1String prefix(form);
        if (s.startsWith(prefix) && s.endsWith(QLatin1Char(')')))
            return s.mid(prefix.size(), s.size() - prefix.size() - 1);
    }
    return s;
}

bool isText(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // A control byte other than tab, line breaks, form feed and vertical tab, or any invalid
        // UTF-8, makes the bytes not text, and Parse refuses them.
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v')
            return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

} // namespace

IniText::Line IniText::ParseLine(const QByteArray& text, const QString& group) {
    Line line;
    line.text = text;
    line.group = group;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n && isBlank(text.at(start)))
        ++start;
    if (start == n) {
        line.kind = Kind::Blank;
        return line;
    }
    const char first = text.at(start);
    if (first == ';' || first == '#') {
        line.kind = Kind::Comment;
        return line;
    }
    if (first == '[') {
        // A header without ']' takes the rest of the line as its name; any text after ']' is
        // ignored.
        const qsizetype close = text.indexOf(']', start);
        line.kind = Kind::Group;
        line.group = groupPath(close < 0 ? text.mid(start + 1) : text.mid(start + 1, close - start - 1));
        return line;
    }
    // key=value, up to a ';' outside quotes; a backslash hides the character after it.
    qsizetype equals = -1;
    qsizetype end = n;
    qsizetype significantEnd = start; // after the last character that is no plain blank
    bool inQuotes = false;
    for (qsizetype i = start; i < n; ++i) {
        const char c = text.at(i);
        if (c == '\\') {
            ++i;
            significantEnd = std::min(i + 1, n);
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes && equals < 0) {
            // Only the first unquoted '=' splits key from value; later ones belong to the value.
            equals = i;
        } else if (c == ';' && !inQuotes) {
            end = i;
            break;
        }
        // Blanks inside quotes count as significant, so a quoted value's trailing blanks stay
        // inside valueEnd.
        if (inQuotes || !isBlank(c))
            significantEnd = i + 1;
    }
    const QByteArray keyText = equals < 0 ? QByteArray() : text.mid(start, equals - start).trimmed();
    // A line with no '=' or with an empty key keeps the Unknown kind.
    if (keyText.isEmpty())
        return line; // Unknown
    const QString name = normalizedKey(unescapedKey(keyText));
    if (name.isEmpty())
        return line;
    line.kind = Kind::Value;
    // A value under group G is keyed "G/name"; at the top level the key is the name alone.
    line.key = group.isEmpty() ? name : group + QLatin1Char('/') + name;
    qsizetype begin = equals + 1;
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    line.valueBegin = begin;
    // valueEnd stops at a ';' comment and before trailing blanks, but never before valueBegin: "k
    // = v ; c" gives the span "v".
    line.valueEnd = std::max(begin, std::min(end, significantEnd));
    return line;
}

std::optional<IniText> IniText::Parse(const QByteArray& bytes) {
    if (!isText(bytes))
        return std::nullopt;
    IniText ini;
    qsizetype pos = 0;
    // A leading byte order mark is kept apart so that bytes() writes it back; lines start after
    // it.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ini.bom_ = bytes.left(3);
        pos = 3;
    }
    QString group;
    bool settings = false;
    bool unknown = false;
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype stop = pos;
        while (stop < n && bytes.at(stop) != '\n' && bytes.at(stop) != '\r')
            ++stop;
        qsizetype next = stop;
        // A line ends in "\r\n", a lone "\r" or a lone "\n"; "\n\r" counts as two endings, and the
        // last line may have none.
        if (next < n && bytes.at(next) == '\r')
            ++next;
        if (next < n && bytes.at(next) == '\n' && (next == stop || bytes.at(stop) == '\r'))
            ++next;
        Line line = ParseLine(bytes.mid(pos, stop - pos), group);
        line.end = bytes.mid(stop, next - stop);
        if (line.kind == Kind::Group)
            group = line.group;
        settings = settings || line.kind == Kind::Group || line.kind == Kind::Value;
        unknown = unknown || line.kind == Kind::Unknown;
        ini.lines_.push_back(std::move(line));
        pos = next;
    }
    // Bytes with unknown lines are accepted only if they also hold a group header or a value;
    // blanks and comments alone are accepted.
    if (unknown && !settings)
        return std::nullopt;
    return ini;
}

const IniText::Line* IniText::findValue(const QString& key) const {
    const QString wanted = normalizedKey(key);
    // A key written twice counts with its last line, as QSettings reads it.
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        if (it->kind == Kind::Value && it->key == wanted)
            return &*it;
    }
    return nullptr;
}

std::optional<QString> IniText::value(const QString& key) const {
    const Line* line = findValue(key);
    if (!line)
        return std::nullopt;
    return textOf(unescapedValue(line->text.mid(line->valueBegin, line->valueEnd - line->valueBegin)));
}

bool IniText::hasValuesBelow(const QString& group) const {
    const QString path = normalizedKey(group);
    // The top level has an empty prefix and so matches every value; group "A" matches "A/x" but
    // not "AB/x".
    const QString prefix = path.isEmpty() ? QString() : path + QLatin1Char('/');
    for (const Line& line : lines_) {
        if (line.kind == Kind::Value && line.key.startsWith(prefix))
            return true;
    }
    return false;
}

// New lines take the ending of the first line that has one, so a "\r\n" file stays "\r\n"; a file
// with no endings gets "\n".
QByteArray IniText::newLineEnd() const {
    for (const Line& line : lines_) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return QByteArrayLiteral("\n");
}

void IniText::insertLine(std::size_t at, Line line) {
    line.end = newLineEnd();
    // The line before it now needs an end of its own.
    if (at > 0 && lines_[at - 1].end.isEmpty())
        lines_[at - 1].end = line.end;
    lines_.insert(lines_.begin() + qsizetype(at), std::move(line));
}

void IniText::setValue(const QString& key, const QString& text) {
    const QString path = normalizedKey(key);
    const QByteArray value = EscapedValue(text);
    if (const Line* found = findValue(path)) {
        // found points into lines_, so its index is its distance from the start; only the value
        // span is replaced, keeping the key, spacing and comment.
        Line& line = lines_[std::size_t(found - lines_.data())];
        line.text = line.text.left(line.valueBegin) + value + line.text.mid(line.valueEnd);
        // Updated so that a later setValue of the same key replaces exactly this value.
        line.valueEnd = line.valueBegin + value.size();
        return;
    }
    // QSettings puts a key into the group of its first part: "SOFTWARE/Halvern/Tolvad3/Port"
    // is "Halvern\Tolvad3\Port" under [SOFTWARE]; a key without a group goes to [General].
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString group = slash < 0 ? QString() : path.left(slash);
    const QString name = slash < 0 ? path : path.mid(slash + 1);

    // The end of the group's last block: after its last value, else after its header.
    std::optional<std::size_t> at;
    QString current;
    // Later lines overwrite at: for [A] x=1 [B] y=2 [A], the new line goes right after the second
    // [A] header.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Group) {
            current = line.group;
            if (current == group)
                at = i + 1;
        } else if (line.kind == Kind::Value && current == group) {
            at = i + 1;
        }
    }
    // A missing group is appended at the end, after one blank line unless the last line is already
    // blank, and the value goes right after its header.
    if (!at) {
        QByteArray header;
        if (group.isEmpty())
            header = QByteArrayLiteral("General");
        else if (group == QLatin1String("general"))
            header = QByteArrayLiteral("%general");
        else
            header = EscapedKey(group);
        std::size_t end = lines_.size();
        // Inserting the blank line first shifts the header's place by one, hence end++.
        if (end > 0 && lines_[end - 1].kind != Kind::Blank)
            insertLine(end++, ParseLine(QByteArray(), QString()));
        insertLine(end, ParseLine('[' + header + ']', QString()));
        at = end + 1;
    }
    insertLine(*at, ParseLine(EscapedKey(name) + '=' + value, group));
}

QByteArray IniText::bytes() const {
    QByteArray out = bom_;
    for (const Line& line : lines_)
        out += line.text + line.end;
    return out;
}

QByteArray IniText::EscapedKey(const QString& key) {
    QByteArray result;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        // A slash is written as a backslash, which unescapedKey reads back as a slash.
        if (c == '/') {
            result += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            result += char(c);
        } else if (c <= 0xFF) {
            result += '%';
            result += kHexDigits[c / 16];
            result += kHexDigits[c % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return result;
}

QByteArray IniText::EscapedValue(const QString& text) {
    QString s = text;
    // A text holding a NUL is wrapped as @String(...), and one starting with '@' gets a second
    // '@', so textOf reads back the same text.
    if (s.contains(QChar::Null))
        s = QStringLiteral("@String(") + s + QLatin1Char(')');
    else if (s.startsWith(QLatin1Char('@')))
        s.prepend(QLatin1Char('@'));

    QByteArray result;
    QString plain; // a run of characters written as they are, in UTF-8
    auto flush = [&] {
        result += plain.toUtf8();
        plain.clear();
    };
    bool needsQuotes = false;
    // After a \x or \0 escape, each following hex digit is also written as \x, so the reader does
    // not fold it into the previous number: NUL then "1" becomes "\0\x31".
    bool escapeNextIfDigit = false;
    for (const QChar qc : s) {
        const char16_t c = qc.unicode();
        // Unquoted, these would end the value at a comment, split it into a list or be taken for
        // the key's '=', so any one of them brings quotes.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(c)) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        // Printable characters other than quote and backslash, non-ASCII ones included, go into a
        // plain run that is written as UTF-8.
        if (c > 0x1F && c != '"' && c != '\\') {
            plain += qc;
            continue;
        }
        flush();
        switch (c) {
        case 0:
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(c);
            break;
        default:
            result += "\\x" + QByteArray::number(c, 16);
            escapeNextIfDigit = true;
        }
    }
    flush();
    // Quotes also keep a leading or trailing blank, which the reader would otherwise drop.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

} // namespace platform
