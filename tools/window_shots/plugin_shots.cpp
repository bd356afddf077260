// The plug-ins are created the way the host creates them (its generated list and the device
// family table) and fed the way the host feeds them: language, units, telegram.
#include "tools/window_shots/plugin_shots.h"

#include "link/device_families.h"
#include "plugins/common/device_window_base.h"
#include "testsupport/telegram_builders.h"
#include "tools/devsim/drelm1_telegram.h"
#include "tools/devsim/drelma_telegram.h"
#include "tools/devsim/drelmkes_telegram.h"
#include "tools/devsim/ostrel_device.h"
#include "tools/window_shots/dialog_shots.h"
#include "tools/window_shots/plugin_list.h"
#include "tools/window_shots/shots.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace windowshots {

namespace {

// Every stored telegram is stamped with this one moment, so each run feeds the windows identical
// bytes and the pictured times match.
const QDateTime kWhen(QDate(2007, 7, 4), QTime(15, 17, 38));

// Every message lamp of the module families has something to show: active, stored, both.
devsim::DrelmaDevice FullDrelma() {
    devsim::DrelmaDevice d;
    d.boardActive = 0x0003;
    d.boardStored = 0x0021;
    d.detailActive = 0x00000011;
    d.detailStored = 0x00000102;
    d.detailValid = 0x0000FFFF;
    d.ledWord = 0x0E26;
    d.relays = 0x6B;
    d.modules[0].messagesActive = 0x05;
    d.modules[0].messagesStored = 0x0A;
    d.modules[0].detailActive = 0x00000003;
    d.modules[0].detailStored = 0x0000000C;
    d.modules[1].messagesActive = 0x20;
    d.modules[1].messagesStored = 0x60;
    d.modules[1].smokeUnfiltered = 610;
    d.modules[1].smokeFiltered = 610;
    return d;
}

// The stored telegrams a family's window gets, in order: one for most, the eight data blocks
// of a polled device 7.
std::vector<Bytes> TelegramsOf(int device) {
    // The device number picks the builder. Any other number goes to the default branch, where only
    // a number with a Drelma field layout gets a telegram; an empty list makes ShootPlugins report
    // the family and skip it.
    switch (device) {
    case 1: {
        devsim::Drelm1Device d;
        d.messagesActive = 0x00000011;
        d.messagesStored = 0x00000022;
        d.faultLamp = 1;
        return {devsim::Drelm1StoredTelegram(d, kWhen)};
    }
    case 2: {
        devsim::DrelmKesDevice d;
        d.faultLamp = 1;
        d.relays = 0x6B;
        return {devsim::DrelmKesStoredTelegram(d, kWhen)};
    }
    case 7: {
        devsim::OstrelDevice d;
        QString error;
        // A field string that fails to parse is reported on stderr, and the eight blocks are still
        // built from the device as it then stands.
        if (!d.set(QStringLiteral("features=0xA380 features3=0x05 messages=0x0003 messages.stored=0x0005 "
                                  "failures=0x4800 failures.stored=0x0800"),
                   error))
            std::fprintf(stderr, "window_shots: %s\n", qPrintable(error));
        std::vector<Bytes> blocks;
        // Blocks 1 to 8 are built in ascending order, each stamped with kWhen, and the window is
        // fed them in that order.
        for (int block = 1; block <= 8; ++block)
            blocks.push_back(hosttest::Stamp(d.BlockFrame(block), kWhen));
        return blocks;
    }
    default:
        if (const devsim::DrelmaLayout* layout = devsim::FieldLayoutOf(device))
            return {devsim::DrelmaStoredTelegram(FullDrelma(), kWhen, *layout)};
        return {};
    }
}

// Linear search by library name with strcmp, returning the first match. It returns nullptr when
// the family's library is not in this build's generated list.
const PluginMaker* MakerOf(const char* library) {
    for (const PluginMaker& m : Plugins()) {
        if (std::strcmp(m.library, library) == 0)
            return &m;
    }
    return nullptr;
}

// findChildren searches recursively, so timers anywhere under the plug-in object stop, not only
// its direct children.
void StopTimers(QObject& object) {
    for (QTimer* timer : object.findChildren<QTimer*>())
        timer->stop();
}

} // namespace

int ShootPlugins(const QString& folder) {
    int written = 0;
    for (const DeviceFamily& family : DeviceFamilies()) {
        // Families without a display plug-in have no device window to picture.
        if (!family.hasPlugin())
            continue;
        const PluginMaker* maker = MakerOf(family.library);
        const std::vector<Bytes> telegrams = TelegramsOf(family.deviceNumber);
        if (!maker || telegrams.empty()) {
            std::fprintf(stderr, "window_shots: no plug-in or telegram for device %d\n", family.deviceNumber);
            continue;
        }
        for (int language = 1; language <= 4; ++language) {
            // A fresh plug-in is made for each language, so nothing shown or stored under one
            // language carries over into the next.
            std::unique_ptr<DisplayPlugin> plugin = maker->create();
            for (const Bytes& telegram : telegrams) {
                // Language and settings are applied again before every telegram, the same way for
                // a family with eight blocks as for one with a single telegram.
                plugin->FormLanguage(language);
                if (family.dllSettings)
                    plugin->DLLSettings(1, 1);
                // The family table decides which entry point takes the telegram, as it does in the
                // host.
                family.dataDecoder ? plugin->DataDecoder(telegram) : plugin->DataDisp(telegram);
                // Stopping the timers right after each feed keeps anything from ticking between
                // the last feed and the pictures.
                StopTimers(*plugin);
            }
            // The shown windows by class name, so two runs name them alike.
            QList<QWidget*> shown;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    shown << window;
            }
            // stable_sort keeps the topLevelWidgets order among windows of the same class. The
            // counter numbers every window after the first, whatever its class. With windows frmA
            // and frmB, library L, device 3 and language 2, the names are L_dev3_frmA_lang2 and
            // L_dev3_frmB1_lang2. The full class name is used here, namespace included.
            std::stable_sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
                return std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
            });
            const QString prefix =
                QStringLiteral("%1_dev%2").arg(QString::fromLatin1(family.library)).arg(family.deviceNumber);
            int windows = 0;
            for (QWidget* window : shown) {
                // Saving one window can start timers again, so they are stopped before each
                // picture.
                StopTimers(*plugin);
                const QString name = QStringLiteral("%1_%2%3_lang%4")
                                         .arg(prefix, QString::fromLatin1(window->metaObject()->className()))
                                         .arg(windows == 0 ? QString() : QString::number(windows))
                                         .arg(language);
                written += SaveWindow(*window, folder, name);
                ++windows;
            }
            if (windows == 0)
                std::fprintf(stderr, "window_shots: device %d shows no window\n", family.deviceNumber);
            // Then what the device window opens, after its own pictures, so those stay as they were.
            QList<QPointer<DeviceWindowBase>> deviceWindows;
            // QPointer lets the loop below notice a device window deleted while an earlier one's
            // dialogs were being opened and closed, and skip it.
            for (QWidget* window : shown) {
                if (auto* w = qobject_cast<DeviceWindowBase*>(window))
                    deviceWindows << w;
            }
            for (const QPointer<DeviceWindowBase>& window : deviceWindows) {
                if (window)
                    written += ShootDialogs(*window, folder, prefix, family.deviceNumber, language);
                StopTimers(*plugin);
            }
            // The plug-in is destroyed and its deferred deletions run. Every top-level window
            // still left is hidden, so the next language's visibility scan starts with none of
            // this language's windows shown.
            plugin.reset();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (QWidget* window : QApplication::topLevelWidgets())
                window->hide();
        }
    }
    // The total covers every family and all four languages, counting each tab picture separately.
    return written;
}

} // namespace windowshots
