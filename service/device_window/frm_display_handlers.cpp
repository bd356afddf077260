// frmDisplay: the menus, the device search and selection, the context help and the editors'
// way back to showing the device.
#include "service/device_window/frm_display.h"

#include "controls/relay/ctl_relais.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/base/mod_reg_settings.h"
#include "service/device_window/editor_ranges.h"
#include "service/device_window/frm_device_search.h"
#include "service/device_window/help_topics.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Where a unit label stands while its value label is shown.
constexpr int kUnitOffsetTwips = 850;

// Turns an editor back into its display. The value label takes the edit box's place, and the edit
// box and spin control are hidden. The unit label keeps its height and moves to 850 twips to the
// right of the value's left edge, about 57 pixels at the design's 15 twips per pixel.
void ShowAsDisplay(FormLabel* value, QLineEdit* text, FormUpDown* spin, FormLabel* unit) {
    value->move(text->pos());
    value->setVisible(true);
    text->setVisible(false);
    unit->move(value->x() + TwipsToPixels(kUnitOffsetTwips), unit->y());
    spin->setVisible(false);
}

void ShowAsDisplay(QCheckBox* shown, QCheckBox* editor) {
    // The display check box takes the editor's place, and the editor is hidden.
    shown->move(editor->pos());
    shown->setVisible(true);
    editor->setVisible(false);
}

// The serial number of a caption as a number; 0 when it is none.
double SerialOf(const QString& caption) {
    bool ok = false;
    // Surrounding blanks are trimmed first. For example, " 1234 " gives 1234, while "abc" (ok is
    // false) and "-5" (negative) both give 0.
    const double serial = caption.trimmed().toDouble(&ok);
    return ok && serial >= 0 ? serial : 0;
}

} // namespace

// ---- menus ----

void frmDisplay::mnuLoad_Click() {
    startForm().ShowLoadFile();
}

void frmDisplay::mnuSave_Click() {
    // A serial of 0 makes SaveData choose the SaveMenu origin.
    SaveData(0);
}

void frmDisplay::mnuExit_Click() {
    startForm().CloseApplication();
}

void frmDisplay::mnuProtocolCreate_Click() {
    // The report copies the captions as shown: in the current language first.
    SetLanguage(gCurLanguage);
    if (dialogs_)
        dialogs_->ProtocolCreate();
}

void frmDisplay::mnuInterface_Click() {
    startForm().ShowInterface();
}

void frmDisplay::mnuLanguage_Click() {
    startForm().ShowLanguage();
}

void frmDisplay::mnuCelsius_Click() {
    // The other entry is unticked before this one is ticked, so exactly one unit stays ticked.
    // Code 1 stands for Celsius here and 2 for Fahrenheit.
    mnuFahrenheit->setChecked(false);
    mnuCelsius->setChecked(true);
    SetTemperatureUnit(1);
}

void frmDisplay::mnuFahrenheit_Click() {
    mnuCelsius->setChecked(false);
    mnuFahrenheit->setChecked(true);
    SetTemperatureUnit(2);
}

void frmDisplay::mnuPercentMeter_Click() {
    mnuPercentFeet->setChecked(false);
    mnuPercentMeter->setChecked(true);
    // Smoke unit code 1 goes with %/m and 2 with %/ft, mirroring the temperature entries.
    SetSmokeUnit(1);
}

void frmDisplay::mnuPercentFeet_Click() {
    mnuPercentMeter->setChecked(false);
    mnuPercentFeet->setChecked(true);
    SetSmokeUnit(2);
}

void frmDisplay::mnuDeviceSearch_Click() {
    // Both poll timers stop so that no request goes out while the search window owns the port. The
    // port is taken from the registry setting only when it is not already open.
    tmrTimeout().stop();
    tmrAutoSend().stop();
    if (!startForm().comMSComm1().isOpen())
        startForm().SetComPort(RegGetPort());

    frmDeviceSearch& search = startForm().DeviceSearchWindow();
    search.setWindowTitle(gTitle + QStringLiteral(" - ") + mnuDeviceSelect->text());
    search.lblDataLEDLegend->setText(lblReceiveLEDLegend(0)->text());
    search.cmdOK->setText(cmdSettingsAssume->text());
    // The search window's captions are copied from this window's own controls, so they appear in
    // the current language.
    search.cmdCancel->setText(cmdSettingsCancel->text());
    // The window state is reset so that a minimised or maximised search window comes back at
    // normal size before it is moved.
    search.setWindowState(Qt::WindowNoState);
    // Centred over this window's inner area.
    const QRect outer = frameGeometry();
    const QSize box = search.frameGeometry().size();
    // For example, with outer.left() at 100, width() at 800 and a box 400 wide, x is 100 + (800 -
    // 400) / 2 = 300. y is found the same way from the heights.
    search.move(outer.left() + (width() - box.width()) / 2, outer.top() + (height() - box.height()) / 2);
    search.show();
    search.raise();
    search.activateWindow();
    // The device shown so far heads the list; before any device there is none to list.
    const QString shown = lblSerialNo(0)->text();
    // A caption that is not blank but is not a number passes SerialOf's 0 as the device.
    if (!shown.trimmed().isEmpty())
        search.AddDevice(SerialOf(shown));

    // This window stays hidden while searching; DeviceSelection shows it again or clears search
    // mode through the connect path.
    hide();
    gSearchMode = true;
}

void frmDisplay::mnuExtinguishSettings_Click() {
    if (dialogs_)
        dialogs_->ShowExtinguishSettings();
}

void frmDisplay::mnuDeviceSettings_Click() {
    if (dialogs_)
        dialogs_->ShowDeviceSettings();
}

void frmDisplay::mnuLogDataDev_Click() {
    // The entry stays hidden; this is the one way the logger is shown.
    if (dialogs_)
        dialogs_->ShowDeviceLogger();
}

void frmDisplay::mnuPDFHelp_Click() {
    Help_Table(0, 0, QString());
}

void frmDisplay::mnuInfo_Click() {
    startForm().ShowInfo();
}

// ---- device selection ----

void frmDisplay::DeviceSelection(const QString& chosen) {
    // A search that found nothing hands over no device: polling goes on with the one shown.
    const QString serial = chosen.isEmpty() ? lblSerialNo(0)->text() : chosen;
    // A different serial means a new device: request code 1, captions redrawn and the connect box
    // shown. The same serial just resumes with request code 2 and shows this window.
    if (serial != lblSerialNo(0)->text()) {
        lblSerialNo(0)->setText(serial);
        SetRequestCode(1);
        SetLanguage(gCurLanguage);
        startForm().ShowConnectBox(serial);
    } else {
        SetRequestCode(2);
        show();
    }
    // Search mode ends in both branches.
    gSearchMode = false;
    // Enabling does not restart a timer that already runs.
    tmrAutoSend().setEnabled(true);
}

// ---- context help ----

void frmDisplay::Help_Table(std::int16_t shift, std::int16_t topic, const QString& remark) {
    // Topics that the table does not list are ignored without a message. The shift state chooses
    // the help mode.
    if (HelpTopicTable::contains(topic))
        startForm().ShowHelp(HelpTopicTable::kHelpFile, HelpTopicTable::modeFor(shift), topic, remark);
}

void frmDisplay::picErr_MouseDown(int Index, int, std::int16_t Shift) {
    // Error lamp i maps to help topic i + 1, so picErr(0) gives topic 1 and picErr(33) gives topic
    // 34. The lamp's legend text goes along as the remark.
    if (FormLabel* legend = lblErr(Index))
        Help_Table(Shift, std::int16_t(Index + 1), legend->text());
}

void frmDisplay::lblAirFlow_MouseDown(int, std::int16_t Shift) {
    // The value and its legend share topic 40 and the legend's text, so clicking either one opens
    // the same help.
    Help_Table(Shift, 40, lblAirFlowLegend->text());
}

void frmDisplay::lblAirFlowLegend_MouseDown(int, std::int16_t Shift) {
    Help_Table(Shift, 40, lblAirFlowLegend->text());
}

void frmDisplay::lblChamber_MouseDown(int Index, int, std::int16_t Shift) {
    // Both chamber controls use topic 41 with the legend of the same index. A missing legend means
    // no help.
    if (FormLabel* legend = lblChamberLegend(Index))
        Help_Table(Shift, 41, legend->text());
}

void frmDisplay::lblChamberLegend_MouseDown(int Index, int, std::int16_t Shift) {
    if (FormLabel* legend = lblChamberLegend(Index))
        Help_Table(Shift, 41, legend->text());
}

void frmDisplay::SetHelpCursors() {
    // The targets are the 2 air flow controls, 2 × 2 chamber controls and the 34 error lamps, 40
    // widgets in all. Each gets the what's-this cursor and this window as its event filter.
    QList<QWidget*> targets{lblAirFlowLegend, lblAirFlow};
    for (int i = 0; i < 2; ++i)
        targets << lblChamberLegend(i) << lblChamber(i);
    for (int i = 0; i <= 33; ++i)
        targets << picErr(i);
    for (QWidget* w : targets) {
        w->setCursor(Qt::WhatsThisCursor);
        w->installEventFilter(this);
    }
}

bool frmDisplay::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse presses are routed; every other event goes to the base class.
    if (event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int button = ButtonOf(mouse->button());
    const std::int16_t shift = ShiftOf(mouse->modifiers());
    // A press on a routed widget is consumed (returns true) after its handler runs, so the widget
    // itself does not also handle it.
    for (int i = 0; i <= 33; ++i) {
        if (watched == picErr(i)) {
            picErr_MouseDown(i, button, shift);
            return true;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (watched == lblChamber(i)) {
            lblChamber_MouseDown(i, button, shift);
            return true;
        }
        if (watched == lblChamberLegend(i)) {
            lblChamberLegend_MouseDown(i, button, shift);
            return true;
        }
    }
    if (watched == lblAirFlow) {
        lblAirFlow_MouseDown(button, shift);
        return true;
    }
    if (watched == lblAirFlowLegend) {
        lblAirFlowLegend_MouseDown(button, shift);
        return true;
    }
    // A press on any other watched object falls through to the base class.
    return QMainWindow::eventFilter(watched, event);
}

// ---- the editors back to showing the device ----

void frmDisplay::cmdAirFlowCancel_Click() {
    // The comparison timer is stopped first. Then each air flow editor goes back to its value
    // label, and only the Set button stays visible.
    tmrCompareAirFlowSet.stop();
    ShowAsDisplay(lblAltitude, txtAltitude, ctrAltitude, lblAltitudeUnit);
    ShowAsDisplay(lblAirPressure, txtAirPressure, ctrAirPressure, lblAirPressureUnit);
    ShowAsDisplay(lblFanVoltageNormal, txtFanVoltageNormal, ctrFanVoltageNormal, lblFanVoltageNormalUnit);
    cmdAirFlowSet->setVisible(true);
    cmdAirFlowCancel->setVisible(false);
    cmdAirFlowInit->setVisible(false);
    cmdAirFlowStandard->setVisible(false);
}

void frmDisplay::cmdSettingsCancel_Click() {
    tmrCompareSettings.stop();
    // For detector d, the Delvari pair is elements 2d (display) and 2d + 1 (editor). For example,
    // d = 1 uses elements 2 and 3.
    for (int d = 0; d < 2; ++d) {
        ShowAsDisplay(lblSensitivity(d), txtSensitivity(d), ctrSensitivity(d), lblSensitivityUnit(d));
        ShowAsDisplay(lblPreAlarmThreshold(d), txtPreAlarmThreshold(d), ctrPreAlarmThreshold(d),
                      lblPreAlarmThresholdUnit(d));
        ShowAsDisplay(chkDelvari(2 * d), chkDelvari(2 * d + 1));
    }
    ShowAsDisplay(lblAlarmDelay, txtAlarmDelay, ctrAlarmDelay, lblAlarmDelayUnit);
    ShowAsDisplay(lblExtinguishDelay, txtExtinguishDelay, ctrExtinguishDelay, lblExtinguishDelayUnit);
    ShowAsDisplay(lblAirFlowRange, txtAirFlowRange, ctrAirFlowRange, lblAirFlowRangeUnit);
    ShowAsDisplay(lblFaultDelayMinutes, txtFaultDelayMinutes, ctrFaultDelayMinutes, lblFaultDelayMinutesUnit);
    ShowAsDisplay(lblFaultDelaySeconds, txtFaultDelaySeconds, ctrFaultDelaySeconds, lblFaultDelaySecondsUnit);
    // Each of these arrays holds element 0 as the display and element 1 as the editor.
    for (ControlArray<QCheckBox>* pair :
         {&chkBuzzer, &chkFaultStore, &chkDynamicAirflow, &chkLocalization, &chkAlarmAfterLoc})
        ShowAsDisplay((*pair)(0), (*pair)(1));
    // Of the settings buttons, only the one that opens the editors stays visible.
    cmdSettings->setVisible(true);
    cmdSettingsCancel->setVisible(false);
    cmdSettingsAssume->setVisible(false);
    cmdSettingsStandard->setVisible(false);
}

void frmDisplay::SetEditorToolTips() {
    const EditorLimits& l = limits_;
    // Most ranges come from limits_, with the unit taken from the unit label's current text, so
    // they follow the chosen units.
    txtAlarmDelay->setToolTip(RangeToolTip(l.AlarmDelayMin, l.AlarmDelayMax, lblAlarmDelayUnit->text()));
    txtExtinguishDelay->setToolTip(
        RangeToolTip(l.ExtinguishDelayMin, l.ExtinguishDelayMax, lblExtinguishDelayUnit->text()));
    txtAirFlowRange->setToolTip(
        RangeToolTip(l.AirFlowRangeMin, l.AirFlowRangeMax, lblAirFlowRangeUnit->text()));
    const QString faultDelay = FaultDelayToolTip(
        l.FaultDelayMin, l.FaultDelayMax, lblFaultDelayMinutesUnit->text(), lblFaultDelaySecondsUnit->text());
    // The minutes and seconds boxes share one tooltip that covers the whole fault delay range.
    txtFaultDelayMinutes->setToolTip(faultDelay);
    txtFaultDelaySeconds->setToolTip(faultDelay);
    for (int d = 0; d < 2; ++d) {
        // The sensitivity is always given in %/m, whatever smoke-level unit is chosen.
        txtSensitivity(d)->setToolTip(ScaledRangeToolTip(ctrSensitivity(d)->Min(), ctrSensitivity(d)->Max(),
                                                         1000, "#0.000", QStringLiteral("%/m")));
        // Unlike the sensitivity, the pre-alarm threshold tooltip takes its unit label's text.
        txtPreAlarmThreshold(d)->setToolTip(RangeToolTip(l.PreAlarmThresholdMin, l.PreAlarmThresholdMax,
                                                         lblPreAlarmThresholdUnit(d)->text()));
    }
    txtAltitude->setToolTip(RangeToolTip(l.AltitudeMin, l.AltitudeMax, lblAltitudeUnit->text()));
    txtAirPressure->setToolTip(RangeToolTip(l.AirPressureMin, l.AirPressureMax, lblAirPressureUnit->text()));
    // The fan voltage range is given with a scale of 1000 and one decimal, and the sensor alarm
    // temperatures with a scale of 10.
    txtFanVoltageNormal->setToolTip(
        ScaledRangeToolTip(l.FanVoltageMin, l.FanVoltageMax, 1000, "#0.0", lblFanVoltageNormalUnit->text()));
    for (int s = 0; s < 5; ++s) {
        txtSensorTempAlarm(s)->setToolTip(ScaledRangeToolTip(l.SensorTempAlarmMin, l.SensorTempAlarmMax, 10,
                                                             "#0.0", lblSensorTempAlarmUnit(s)->text()));
    }
}
