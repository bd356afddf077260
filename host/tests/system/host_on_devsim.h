#pragma once
// The host's main window on one end of a pseudo-terminal, the simulator on the other: what the
// end-to-end tests of a device family share.
#include "host/frm_main.h"
#include "host/globals.h"
#include "host/mod_main.h"
#include "platform/settings_store.h"
#include "testsupport/devsim_line.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The device window of type Window that is on screen, if any.
template <class Window> Window* ShownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Window*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

using testsupport::Received;
using testsupport::ReceivedFrames;
using testsupport::ReceivedFramesStartingWith;

// A data file the host saved: there, and its first bytes as expected.
inline void ExpectFileStartsWith(const QString& path, const QByteArray& start) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(f.readAll().startsWith(start)) << path.toStdString();
}

// "Tolvad3 <file>" without a device: the host opens the data file, check sees the device
// window it shows, and the host ends again.
// How many pixels of the first page of `pdf` are dark (rendered at 60 dpi by pdftoppm), or -1
// when the page cannot be rendered.
inline int DarkPixelsOfFirstPage(const QString& pdf, const QString& folder) {
    const QString png = folder + QStringLiteral("/page");
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png}) != 0)
        return -1;
    const QImage image(png + QStringLiteral(".png"));
    if (image.isNull())
        return -1;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

template <class Window, class Check> void OpenDataFile(const QString& file, Check check) {
    ResetHostGlobals();
    auto loaded = Main({file}, std::make_unique<testsupport::FakeSerialPort>());
    ASSERT_TRUE(loaded);
    Window* shown = ShownWindow<Window>();
    ASSERT_NE(shown, nullptr);
    check(*shown);
    loaded->Form_Unload();
    loaded.reset();
    ResetHostGlobals();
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
