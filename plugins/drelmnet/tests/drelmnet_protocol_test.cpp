// The DrelmNet service report: DrelmKesa's page without the pre- and info-alarm relay lines and
// with its own title. Whole pages against golden/, the relay block, the page against
// DrelmKesa's for the same telegram, and the viewer that outlives the object.
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/tests/report_run.h"
#include "plugins/drelmkesa/tests/drelmkesa_report_telegrams.h"
#include "plugins/drelmnet/cls_drelmnet.h"
#include "testsupport/golden.h"
#include "testsupport/test_support.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmnet.txt");

const QString kCrLf = QStringLiteral("\r\n");
const QString kMargin = QStringLiteral("     ");

// The report telegram of DrelmKesa's tests as device 5 sends it: two modules, every relay on.
Bytes NetTelegram() {
    drelmkesa_test::Telegram t = drelmkesa_test::TwoModuleTelegram();
    return t.set(4, 5).set(18, 0xFF).b;
}

// Runs the report entry of the window with the two comment lines (OK pressed) and returns the
// viewer's page.
QString runReport(const QString& library, frmDrelmKesa* w, const QString& line1, const QString& line2) {
    return plugintest::RunReport(library, *w, {line1, line2});
}

template <class Plugin> QString report(Plugin& plugin, int language, const Bytes& t) {
    plugin.FormLanguage(language);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(t);
    return runReport(plugin.Library(), plugin.DeviceWindow(), QStringLiteral("Annual service"),
                     QStringLiteral("J. Berg"));
}

// A value line's half: the label in 30 characters, a blank, the value in 10.
QString half(const QString& label, const QString& value) {
    return label.leftJustified(30) + QLatin1Char(' ') + value.leftJustified(10);
}

class DrelmNetReport : public ::testing::Test {
protected:
    void TearDown() override {
        frmProtokoll::Unload(kReportLibrary);
        frmKommentar::Unload(kReportLibrary);
    }
    testsupport::DialogRecorder dialogs;
};

} // namespace

TEST_F(DrelmNetReport, WholePagesAsExpected) {
    for (const auto& [file, language] :
         {std::pair{"two_modules_en.txt", 2}, std::pair{"two_modules_de.txt", 1}}) {
        clsDrelmNet plugin;
        const QString page = report(plugin, language, NetTelegram());
        const QString expected = testsupport::GoldenText(
            QStringLiteral(DRELMNET_GOLDEN_DIR "/") + QString::fromLatin1(file), page);
        const QStringList got = page.split(kCrLf);
        const QStringList want = expected.split(kCrLf);
        EXPECT_EQ(got.size(), want.size()) << file;
        for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
            EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << file << " line " << i + 1;
        EXPECT_EQ(page.toStdString(), expected.toStdString()) << file; // no line end after the last rule
    }
}

// The relay block is the title line, the main-alarm line, the fault line and the empty line;
// line 4 is the title in every language.
TEST_F(DrelmNetReport, RelayBlockHasOnlyMainAlarmAndFault) {
    for (int language = 1; language <= 4; ++language) {
        clsDrelmNet plugin;
        const QStringList lines = report(plugin, language, NetTelegram()).split(kCrLf);
        frmDrelmNet* w = plugin.DeviceWindow();
        ASSERT_GT(lines.size(), 5);
        EXPECT_EQ(lines[4], kMargin + QStringLiteral("VESTRA ALMIRA")) << language;
        const QString title = kMargin + (w->lblRelais(0)->text() + QStringLiteral(" 1:")).leftJustified(30) +
                              QString(14, u' ') +
                              (w->lblRelais(1)->text() + QStringLiteral(" 2:")).leftJustified(30);
        const qsizetype at = lines.indexOf(title);
        ASSERT_GE(at, 0) << language;
        ASSERT_LT(at + 3, lines.size());
        EXPECT_EQ(lines[at + 1], kMargin + half(w->lblHA(0)->text(), QStringLiteral("X")) + QString(3, u' ') +
                                     half(w->lblHA(1)->text(), QStringLiteral("X")))
            << language;
        EXPECT_EQ(lines[at + 2], kMargin + half(w->lblStoerung(0)->text(), QStringLiteral("-")) +
                                     QString(3, u' ') + half(w->lblStoerung(1)->text(), QStringLiteral("-")))
            << language;
        EXPECT_EQ(lines[at + 3], QString()) << language;
        for (const QString& l : lines) {
            EXPECT_FALSE(l.contains(w->lblVA(0)->text())) << language << ": " << l.toStdString();
            EXPECT_FALSE(l.contains(w->lblIA(0)->text())) << language << ": " << l.toStdString();
        }
        if (language == 3) {
            EXPECT_TRUE(lines[at + 1].startsWith(kMargin + QStringLiteral("Alarme").leftJustified(30) +
                                                 QStringLiteral(" X")));
        }
    }
}

// Given the same captions and telegram, the page is DrelmKesa's but for the title and the two
// relay lines.
TEST_F(DrelmNetReport, DrelmKesasPageButTheTitleAndTwoRelayLines) {
    for (int language : {1, 2, 4}) {
        clsDrelmNet net;
        const QStringList netLines = report(net, language, NetTelegram()).split(kCrLf);
        frmProtokoll::Unload(kReportLibrary);
        clsDrelmKesa kesa;
        drelmkesa_test::Telegram six = drelmkesa_test::TwoModuleTelegram();
        QStringList kesaLines = report(kesa, language, six.set(18, 0xFF).b).split(kCrLf);
        ASSERT_EQ(kesaLines[4], kMargin + QStringLiteral("VESTRA BELTRO/a"));
        kesaLines[4] = kMargin + QStringLiteral("VESTRA ALMIRA");
        const qsizetype va = kesaLines.indexOf(
            kMargin + half(kesa.DeviceWindow()->lblVA(0)->text(), QStringLiteral("X")) + QString(3, u' ') +
            half(kesa.DeviceWindow()->lblVA(1)->text(), QStringLiteral("X")));
        ASSERT_GE(va, 0) << language;
        kesaLines.remove(va, 2); // the pre- and info-alarm relay lines
        EXPECT_EQ(netLines, kesaLines) << language;
    }
}

// Each library has its own viewer: DrelmKesa's report neither replaces the text of DrelmNet's
// open viewer nor closes it with its own release.
TEST_F(DrelmNetReport, ADrelmKesaReportLeavesDrelmNetsOpenViewerAsItWas) {
    QString netPage;
    {
        clsDrelmNet net;
        netPage = report(net, 2, NetTelegram());
    }
    ASSERT_TRUE(frmProtokoll::IsLoaded(kReportLibrary));
    const QPointer<frmProtokoll> netViewer = frmProtokoll::Default(kReportLibrary);
    QString kesaPage;
    QPointer<frmProtokoll> kesaViewer;
    {
        clsDrelmKesa kesa;
        drelmkesa_test::Telegram six = drelmkesa_test::TwoModuleTelegram();
        kesaPage = report(kesa, 2, six.set(18, 0xFF).b);
        kesaViewer = frmProtokoll::Default(kesa.Library());
        EXPECT_NE(kesaViewer, netViewer);
        EXPECT_TRUE(kesaViewer->isVisible());
        EXPECT_NE(kesaPage, netPage);
        ASSERT_TRUE(netViewer);
        EXPECT_TRUE(netViewer->isVisible());
        EXPECT_EQ(netViewer->text(), netPage);
    }
    EXPECT_TRUE(kesaViewer.isNull()) << "DrelmKesa's viewer goes with DrelmKesa";
    ASSERT_TRUE(netViewer);
    EXPECT_TRUE(netViewer->isVisible());
    EXPECT_EQ(netViewer->text(), netPage);
}

TEST_F(DrelmNetReport, OneModuleKeepsModuleOnesMainAlarmAndFault) {
    clsDrelmNet plugin;
    drelmkesa_test::Telegram t = drelmkesa_test::OneModuleTelegram();
    const QStringList lines = report(plugin, 2, t.set(4, 5).set(18, 0x0F).b).split(kCrLf);
    frmDrelmNet* w = plugin.DeviceWindow();
    const qsizetype at =
        lines.indexOf(kMargin + (w->lblRelais(0)->text() + QStringLiteral(" 1:")).leftJustified(30));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], kMargin + half(QStringLiteral("Fire alarm"), QStringLiteral("X")));
    EXPECT_EQ(lines[at + 2], kMargin + half(QStringLiteral("Fault"), QStringLiteral("-")));
    EXPECT_EQ(lines[at + 3], QString());
}

// The host releases the object while the viewer is open: the viewer stays with its page, and
// the next object's report replaces the whole text in the same viewer.
TEST_F(DrelmNetReport, TheViewerOutlivesTheObjectAndTheNextReportReplacesItsText) {
    QString first;
    frmProtokoll* viewer = nullptr;
    {
        clsDrelmNet plugin;
        first = report(plugin, 2, NetTelegram());
        viewer = frmProtokoll::Default(kReportLibrary);
        ASSERT_TRUE(viewer->isVisible());
    }
    ASSERT_TRUE(frmProtokoll::IsLoaded(kReportLibrary));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->text(), first);

    clsDrelmNet next;
    drelmkesa_test::Telegram t = drelmkesa_test::TwoModuleTelegram();
    const QString second = report(next, 1, t.set(4, 5).set(18, 0x88).b);
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary), viewer);
    EXPECT_EQ(viewer->text(), second);
    EXPECT_NE(second, first);
}
