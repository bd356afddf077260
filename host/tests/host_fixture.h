/*
 * Builds a frmMain on an in-memory serial port for the dispatch tests. Each of the seven plug-in
 * families gets a creator that makes a RecordingPlugin, and every plug-in writes into one shared
 * calls list. SetUp points the settings at a temporary data folder and port 1, starts the host log
 * in that folder and sets the language to 2. TearDown drops the host, clears the creators and runs
 * deferred deletes, so each release is recorded while calls still exists.
 */
#pragma once
// A main window on an in-memory serial line, with recording stand-ins for every plug-in
// family, a private data folder, settings file and host log, a fixed clock and scripted dialogs.
#include "file_helpers.h"
#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"
#include "host/plugin_families.h"
#include "platform/settings_store.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hosttest {

// A plug-in that records every call ("FormLanguage 12 2") and can act inside its calls.
class RecordingPlugin : public DisplayPlugin {
public:
    // Each object hands DisplayPlugin a number one higher than the last object made, taken from
    // the shared instances counter.
    RecordingPlugin(int family, std::vector<std::string>& calls)
        : DisplayPlugin(++instances), family_(family), calls_(calls) {
        record("create");
    }
    // The destructor records the release, so an object waiting for a deferred delete shows up in
    // calls only once that delete has run.
    ~RecordingPlugin() override { record("release"); }

    void FormLanguage(std::int32_t lngID) override {
        record("FormLanguage", {lngID});
        if (onLanguage)
            onLanguage(*this);
    }
    void DLLSettings(std::int16_t t, std::int16_t s) override { record("DLLSettings", {t, s}); }
    void DataDisp(const Telegram& data) override {
        last = data;
        record("DataDisp", {int(data.size())});
        if (onData)
            onData(*this);
    }
    void DataDecoder(const Telegram& data) override {
        last = data;
        record("DataDecoder", {int(data.size())});
        if (onData)
            onData(*this);
    }

    Telegram last;
    std::function<void(RecordingPlugin&)> onLanguage;
    std::function<void(RecordingPlugin&)> onData;
    static inline int instances = 0;

private:
    // A line reads name, family, then arguments. For example, DLLSettings(2, 1) on family 12 gives
    // "DLLSettings 12 2 1".
    void record(const char* what, std::initializer_list<int> args = {}) {
        std::string line = std::string(what) + " " + std::to_string(family_);
        for (int a : args)
            line += " " + std::to_string(a);
        calls_.push_back(line);
    }
    int family_;
    // This is a reference into the fixture's list, so each plug-in must be destroyed before the
    // fixture's calls is.
    std::vector<std::string>& calls_;
};

class HostWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHostGlobals();
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("DataFolder"), data.path()));
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("Port"), QStringLiteral("1")));
        gLog().Init(data.filePath(QStringLiteral("Tolvad3.log")));
        gLanguage = 2;
        for (int family : {1, 2, 5, 6, 7, 8, 12}) {
            // The creator captures this, so an onCreate that a test sets after SetUp still applies
            // to every object made later.
            SetPluginCreator(family, [this, family] {
                auto p = std::make_unique<RecordingPlugin>(family, calls);
                if (onCreate)
                    onCreate(*p);
                return std::unique_ptr<DisplayPlugin>(std::move(p));
            });
        }
        auto fake = std::make_unique<testsupport::FakeSerialPort>();
        // The pointer is kept before the move, because the host owns the port afterwards.
        port = fake.get();
        host = std::make_unique<frmMain>(std::move(fake));
        host->serviceProgramFolder = programs.path();
        port->setPortNumber(1);
        port->open();
    }
    void TearDown() override {
        host.reset();
        for (int family : {1, 2, 5, 6, 7, 8, 12})
            SetPluginCreator(family, {});
        flushDeletes();
        ResetHostGlobals();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The cast is valid only for objects made by this fixture's creators; a test that replaces a
    // creator must not use it on that family.
    RecordingPlugin* plugin(PluginSlot& slot) { return static_cast<RecordingPlugin*>(slot.get()); }
    QString logText() const {
        return QString::fromUtf8(ReadFileBytes(data.filePath(QStringLiteral("Tolvad3.log"))));
    }
    // Host log lines end in CRLF, and the empty piece after the last line is skipped.
    QStringList logLines() const { return logText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    // Returns the calls so far and leaves the list empty, so each check sees only what happened
    // since the last take.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock{QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))};
    QTemporaryDir data;
    QTemporaryDir programs;
    std::vector<std::string> calls;
    std::function<void(RecordingPlugin&)> onCreate;
    testsupport::FakeSerialPort* port = nullptr;
    std::unique_ptr<frmMain> host;
};

using Calls = std::vector<std::string>;

} // namespace hosttest
