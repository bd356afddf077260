/*
 * Each test gets its own settings file from ScopedRegistry and resets the host globals before and
 * after, so no value carries over between tests. Readers such as GetPortSetting fill globals like
 * gPort from text values under one key, and fall back to defaults when a value is missing,
 * unparsable or too long. Writers store every value as text in an INI-style file whose section is
 * the key's first part. The tests read that file directly, write it by hand, make it read-only and
 * let a second process edit it, which shows that each read goes back to the file.
 */
#include "host/globals.h"
#include "host/mod_settings.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The key every program value lives under; in the file its first part becomes the [SOFTWARE]
// section and the rest prefixes each value name.
const QString kKey = QStringLiteral("SOFTWARE\\Halvern\\Tolvad3");

// An ASSERT here only returns from this helper, so a failed open lets the calling test go on
// without the file.
void writeIni(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHostGlobals(); }
    void TearDown() override { ResetHostGlobals(); }
    testsupport::ScopedRegistry registry;
};

TEST_F(SettingsTest, MissingValuesGiveTheirDefaults) {
    GetPortSetting();
    // A missing port reads as -1, while temperature and smoke default to 1.
    EXPECT_EQ(gPort, -1);
    GetTemperatureAndSmoke();
    EXPECT_EQ(gTemperature, 1);
    EXPECT_EQ(gSmoke, 1);
    EXPECT_FALSE(ReadLanguageSetting());
    EXPECT_FALSE(QFile::exists(registry.path())) << "reading creates nothing";
}

TEST_F(SettingsTest, LenientNumbers) {
    struct Case {
        const char* stored;
        std::int16_t port;
    };
    // Parsing is lenient: leading spaces are skipped, trailing junk is ignored and text without a
    // number reads as 0; halves round to even, so 3.5 gives 4 and 2.5 gives 2.
    const Case cases[] = {
        {"0", 0},   {"2", 2},   {"  7", 7}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"3.5", 4}, {"2.5", 2}, {"-1", -1}, {"99999", -1}, // does not fit the port's 16 bits: counts as
                                                           // missing
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(
            RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Port"), QString::fromLatin1(c.stored)));
        // Each case overwrites the same value, so GetPortSetting sees only the current text.
        GetPortSetting();
        EXPECT_EQ(gPort, c.port) << "Port stored as \"" << c.stored << "\"";
    }
}

TEST_F(SettingsTest, WritesTextValuesUnderTheSuiteKey) {
    // The version is stored as VersionText of its three parts, with minor and patch as two digits
    // each: 1, 0, 7 give 10007 and 1, 12, 3 give 11203.
    SaveVersionAndPath(1, 0, 7, QStringLiteral("/opt/tolvad"));
    gPort = 3;
    SavePortSetting();
    // SaveTemperature and SaveSmoke also set their globals, as the checks below show.
    SaveTemperature(2);
    SaveSmoke(2);
    gLanguage = 2;
    SaveLanguageSetting();
    EXPECT_EQ(gTemperature, 2);
    EXPECT_EQ(gSmoke, 2);

    QFile f(registry.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[SOFTWARE]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Halvern\\Tolvad3\\Version=10007"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Halvern\\Tolvad3\\Port=3"))) << text.toStdString();

    // With the globals cleared, the read-back can only come from the file.
    ResetHostGlobals();
    GetPortSetting();
    GetTemperatureAndSmoke();
    ASSERT_TRUE(ReadLanguageSetting());
    EXPECT_EQ(gPort, 3);
    EXPECT_EQ(gTemperature, 2);
    EXPECT_EQ(gSmoke, 2);
    EXPECT_EQ(gLanguage, 2);
    EXPECT_EQ(VersionText(1, 12, 3), QStringLiteral("11203"));
}

TEST_F(SettingsTest, ReadsAHandWrittenFileWithoutWriteAccess) {
    writeIni(registry.path(), "[SOFTWARE]\nHalvern\\Tolvad3\\Language=2\nHalvern\\Tolvad3\\Port=0\n"
                              "Halvern\\Tolvad3\\Path=/a, b\n");
    QFile::setPermissions(registry.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // PermissionsHold reports whether the read-only state really holds for this process; if it
    // doesn't, the test stops.
    const testsupport::PermissionsHold permissions;
    ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
    ASSERT_TRUE(ReadLanguageSetting());
    EXPECT_EQ(gLanguage, 2);
    GetPortSetting();
    EXPECT_EQ(gPort, 0);
    QString path;
    ASSERT_TRUE(RegRead(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Path"), path));
    // A comma inside a value is kept, because the whole rest of the line is the value.
    EXPECT_EQ(path, QStringLiteral("/a, b"));
}

TEST_F(SettingsTest, OverlongValuesReadAsMissing) {
    // A value of 1023 characters is still read back; one more character makes it read as missing
    // and clears the output string.
    const QString longText(1023, QLatin1Char('x'));
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Path"), longText));
    QString out = QStringLiteral("old");
    EXPECT_TRUE(RegRead(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Path"), out));
    EXPECT_EQ(out, longText);
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Path"), longText + QLatin1Char('x')));
    EXPECT_FALSE(RegRead(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Path"), out));
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(SettingsTest, RegGetStringTellsMissingKeyFromMissingText) {
    // With an empty name RegGetString reads the key's default value: empty text for a missing key,
    // the marker text for a key without a default value, and the text once one is written.
    EXPECT_EQ(RegGetString(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Other"), QString()), QString());
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Other"), QStringLiteral("X"),
                         QStringLiteral("1")));
    EXPECT_EQ(RegGetString(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Other"), QString()),
              QStringLiteral("--Not String--"));
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Other"), QString(),
                         QStringLiteral("/usr/bin/viewer")));
    EXPECT_EQ(RegGetString(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Other"), QString()),
              QStringLiteral("/usr/bin/viewer"));
}

TEST_F(SettingsTest, TwoProcessesSeeTheSameValues) {
    gPort = 5;
    SavePortSetting();
    // A second process reads the file with its own reader; and what it writes, we see.
    QProcess p;
    // The shell finds the same file through TOLVAD_REGISTRY; grep prints the count of matching
    // lines, 1, and sed rewrites the port in place.
    p.start(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("grep -c 'Tolvad3\\\\Port=5' \"$TOLVAD_REGISTRY\" && "
                                                  "sed -i 's/Port=5/Port=9/' \"$TOLVAD_REGISTRY\"")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), QByteArray("1"));
    // GetPortSetting reads the file again and sees the other process's 9.
    GetPortSetting();
    EXPECT_EQ(gPort, 9);
}

} // namespace
