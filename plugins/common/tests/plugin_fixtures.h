#pragma once
// The test fixtures the module families' class and log tests share: a plug-in fed as the host
// feeds it, and a plug-in whose log lines are kept at a fixed time.
#include "link/bytes.h"
#include "plugins/contract/plugin_contract.h"
#include "testsupport/test_support.h"

#include <QAction>
#include <QDateTime>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace plugintest {

// What the plug-in hands to the host for storing while `save` runs (its window's save entry).
template <class Plugin, class Save> Bytes StoredOnSave(Plugin& plugin, Save save) {
    Bytes stored;
    auto c =
        QObject::connect(&plugin, &DisplayPlugin::NotifyStore,
                         [&](const std::vector<std::uint8_t>& v, double, const QString&) { stored = v; });
    save();
    QObject::disconnect(c);
    return stored;
}

// A plug-in object and its device window, fed each telegram after the language and units.
template <class Plugin, class Window> class FedPluginTest : public ::testing::Test {
protected:
    FedPluginTest() : w(plugin.DeviceWindow()) {}
    void feed(const Bytes& t) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(temp, smoke);
        plugin.DataDisp(t);
    }
    // What the save entry hands to the host now.
    Bytes saved() {
        return StoredOnSave(plugin, [this] { w->mnuSpeichern_Click(); });
    }

    // The development menu shown with the given detail entries enabled, the way the service
    // variants offer it, on a plug-in in English.
    void offerDevelopMenu(std::initializer_list<QAction*> entries) {
        plugin.FormLanguage(2);
        plugin.DLLSettings(1, 1);
        w->mnuDevelop->setVisible(true);
        w->mnuDevelop->setEnabled(true);
        for (QAction* entry : entries)
            entry->setEnabled(true);
    }

    Plugin plugin;
    Window* w;
    std::int32_t language = 2;
    std::int16_t temp = 1;
    std::int16_t smoke = 1;
};

// A line the plug-in hands to the host's log, and the file it names.
struct LogLine {
    QString line;
    QString file;
};

// A plug-in whose log lines are kept, with the clock standing at `now` and a registry of its own.
template <class Plugin> class LoggingPluginTest : public ::testing::Test {
protected:
    explicit LoggingPluginTest(const QDateTime& now) : clock(now) {
        QObject::connect(&plugin, &DisplayPlugin::NotifyDataLog,
                         [this](const QString& line, const QString& file) {
                             lines.push_back({line, file});
                         });
    }

    void feed(const Bytes& t, int times = 1) {
        for (int i = 0; i < times; ++i)
            plugin.DataDisp(t);
    }

    // The lines kept so far (those of files ending in `ending`, when given); the rest is dropped.
    std::vector<LogLine> take(const char* ending = nullptr) {
        std::vector<LogLine> out;
        for (const LogLine& l : lines)
            if (!ending || l.file.endsWith(QLatin1String(ending)))
                out.push_back(l);
        lines.clear();
        return out;
    }

    testsupport::ScopedRegistry registry;
    testsupport::FixedClock clock;
    Plugin plugin;
    std::vector<LogLine> lines;
};

} // namespace plugintest
