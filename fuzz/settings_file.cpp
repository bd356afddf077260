// The settings file's text (platform/ini_text.h) on any bytes: text that parses comes back
// byte for byte; setting one value makes it read back as set, leaves every other value as it
// was, and the result parses again with the same values.
//
// Input: a byte choosing the key, a byte giving the value's length, the value (UTF-8), then
// the file.
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"
#include "platform/ini_text.h"

#include <QStringList>

namespace {

QByteArray q(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Keys the programs use, and a few a hand may have written.
const QStringList& keys() {
    static const QStringList k = {QStringLiteral("SOFTWARE/Halvern/Tolvad3/Port"),
                                  QStringLiteral("SOFTWARE/Halvern/Tolvad3/Language"),
                                  QStringLiteral("SOFTWARE/Halvern/Tolvad3/Path"),
                                  QStringLiteral("SOFTWARE/Other/Default"),
                                  QStringLiteral("Ports/COM1"),
                                  QStringLiteral("Ports/COM16"),
                                  QStringLiteral("general/A"),
                                  QStringLiteral("A"),
                                  QStringLiteral("S/A"),
                                  QString::fromUtf16(u"G\u00fc/with space/%20")};
    return k;
}

} // namespace

namespace fuzz {

int SettingsFileTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const QString key = keys()[in.byte() % keys().size()];
    const QString value = QString::fromUtf8(q(in.bytes(in.byte())));
    const QByteArray file = q(in.rest());

    auto parsed = platform::IniText::Parse(file);
    if (!parsed)
        return 0;
    FUZZ_CHECK(parsed->bytes() == file, "parsing changed the text");
    std::vector<std::optional<QString>> before;
    for (const QString& k : keys())
        before.push_back(parsed->value(k));

    parsed->setValue(key, value);
    FUZZ_CHECK(parsed->value(key) == value, "a value set does not read back");
    const auto again = platform::IniText::Parse(parsed->bytes());
    FUZZ_CHECK(again.has_value(), "the written text does not parse");
    FUZZ_CHECK(again->bytes() == parsed->bytes(), "the written text does not come back");
    for (qsizetype i = 0; i < keys().size(); ++i) {
        const auto expected = keys()[i] == key ? std::optional<QString>(value) : before[std::size_t(i)];
        FUZZ_CHECK(again->value(keys()[i]) == expected, "setting one value changed another");
    }
    return 0;
}

} // namespace fuzz
