#pragma once
// A main window with the real plug-ins on an in-memory line (port 1, open), with a private
// settings file and data folder and scripted dialogs; English.
#include "host/frm_main.h"
#include "host/globals.h"
#include "platform/settings_store.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace hosttest {

struct RealPluginHost {
    RealPluginHost() {
        ResetHostGlobals();
        EXPECT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QStringLiteral("DataFolder"), data.path()));
        gLanguage = 2;
        auto fake = std::make_unique<testsupport::FakeSerialPort>();
        port = fake.get();
        host = std::make_unique<frmMain>(std::move(fake));
        port->setPortNumber(1);
        port->open();
    }
    ~RealPluginHost() {
        host.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetHostGlobals();
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir data;
    testsupport::FakeSerialPort* port = nullptr;
    std::unique_ptr<frmMain> host;
};

} // namespace hosttest
