// frmOstrel: the localisation tab's editing and test layouts, the checks of its inputs, the
// suction-time windows sent with "Übernehmen", the abort, and the single-hole learning.
#include "platform/dialogs.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/format_pattern.h"
#include "plugins/ostrel/ostrel_editors.h"
#include "plugins/ostrel/window/frm_ostrel.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace {

// Runs the rows routine on every key release in the number-of-holes input.
class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QObject* parent, std::function<void(QKeyEvent*)> onKeyUp)
        : QObject(parent), onKeyUp_(std::move(onKeyUp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            onKeyUp_(static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QKeyEvent*)> onKeyUp_;
};

// The last hole index that a number-of-holes text stands for: holes - 1, a fraction cut off
// as a counting loop would; -1 for a text that is no number.
int lastHole(const QLineEdit* holes) {
    const double n = ostrel::LabelNumber(holes->text());
    return std::clamp(int(std::floor(n)) - 1, -1, 4);
}

// In tenths of a second, so that 2.0 s steps compare exactly.
std::int64_t tenths(double seconds) {
    return std::llround(seconds * 10);
}

} // namespace

void frmOstrel::connectLocalization() {
    connect(cmdShowLocLearnMode, &QPushButton::clicked, this, &frmOstrel::cmdShowLocLearnMode_Click);
    connect(cmdLocShowTestMode, &QPushButton::clicked, this, &frmOstrel::cmdLocShowTestMode_Click);
    connect(cmdLocParameterAssume, &QPushButton::clicked, this, &frmOstrel::cmdLocParameterAssume_Click);
    connect(cmdLocParameterAbort, &QPushButton::clicked, this, &frmOstrel::cmdLocParameterAbort_Click);
    connect(cmdLocSingleHoleLearningStart, &QPushButton::clicked, this,
            &frmOstrel::cmdLocSingleHoleLearningStart_Click);
    connect(cmdLocSingleHoleLearningAbort, &QPushButton::clicked, this,
            &frmOstrel::cmdLocSingleHoleLearningAbort_Click);
    txtLocNumberOfHoles->installEventFilter(new KeyUpFilter(
        this, [this](QKeyEvent* e) { txtLocNumberOfHoles_KeyUp(e->key(), int(e->modifiers() >> 25)); }));
    // Validate: when the input loses the focus.
    connect(txtLocNumberOfHoles, &QLineEdit::editingFinished, this, [this] {
        bool cancel = false;
        txtLocNumberOfHoles_Validate(cancel);
    });
}

void frmOstrel::txtLocNumberOfHoles_KeyUp(int, int) {
    bool cancel = false;
    txtLocNumberOfHoles_Validate(cancel);
}

// --- Editing and test layout -----------------------------------------------------------------------

void frmOstrel::fillLocInputsFromDevice() {
    // 3. Transport times.
    for (int i = 0; i < 5; ++i)
        txtLocTime(i)->setText(lblLocTime(i)->text());
    // 4. Number of holes and the rows.
    txtLocNumberOfHoles->setText(lblLocNumberOfHoles->text());
    bool cancel = false;
    txtLocNumberOfHoles_Validate(cancel);
    // 5. Blow-out time and fan voltages.
    txtBlowTime->setText(lblBlowTime->text());
    txtSuckFanVoltage->setText(lblSuckFanVoltage->text());
    txtBlowFanVoltage->setText(lblBlowFanVoltage->text());
    // 6. The temporary blow-out time from the blow-out time; a label without a number is 0 s.
    const std::int64_t s = std::int64_t(std::nearbyint(ostrel::LabelNumber(lblBlowTime->text())));
    txtLocTemporaryBlowTimeSeconds->setText(QString::number(s % 60));
    txtLocTemporaryBlowTimeMinutes->setText(QString::number(s / 60));
    // 7. Tool tips and colours; the result is not needed here.
    bool error = false;
    CheckLocTransportTimes(error);
}

void frmOstrel::cmdShowLocLearnMode_Click() {
    // 1. The windows to send start as the device's.
    for (int i = 0; i < 5; ++i) {
        lblLocTimeMin(i)->setText(lblLocTimeDeviceMin(i)->text());
        lblLocTimeMax(i)->setText(lblLocTimeDeviceMax(i)->text());
    }
    // 2.
    ShowLocLearnLayout();
    fillLocInputsFromDevice();
}

void frmOstrel::cmdLocShowTestMode_Click() {
    for (int i = 0; i < 5; ++i) {
        lblLocTimeMin(i)->setText(lblLocTimeDeviceMin(i)->text());
        lblLocTimeMax(i)->setText(lblLocTimeDeviceMax(i)->text());
    }
    ShowLocTestLayout();
    fillLocInputsFromDevice();

    // Only the holes' letters and their fire-place pictures, for the present holes.
    for (int i = 0; i < 5; ++i) {
        optLocHole(i)->hide();
        txtLocTime(i)->hide();
        lblLocTimeUnit(i)->hide();
        picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
        picLocFirePlaceTest(i)->hide();
        lblLocPlace(i)->hide();
    }
    const int n = lastHole(txtLocNumberOfHoles);
    for (int i = 0; i <= n; ++i) {
        picLocFirePlaceTest(i)->show();
        lblLocPlace(i)->show();
    }

    // The indicators: off, then one per present hole; nothing chosen yet.
    cboIndicatorTest->clear();
    cboIndicatorTest->addItem(strIndicatorOff);
    for (int i = 0; i <= n; ++i)
        cboIndicatorTest->addItem(lblLocPlace(i)->text());
    cboIndicatorTest->setCurrentIndex(-1);
}

// --- Checks ----------------------------------------------------------------------------------------

void frmOstrel::CheckLocParameterInputs(bool& blnError) {
    // 1. Tool tips with the allowed ranges.
    txtLocNumberOfHoles->setToolTip(QStringLiteral("2 - 5"));
    txtBlowTime->setToolTip(
        QStringLiteral("%1 - %2 %3").arg(intBlowTimeMin).arg(intBlowTimeMax).arg(lblBlowTimeUnit->text()));
    const double fanMin = lngUFanMin / 1000.0;
    const double fanMax = lngUFanMax / 1000.0;
    const QString fanRange =
        ostrel::PlainNumberText(fanMin) + QStringLiteral(" - ") + ostrel::PlainNumberText(fanMax);
    txtSuckFanVoltage->setToolTip(fanRange + QLatin1Char(' ') + lblSuckFanVoltageUnit->text());
    txtBlowFanVoltage->setToolTip(fanRange + QLatin1Char(' ') + lblBlowFanVoltageUnit->text());
    const QString presetTip = QStringLiteral("10 ") + lblLocTemporaryBlowTimeSecondsUnit->text() +
                              QStringLiteral(" - 60 ") + lblLocTemporaryBlowTimeMinutesUnit->text();
    txtLocTemporaryBlowTimeMinutes->setToolTip(presetTip);
    txtLocTemporaryBlowTimeSeconds->setToolTip(presetTip);

    // 2. All four, always; the rows are not redrawn for a rounded number of holes.
    struct Check {
        QLineEdit* box;
        double min;
        double max;
        bool volts;
    };
    const Check checks[] = {{txtLocNumberOfHoles, 2, 5, false},
                            {txtBlowTime, double(intBlowTimeMin), double(intBlowTimeMax), false},
                            {txtSuckFanVoltage, fanMin, fanMax, true},
                            {txtBlowFanVoltage, fanMin, fanMax, true}};
    for (const Check& c : checks) {
        std::int16_t error = 0;
        double result = 0;
        const std::int16_t decimals = c.box == txtLocNumberOfHoles ? 0 : 1;
        CheckInputValue(c.box->text(), c.min, c.max, decimals, error, result);
        if (error == 0) {
            c.box->setText(c.volts ? FormatPattern(result, u"#0.0") : ostrel::PlainNumberText(result));
            SetTextBoxBackColor(c.box, vbWindowBackground);
        } else {
            SetTextBoxBackColor(c.box, vbYellow);
            blnError = true;
        }
    }
}

void frmOstrel::CheckLocTransportTimes(bool& blnError) {
    bool parameterError = false;
    CheckLocParameterInputs(parameterError);
    if (parameterError) {
        // The transport times keep their colours.
        blnError = true;
        return;
    }
    const int n = lastHole(txtLocNumberOfHoles);
    std::array<double, 5> t{};
    bool failed = false;
    for (int i = 0; i <= n; ++i) {
        std::int16_t error = 0;
        double result = 0;
        CheckInputValue(txtLocTime(i)->text(), 0, 655.35, 1, error, result);
        if (error != 0) {
            SetTextBoxBackColor(txtLocTime(i), vbYellow);
            failed = true;
            continue;
        }
        t[std::size_t(i)] = result;
        txtLocTime(i)->setText(FormatPattern(result, u"#0.0"));
        SetTextBoxBackColor(txtLocTime(i), vbWindowBackground);
    }
    if (failed) {
        blnError = true;
        return;
    }
    // Each further hole at least 2.0 s after the one before.
    for (int i = 1; i <= n; ++i) {
        if (tenths(t[std::size_t(i - 1)]) + 20 <= tenths(t[std::size_t(i)])) {
            SetTextBoxBackColor(txtLocTime(i), vbWindowBackground);
        } else {
            SetTextBoxBackColor(txtLocTime(i), vbYellow);
            blnError = true;
        }
    }
}

// --- Take over and abort -------------------------------------------------------------------------------

void frmOstrel::cmdLocParameterAssume_Click() {
    // 1. Leaving the device's learn mode needs a yes.
    if (blnLocLearningIsOn &&
        platform::MsgBox(strMsgLeaveLearnMode, vbYesNo | vbExclamation | vbDefaultButton2, strMsgTitle) ==
            vbNo)
        return;
    // 2.
    bool error = false;
    CheckLocTransportTimes(error);
    if (error)
        return;
    // 3.
    const int N = int(std::llround(ostrel::LabelNumber(txtLocNumberOfHoles->text())));
    std::array<double, 5> t{};
    for (int i = 0; i < std::min(N, 5); ++i)
        t[std::size_t(i)] = ostrel::LabelNumber(txtLocTime(i)->text());
    // 4. Hole "A" needs a time above 0.
    if (t[0] <= 0) {
        SetTextBoxBackColor(txtLocTime(0), vbYellow);
        return;
    }
    // 5. The windows, written where the command builder reads them.
    const std::optional<ostrel::LocWindows> windows = ostrel::LocalizationWindows(t, N);
    if (!windows)
        return;
    for (int k = 0; k < 5; ++k) {
        lblLocTimeMin(k)->setText(windows->min[std::size_t(k)]);
        lblLocTimeMax(k)->setText(windows->max[std::size_t(k)]);
    }
    // 6.
    emit NotifySendLocalizingParameter();
}

void frmOstrel::cmdLocParameterAbort_Click() {
    if (blnLocLearningIsOn &&
        platform::MsgBox(strMsgLeaveLearnMode, vbYesNo | vbExclamation | vbDefaultButton2, strMsgTitle) ==
            vbNo)
        return;
    // Also outside learn mode: the class returns the tab to its display layout when it sends.
    emit NotifySendAbortLocalizingLearnMode();
}

// --- Single-hole learning ------------------------------------------------------------------------------

void frmOstrel::cmdLocSingleHoleLearningStart_Click() {
    // 1. Only with NIVARO switched on in the device.
    if (chkLocalization(0)->checkState() == Qt::Unchecked) {
        platform::MsgBox(strMsgLocNotPossible, vbOKOnly | vbInformation, strMsgTitle);
        return;
    }
    // 2.
    bool error = false;
    CheckLocParameterInputs(error);
    if (error)
        return;
    // 3. A hole must be chosen among the present ones.
    const int n = lastHole(txtLocNumberOfHoles);
    bool chosen = false;
    for (int i = 0; i <= n; ++i)
        chosen = chosen || optLocHole(i)->isChecked();
    if (!chosen)
        return;
    // 4, 5.
    for (int i = 0; i < 5; ++i)
        picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
    emit NotifySendStartLocalizingTimeMeasure();
}

void frmOstrel::cmdLocSingleHoleLearningAbort_Click() {
    emit NotifySendStopLocalizingTimeMeasure();
}
