// The start procedure of the libraries that look at the earlier host's language: the value is
// read without writing anything, and whatever it holds only becomes a number or 0.
#include "platform/registry.h"
#include "plugins/common/mod_startup.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// All the values these tests read are written under this key.
const QString kKey = QString::fromLatin1(modStartup::kEarlierHostKey);

} // namespace

TEST(ModStartup, ReadsTheEarlierHostsLanguageAsANumber) {
    testsupport::ScopedRegistry registry;
    // The fixed clock makes gStartTime exactly comparable.
    testsupport::FixedClock clock(QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)));
    struct Case {
        const char* stored;
        std::int32_t language;
    };
    // Leading spaces are skipped and reading stops at the first character that does not fit, so
    // "1abc" and "1e3" give 1. Fractions round to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4. Negative numbers pass, a number beyond the 32-bit range gives 0, and 2147483647 itself is
    // kept.
    const Case cases[] = {
        {"3", 3},
        {" 4", 4},
        {"2.5", 2},
        {"3.5", 4},
        {"1abc", 1},
        {"abc", 0},
        {"", 0},
        {"-2", -2},
        {"1e3", 1},
        {"99999999999", 0},
        {"2147483647", 2147483647},
    };
    // Each case overwrites the same value, so no reset is needed between cases.
    for (const Case& c : cases) {
        ASSERT_TRUE(
            RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Language"), QString::fromUtf8(c.stored)));
        const modStartup::StartValues v = modStartup::Main();
        EXPECT_EQ(v.gRegLanguage, c.language) << c.stored;
        EXPECT_EQ(v.gStartTime, QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)));
    }
}

TEST(ModStartup, NoKeyNoValueOrNoFileGiveZeroWithoutAMessage) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    EXPECT_EQ(modStartup::Main().gRegLanguage, 0); // no settings file at all
    // Reading when nothing is stored must not create the settings file.
    EXPECT_FALSE(QFileInfo::exists(registry.path())) << "reading created the settings file";
    // The host's own key holds a language; the earlier key is not there.
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Halvern\\Tolvad3"),
                         QStringLiteral("Language"), QStringLiteral("3")));
    EXPECT_EQ(modStartup::Main().gRegLanguage, 0);
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Port"), QStringLiteral("2")));
    EXPECT_EQ(modStartup::Main().gRegLanguage, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(ModStartup, AReadOnlySettingsFileIsReadAndLeftUntouched) {
    testsupport::ScopedRegistry registry;
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("Language"), QStringLiteral("4")));
    QFile file(registry.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The file becomes read-only; because its bytes compare equal afterwards, Main read the value
    // and wrote nothing.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    {
        const testsupport::PermissionsHold permissions;
        ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
        EXPECT_EQ(modStartup::Main().gRegLanguage, 4);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Write permission is given back afterwards.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
