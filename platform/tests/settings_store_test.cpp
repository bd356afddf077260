// The settings file: a value is written only when it changes, whole or not at all, with
// every other line kept; a file that is no settings file is left alone.
#include "platform/serial_device.h"
#include "platform/settings_store.h"
#include "testsupport/file_faults.h"
#include "testsupport/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace {

// The key whose values the tests read and write; the expected file contents show it as a nested
// key under [SOFTWARE].
const QString kKey = QString::fromLatin1(platform::kTolvadKey);

// A file that cannot be opened reads as empty bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
// failed write.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file as a technician leaves it: comments, a line the programs do not understand, and
// the values of both programs.
const QByteArray kHandEdited = "; Settings of the Tolvad3 suite, edited by hand\n"
                               "[Ports]\n"
                               "# the adapter on the service case\n"
                               "COM1=/dev/ttyUSB0\n"
                               "COM2 /dev/ttyS0 (no equals sign: not understood)\n"
                               "\n"
                               "[SOFTWARE]\n"
                               "Halvern\\Tolvad3\\Port=1\n"
                               "Halvern\\Tolvad3\\Language=2 ; English\n"
                               "Halvern\\Tolvad3\\Version=10007\n";

} // namespace

// A write of the same value must not touch the file, seen in its modification time; the 20 ms
// sleep gives a real write a later time to show.
TEST(SettingsStore, AnUnchangedValueIsNotWrittenAgain) {
    testsupport::ScopedRegistry registry;
    ASSERT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Version"), QStringLiteral("10007")));
    const QDateTime written = QFileInfo(registry.path()).lastModified();
    QThread::msleep(20);
    EXPECT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Version"), QStringLiteral("10007")));
    EXPECT_EQ(QFileInfo(registry.path()).lastModified(), written);
    EXPECT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Version"), QStringLiteral("10008")));
    EXPECT_NE(QFileInfo(registry.path()).lastModified(), written);
    EXPECT_EQ(platform::ReadSettingText(kKey, QStringLiteral("Version")), QStringLiteral("10008"));
    // Starting from no file, the written file holds only the group line and the one nested key.
    EXPECT_EQ(readAll(registry.path()), QByteArray("[SOFTWARE]\nHalvern\\Tolvad3\\Version=10008\n"));
}

TEST(SettingsStore, CommentsAndLinesNotUnderstoodStay) {
    testsupport::ScopedRegistry registry;
    writeAll(registry.path(), kHandEdited);
    // An empty name means the file reads as settings.
    EXPECT_TRUE(platform::UnreadableSettingsFile().isEmpty());
    EXPECT_EQ(platform::ReadSettingText(kKey, QStringLiteral("Language")), QStringLiteral("2"));
    // COM1 comes from [Ports]; COM2's line has no equals sign, so port 2 falls back to the USB
    // adapter numbered one below it, /dev/ttyUSB1.
    EXPECT_EQ(platform::SerialDevicePath(1), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(platform::SerialDevicePath(2), QStringLiteral("/dev/ttyUSB1"));

    // The same value again: not a byte changes, and a read-only file is no obstacle.
    QFile::setPermissions(registry.path(), QFile::ReadOwner);
    {
        const testsupport::PermissionsHold permissions;
        ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
        // The unchanged value succeeds without a write, so the read-only file still matches
        // kHandEdited byte for byte.
        EXPECT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Language"), QStringLiteral("2")));
    }
    EXPECT_EQ(readAll(registry.path()), kHandEdited);
    QFile::setPermissions(registry.path(), QFile::ReadOwner | QFile::WriteOwner);

    // Language keeps its ; comment, and Path is new, so it goes after the group's last line,
    // quoted because of its comma.
    ASSERT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Language"), QStringLiteral("3")));
    ASSERT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Path"), QStringLiteral("/opt/tolvad, 3")));
    QByteArray expected = kHandEdited;
    expected.replace("Language=2 ; English", "Language=3 ; English");
    expected += "Halvern\\Tolvad3\\Path=\"/opt/tolvad, 3\"\n";
    EXPECT_EQ(readAll(registry.path()), expected);
    EXPECT_EQ(platform::ReadSettingText(kKey, QStringLiteral("Path")), QStringLiteral("/opt/tolvad, 3"));
    // The rewritten file gives no read or write permission to others.
    EXPECT_EQ(QFileInfo(registry.path()).permissions() & (QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions());
}

// Random bytes, settings text with control bytes, a script with no settings and a file of more
// than a mebibyte are each named by UnreadableSettingsFile, read as nothing, and never
// overwritten.
TEST(SettingsStore, AFileThatIsNoSettingsFileIsLeftAloneAndNamed) {
    std::mt19937 random(7);
    QByteArray noise(1000, '\0');
    for (char& c : noise)
        c = char(random() & 0xFF);
    const QByteArray notText = "[SOFTWARE]\nHalvern\\Tolvad3\\Port=1\n\x01\x02\n";
    const QByteArray noSettings = "#!/bin/sh\necho this is a script\n";
    const QByteArray huge =
        QByteArray("[SOFTWARE]\nHalvern\\Tolvad3\\Port=1\n") + QByteArray(1024 * 1024, ';');
    for (const QByteArray& bytes : {noise, notText, noSettings, huge}) {
        testsupport::ScopedRegistry registry;
        writeAll(registry.path(), bytes);
        EXPECT_EQ(platform::UnreadableSettingsFile(), registry.path());
        EXPECT_FALSE(platform::ReadSettingText(kKey, QStringLiteral("Port")));
        EXPECT_FALSE(platform::SettingsKeyExists(kKey));
        EXPECT_FALSE(platform::WriteSettingText(kKey, QStringLiteral("Port"), QStringLiteral("2")));
        EXPECT_EQ(readAll(registry.path()), bytes) << bytes.left(40).toStdString();
    }
    {
        // A folder where the file should be is named too, and it is still a folder afterwards.
        testsupport::ScopedRegistry registry;
        ASSERT_TRUE(QDir().mkpath(registry.path()));
        EXPECT_EQ(platform::UnreadableSettingsFile(), registry.path());
        EXPECT_FALSE(platform::WriteSettingText(kKey, QStringLiteral("Port"), QStringLiteral("2")));
        EXPECT_TRUE(QFileInfo(registry.path()).isDir());
    }
    {
        // A named pipe is never opened: reading it would wait for a writer for ever.
        testsupport::ScopedRegistry registry;
        ASSERT_TRUE(testsupport::MakeFifo(registry.path()));
        testsupport::LateFifoWriter unblock(registry.path(), std::chrono::seconds(5));
        EXPECT_EQ(platform::UnreadableSettingsFile(), registry.path());
        EXPECT_FALSE(platform::ReadSettingText(kKey, QStringLiteral("Port")));
        EXPECT_FALSE(platform::WriteSettingText(kKey, QStringLiteral("Port"), QStringLiteral("2")));
    }
    {
        // A file that cannot be read.
        testsupport::ScopedRegistry registry;
        writeAll(registry.path(), kHandEdited);
        // With write-only permission the file exists but cannot be read; a write must fail and
        // leave the content as it was rather than replace it with the one new value.
        QFile::setPermissions(registry.path(), QFile::WriteOwner);
        {
            const testsupport::PermissionsHold permissions;
            ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
            EXPECT_EQ(platform::UnreadableSettingsFile(), registry.path());
            EXPECT_FALSE(platform::WriteSettingText(kKey, QStringLiteral("Port"), QStringLiteral("2")));
        }
        QFile::setPermissions(registry.path(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(readAll(registry.path()), kHandEdited);
    }
    // No file at all is not an unreadable file: the name is empty.
    testsupport::ScopedRegistry missing;
    EXPECT_TRUE(platform::UnreadableSettingsFile().isEmpty());
}

TEST(SettingsStore, AWriteThatFailsLeavesTheOldFileWhole) {
    testsupport::ScopedRegistry registry;
    // The padding makes the file larger than the size limit set below, so rewriting it cannot
    // succeed under that limit.
    QByteArray big = kHandEdited;
    while (big.size() < 1000)
        big += "; padding to make the file larger than the limit below\n";
    writeAll(registry.path(), big);
    {
        testsupport::FileSizeLimit limit(300);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(platform::WriteSettingText(kKey, QStringLiteral("Language"), QStringLiteral("4")));
    }
    EXPECT_EQ(readAll(registry.path()), big);
    // Only registry.ini is left in the folder; no other file from the failed write remains beside
    // it.
    EXPECT_EQ(QDir(registry.folder()).entryList(QDir::Files), QStringList{QStringLiteral("registry.ini")});

    // A folder that takes no new file.
    QFile::setPermissions(registry.folder(), QFile::ReadOwner | QFile::ExeOwner);
    {
        const testsupport::PermissionsHold permissions;
        ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
        // With the folder closed to new files the write fails, and the file is left unchanged.
        EXPECT_FALSE(platform::WriteSettingText(kKey, QStringLiteral("Language"), QStringLiteral("4")));
    }
    QFile::setPermissions(registry.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(registry.path()), big);
    EXPECT_EQ(QDir(registry.folder()).entryList(QDir::Files), QStringList{QStringLiteral("registry.ini")});
}

// Writing through a symbolic link keeps the link and changes its target.
TEST(SettingsStore, ALinkedSettingsFileStaysALink) {
    testsupport::ScopedRegistry registry;
    const QString target = registry.folder() + QStringLiteral("/shared.ini");
    writeAll(target, kHandEdited);
    ASSERT_TRUE(QFile::link(target, registry.path()));
    ASSERT_TRUE(platform::WriteSettingText(kKey, QStringLiteral("Port"), QStringLiteral("4")));
    EXPECT_TRUE(QFileInfo(registry.path()).isSymLink());
    EXPECT_TRUE(readAll(target).contains("Halvern\\Tolvad3\\Port=4\n"));
}

// Both programs write the one file; neither may lose what the other wrote meanwhile. The test
// starts itself twice as the two writers.
TEST(SettingsStore, TwoProgramsWritingAtOnceLoseNothing) {
    // The test has two roles: with TOLVAD_TEST_SETTINGS_WRITER set it is one writer, writing 40
    // keys that carry its name; otherwise it starts two copies of its own binary as the writers
    // and checks the result.
    constexpr int kValues = 40;
    const QByteArray writer = qgetenv("TOLVAD_TEST_SETTINGS_WRITER");
    if (!writer.isEmpty()) {
        for (int i = 0; i < kValues; ++i) {
            const QString name = QString::fromLatin1(writer) + QString::number(i);
            ASSERT_TRUE(platform::WriteSettingText(kKey, name, QString::number(i)));
        }
        return;
    }
    testsupport::ScopedRegistry registry;
    const char* const names[] = {"Host", "Quenda"};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* name : names) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVAD_TEST_SETTINGS_WRITER"), QString::fromLatin1(name));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // Filtered to this one test, each child runs only the writer branch above.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=SettingsStore.TwoProgramsWritingAtOnceLoseNothing")});
        writers.push_back(std::move(p));
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    // Every key of both writers must be there, so neither writer's rewrite dropped a line that the
    // other had added.
    for (const char* name : names) {
        for (int i = 0; i < kValues; ++i) {
            const QString value = QString::fromLatin1(name) + QString::number(i);
            EXPECT_EQ(platform::ReadSettingText(kKey, value), QString::number(i)) << value.toStdString();
        }
    }
    // No lock file is left beside the settings file once both writers are done.
    EXPECT_FALSE(QFile::exists(registry.path() + QStringLiteral(".lock")));
}

// With no [Ports] entry, port n gives /dev/ttyUSB(n-1) for n from 1 to 16, and 0 or 17 give an
// empty path. An entry in [Ports] changes only its own number, so port 3 still gives /dev/ttyUSB2.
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
