#pragma once
// A plug-in's report run as the technician runs it, shared by the plug-ins' report tests: the
// report menu entry, the comment dialog answered, the viewer's page read back.
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "testsupport/test_support.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace plugintest {

// How the comment dialog is answered: the two lines with OK, or the dialog closed.
struct ReportComments {
    QString line1;
    QString line2;
    bool closeDialog = false;
    // Check first that each line takes 86 characters and that the dialog comes up empty.
    bool checkFreshFields = false;
};

// Runs the report menu entry of `w`, the device window of the plug-in whose report dialogs are
// kept under `library`, and returns the viewer's page (empty when no viewer came up).
template <class Window> QString RunReport(const QString& library, Window& w, const ReportComments& answer) {
    testsupport::DialogRecorder dialogs;
    dialogs.onModal = [&](QDialog& d) {
        auto* comments = dynamic_cast<frmKommentar*>(&d);
        if (!comments || answer.closeDialog)
            return int(QDialog::Rejected);
        if (answer.checkFreshFields) {
            EXPECT_EQ(comments->txtKommentar1->maxLength(), 86);
            EXPECT_EQ(comments->txtKommentar2->maxLength(), 86);
            EXPECT_TRUE(comments->txtKommentar1->text().isEmpty()); // every report starts empty
        }
        comments->txtKommentar1->setText(answer.line1);
        comments->txtKommentar2->setText(answer.line2);
        comments->cmdOK->click();
        return comments->result();
    };
    w.mnuProtokollErstellen->trigger();
    EXPECT_TRUE(frmProtokoll::IsLoaded(library));
    return frmProtokoll::IsLoaded(library) ? frmProtokoll::Default(library)->text() : QString();
}

// The host releases the plug-in (made with new, with its telegram shown) from inside the comment
// dialog's own event loop: the plug-in is gone afterwards and no viewer shows.
template <class Plugin>
void ExpectReleaseDuringCommentsShowsNoReport(Plugin* plugin, const QString& library) {
    QPointer<Plugin> watch(plugin);
    testsupport::DialogRecorder dialogs;
    dialogs.onModal = [plugin](QDialog&) {
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            plugin->deleteLater();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        return int(QDialog::Rejected);
    };
    emit plugin->DeviceWindow()->NotifyProtokoll();
    EXPECT_TRUE(watch.isNull());
    EXPECT_FALSE(frmProtokoll::IsLoaded(library) && frmProtokoll::Default(library)->isVisible());
    frmProtokoll::Unload(library);
}

// One golden page of a family's report: the file of the expected page, the language, the
// telegram shown, and the comment lines (OK pressed) or the comment dialog closed.
template <class Telegram> struct GoldenCase {
    const char* file;
    int language;
    Telegram (*telegram)();
    const char* line1;
    const char* line2;
    bool closeDialog;
};

// A golden case's test name: its file name without the ending.
template <class Case> std::string GoldenCaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
}

// The test over a family's golden cases; the report dialogs kept under `library` go after each.
template <class Case> class GoldenReportTest : public ::testing::TestWithParam<Case> {
protected:
    explicit GoldenReportTest(QString library) : library_(std::move(library)) {}
    void TearDown() override {
        frmProtokoll::Unload(library_);
        frmKommentar::Unload(library_);
    }

private:
    QString library_;
};

// The viewer's page for a golden case: a new plug-in in the case's language (degrees Celsius,
// per cent per metre) shows the case's telegram, and the report runs with the case's answer.
template <class Plugin, class Telegram>
QString GoldenCasePage(const QString& library, const GoldenCase<Telegram>& c, bool checkFreshFields) {
    Plugin plugin;
    plugin.FormLanguage(c.language);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(c.telegram());
    return RunReport(
        library, *plugin.DeviceWindow(),
        {QString::fromUtf8(c.line1), QString::fromUtf8(c.line2), c.closeDialog, checkFreshFields});
}

// `page` is `expected` line by line and whole (line ends, and none after the last line), ends
// with the closing rule, and no line is wider than the margin and 86 characters.
inline void ExpectPageAsGolden(const QString& page, const QString& expected) {
    const QStringList got = page.split(QStringLiteral("\r\n"));
    const QStringList want = expected.split(QStringLiteral("\r\n"));
    EXPECT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(page.toStdString(), expected.toStdString());
    EXPECT_TRUE(page.endsWith(QStringLiteral("     ") + QString(86, QLatin1Char('-'))));
    for (const QString& line : got)
        EXPECT_LE(line.size(), 5 + 86) << line.toStdString();
}

} // namespace plugintest
