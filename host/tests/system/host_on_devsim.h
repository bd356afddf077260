#pragma once
// The host's main window on one end of a pseudo-terminal, the simulator on the other: what the
// end-to-end tests of a device family share.
#include "host/frm_main.h"
#include "host/globals.h"
#include "host/mod_main.h"
#include "platform/settings_store.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "testsupport/devsim_line.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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
        QFile::remove(link);
    }
};

// The service report of the shown device window: two comment lines, then saved as text and
// printed to a PDF file in one go. `page` gets the saved text, for the family's own checks.
// The saved text is what the viewer shows, begins with the first comment and ends with the
// closing rule, and the printed first page is not blank.
template <class Window> void SaveAndPrintReport(HostOnDevsim& host, Window& live, QString& page) {
    const QString text = host.path(QStringLiteral("report.txt"));
    const QString pdf = host.path(QStringLiteral("report.pdf"));
    host.dialogs.onModal = [&](QDialog& d) {
        if (auto* comments = dynamic_cast<frmKommentar*>(&d)) {
            comments->txtKommentar1->setText(QStringLiteral("Annual service"));
            comments->txtKommentar2->setText(QStringLiteral("J. Berg"));
            comments->cmdOK->click();
            return comments->result();
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&d)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    host.dialogs.fileChoices.push_back(text);
    live.mnuProtokollErstellen->trigger();
    // The viewer of the shown family's library.
    QPointer<frmProtokoll> viewer;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<frmProtokoll*>(w); shown && shown->isVisible())
            viewer = shown;
    }
    ASSERT_TRUE(viewer);
    viewer->cmdSpeichernDrucken->click();

    QFile saved(text);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    page = QString::fromUtf8(saved.readAll());
    EXPECT_EQ(page, viewer->text());
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 60);
    EXPECT_EQ(lines[0], QStringLiteral("     Annual service"));
    EXPECT_TRUE(page.endsWith(QStringLiteral("     ") + QString(86, QLatin1Char('-'))));

    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) is needed to look at the printed page";
    } else {
        EXPECT_GT(DarkPixelsOfFirstPage(pdf, host.dir.path()), 500) << "the first page is blank";
    }
    delete viewer.data();
}
