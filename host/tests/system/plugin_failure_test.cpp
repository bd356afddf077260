// A family whose library will not load (missing, garbage, a library that is no plug-in, not a
// file, another family's copied over it) with the device sending every second and each box
// answered at once: one box naming the file and why, one log line, its telegrams dropped
// meanwhile while another family goes on; the technician puts the file back, chooses the port,
// and the family comes up.
#include "host/cls_log.h"
#include "host/dlg_schnittstelle.h"
#include "host/plugin_registry.h"
#include "host/tests/system/host_on_devsim.h"
#include "link/hex_text.h"
#include "plugins/common/device_window_base.h"
#include "tools/devsim/device_telegrams.h"

#include <QComboBox>
#include <QDir>

namespace {

struct BrokenLibrary {
    const char* what;
    std::function<void(const QString& file)> make;
    QString reason;
};

QString builtLibrary(const QString& name) {
    return QFileInfo(QStringLiteral(TOLVAD3_PATH)).dir().filePath(name);
}

} // namespace

TEST(PluginFailure, ALibraryThatWillNotLoadIsSaidOnceAndTriedAgainWhenThePortIsChosen) {
    const BrokenLibrary cases[] = {
        {"missing", [](const QString&) {}, QStringLiteral("The file is missing.")},
        {"garbage",
         [](const QString& file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, '\x5a'));
         },
         QStringLiteral("The file is empty, damaged or incomplete.")},
        {"a library that is no plug-in",
         [](const QString& file) {
             ASSERT_TRUE(QFile::copy(builtLibrary(QStringLiteral("libOffScreen.so")), file));
         },
         QStringLiteral("The file is no plug-in library of this program.")},
        {"a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkdir(file)); },
         QStringLiteral("The file cannot be read.")},
        {"another family's",
         [](const QString& file) {
             ASSERT_TRUE(QFile::copy(builtLibrary(QStringLiteral("libDrelma.so")), file));
         },
         QStringLiteral("The file holds the plug-in of another device family (Drelma).")},
    };
    for (const BrokenLibrary& c : cases) {
        SCOPED_TRACE(c.what);
        HostOnDevsim host;
        // The plug-in folder: the libraries of this build, but DrelmKesa's as the case has it.
        const QString folder = host.path(QStringLiteral("plugins"));
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const PluginFactory& f : BuiltInPlugins()) {
            const QString name =
                QStringLiteral("lib") + QString::fromLatin1(f.library) + QStringLiteral(".so");
            if (name != QStringLiteral("libDrelmKesa.so")) {
                ASSERT_TRUE(QFile::link(builtLibrary(name), QDir(folder).filePath(name)));
            }
        }
        const QString file = QDir(folder).filePath(QStringLiteral("libDrelmKesa.so"));
        ASSERT_NO_FATAL_FAILURE(c.make(file));
        SetPluginFolder(folder);
        const std::unique_ptr<void, void (*)(void*)> restore(&host,
                                                             [](void*) { SetPluginFolder(QString()); });
        ASSERT_NO_FATAL_FAILURE(host.start({QStringLiteral("--device"), QStringLiteral("6"),
                                            QStringLiteral("--every"), QStringLiteral("1000")}));
        gLog().Init(host.path(QStringLiteral("Tolvad3.log")));

        TOLVAD_WAIT_TRUE(!host.dialogs.boxes.empty(), 8000);
        QTest::qWait(4000);
        ASSERT_EQ(host.dialogs.boxes.size(), 1u)
            << host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(host.dialogs.boxes[0].title, QStringLiteral("ERROR"));
        EXPECT_EQ(host.dialogs.boxes[0].prompt,
                  QStringLiteral("Error 429: Cannot create the plug-in object (DrelmKesa)\r\n\r\n") + file +
                      QStringLiteral("\r\n") + c.reason);
        const QStringList log = testsupport::ReadLines(host.path(QStringLiteral("Tolvad3.log")));
        EXPECT_EQ(log.filter(QStringLiteral(" -> Error 429: Cannot create the plug-in object (DrelmKesa): ") +
                             file + QStringLiteral(": ") + c.reason)
                      .size(),
                  1)
            << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ShownWindow<DeviceWindowBase>(), nullptr);

        // Another family on the same line still gets its live window.
        host.sim.write("hex " + StringToHex(devsim::DefaultFrame(12)).toLatin1() + "\n");
        TOLVAD_WAIT_TRUE(host.form->manz12, 5000);
        EXPECT_NE(ShownWindow<DeviceWindowBase>(), nullptr);
        EXPECT_EQ(host.dialogs.boxes.size(), 1u);

        // The file put back and the port chosen again: the family comes up with its next
        // telegram. Once loaded a library stays loaded, so this is the last case's.
        if (&c != &cases[std::size(cases) - 1]) {
            host.stop();
            continue;
        }
        QDir(file).removeRecursively();
        QFile::remove(file);
        ASSERT_TRUE(QFile::link(builtLibrary(QStringLiteral("libDrelmKesa.so")), file));
        host.dialogs.onModal = [](QDialog& d) {
            auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
            dlg.cboPort->setCurrentIndex(1);
            dlg.cmdOKButton_Click();
            return dlg.result();
        };
        host.form->mnuSchnittstelle_Click();
        TOLVAD_WAIT_TRUE(host.form->manz6, 6000);
        EXPECT_EQ(host.dialogs.boxes.size(), 1u);
        host.stop();
    }
}
