// Changing the device family again and again: the plug-in objects, their windows and what Qt
// keeps for those windows go with each release, so the host does not grow with the changes.
#include "real_plugin_host.h"
#include "testsupport/telegram_builders.h"
#include "tools/devsim/device_telegrams.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVAD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVAD_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef TOLVAD_ADDRESS_SANITIZER
// The sanitizer's run-time has it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The memory the program holds, in KiB. Under AddressSanitizer the resident size also holds
// the freed blocks it keeps back to catch late uses (its quarantine, hundreds of MB): there
// the allocator's own count of the bytes the program has and has not freed stands in.
long residentKiB() {
#ifdef TOLVAD_ADDRESS_SANITIZER
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
#endif
}

TEST(FamilySwitch, FiveHundredChangesLeaveMemoryAsFiftyDo) {
    hosttest::RealPluginHost real;
    frmMain* host = real.host.get();
    testsupport::FakeSerialPort* port = real.port;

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
    EXPECT_TRUE(real.dialogs.boxes.empty());
}

} // namespace
