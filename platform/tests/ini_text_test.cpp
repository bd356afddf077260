// The settings file's text: read as QSettings reads it, new values written in the very form
// QSettings writes them, and every other line kept byte for byte.
#include "platform/ini_text.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using platform::IniText;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file and an empty one compare
// alike.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QSettings itself writes the one key into a fresh file in a temporary folder, and the bytes of
// that file are returned; these are the reference that IniText's writer must match byte for byte.
QByteArray writtenByQSettings(const QString& key, const QString& value) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    {
        // The inner scope ends the QSettings object, so everything it wrote is on disk before the
        // bytes are read back.
        QSettings s(path, QSettings::IniFormat);
        s.setValue(key, value);
        s.sync();
    }
    return readAll(path);
}

// What the store read before it had its own reader: QSettings, a list joined by ", ".
std::optional<QString> readByQSettings(const QByteArray& bytes, const QString& key) {
    // The bytes go into a file of their own so that QSettings parses exactly them; a key with no
    // value gives nullopt, as IniText's value() does.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QFile f(path);
    // A failed write gives a marker text rather than nullopt, so a broken setup fails the
    // comparison instead of passing as a missing key.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QStringLiteral("<not written>");
    f.close();
    const QSettings s(path, QSettings::IniFormat);
    const QVariant v = s.value(key);
    if (!v.isValid())
        return std::nullopt;
    // QSettings may read a value with an unquoted comma as a list; joining with ", " gives one
    // string again, so /a, b read as {"/a", "b"} comes back as "/a, b".
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

// Quotes a value and shows nullopt as (missing), so a failure message tells an empty value from an
// absent one.
std::string show(const std::optional<QString>& v) {
    return v ? "\"" + v->toStdString() + "\"" : std::string("(missing)");
}

// Each key is paired with each value: an empty IniText given that one value must produce the very
// bytes QSettings writes, QSettings must read those bytes back as the value, and IniText must read
// QSettings' bytes back as the value too.
TEST(IniText, NewValuesAreWrittenAsQSettingsWritesThemAndReadBackBothWays) {
    // The values cover commas, semicolons, equals signs, blanks at the ends, blank-only and empty
    // text, quotes, backslashes, control characters, characters beyond ASCII and beyond 16 bits, a
    // leading @ and an embedded NUL. Literals are split after a \x escape so that the hex-looking
    // characters after it (1a, 5) start a new literal instead of extending the escape.
    const QString values[] = {QStringLiteral("1"),
                              QStringLiteral("10007"),
                              QStringLiteral("/opt/Tolvad3/bin"),
                              QStringLiteral("/a, b"),
                              QStringLiteral("a;b"),
                              QStringLiteral("x=y"),
                              QStringLiteral(" lead"),
                              QStringLiteral("trail "),
                              QStringLiteral("  "),
                              QStringLiteral(""),
                              QStringLiteral("quote\"in"),
                              QStringLiteral("C:\\Programme\\Tolvad3"),
                              QStringLiteral("tab\tline\nbreak\r"),
                              QString::fromUtf16(u"\x0001"
                                                 u"1a\x001f"),
                              QString::fromUtf16(u"/home/j\u00fcrgen/\u20ac/\U0001F600"),
                              QString::fromUtf16(u"del\x007f"),
                              QStringLiteral("@at"),
                              QStringLiteral("@@two"),
                              QStringLiteral("#hash ;semi"),
                              QString::fromUtf16(u"nul\x0000"
                                                 u"5")};
    // Nested keys, a short key, and one with non-ASCII characters, a blank and a percent sign,
    // which test how key names are escaped in the written text.
    const QString keys[] = {QStringLiteral("SOFTWARE/Halvern/Tolvad3/Path"), QStringLiteral("Ports/COM1"),
                            QStringLiteral("SOFTWARE/Other/Default"),
                            QString::fromUtf16(u"G\u00fc/with space/\u20ac%")};
    for (const QString& key : keys) {
        for (const QString& value : values) {
            SCOPED_TRACE(key.toStdString() + " = \"" + value.toStdString() + "\"");
            // Dereferencing without a check relies on empty input counting as a settings file,
            // which the last test of this file requires.
            IniText ini = *IniText::Parse(QByteArray());
            ini.setValue(key, value);
            const QByteArray ours = ini.bytes();
            const QByteArray theirs = writtenByQSettings(key, value);
            EXPECT_EQ(ours, theirs);
            EXPECT_EQ(readByQSettings(ours, key), value);
            // Parsing QSettings' own output checks the reader apart from the writer, so the same
            // mistake made on both sides cannot hide.
            const auto parsed = IniText::Parse(theirs);
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->value(key), value);
        }
    }
}

// IniText must read each hand-written line as QSettings does, a missing value included: blanks and
// tabs around values, ; comments, a # inside a value, commas, quoting, backslash escapes, @
// prefixes, an empty value, = inside a value and percent escapes in the key.
TEST(IniText, HandWrittenValuesReadAsQSettingsReadThem) {
    const char* const lines[] = {
        "Port = 3 ",
        "Port=\t7\t; the port",
        "Path=/a, b",
        "Path=a,b , c",
        "Path=\"quoted ; text, with comma\"",
        "Path=\" padded \"  ",
        "Path=x ; comment",
        "Path=x # not a comment",
        "Path=\\x41\\102\\?\\'\\q",
        "Path=\\x41b",
        "Path=tail\\ ",
        "Path=\"a\"b\"c\"",
        "Path=@@x",
        "Path=@Invalid()",
        "Path=@String(text)",
        "Path=",
        "Path=a=b",
        "Pa%74h=percent",
        "Pa%U0074h=long percent",
    };
    for (const char* line : lines) {
        // Another key comes first, so Path is neither alone in its group nor its first line.
        const QByteArray bytes = QByteArray("[SOFTWARE]\nOther=1\n") + line + '\n';
        const QString key = QStringLiteral("SOFTWARE/Path");
        // QSettings' result is the expectation, whatever it is; the test does not spell the values
        // out.
        const auto expected = readByQSettings(bytes, key);
        const auto parsed = IniText::Parse(bytes);
        ASSERT_TRUE(parsed) << line;
        EXPECT_EQ(parsed->value(key), expected)
            << line << ": ours " << show(parsed->value(key)) << ", QSettings " << show(expected);
    }
}

// Each file gives 5 to the same key by another route: nesting in the key or in the group, blanks
// around key and =, a key written twice, a group written twice, a UTF-8 byte order mark with CRLF,
// bare CR line ends with words after the group, and a key in [General] or outside any group.
TEST(IniText, GroupsAndKeysAsQSettingsNamesThem) {
    const char* const files[] = {
        "[SOFTWARE]\nHalvern\\Tolvad3\\Port=5\n",
        "[SOFTWARE\\Halvern\\Tolvad3]\nPort=5\n",
        "[SOFTWARE]\n  Halvern\\Tolvad3\\Port  =  5\n",
        "[SOFTWARE]\nHalvern\\Tolvad3\\Port=4\nHalvern\\Tolvad3\\Port=5\n",
        "[SOFTWARE]\nHalvern\\Tolvad3\\Port=4\n[Ports]\nCOM1=x\n[SOFTWARE]\nHalvern\\Tolvad3\\Port=5\n",
        "\xEF\xBB\xBF[SOFTWARE]\r\nHalvern\\Tolvad3\\Port=5\r\n",
        "[ SOFTWARE ] trailing words\rHalvern\\Tolvad3\\Port=5\r",
        // QSettings lists these keys but never finds them; what the file says is meant.
        "[General]\nSOFTWARE\\Halvern\\Tolvad3\\Port=5\n",
        "SOFTWARE\\Halvern\\Tolvad3\\Port=5\n",
    };
    for (const char* file : files) {
        const QString key = QStringLiteral("SOFTWARE/Halvern/Tolvad3/Port");
        const auto parsed = IniText::Parse(file);
        ASSERT_TRUE(parsed) << file;
        // The last two files are left out of the QSettings comparison, as the comment in the list
        // says; for them only the expected 5 is checked.
        if (!QByteArray(file).startsWith("SOFTWARE") && !QByteArray(file).startsWith("[General]")) {
            EXPECT_EQ(parsed->value(key), readByQSettings(file, key)) << file;
        }
        EXPECT_EQ(parsed->value(key), QStringLiteral("5")) << file;
        // hasValuesBelow asks about a whole subtree: SOFTWARE/Halvern holds the key in every file,
        // and SOFTWARE/Other holds nothing in any of them.
        EXPECT_TRUE(parsed->hasValuesBelow(QStringLiteral("SOFTWARE/Halvern"))) << file;
        EXPECT_FALSE(parsed->hasValuesBelow(QStringLiteral("SOFTWARE/Other"))) << file;
    }
}

// Parsing and writing back without a change must give the original bytes, comments, the line not
// understood and the missing final newline included.
TEST(IniText, WritingAValueKeepsEveryOtherLineAsItWas) {
    const QByteArray original = "; Settings of the Tolvad3 suite\r\n"
                                "# edited by hand\r\n"
                                "\r\n"
                                "[Ports]\r\n"
                                "COM1=/dev/ttyS0 ; the built-in port\r\n"
                                "this line is not understood\r\n"
                                "\r\n"
                                "[SOFTWARE]\r\n"
                                "Halvern\\Tolvad3\\Port = 1\r\n"
                                "Halvern\\Tolvad3\\Language=2\r\n"
                                "Halvern\\Tolvad3\\Path=\"/opt/a, b\"\r\n"
                                "\r\n"
                                "; end";
    auto ini = IniText::Parse(original);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->bytes(), original);
    // The value stops before the blanks and the ; comment.
    EXPECT_EQ(ini->value(QStringLiteral("Ports/COM1")), QStringLiteral("/dev/ttyS0"));

    ini->setValue(QStringLiteral("SOFTWARE/Halvern/Tolvad3/Language"), QStringLiteral("3"));
    ini->setValue(QStringLiteral("SOFTWARE/Halvern/Tolvad3/Port"), QStringLiteral("12"));
    ini->setValue(QStringLiteral("SOFTWARE/Halvern/Tolvad3/Path"), QStringLiteral("/opt/c"));
    ini->setValue(QStringLiteral("Ports/COM1"), QStringLiteral("/dev/ttyUSB0"));
    ini->setValue(QStringLiteral("Ports/COM2"), QStringLiteral("/dev/pts/4"));
    ini->setValue(QStringLiteral("SOFTWARE/Halvern/Tolvad3/Version"), QStringLiteral("10007"));
    ini->setValue(QStringLiteral("SOFTWARE/Other/Default"), QStringLiteral("/usr/bin/viewer"));
    ini->setValue(QStringLiteral("Extra/Key"), QStringLiteral("a;b"));
    // A changed value keeps its line's blanks around = and its trailing comment, and a quoted
    // value is written without quotes when it needs none. A new key of an existing group goes
    // after that group's last value line, before blank lines and lines not understood. A key of a
    // new group goes at the end after one blank line. New lines take the file's CRLF, and the last
    // line gets one too.
    EXPECT_EQ(ini->bytes(), QByteArray("; Settings of the Tolvad3 suite\r\n"
                                       "# edited by hand\r\n"
                                       "\r\n"
                                       "[Ports]\r\n"
                                       "COM1=/dev/ttyUSB0 ; the built-in port\r\n"
                                       "COM2=/dev/pts/4\r\n"
                                       "this line is not understood\r\n"
                                       "\r\n"
                                       "[SOFTWARE]\r\n"
                                       "Halvern\\Tolvad3\\Port = 12\r\n"
                                       "Halvern\\Tolvad3\\Language=3\r\n"
                                       "Halvern\\Tolvad3\\Path=/opt/c\r\n"
                                       "Halvern\\Tolvad3\\Version=10007\r\n"
                                       "Other\\Default=/usr/bin/viewer\r\n"
                                       "\r\n"
                                       "; end\r\n"
                                       "\r\n"
                                       "[Extra]\r\n"
                                       "Key=\"a;b\"\r\n"));
    // A key written twice counts, and changes, with its last line.
    auto twice = IniText::Parse("[S]\nA=1\nA=2\n");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->value(QStringLiteral("S/A")), QStringLiteral("2"));
    twice->setValue(QStringLiteral("S/A"), QStringLiteral("3"));
    EXPECT_EQ(twice->bytes(), QByteArray("[S]\nA=1\nA=3\n"));
}

// Parse gives no value for bytes that do not read as settings text, while empty input, blank
// lines, comments, lines not understood and a missing final newline still count.
TEST(IniText, OnlyTextWithSettingsInItIsASettingsFile) {
    // A fixed seed makes the noise the same in every run.
    std::mt19937 random(38);
    QByteArray noise(1000, '\0');
    for (char& c : noise)
        c = char(random() & 0xFF);
    struct Case {
        QByteArray bytes;
        bool settings;
    };
    // These must fail: random bytes, a NUL byte, a byte that is not valid UTF-8, an escape control
    // character, and text or another format with no key line at all; the same umlaut in valid
    // UTF-8 passes. The explicit size of 20 keeps the NUL, where a plain char pointer would end
    // the bytes before it.
    const Case cases[] = {
        {QByteArray(), true},
        {"\n\r\n", true},
        {"; only a comment\n# and another\n", true},
        {"[General]\n", true},
        {"not understood\n[SOFTWARE]\nthis neither\n", true},
        {"Port=1", true},
        {"[SOFTWARE]\nPath=/home/j\xC3\xBCrgen\n", true},
        {noise, false},
        {QByteArray("[SOFTWARE]\nPort=1\n\0\n", 20), false},
        {"[SOFTWARE]\nPath=/home/j\xFCrgen\n", false},
        {"[SOFTWARE]\nPath=\x1B[31m\n", false},
        {"just some words\nand more words\n", false},
        {"{\"Port\": 1}\n", false},
    };
    // Only the first 40 bytes are shown on failure, which keeps the noise case readable.
    for (const Case& c : cases)
        EXPECT_EQ(IniText::Parse(c.bytes).has_value(), c.settings) << c.bytes.left(40).toStdString();
}

} // namespace
