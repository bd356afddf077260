// frmDisplay: the relay editor and the sensor temperature alarm editor on the relay tab.
//
// The relay editor has no mode of its own: the matrix is being edited exactly while its boxes
// are enabled, and the display update leaves an enabled matrix alone, so the technician's ticks
// survive the polling. A relay's OR and AND show the device's bits as they are, neither or both
// set as well, so a relay nobody touched goes back as it came; a click selects one of the two. The alarm
// temperatures are edited and sent in °C whatever unit the window shows its temperatures in; the spinners
// count tenths of a degree.
#include "service/device_window/frm_display.h"

#include "plugins/common/form_text_box.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/device_window/editor_ranges.h"
#include "service/values/cls_quend_values.h"
#include "service/values/mod_comands.h"
#include "service/values/quend_numbers.h"

#include <cmath>

namespace {

// Where a unit label stands: after the spinner while editing, beside the label otherwise.
constexpr int kUnitOffsetEditTwips = 1080;
constexpr int kUnitOffsetShowTwips = 850;

} // namespace

// ---- the relay matrix ----

bool frmDisplay::RelayEditMode() const {
    // The box's own flag: a disabled tab disables it too, without leaving edit mode.
    return !chkRelay1(0)->testAttribute(Qt::WA_ForceDisabled);
}

void frmDisplay::setRelayMatrixEnabled(bool enabled) {
    for (int i = 0; i <= 13; ++i) {
        for (int n = 1; n <= 5; ++n)
            chkRelay(n)(i)->setEnabled(enabled);
    }
    for (int j = 0; j <= 1; ++j) {
        for (int n = 1; n <= 5; ++n)
            optRelay(n)(j)->setEnabled(enabled);
    }
}

void frmDisplay::ShowRelayCombineMode(int relay, bool orBit, bool andBit) {
    optRelay(relay)(0)->setChecked(orBit);
    optRelay(relay)(1)->setChecked(andBit);
}

void frmDisplay::relayOptionClicked(int relay, int index) {
    // A click on the selected option would clear it: the buttons are not exclusive by themselves.
    optRelay(relay)(index)->setChecked(true);
    optRelay(relay)(1 - index)->setChecked(false);
}

void frmDisplay::cmdRelaySet_Click() {
    setRelayMatrixEnabled(true);
    cmdRelaySet->setVisible(false);
    cmdRelayCancel->setVisible(true);
    cmdRelayAssume->setVisible(true);
}

void frmDisplay::cmdRelayCancel_Click() {
    tmrCompareRelaySet.stop();
    setRelayMatrixEnabled(false);
    cmdRelaySet->setVisible(true);
    cmdRelayCancel->setVisible(false);
    cmdRelayAssume->setVisible(false);
    // Redraw from the device at once: what the technician ticked is thrown away. A hidden
    // window (Form_Load) is redrawn by its next update.
    if (isVisible())
        UpdateDisplay();
}

void frmDisplay::cmdRelayAssume_Click() {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildRelayParameterCommand(*values, commandInputs());
}

// ---- the sensor alarm temperatures ----

bool frmDisplay::SensorTempAlarmEditMode() const {
    return cmdSensorTempAlarmSet->isHidden();
}

void frmDisplay::cmdSensorTempAlarmSet_Click() {
    const EditorLimits& l = editorLimits();
    for (int s = 0; s < 5; ++s) {
        QLineEdit* text = txtSensorTempAlarm(s);
        SetTextBoxBackColor(text, vbWindowBackground);
        const QString caption = lblSensorTempAlarm(s)->text();
        text->setText(caption);
        // A caption that is no number, or a value the spinner refuses, leaves the spinner where
        // it was; the box still takes the caption.
        if (const std::optional<double> degrees = ReadNumberText(caption)) {
            const double tenths = std::round(*degrees * 10);
            if (std::isfinite(tenths))
                ctrSensorTempAlarm(s)->setValue(std::int64_t(tenths));
        }
        text->setToolTip(ScaledRangeToolTip(l.SensorTempAlarmMin, l.SensorTempAlarmMax, 10, "#0.0",
                                            lblSensorTempAlarmUnit(s)->text()));
    }
    for (int s = 0; s < 5; ++s) {
        lblSensorTempAlarm(s)->setVisible(false);
        txtSensorTempAlarm(s)->setVisible(true);
        FormLabel* unit = lblSensorTempAlarmUnit(s);
        unit->move(txtSensorTempAlarm(s)->x() + TwipsToPixels(kUnitOffsetEditTwips), unit->y());
        ctrSensorTempAlarm(s)->setVisible(true);
    }
    cmdSensorTempAlarmSet->setVisible(false);
    cmdSensorTempAlarmCancel->setVisible(true);
    cmdSensorTempAlarmAssume->setVisible(true);
}

void frmDisplay::cmdSensorTempAlarmCancel_Click() {
    tmrCompareSensorTempAlarmSet.stop();
    for (int s = 0; s < 5; ++s)
        lblSensorTempAlarm(s)->move(txtSensorTempAlarm(s)->pos());
    for (int s = 0; s < 5; ++s) {
        lblSensorTempAlarm(s)->setVisible(true);
        txtSensorTempAlarm(s)->setVisible(false);
        FormLabel* unit = lblSensorTempAlarmUnit(s);
        unit->move(lblSensorTempAlarm(s)->x() + TwipsToPixels(kUnitOffsetShowTwips), unit->y());
        ctrSensorTempAlarm(s)->setVisible(false);
    }
    cmdSensorTempAlarmSet->setVisible(true);
    cmdSensorTempAlarmCancel->setVisible(false);
    cmdSensorTempAlarmAssume->setVisible(false);
}

void frmDisplay::cmdSensorTempAlarmAssume_Click() {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildTemperatureParameterCommand(*values, commandInputs());
}

void frmDisplay::ctrSensorTempAlarm_Change(int Index) {
    txtSensorTempAlarm(Index)->setText(NumberText(ctrSensorTempAlarm(Index)->Value() / 10.0, u"#0.0"));
}

// ---- wiring ----

void frmDisplay::connectRelayEditors() {
    connect(cmdRelaySet, &QPushButton::clicked, this, [this] { cmdRelaySet_Click(); });
    connect(cmdRelayCancel, &QPushButton::clicked, this, [this] { cmdRelayCancel_Click(); });
    connect(cmdRelayAssume, &QPushButton::clicked, this, [this] { cmdRelayAssume_Click(); });
    connect(cmdSensorTempAlarmSet, &QPushButton::clicked, this, [this] { cmdSensorTempAlarmSet_Click(); });
    connect(cmdSensorTempAlarmCancel, &QPushButton::clicked, this,
            [this] { cmdSensorTempAlarmCancel_Click(); });
    connect(cmdSensorTempAlarmAssume, &QPushButton::clicked, this,
            [this] { cmdSensorTempAlarmAssume_Click(); });
    for (int s = 0; s < 5; ++s)
        connect(ctrSensorTempAlarm(s), &FormUpDown::Change, this,
                [this, s] { ctrSensorTempAlarm_Change(s); });
    // Exclusive by the click alone, so that the device's "neither" and "both" can be shown.
    for (int n = 1; n <= 5; ++n) {
        for (int k = 0; k <= 1; ++k) {
            optRelay(n)(k)->setAutoExclusive(false);
            connect(optRelay(n)(k), &QRadioButton::clicked, this, [this, n, k] { relayOptionClicked(n, k); });
        }
    }
}
