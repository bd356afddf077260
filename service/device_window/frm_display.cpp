// frmDisplay: the window's life (Form_Load, closing) and what the shell calls.
#include "service/device_window/frm_display.h"

#include "controls/relay/ctl_relais.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/device_window/frm_display_inputs.h"

#include <QCloseEvent>

namespace {

// The window's height after loading, title bar and borders included.
constexpr int kLoadHeightTwips = 10380;
constexpr int kDecorationHeight = 31;

} // namespace

frmDisplay::frmDisplay(StartForm& startForm, const DisplayDialogsFactory& dialogs, QWidget* parent)
    : QMainWindow(parent), startForm_(startForm), captions_(this),
      inputs_(std::make_unique<DisplayWindowInputs>(*this)) {
    createCycle();
    tmrReceiveLED.setSingleShot(true);
    connect(&tmrReceiveLED, &QTimer::timeout, this, &frmDisplay::tmrReceiveLED_Timer);
    setupCompareTimers();
    buildWindow();
    connectButtons();
    setupIndicators();
    connectSettingsEditors();
    // The dialogs, the report, the logger and the learning dialog plug themselves in.
    if (dialogs)
        dialogs_ = dialogs(*this);
    connectRelayEditors();
    Form_Load();
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::Form_Load() {
    // 1 to 4: the timers; the receive LED timer keeps its design state (it runs once now).
    tmrReceiveLED.setInterval(100);
    tmrAutoSend().stop();
    tmrAutoSend().setInterval(99);
    tmrTimeout().stop();
    tmrTimeout().setInterval(888);
    for (platform::FormTimer* t : {&tmrCompareSettings, &tmrCompareAirFlowSet, &tmrCompareRelaySet,
                                   &tmrCompareSensorTempAlarmSet, &tmrCompareLocalizeSet}) {
        t->stop();
        t->setInterval(100);
    }
    // 5 to 7: the data logger is never reached from the menu bar.
    mnuLogger->setVisible(false);
    resize(width(), TwipsToPixels(kLoadHeightTwips) - kDecorationHeight);
    mnuLogDataDev->setVisible(false);
    // 8: the fixed ranges and standard values.
    limits_ = EditorLimits{};
    // 9 to 13: the first tab, the transport times, the value labels on button face, the
    // device's manual release line.
    tabDisplay->setCurrentIndex(0);
    for (int i = 0; i < 5; ++i)
        lblLocTime(i)->setText(QStringLiteral("0"));
    for (FormLabel* l : {lblAirflowMeterPerSecond, lblTemperature, lblAirFlow})
        l->setBackColor(vbButtonFace);
    for (int d = 0; d < 2; ++d) {
        lblSmokeLevel(d)->setBackColor(vbButtonFace);
        lblChamber(d)->setBackColor(vbButtonFace);
    }
    picManAct(20)->setVisible(true);
    PlaceOf(ctlManAct(20))->setVisible(true);
    // 14 and 15: help pointers, and every editor showing the device.
    SetHelpCursors();
    cmdAirFlowCancel_Click();
    cmdSettingsCancel_Click();
    cmdRelayCancel_Click();
    cmdSensorTempAlarmCancel_Click();
    // 16 and 17: exactly one tick in each unit menu.
    mnuCelsius->setChecked(gTempUnit != 2);
    mnuFahrenheit->setChecked(gTempUnit == 2);
    mnuPercentMeter->setChecked(gSmokeUnit != 2);
    mnuPercentFeet->setChecked(gSmokeUnit == 2);
    SetEditorToolTips();
    tmrReceiveLED.start();
}

QString frmDisplay::SerialNoCaption() const {
    return lblSerialNo(0)->text();
}

void frmDisplay::ReceiveLedOn() {
    for (const auto& [i, led] : picReceiveLED)
        led->setBackColor(vbGreen);
    tmrReceiveLED.start();
}

void frmDisplay::tmrReceiveLED_Timer() {
    for (const auto& [i, led] : picReceiveLED)
        led->setBackColor(vbWindowBackground);
    tmrReceiveLED.stop();
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    if (Form_QueryUnload())
        event->ignore();
    else
        event->accept();
}
