// Writing a value that is already stored leaves the settings file alone.
#include "platform/serial_device.h"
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

TEST(SerialDevicePath, PortsGroupElseUsbAdapters) {
    testsupport::ScopedRegistry registry;
    EXPECT_EQ(platform::SerialDevicePath(1), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(platform::SerialDevicePath(16), QStringLiteral("/dev/ttyUSB15"));
    EXPECT_TRUE(platform::SerialDevicePath(0).isEmpty());
    EXPECT_TRUE(platform::SerialDevicePath(17).isEmpty());
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM2"),
                                           QStringLiteral("/dev/ttyS1")));
    EXPECT_EQ(platform::SerialDevicePath(2), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(platform::SerialDevicePath(3), QStringLiteral("/dev/ttyUSB2"));
}
