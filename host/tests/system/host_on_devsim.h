#pragma once
// The host's main window on one end of a pseudo-terminal, the simulator on the other: what the
// end-to-end tests of a device family share.
#include "host/frm_main.h"
#include "host/globals.h"
#include "platform/settings_store.h"
#include "plugins/drelma/frm_drelma.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// The device window of the Drelma plug-in that is on screen, if any.
inline frmDrelma* ShownDrelmaWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<frmDrelma*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// Members are destroyed in reverse order: the host first, then the simulator, then the files.
struct HostOnDevsim {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir dir;
    QProcess sim;
    QString link;
    std::unique_ptr<frmMain> form;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Starts devsim with `devsimArgs` on a pseudo-terminal, points port 1 and the data folder at
    // the scratch folder (English), and loads the host's main window on that port.
    void start(const QStringList& devsimArgs) {
        ResetHostGlobals();
        link = path(QStringLiteral("port1"));
        sim.start(QStringLiteral(DEVSIM_PATH), devsimArgs + QStringList{QStringLiteral("--link"), link});
        ASSERT_TRUE(sim.waitForStarted(5000));
        TOLVAD_WAIT_TRUE(QFile::exists(link), 5000);
        const QString key = QString::fromLatin1(platform::kTolvadKey);
        ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), link));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("2")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("DataFolder"), dir.path()));
        gLanguage = 2;

        form = std::make_unique<frmMain>();
        form->show();
        form->Form_Load();
        ASSERT_TRUE(form->comMSComm1().isOpen());
    }

    // Ends the host and the simulator.
    void stop() {
        if (form) {
            form->Form_Unload();
            form.reset();
        }
        sim.kill();
        sim.waitForFinished(5000);
    }
};
