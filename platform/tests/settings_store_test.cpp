// Writing a value that is already stored leaves the settings file alone.
#include "platform/settings_store.h"
#include "testsupport/test_support.h"

#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

TEST(SettingsStore, AnUnchangedValueIsNotWrittenAgain) {
    testsupport::ScopedRegistry registry;
    const QString key = QString::fromLatin1(platform::kTolvadKey);
    ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Version"), QStringLiteral("10007")));
    const QDateTime written = QFileInfo(registry.path()).lastModified();
    QThread::msleep(20);
    EXPECT_TRUE(platform::WriteSettingText(key, QStringLiteral("Version"), QStringLiteral("10007")));
    EXPECT_EQ(QFileInfo(registry.path()).lastModified(), written);
    EXPECT_TRUE(platform::WriteSettingText(key, QStringLiteral("Version"), QStringLiteral("10008")));
    EXPECT_NE(QFileInfo(registry.path()).lastModified(), written);
    EXPECT_EQ(platform::ReadSettingText(key, QStringLiteral("Version")), QStringLiteral("10008"));
}
