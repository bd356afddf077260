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
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace plugintest
