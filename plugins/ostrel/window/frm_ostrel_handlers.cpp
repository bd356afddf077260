// frmOstrel: what the window does when it loads, its menus, timers, help requests, the
// access-code prompt, the send slot, and the layouts its editors switch between.
#include "plugins/ostrel/window/frm_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "platform/dialogs.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/ostrel_send_queue.h"

#include <QLocale>
#include <QPointer>

// --- Loading ------------------------------------------------------------------------------------

void frmOstrel::Form_Load() {
    // 1. Timers. tmrBlink (500 ms) and tmrFlash (100 ms first) run from the start.
    mSendQueue->Load();
    // The send queue is loaded before any timer starts.
    tmrDataLED->setInterval(50);
    startDisplayTimers();
    tmrFlash->setInterval(100);
    // Starts the flash cycle with a 100 ms interval; tmrFlash_Timer changes the interval on every
    // tick.
    tmrFlash->start();

    // 2. Keyboard order of the editing controls.
    const std::vector<QWidget*> order = {txtSensitivity,
                                         txtAlarmDelay,
                                         txtAirFlowRange,
                                         txtFaultDelayMinutes,
                                         txtFaultDelaySeconds,
                                         txtPreAlarmThreshold,
                                         cmdSettingsAssume,
                                         txtAltitude,
                                         txtAirPressure,
                                         txtFanVoltageNormal,
                                         cmdAirFlowInit,
                                         txtLocNumberOfHoles,
                                         txtBlowTime,
                                         txtBlowFanVoltage,
                                         txtSuckFanVoltage,
                                         txtLocTemporaryBlowTimeMinutes,
                                         txtLocTemporaryBlowTimeSeconds,
                                         cmdLocSingleHoleLearningStart,
                                         txtLocTime(0),
                                         txtLocTime(1),
                                         txtLocTime(2),
                                         txtLocTime(3),
                                         txtLocTime(4)};
    // Each control in the list needs a focus policy that accepts the Tab key, or setTabOrder's
    // chain would skip it.
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    // Chains neighbouring pairs, so each control follows the one before it. The pre-alarm
    // threshold comes last among the settings boxes, after the fault delay.
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);

    // 3. The members of each edit-mode pair lie over each other.
    const std::vector<std::pair<FormLabel*, QLineEdit*>> valueOverBox = {
        {lblSensitivity, txtSensitivity},
        {lblPreAlarmThreshold, txtPreAlarmThreshold},
        {lblAlarmDelay, txtAlarmDelay},
        {lblAirFlowRange, txtAirFlowRange},
        {lblFaultDelayMinutes, txtFaultDelayMinutes},
        {lblFaultDelaySeconds, txtFaultDelaySeconds},
        {lblAltitude, txtAltitude},
        {lblAirPressure, txtAirPressure},
        {lblFanVoltageNormal, txtFanVoltageNormal}};
    // The label is moved onto its box, so that showValueEditors can swap their visibility without
    // the value seeming to jump.
    for (const auto& [label, box] : valueOverBox)
        label->move(box->pos());
    // The device's check box (0) is placed over the editable one (1), so each edit-mode switch
    // shows one of them in the same spot.
    for (ControlArray<QCheckBox>* pair :
         {&chkFaultStore, &chkDynamicAirflow, &chkLocalization, &chkDelvari, &chkAlarmAfterLoc})
        (*pair)(0)->move((*pair)(1)->pos());
    // Here the direction is reversed: the text boxes move onto the labels' places.
    for (int i = 0; i < 5; ++i)
        txtLocTime(i)->move(lblLocTime(i)->pos());
    txtLocNumberOfHoles->move(lblLocNumberOfHoles->pos());
    txtBlowTime->move(lblBlowTime->pos());
    txtSuckFanVoltage->move(lblSuckFanVoltage->pos());
    txtBlowFanVoltage->move(lblBlowFanVoltage->pos());
    // The assume button takes the learn-mode button's place. The abort button keeps its x and only
    // shares the row; each localisation layout later sets its x.
    cmdLocParameterAssume->move(cmdShowLocLearnMode->pos());
    cmdLocParameterAbort->move(cmdLocParameterAbort->x(), cmdShowLocLearnMode->y());

    // 4. Both value editors show the device's values.
    cmdSettingsCancel_Click();
    // Both editors start in display mode, with only the value labels and the edit buttons visible.
    cmdAirFlowCancel_Click();

    // 5.
    SetHelpPointers();
}

// The version comes from the build-time version macros.
QString frmOstrel::VersionText() {
    return DeviceWindowBase::VersionText(OSTREL_VERSION_MAJOR, OSTREL_VERSION_MINOR, OSTREL_VERSION_PATCH);
}

// --- Send slot --------------------------------------------------------------------------------

void frmOstrel::SendCommand(std::int16_t intCmd, double dblSerialNo) {
    // All sending goes through mSendQueue; the window only forwards.
    mSendQueue->SendCommand(intCmd, dblSerialNo);
}

void frmOstrel::ReadyToSend(bool blnReady) {
    mSendQueue->ReadyToSend(blnReady);
}

void frmOstrel::ResetTimeout(bool blnReset) {
    mSendQueue->ResetTimeout(blnReset);
}

// --- Timers -----------------------------------------------------------------------------------

void frmOstrel::tmrFlash_Timer() {
    // The phase True lasts 100 ms, False 900 ms.
    tmrFlash->setInterval(mblnFlashPhase ? 900 : 100);
    // The phase is flipped after the next interval is chosen. A tick in phase False sets 100 ms
    // and makes the phase True, so True lasts 100 ms and False lasts 900 ms.
    mblnFlashPhase = !mblnFlashPhase;
    emit NotifyFlash(mblnFlashPhase);
}

// --- Menus and buttons ------------------------------------------------------------------------

void frmOstrel::mnuDeviceSearch_Click() {
    emit NotifyDeviceSearch();
}

void frmOstrel::mnuDeviceAutoScan_Click() {
    emit NotifyDeviceAutoScan();
}

void frmOstrel::mnuLogData_Click() {
    // The menu has already inverted its check mark when this runs.
    if (mnuLogData->isChecked()) {
        // The plug-in may be released while the prompt waits (another family's telegram).
        QPointer<frmOstrel> self(this);
        // The prompt is modal, so other events, including this window's deletion, can be handled
        // before it returns.
        const bool accepted = AskAccessCode(strAccessTitle);
        // The QPointer becomes null if the window was destroyed while the prompt was open; no
        // member may be touched after that.
        if (!self)
            return;
        if (!accepted) {
            // A refused access code sets the check mark back, so the menu matches the logging that
            // was not started.
            mnuLogData->setChecked(false);
            return;
        }
    }
    // Unchecking the menu reaches this line unchecked and raises nothing.
    if (mnuLogData->isChecked())
        emit NotifyShowLogData();
}

bool frmOstrel::AskAccessCode(const QString& strTitle) {
    // The dialog is parented to this window.
    return frmPControl::Ask(this, strTitle);
}

void frmOstrel::cmdAlarmReset_Click() {
    emit NotifyResetAlarmFault();
}

void frmOstrel::cmdErrReset_Click() {
    emit NotifyResetMessages();
}

void frmOstrel::ShowErrorBox(QString strTitle, const QString& strMessage) {
    // strTitle is taken by value.
    platform::MsgBox(strMessage, vbCritical | vbOKOnly, strTitle);
}

// --- Help ---------------------------------------------------------------------------------------

bool frmOstrel::HelpRequestAllowed(int X, int Y) {
    // Only the columns 1 and 2 and the rows 0 to 16, 20 to 22 and 30 to 31 are allowed. (1, 21)
    // passes; (3, 5) and (1, 17) are refused.
    if (X != 1 && X != 2)
        return false;
    return (Y >= 0 && Y <= 16) || Y == 20 || Y == 21 || Y == 22 || Y == 30 || Y == 31;
}

void frmOstrel::cmdLocalizationHelp_Click(int Index) {
    // Button indices 0 to 2 map to help rows 20 to 22 in column 1, which HelpRequestAllowed
    // admits; any other index is ignored.
    if (Index >= 0 && Index <= 2)
        RaiseHelp(1, 20 + Index);
}

void frmOstrel::SetHelpPointers() {
    // The mouse-downs themselves are caught for these controls when they are built.
    for (QWidget* w : {static_cast<QWidget*>(lblAirFlowLegend), static_cast<QWidget*>(lblAirFlow),
                       static_cast<QWidget*>(lblChamberLegend), static_cast<QWidget*>(lblChamber)})
        w->setCursor(Qt::WhatsThisCursor);
    // picErr is iterated as pairs of index and lamp; each lamp gets the help cursor.
    for (const auto& [i, lamp] : picErr)
        lamp->setCursor(Qt::WhatsThisCursor);
}

// --- The value editors' two modes ---------------------------------------------------------------

namespace {

// One value editor: the label for display mode, the text box and spinner for edit mode, and the
// unit label.
struct ValueEditor {
    FormLabel* value;
    QLineEdit* text;
    FormUpDown* spinner;
    FormLabel* unit;
};

void showValueEditors(const std::vector<ValueEditor>& editors, bool edit) {
    // The twips offset is converted to pixels once for the whole call, using the offset of the
    // chosen mode.
    const int offset =
        TwipsToPixels(edit ? frmOstrel::kUnitOffsetEditTwips : frmOstrel::kUnitOffsetDisplayTwips);
    for (const ValueEditor& e : editors) {
        e.text->setVisible(edit);
        e.value->setVisible(!edit);
        // The unit's x is measured from the text box. Form_Load placed the label at the box's
        // position, so the same base serves both modes and only the offset differs.
        e.unit->move(e.text->x() + offset, e.unit->y());
        e.spinner->setVisible(edit);
    }
}

} // namespace

void frmOstrel::showSettingsEditLayout(bool edit) {
    showValueEditors(
        {{lblSensitivity, txtSensitivity, ctrSensitivity, lblSensitivityUnit},
         {lblPreAlarmThreshold, txtPreAlarmThreshold, ctrPreAlarmThreshold, lblPreAlarmThresholdUnit},
         {lblAlarmDelay, txtAlarmDelay, ctrAlarmDelay, lblAlarmDelayUnit},
         {lblAirFlowRange, txtAirFlowRange, ctrAirFlowRange, lblAirFlowRangeUnit},
         {lblFaultDelayMinutes, txtFaultDelayMinutes, ctrFaultDelayMinutes, lblFaultDelayMinutesUnit},
         {lblFaultDelaySeconds, txtFaultDelaySeconds, ctrFaultDelaySeconds, lblFaultDelaySecondsUnit}},
        edit);
    // In edit mode the editable copies (1) are shown and the device's switches (0) are hidden; in
    // display mode it is the other way round.
    for (ControlArray<QCheckBox>* pair :
         {&chkFaultStore, &chkDynamicAirflow, &chkLocalization, &chkDelvari, &chkAlarmAfterLoc}) {
        (*pair)(1)->setVisible(edit);
        (*pair)(0)->setVisible(!edit);
    }
    // The edit button is visible only in display mode, and the cancel, assume and standard buttons
    // only in edit mode.
    cmdSettings->setVisible(!edit);
    cmdSettingsCancel->setVisible(edit);
    cmdSettingsAssume->setVisible(edit);
    cmdSettingsStandard->setVisible(edit);
}

void frmOstrel::cmdSettingsCancel_Click() {
    // Back to the device's values; nothing is sent, the typed texts stay in the hidden boxes.
    showSettingsEditLayout(false);
}

// The same swap for the three airflow editors; this layout has no check boxes.
void frmOstrel::showAirFlowEditLayout(bool edit) {
    showValueEditors(
        {{lblAltitude, txtAltitude, ctrAltitude, lblAltitudeUnit},
         {lblAirPressure, txtAirPressure, ctrAirPressure, lblAirPressureUnit},
         {lblFanVoltageNormal, txtFanVoltageNormal, ctrFanVoltageNormal, lblFanVoltageNormalUnit}},
        edit);
    // As in the settings editor, the set button and the three edit-mode buttons are never visible
    // together.
    cmdAirFlowSet->setVisible(!edit);
    cmdAirFlowCancel->setVisible(edit);
    cmdAirFlowInit->setVisible(edit);
    cmdAirFlowStandard->setVisible(edit);
}

void frmOstrel::cmdAirFlowCancel_Click() {
    showAirFlowEditLayout(false);
}

// --- The localisation tab's layouts ---------------------------------------------------------------

namespace {

// IsNumeric of the classic runtime, as far as the rows routine needs it: a number in the
// user's locale or with a decimal point, blanks around it allowed.
bool isNumeric(const QString& text, double& value) {
    // Blanks around the number are dropped before parsing.
    const QString t = text.trimmed();
    bool ok = false;
    // The user's locale is tried first; the C locale, with a decimal point, is tried only if that
    // fails.
    value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    return ok;
}

} // namespace

void frmOstrel::txtLocNumberOfHoles_Validate(bool& Cancel) {
    // The input never holds the focus. A bad entry is only marked yellow, and the rows stay as
    // they were.
    Cancel = false;
    SetTextBoxBackColor(txtLocNumberOfHoles, vbWindowBackground);
    double holes = 0;
    // Numbers from 2 to 5 pass, fractions included: "3.5" passes.
    if (!isNumeric(txtLocNumberOfHoles->text(), holes) || holes < 2 || holes > 5) {
        SetTextBoxBackColor(txtLocNumberOfHoles, vbYellow);
        return;
    }
    // A group of option buttons refuses to clear its checked one; let go of the group meanwhile.
    for (int i = 0; i < 5; ++i)
        optLocHole(i)->setAutoExclusive(false);
    // All five rows are first shown and unchecked, so a smaller number entered later can hide rows
    // from a full set.
    for (int i = 0; i < 5; ++i) {
        optLocHole(i)->setChecked(false);
        optLocHole(i)->show();
        txtLocTime(i)->show();
        lblLocTimeUnit(i)->show();
    }
    for (int i = 0; i < 5; ++i)
        optLocHole(i)->setAutoExclusive(true);
    for (const auto& [k, line] : linLocPipe)
        line->show();
    // Rows above the number of holes; a fraction leaves all five.
    const int present = holes == 2 ? 2 : holes == 3 ? 3 : holes == 4 ? 4 : 5;
    for (int i = present; i < 5; ++i) {
        optLocHole(i)->hide();
        txtLocTime(i)->hide();
        lblLocTimeUnit(i)->hide();
    }
    for (int k = 5 * present; k < 25; ++k)
        linLocPipe(k)->hide();
    // Checked after exclusivity is back on, so the group starts with hole 0 selected.
    optLocHole(0)->setChecked(true);
}

namespace {

// One flag per control group of the localisation tab. A LocLayout created with {} starts with
// every flag false, so each layout names only what it shows.
struct LocLayout {
    bool place, option, time, text, unit, firePlace, holesInput, values, valueInputs, parameterLegends,
        presetTime, smoke, start, learnLegend, testLegend, learnLED, learnLEDLegend, testLEDLegend, activLED,
        showButtons, assume, abort, learnKey, testKey, indicatorTest, help, menus;
};

} // namespace

// The number-of-holes label is hidden in every layout.
static void applyLocLayout(frmOstrel& w, const LocLayout& l) {
    for (int i = 0; i < 5; ++i) {
        w.lblLocPlace(i)->setVisible(l.place);
        w.optLocHole(i)->setVisible(l.option);
        w.lblLocTime(i)->setVisible(l.time);
        w.txtLocTime(i)->setVisible(l.text);
        w.lblLocTimeUnit(i)->setVisible(l.unit);
        w.picLocFirePlaceTest(i)->setVisible(l.firePlace);
    }
    w.lblLocNumberOfHoles->hide();
    w.txtLocNumberOfHoles->setVisible(l.holesInput);
    w.lblLocNumberOfHolesLegend->setVisible(l.holesInput);
    for (QWidget* c : {w.lblBlowTime, w.lblSuckFanVoltage, w.lblBlowFanVoltage})
        c->setVisible(l.values);
    for (QWidget* c : {static_cast<QWidget*>(w.txtBlowTime), static_cast<QWidget*>(w.txtSuckFanVoltage),
                       static_cast<QWidget*>(w.txtBlowFanVoltage)})
        c->setVisible(l.valueInputs);
    for (QWidget* c : {w.lblBlowTimeLegend, w.lblBlowTimeUnit, w.lblSuckFanVoltageLegend,
                       w.lblSuckFanVoltageUnit, w.lblBlowFanVoltageLegend, w.lblBlowFanVoltageUnit})
        c->setVisible(l.parameterLegends);
    for (QWidget* c : {static_cast<QWidget*>(w.txtLocTemporaryBlowTimeMinutes),
                       static_cast<QWidget*>(w.txtLocTemporaryBlowTimeSeconds),
                       static_cast<QWidget*>(w.lblLocTemporaryBlowTimeLegend),
                       static_cast<QWidget*>(w.lblLocTemporaryBlowTimeMinutesUnit),
                       static_cast<QWidget*>(w.lblLocTemporaryBlowTimeSecondsUnit)})
        c->setVisible(l.presetTime);
    w.ctlSmokeLevel(1)->setVisible(l.smoke);
    w.lblLocSmokeLevelLegend->setVisible(l.smoke);
    w.cmdLocSingleHoleLearningStart->setVisible(l.start);
    // When start is true, the abort button for learning keeps whatever visibility it had.
    if (!l.start)
        w.cmdLocSingleHoleLearningAbort->hide();
    w.lblLocSingleHoleLearningLegend->setVisible(l.learnLegend);
    w.lblLocSingleHoleTestLegend->setVisible(l.testLegend);
    w.picLocLearnModeLED->setVisible(l.learnLED);
    w.lblLocLearnModeLEDLegend->setVisible(l.learnLEDLegend);
    w.lblLocTestModeLEDLegend->setVisible(l.testLEDLegend);
    w.picLocLearnActivLED->setVisible(l.activLED);
    w.lblLocLearnActivLEDLegend->setVisible(l.activLED);
    w.cmdShowLocLearnMode->setVisible(l.showButtons);
    w.cmdLocShowTestMode->setVisible(l.showButtons);
    w.cmdLocParameterAssume->setVisible(l.assume);
    w.cmdLocParameterAbort->setVisible(l.abort);
    w.fraLocLernModeLegend->setVisible(l.learnKey);
    w.fraLocTestModeLegend->setVisible(l.testKey);
    w.fraIndicatorTest->setVisible(l.indicatorTest);
    for (int i = 0; i < 3; ++i)
        w.cmdLocalizationHelp(i)->setVisible(l.help);
    // The menus are enabled only in the layouts that set the menus flag; of the three shown here,
    // that is only the device-data layout.
    for (QAction* menu : {w.mnuDatei, w.mnuProtokoll, w.mnuEinstellungen, w.mnuDeviceSelect})
        menu->setEnabled(l.menus);
}

void frmOstrel::DisplayLocalizationDeviceData() {
    LocLayout l{};
    // Shows the device's stored values with legends, the two mode buttons and the enabled menus.
    l.place = l.time = l.unit = l.values = l.parameterLegends = l.showButtons = l.menus = true;
    applyLocLayout(*this, l);
    // The test-mode button stands 1380 twips right of the learn-mode button.
    cmdLocShowTestMode->move(cmdShowLocLearnMode->x() + TwipsToPixels(1380), cmdLocShowTestMode->y());
}

void frmOstrel::ShowLocLearnLayout() {
    LocLayout l{};
    // The menus flag stays false, so the file, log, settings and device-select menus are disabled
    // while learning.
    l.option = l.text = l.unit = l.holesInput = l.valueInputs = l.parameterLegends = l.presetTime = l.smoke =
        l.start = l.learnLegend = l.learnLED = l.learnLEDLegend = l.activLED = l.assume = l.abort =
            l.learnKey = l.help = true;
    applyLocLayout(*this, l);
    // The abort button takes the place 1380 twips right of the learn-mode button, which the
    // test-mode button uses in the device-data layout.
    cmdLocParameterAbort->move(cmdShowLocLearnMode->x() + TwipsToPixels(1380), cmdLocParameterAbort->y());
}

void frmOstrel::ShowLocTestLayout() {
    LocLayout l{};
    l.place = l.firePlace = l.presetTime = l.smoke = l.start = l.testLegend = l.learnLED = l.testLEDLegend =
        l.activLED = l.abort = l.testKey = l.indicatorTest = true;
    applyLocLayout(*this, l);
    // Every fire-place picture is set back to the window colour when the test layout opens.
    for (int i = 0; i < 5; ++i)
        picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
    // In the test layout the abort button stands only 600 twips right of the learn-mode button.
    cmdLocParameterAbort->move(cmdShowLocLearnMode->x() + TwipsToPixels(600), cmdLocParameterAbort->y());
}
