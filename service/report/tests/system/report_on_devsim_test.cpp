// The protocol report through the real menu of the device window polling devsim's device 10:
// the comment lines, then saved and printed through the dialogs' seams.
#include "platform/settings_store.h"
#include "service/base/globals.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_display.h"
#include "service/report/frm_protocol.h"
#include "service/report/frm_protocol_comment.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "testsupport/devsim_line.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Renders only page 1 at 60 dpi and counts the pixels with gray below 128. If pdftoppm returns
// non-zero the result is -1; if the PNG cannot be loaded the image is null, the loops never run
// and the result is 0.
int darkPixelsOfFirstPage(const QString& pdf, const QString& folder) {
    // With -singlefile, pdftoppm writes exactly this name plus ".png", with no page suffix, which
    // is the name loaded below.
    const QString png = folder + QStringLiteral("/page");
    if (QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png}) != 0)
        return -1;
    const QImage image(png + QStringLiteral(".png"));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST(ReportOnDevsim, TheMenuBuildsSavesAndPrintsTheReportOfThePolledDevice) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir dir;
    ResetQuendaGlobals();
    frmDisplay* display = nullptr;
    // The callback stores the frmDisplay the shell makes. The pointer stays null until then, so
    // the first wait below tests it before using it.
    UseQuendaParts([&display](frmDisplay* made) { display = made; });
    const QString link = dir.filePath(QStringLiteral("port1"));
    testsupport::Simulator sim(
        {QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--link"), link});
    ASSERT_TRUE(sim.ready());
    const QString key = QString::fromLatin1(platform::kTolvadKey);
    // COM1 is given the simulator's link as its path, and the Port setting 1 then selects it.
    ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), link));
    ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1")));
    ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("1")));
    // The data folder is the temporary directory, so nothing the run writes outlives it.
    ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("DataFolder"), dir.path()));
    {
        frmQuenda form;
        form.programFolder = dir.filePath(QStringLiteral("no programs here"));
        // Form_Load reads the settings, so it has to follow the writes above.
        form.Form_Load();
        ASSERT_TRUE(form.comMSComm1().isOpen());
        // The device shows once its cycle has brought the module serials.
        TOLVAD_WAIT_TRUE(display && display->lblSerialNo(0)->text() == QStringLiteral("100234"), 15000);
        TOLVAD_WAIT_TRUE(!display->lblSoftwareNo(0)->text().isEmpty(), 10000);

        const QString text = dir.filePath(QStringLiteral("report.txt"));
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // The comment dialog gets its two lines and returns whatever OK leaves as its result. The
        // print dialog is pointed at a PDF file and accepted; any other modal dialog is rejected.
        dialogs.onModal = [&](QDialog& d) {
            if (auto* comments = dynamic_cast<frmProtocolComment*>(&d)) {
                comments->txtComment1->setText(QStringLiteral("Jahreswartung"));
                comments->txtComment2->setText(QStringLiteral("J. Berg"));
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
        // Queued so that the save dialog answers with the text path.
        dialogs.fileChoices.push_back(text);
        // The comment dialog opens from here, through onModal, before the report window is
        // checked.
        display->mnuProtocolCreate->trigger();
        ASSERT_TRUE(frmProtocol::IsLoaded());
        frmProtocol* report = frmProtocol::Default();
        EXPECT_TRUE(report->isVisible());
        EXPECT_EQ(report->windowTitle(), QStringLiteral("Protokoll"));
        // One click both saves, through the queued file choice, and prints, through the
        // print-dialog branch.
        report->cmdSavePrint->click();

        QFile saved(text);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(saved.readAll());
        EXPECT_EQ(page, report->SectionText(0));
        const QStringList lines = page.split(QStringLiteral("\r\n"));
        // 161 parts because the final CR LF leaves an empty string after the 160th line.
        ASSERT_EQ(lines.size(), 161) << "160 lines, each ending in CR LF:\n" << page.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("       Jahreswartung"));
        EXPECT_EQ(lines[5], QStringLiteral("       Serien Nr.: 100234   Software Nr.: ") +
                                display->lblSoftwareNo(0)->text() + QStringLiteral("   Parameter Nr.: ") +
                                display->lblParameterNo(0)->text());
        // The separator line: the seven-space margin, then 84 dashes.
        EXPECT_EQ(lines[80], QStringLiteral("       ") + QString(84, QLatin1Char('-')));
        EXPECT_EQ(lines[85], QStringLiteral("       VESTRA TARVEN - Erweiterte Einstellungen"));

        ASSERT_TRUE(QFileInfo::exists(pdf));
        // A missing pdftoppm counts as a failure, not a skip.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            ADD_FAILURE() << "pdftoppm (poppler-utils) is needed to look at the printed page";
        else
            EXPECT_GT(darkPixelsOfFirstPage(pdf, dir.path()), 500) << "the first page is blank";
        // No message box may have appeared at any step.
        EXPECT_TRUE(dialogs.boxes.empty());
        frmProtocol::Unload();
    }
    // Widgets left for deleteLater are destroyed now, before the factories and globals they may
    // use are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetDeviceWindowFactory({});
    SetValueModelFactory({});
    ResetQuendaGlobals();
}

} // namespace
