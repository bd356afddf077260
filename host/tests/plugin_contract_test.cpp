// Every display plug-in of this build keeps the contract: created, it ignores a telegram that
// does not fit its layout, takes one that does, and is released without raising anything.
// A new family joins by its row in the device-family table and its registry entry.
#include "host/plugin_registry.h"
#include "link/device_families.h"
#include "testsupport/telegram_builders.h"
#include "testsupport/test_support.h"
#include "tools/devsim/device_telegrams.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hosttest;

namespace {

// A spy on every signal of the plug-in contract.
struct AllSignals {
    explicit AllSignals(DisplayPlugin* plugin) {
        const QMetaObject& mo = DisplayPlugin::staticMetaObject;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            names.push_back(m.methodSignature());
            spies.push_back(std::make_unique<QSignalSpy>(plugin, QByteArray("2") + m.methodSignature()));
        }
    }
    QStringList raised() const {
        QStringList r;
        for (std::size_t i = 0; i < spies.size(); ++i) {
            if (!spies[i]->isEmpty())
                r << QString::fromLatin1(names[i]);
        }
        return r;
    }
    std::vector<QByteArray> names;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// A stored telegram of the family's layout, as the device simulator sends it.
Bytes LayoutTelegram(const DeviceFamily& family) {
    return Stamp(devsim::DefaultFrame(family.deviceNumber));
}

} // namespace

TEST(PluginContract, EveryRegisteredLibraryHasATableRow) {
    for (const PluginFactory& factory : BuiltInPlugins()) {
        bool found = false;
        for (const DeviceFamily& f : DeviceFamilies())
            found = found || (f.hasPlugin() && std::string(f.library) == factory.library);
        EXPECT_TRUE(found) << factory.library << " is not named by any device family";
    }
}

TEST(PluginContract, EveryFamilyWithALibraryKeepsTheContract) {
    int checked = 0;
    for (const DeviceFamily& family : DeviceFamilies()) {
        if (!family.hasPlugin() || family.pluginSlot != family.deviceNumber)
            continue;
        const PluginFactory* factory = FindPluginFactory(family.library);
        if (!factory)
            continue; // the family's plug-in is not part of this build yet
        SCOPED_TRACE(family.library);
        ++checked;
        testsupport::DialogRecorder dialogs;
        PluginLoadFailure failure;
        std::unique_ptr<DisplayPlugin> plugin = factory->create(failure);
        ASSERT_NE(plugin, nullptr) << failure.file.toStdString() << " " << int(failure.problem);
        AllSignals spy(plugin.get());

        plugin->FormLanguage(2);
        if (family.dllSettings)
            plugin->DLLSettings(1, 1);
        Bytes wrongSize = LayoutTelegram(family);
        wrongSize.insert(wrongSize.begin() + 10, 0x00);
        family.dataDecoder ? plugin->DataDecoder(wrongSize) : plugin->DataDisp(wrongSize);
        const Bytes layout = LayoutTelegram(family);
        const Bytes tooShort(layout.begin(), layout.begin() + 20);
        family.dataDecoder ? plugin->DataDecoder(tooShort) : plugin->DataDisp(tooShort);
        plugin->DataDisp(Bytes{});
        EXPECT_TRUE(spy.raised().isEmpty()) << spy.raised().join(u',').toStdString();
        EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.prompts().join(u'|').toStdString();

        const Bytes telegram = LayoutTelegram(family);
        family.dataDecoder ? plugin->DataDecoder(telegram) : plugin->DataDisp(telegram);
        EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.prompts().join(u'|').toStdString();

        plugin.reset();
        EXPECT_TRUE(spy.raised().isEmpty())
            << "released, it raises nothing: " << spy.raised().join(u',').toStdString();
    }
    EXPECT_GE(checked, 1) << "no plug-in library is part of this build";
}
