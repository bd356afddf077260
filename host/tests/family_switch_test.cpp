// Changing the device family again and again: the plug-in objects, their windows and what Qt
// keeps for those windows go with each release, so the host does not grow with the changes.
#include "host/frm_main.h"
#include "host/globals.h"
#include "platform/settings_store.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/telegram_builders.h"
#include "testsupport/test_support.h"
#include "tools/devsim/device_telegrams.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

long residentKiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

TEST(FamilySwitch, FiveHundredChangesLeaveMemoryAsFiftyDo) {
    ResetHostGlobals();
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir data;
    ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                           QStringLiteral("DataFolder"), data.path()));
    gLanguage = 2;
    auto fake = std::make_unique<testsupport::FakeSerialPort>();
    testsupport::FakeSerialPort* port = fake.get();
    auto host = std::make_unique<frmMain>(std::move(fake));
    port->setPortNumber(1);
    port->open();

    // The seven plug-in families in turn, each window shown and painted as on a screen.
    int next = 0;
    auto switchFamilies = [&](int changes) {
        static const int families[] = {12, 6, 5, 8, 1, 2, 7};
        for (int i = 0; i < changes; ++i) {
            host->TelegramDispatch(hosttest::Stamp(devsim::DefaultFrame(families[next++ % 7])));
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            port->takeWritten();
        }
    };
    // 49 and 497: the same family shows at both counts.
    switchFamilies(49);
    const long after50 = residentKiB();
    const qsizetype widgets50 = QApplication::allWidgets().size();
    switchFamilies(448);
    const long after500 = residentKiB();
    ASSERT_GT(after50, 0);
    EXPECT_LT(after500 - after50, 1024)
        << "resident after 50 changes " << after50 << " KiB, after 500 " << after500 << " KiB";
    EXPECT_EQ(QApplication::allWidgets().size(), widgets50) << "windows left behind";
    EXPECT_TRUE(dialogs.boxes.empty());

    host.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetHostGlobals();
}

} // namespace
