// Every window of Quenda left by Escape and by its close box: one table of what closing each
// window does, run both ways. Escape must never leave a window hidden with its work half done.
#include "display_fixture.h"
#include "service/device_window/frm_device_search.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_details.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/localize_learn/frm_localize_learn.h"
#include "service/logger/display_logger.h"
#include "service/logger/frm_logdata_dev.h"
#include "service/report/frm_protocol.h"
#include "service/report/frm_protocol_comment.h"
#include "service/shell/frm_about.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_language.h"
#include "testsupport/ways_out.h"

#include <QCheckBox>
#include <QPointer>
#include <tuple>

using testsupport::WayOut;
using testsupport::WindowState;

namespace {

// Base fixture for the table test and the Escape test at the end. Each test starts with the
// display loaded and the device window shown, and each row's run function opens its window from
// there.
class WaysOut : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
        window().show();
    }
    // What a window's way out unloaded with deleteLater() is gone after.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Turns a flag into the word that the expected strings in kRows use.
    std::string on(bool flag) const { return flag ? "on" : "off"; }
    // A modal form the program opens through the dialog seam, left the given way.
    void leaveModal(WayOut way, std::string& result) {
        // Installed before the click that opens the form, because the form runs inside that call.
        // The hook records "left open" when RunModalAndLeave reports the dialog still open after
        // the way out. Otherwise it records "result" and the returned code, as in "result 0", and
        // hands that code back to the program as the dialog's result.
        dialogs.onModal = [way, &result](QDialog& d) {
            bool leftOpen = false;
            const int r = testsupport::RunModalAndLeave(d, way, &leftOpen);
            result = leftOpen ? "left open" : "result " + std::to_string(r);
            return r;
        };
    }
};

// One window of the table. The test runs run once per way out and needs the string it returns to
// equal closed both times, so Escape is held to what the close box does.
struct Row {
    const char* window;
    // Opens the window as the program does, leaves it the given way and says what is left.
    std::string (*run)(class WaysOutRun& t, WayOut way);
    const char* closed; // what the close box leaves (Escape must leave the same)
};

// The parameter pairs a row with a way out. The using-declarations make the fixture's protected
// members public, so the free row functions below, which get the fixture by reference, can reach
// them.
class WaysOutRun : public WaysOut, public ::testing::WithParamInterface<std::tuple<Row, WayOut>> {
public:
    using WaysOut::dialogs;
    using WaysOut::form;
    using WaysOut::leaveModal;
    using WaysOut::on;
    using WaysOut::settle;
    using WaysOut::window;
};

std::string deviceSearch(WaysOutRun& t, WayOut way) {
    // The device shown is 4711; the search found it again, then Escape or the close box.
    t.window().lblSerialNo(0)->setText(QStringLiteral("4711"));
    // The click must hide the device window, show the search and set gSearchMode. Otherwise the
    // early return gives a string no row expects, and the failure message names the reason.
    t.window().mnuDeviceSearch_Click();
    // Held in a QPointer so it can still be passed to WindowState after settle has deleted the
    // window.
    QPointer<frmDeviceSearch> search(&t.form->DeviceSearchWindow());
    if (!search->isVisible() || t.window().isVisible() || !gSearchMode)
        return "the search did not start";
    // The serial already shown is found again before leaving. The row then expects the device
    // window back, search mode off, no connect box and requests on.
    search->AddDevice(4711);
    testsupport::TakeWayOut(*search, way);
    t.settle();
    return "search " + WindowState(search) + ", search mode " + t.on(gSearchMode) + ", device window " +
           WindowState(&t.window()) + ", connect box " +
           (t.form->connectWindow() && t.form->connectWindow()->isVisible() ? "shown" : "not shown") +
           ", requests " + t.on(t.window().tmrAutoSend().isEnabled());
}

std::string connectBox(WaysOutRun& t, WayOut way) {
    t.form->ShowConnectBox(QStringLiteral("4711"));
    // Requests are switched on after the box opens, so the expected "requests off" shows that
    // leaving the box stopped them.
    t.window().tmrAutoSend().setEnabled(true);
    frmConnect* box = t.form->connectWindow();
    testsupport::TakeWayOut(*box, way);
    t.settle();
    return "connect box " + WindowState(t.form->connectWindow()) + ", start form " +
           WindowState(t.form.get()) + ", requests " + t.on(t.window().tmrAutoSend().isEnabled());
}

std::string portDialog(WaysOutRun& t, WayOut way) {
    t.window().mnuInterface_Click();
    testsupport::TakeWayOut(*t.form->interfaceWindow(), way);
    t.settle();
    return "port dialog " + WindowState(t.form->interfaceWindow()) + ", port " +
           std::to_string(t.form->comMSComm1().portNumber()) +
           (t.form->comMSComm1().isOpen() ? " open" : " closed");
}

std::string languageDialog(WaysOutRun& t, WayOut way) {
    t.window().mnuLanguage_Click();
    frmLanguage* dialog = t.form->languageWindow();
    // Option 3 is checked but never confirmed. The row expects language 2 for both ways out.
    dialog->optLanguage[3]->setChecked(true);
    testsupport::TakeWayOut(*dialog, way);
    t.settle();
    return "language dialog " + WindowState(t.form->languageWindow()) + ", language " +
           std::to_string(gCurLanguage);
}

std::string aboutBox(WaysOutRun& t, WayOut way) {
    std::string result;
    // The hook must be in place before mnuInfo_Click, which opens the box through the dialog seam.
    t.leaveModal(way, result);
    t.window().mnuInfo_Click();
    return "about box " + result;
}

template <class Dialog>
std::string serviceDialog(WaysOutRun& t, WayOut way, Dialog& dialog, void (*open)(WaysOutRun&)) {
    open(t);
    // Precondition: the dialog must be shown with its refresh running, or leaving it would prove
    // nothing.
    if (!dialog.isVisible() || !dialog.tmrRefresh.isEnabled())
        return "not shown refreshing";
    testsupport::TakeWayOut(dialog, way);
    return "dialog " + WindowState(&dialog) + ", refresh " + t.on(dialog.tmrRefresh.isEnabled());
}

std::string deviceSettings(WaysOutRun& t, WayOut way) {
    return serviceDialog(t, way, DeviceSettingsOf(t.window()),
                         [](WaysOutRun& r) { r.window().mnuDeviceSettings_Click(); });
}

std::string extinguishSettings(WaysOutRun& t, WayOut way) {
    return serviceDialog(t, way, ExtinguishSettingsOf(t.window()),
                         [](WaysOutRun& r) { r.window().mnuExtinguishSettings_Click(); });
}

std::string extinguishDetails(WaysOutRun& t, WayOut way) {
    return serviceDialog(t, way, ExtinguishDetailsOf(t.window()),
                         [](WaysOutRun& r) { r.window().cmdExtinguisherMessages_Click(0); });
}

std::string protocolComment(WaysOutRun& t, WayOut way) {
    std::string result;
    t.leaveModal(way, result);
    t.window().mnuProtocolCreate_Click();
    // Left without OK the report goes on with empty comment lines.
    t.dialogs.onModal = {};
    // Read before Unload is called.
    const bool report = frmProtocol::IsLoaded() && frmProtocol::Default()->isVisible();
    frmProtocol::Unload();
    return "comment dialog " + result + ", report " + (report ? "shown" : "not shown");
}

std::string protocolWindow(WaysOutRun& t, WayOut way) {
    // Accepting every modal lets the comment dialog pass as if confirmed, so the report opens and
    // can then be left.
    t.dialogs.onModal = [](QDialog&) { return int(QDialog::Accepted); };
    t.window().mnuProtocolCreate_Click();
    t.dialogs.onModal = {};
    QPointer<frmProtocol> report(frmProtocol::Default());
    if (!report->isVisible())
        return "report not shown";
    testsupport::TakeWayOut(*report, way);
    t.settle();
    return "report " + WindowState(report) + (frmProtocol::IsLoaded() ? ", loaded" : ", unloaded");
}

std::string localizeLearn(WaysOutRun& t, WayOut way) {
    // Checked first, so the button goes on to open the learning dialog.
    t.window().chkLocalization(0)->setCheckState(Qt::Checked);
    QPointer<QDialog> learn;
    std::string result;
    // Works like leaveModal, but also keeps the dialog in a QPointer so its state after settle can
    // be reported.
    t.dialogs.onModal = [way, &result, &learn](QDialog& d) {
        learn = &d;
        bool leftOpen = false;
        const int r = testsupport::RunModalAndLeave(d, way, &leftOpen);
        result = leftOpen ? "left open" : "result " + std::to_string(r);
        return r;
    };
    t.window().cmdShowLocLearnMode_Click(0);
    t.dialogs.onModal = {};
    // If neither is set, the hook never ran, so no dialog was opened through the seam.
    if (!learn && result.empty())
        return "not opened";
    t.settle();
    return "learning dialog " + result + ", " + WindowState(learn);
}

// Eleven rows. Each close-box outcome here is also the outcome Escape must give.
const Row kRows[] = {
    {"frmDeviceSearch", deviceSearch,
     "search gone, search mode off, device window shown, connect box not shown, requests on"},
    {"frmConnect", connectBox, "connect box gone, start form shown, requests off"},
    {"frmInterface", portDialog, "port dialog gone, port 1 open"},
    {"frmLanguage", languageDialog, "language dialog gone, language 2"},
    {"frmAbout", aboutBox, "about box result 0"},
    {"frmDeviceSettings", deviceSettings, "dialog hidden, refresh off"},
    {"frmExtinguishSettings", extinguishSettings, "dialog hidden, refresh off"},
    {"frmExtinguishDetails", extinguishDetails, "dialog hidden, refresh off"},
    {"frmProtocolComment", protocolComment, "comment dialog result 0, report shown"},
    {"frmProtocol", protocolWindow, "report gone, unloaded"},
    {"frmLocalizeLearn", localizeLearn, "learning dialog result 0, gone"},
};

TEST_P(WaysOutRun, LeavesWhatTheCloseBoxLeaves) {
    const auto& [row, way] = GetParam();
    // The failure message names the window and the way out, so each of the two cases of a row
    // fails on its own.
    EXPECT_EQ(row.run(*this, way), row.closed) << row.window << ", " << testsupport::WayOutName(way);
    // Besides the outcome, leaving a window must not have raised any message box.
    EXPECT_TRUE(dialogs.boxes.empty()) << row.window;
}

// Crossing every row with both ways out gives 22 cases. The window names in kRows are unique, so
// generated names such as frmAbout_Escape are unique too.
INSTANTIATE_TEST_SUITE_P(Windows, WaysOutRun,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(WayOut::Escape, WayOut::CloseBox)),
                         [](const ::testing::TestParamInfo<std::tuple<Row, WayOut>>& info) {
                             return std::string(std::get<0>(info.param).window) +
                                    (std::get<1>(info.param) == WayOut::Escape ? "_Escape" : "_CloseBox");
                         });

// The windows that are no dialog keep Escape to their controls: the device window and the start
// form end a connection or the program with their close box, the data logger its recording.
TEST_F(WaysOut, EscapeLeavesTheWindowsThatAreNoDialogOpen) {
    // Opens the data logger, which DeviceLoggerOf then finds.
    window().mnuLogDataDev_Click();
    frmLogdataDev* logger = DeviceLoggerOf(window());
    ASSERT_NE(logger, nullptr);
    // Shown so that all three windows start visible.
    form->show();
    for (QWidget* w : {static_cast<QWidget*>(logger), static_cast<QWidget*>(&window()),
                       static_cast<QWidget*>(form.get())}) {
        ASSERT_TRUE(w->isVisible());
        // Escape goes to each window in turn, and each must still be visible afterwards.
        testsupport::TakeWayOut(*w, WayOut::Escape);
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    }
    // Escape on the start form must not have set gClosing.
    EXPECT_FALSE(gClosing);
}

} // namespace
