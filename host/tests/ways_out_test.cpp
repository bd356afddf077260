// Every dialog of Tolvad3 and of its plug-ins left by Escape and by its close box: one table of
// what closing each does, run both ways. Escape must do what the close box does.
#include "host/dlg_schnittstelle.h"
#include "host/frm_sprachauswahl.h"
#include "main_window_fixture.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/drelmkesqvb/frm_set_alarm.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"
#include "plugins/ostrel/window/frm_ostrel_list.h"
#include "testsupport/ways_out.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <stdexcept>
#include <tuple>

using namespace shelltest;
using testsupport::WayOut;
using testsupport::WindowState;

namespace {

// One test per table row and way out. The using declarations make the fixture's dialogs, form and
// port public, so the free row functions, which take a WaysOutRun&, can reach them.
class WaysOutRun : public MainWindowTest,
                   public ::testing::WithParamInterface<std::tuple<const char*, WayOut>> {
public:
    using MainWindowTest::dialogs;
    using MainWindowTest::form;
    using MainWindowTest::port;

    // Every row starts with the main window loaded on port 1. The port dialog's expected "port 1
    // open" relies on that.
    void SetUp() override {
        MainWindowTest::SetUp();
        loadOnPort1();
    }
    // A modal form the program opens through the dialog seam, left the given way.
    void leaveModal(WayOut way, std::string& result, const std::function<void(QDialog&)>& before = {}) {
        // Runs when the program opens a modal dialog through the seam. The optional before hook
        // first changes a control, then the dialog is left the given way. The value returned
        // becomes the dialog's result for the program. result is captured by reference, so callers
        // clear onModal before their string goes away.
        dialogs.onModal = [way, &result, before](QDialog& d) {
            if (before)
                before(d);
            // A dialog the way out did not close reports "left open", which can never match an
            // expected row.
            bool leftOpen = false;
            const int r = testsupport::RunModalAndLeave(d, way, &leftOpen);
            result = leftOpen ? "left open" : "result " + std::to_string(r);
            return r;
        };
    }
    // Deletes the objects that called deleteLater. A window that deletes itself on close then
    // reads through a QPointer as gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// A window shown, left the given way; what it raised is counted by the caller.
std::string leaveShown(QWidget& w, WayOut way) {
    // Shows the window, takes the way out and reports its state as text, such as "hidden".
    w.show();
    testsupport::TakeWayOut(w, way);
    return WindowState(&w);
}

// The hook picks combo entry 7. The expected row (port 1 open, Port=1) shows that leaving the
// dialog drops the choice. A menu busy flag left set would also spoil the text.
std::string portDialog(WaysOutRun& t, WayOut way) {
    std::string result;
    t.leaveModal(way, result,
                 [](QDialog& d) { dynamic_cast<dlgSchnittstelle&>(d).cboPort->setCurrentIndex(7); });
    t.form->mnuSchnittstelle_Click();
    // Clears the handler so it can no longer write to the local result.
    t.dialogs.onModal = {};
    return "port dialog " + result + ", port " + std::to_string(t.port->portNumber()) +
           (t.port->isOpen() ? " open" : " closed") + ", Port=" + readSetting("Port").toStdString() +
           (gMenuBusy ? ", menu busy" : "");
}

// Option 3 is checked before leaving, and the expected language 2 shows the choice was not taken.
std::string languageDialog(WaysOutRun& t, WayOut way) {
    std::string result;
    t.leaveModal(way, result,
                 [](QDialog& d) { dynamic_cast<frmSprachauswahl&>(d).optSprache[3]->setChecked(true); });
    t.form->mnuSprache_Click();
    t.dialogs.onModal = {};
    return "language dialog " + result + ", language " + std::to_string(gLanguage) +
           (gMenuBusy ? ", menu busy" : "");
}

// Nothing is changed first. Only the result and the menu busy flag count.
std::string aboutBox(WaysOutRun& t, WayOut way) {
    std::string result;
    t.leaveModal(way, result);
    t.form->mnuInfo_Click();
    t.dialogs.onModal = {};
    return "about box " + result + (gMenuBusy ? ", menu busy" : "");
}

// Ask is called directly with a typed code. The expected "refused" means that leaving never grants
// access, whatever was typed.
std::string accessCode(WaysOutRun& t, WayOut way) {
    std::string result;
    t.leaveModal(way, result,
                 [](QDialog& d) { dynamic_cast<frmPControl&>(d).txtPC->setText(QStringLiteral("4711")); });
    const bool granted = frmPControl::Ask(t.form.get(), QStringLiteral("Code"));
    t.dialogs.onModal = {};
    return "access code " + result + (granted ? ", granted" : ", refused");
}

// The named comment instance is run and left directly, without the seam, with text typed into it.
// It is unloaded under the same name before the row returns.
std::string commentDialog(WaysOutRun&, WayOut way) {
    frmKommentar* comments = frmKommentar::Default(QStringLiteral("ways out"));
    comments->txtKommentar1->setText(QStringLiteral("typed"));
    bool leftOpen = false;
    const int r = testsupport::RunModalAndLeave(*comments, way, &leftOpen);
    frmKommentar::Unload(QStringLiteral("ways out"));
    return leftOpen ? "left open" : "comment dialog result " + std::to_string(r);
}

// The QPointer lets the check after settle see a viewer that deleted itself. The expected "hidden,
// gone, unloaded" requires closing to hide the viewer, delete it and drop its name.
std::string reportViewer(WaysOutRun& t, WayOut way) {
    QPointer<frmProtokoll> viewer(frmProtokoll::Default(QStringLiteral("ways out")));
    const std::string state = leaveShown(*viewer, way);
    t.settle();
    return "report " + state + ", " + WindowState(viewer) +
           (frmProtokoll::IsLoaded(QStringLiteral("ways out")) ? ", loaded" : ", unloaded");
}

// Serves both alarm editor classes, which share member names. A detector is loaded first, and
// NotifySend is counted: the expected "0 sent" means leaving sends nothing.
template <class Editor> std::string alarmEditor(WayOut way) {
    Editor editor;
    editor.SetDetector(2, 1, 80, 40, 40);
    int sent = 0;
    QObject::connect(&editor, &Editor::NotifySend, [&sent] { ++sent; });
    return "alarm editor " + leaveShown(editor, way) + ", " + std::to_string(sent) + " sent";
}

std::string alarmEditorCommon(WaysOutRun&, WayOut way) {
    return alarmEditor<::frmSetAlarm>(way);
}

std::string alarmEditorQvb(WaysOutRun&, WayOut way) {
    return alarmEditor<drelmkesqvb::frmSetAlarm>(way);
}

// Two serials are listed. The text names the serial only when exactly one selection was raised,
// else it reads "no one". The expected row wants the first serial chosen once.
std::string ostrelSearch(WaysOutRun&, WayOut way) {
    frmOstrelList list;
    std::vector<double> chosen;
    QObject::connect(&list, &frmOstrelList::NotifyDeviceSelected,
                     [&chosen](double s) { chosen.push_back(s); });
    list.show();
    list.AddDevice(100234);
    list.AddDevice(100235);
    const std::string state = leaveShown(list, way);
    return "search " + state + ", chosen " +
           (chosen.size() == 1 ? std::to_string(long(chosen[0])) : "no one");
}

// Counts the scan-end notifications raised by leaving, and the expected row wants one.
std::string ostrelScan(WaysOutRun&, WayOut way) {
    frmOstrelAutoScan scan;
    int ended = 0;
    QObject::connect(&scan, &frmOstrelAutoScan::NotifyDeviceAutoScanEnd, [&ended] { ++ended; });
    const std::string state = leaveShown(scan, way);
    return "scan " + state + ", " + std::to_string(ended) + " end";
}

// The expected "shown, 1 given up" wants the give-up notification raised once, with the window
// still shown.
std::string ostrelCollect(WaysOutRun&, WayOut way) {
    frmCollectData collect;
    int given = 0;
    QObject::connect(&collect, &frmCollectData::NotifyCollectDataClose, [&given] { ++given; });
    const std::string state = leaveShown(collect, way);
    return "collect " + state + ", " + std::to_string(given) + " given up";
}

// window is both the test parameter and the lookup key, run performs the row, and closed is the
// text both ways must produce.
struct Row {
    const char* window;
    std::string (*run)(WaysOutRun& t, WayOut way);
    const char* closed; // what the close box leaves (Escape must leave the same)
};

// Names must be unique, since lookup takes the first match. Each row becomes two tests.
const Row kRows[] = {
    {"dlgSchnittstelle", portDialog, "port dialog result 0, port 1 open, Port=1"},
    {"frmSprachauswahl", languageDialog, "language dialog result 0, language 2"},
    {"frmAboutTolvad2", aboutBox, "about box result 0"},
    {"frmPControl", accessCode, "access code result 0, refused"},
    {"frmKommentar", commentDialog, "comment dialog result 0"},
    {"frmProtokoll", reportViewer, "report hidden, gone, unloaded"},
    {"frmSetAlarm", alarmEditorCommon, "alarm editor hidden, 0 sent"},
    {"frmSetAlarmQvb", alarmEditorQvb, "alarm editor hidden, 0 sent"},
    {"frmOstrelList", ostrelSearch, "search hidden, chosen 100234"},
    {"frmOstrelAutoScan", ostrelScan, "scan hidden, 1 end"},
    // The plug-in class unloads it upon the event.
    {"frmCollectData", ostrelCollect, "collect shown, 1 given up"},
};

// A linear search by name. An unknown name throws, which should not happen while the names come
// from this same table.
const Row& rowNamed(const char* name) {
    for (const Row& r : kRows) {
        if (std::string(r.window) == name)
            return r;
    }
    throw std::logic_error(name);
}

// One expected text serves both ways, so Escape has to leave exactly what the close box leaves.
// Neither way may raise a message box.
TEST_P(WaysOutRun, LeavesWhatTheCloseBoxLeaves) {
    const auto& [name, way] = GetParam();
    const Row& row = rowNamed(name);
    EXPECT_EQ(row.run(*this, way), row.closed) << row.window << ", " << testsupport::WayOutName(way);
    EXPECT_TRUE(dialogs.boxes.empty()) << row.window;
}

// The parameter list is built from the table, so a new row brings its two tests with it.
std::vector<const char*> rowNames() {
    std::vector<const char*> names;
    for (const Row& r : kRows)
        names.push_back(r.window);
    return names;
}

// Combine pairs each of the 11 names with both ways, which gives 22 tests named like
// frmOstrelList_Escape.
INSTANTIATE_TEST_SUITE_P(Windows, WaysOutRun,
                         ::testing::Combine(::testing::ValuesIn(rowNames()),
                                            ::testing::Values(WayOut::Escape, WayOut::CloseBox)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, WayOut>>& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == WayOut::Escape ? "_Escape" : "_CloseBox");
                         });

// The windows that are no dialog keep Escape to their controls: the main window's close box ends
// the program, the logging window's ends the logging, the viewers are read beside the device.
TEST_F(MainWindowTest, EscapeLeavesTheWindowsThatAreNoDialogOpen) {
    // Escape is sent to the main window, the logging window and the three viewers. Each must stay
    // visible, and the port must still be open afterwards.
    loadOnPort1();
    form->show();
    frmLogData logging;
    frmHexDump dump;
    frmDevA messages;
    frmDevB raw;
    for (QWidget* w :
         {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&logging), static_cast<QWidget*>(&dump),
          static_cast<QWidget*>(&messages), static_cast<QWidget*>(&raw)}) {
        w->show();
        testsupport::TakeWayOut(*w, WayOut::Escape);
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    }
    EXPECT_TRUE(port->isOpen());
}

} // namespace
