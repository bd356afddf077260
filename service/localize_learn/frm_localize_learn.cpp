// frmLocalizeLearn: ShowLocLearnMode, the buttons, the two timers of leaving the learn mode and
// unloading; what the device window's refresh and the command builders see of the form.
#include "service/localize_learn/frm_localize_learn.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "platform/dialogs.h"
#include "plugins/common/form_text_box.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"
#include "service/device_window/command_adapters.h"
#include "service/device_window/frm_display.h"
#include "service/localize_learn/localize_learn_host.h"
#include "service/localize_learn/localize_learn_rules.h"
#include "service/values/cls_quend_values.h"
#include "service/values/mod_comands.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace localize;

// ---- what the device window's refresh writes and reads ----

class frmLocalizeLearn::View : public display::LocalizeLearnView {
public:
    // Adapter through which the device window's refresh reaches the form's controls. It holds a
    // reference to the form and is owned by view_, so it cannot outlive the controls it touches.
    explicit View(frmLocalizeLearn& form) : f(form) {}

    // The abort button lies on the start button, so exactly one of the two shows. The hole
    // options, time boxes, parameters and Assume are disabled while running. cmdLocParameterAbort
    // is not in the list, so leaving the learn mode stays possible during a run.
    void setRunLock(bool running) override {
        f.cmdLocSingleHoleLearningStart->setVisible(!running);
        f.cmdLocSingleHoleLearningAbort->setVisible(running);
        for (int i = 0; i < kHoleCount; ++i) {
            f.optLocHole(i)->setEnabled(!running);
            f.txtLocTime(i)->setEnabled(!running);
        }
        for (QWidget* w :
             {static_cast<QWidget*>(f.txtLocNumberOfHoles), static_cast<QWidget*>(f.txtBlowTime),
              static_cast<QWidget*>(f.txtBlowFanVoltage), static_cast<QWidget*>(f.txtSuckFanVoltage),
              static_cast<QWidget*>(f.txtLocTemporaryBlowTimeMinutes),
              static_cast<QWidget*>(f.txtLocTemporaryBlowTimeSeconds),
              static_cast<QWidget*>(f.cmdLocParameterAssume)})
            w->setEnabled(!running);
    }
    QString txtLocNumberOfHoles() const override { return f.txtLocNumberOfHoles->text(); }
    bool optLocHole(int i) const override { return f.optLocHole(i)->isChecked(); }
    QString txtLocTime(int i) const override { return f.txtLocTime(i)->text(); }
    void setTxtLocTime(int i, const QString& text) override { f.txtLocTime(i)->setText(text); }
    void setTxtLocTimeBackColor(int i, OLE_COLOR color) override {
        SetTextBoxBackColor(f.txtLocTime(i), color);
    }
    void setPicLocFirePlaceTestBackColor(int i, OLE_COLOR color) override {
        f.picLocFirePlaceTest(i)->setBackColor(color);
    }
    // d is the detector module, 0 or 1. Hiding uses parentWidget() because placedControl puts each
    // bar graph inside a placeholder widget, and hiding that placeholder removes the whole place.
    void setSmokeLevel(int d, float value) override { f.ctlSmokeLevel(d)->SetAzWert(value); }
    void setSmokeLevelShown(int d, bool shown) override {
        f.ctlSmokeLevel(d)->parentWidget()->setVisible(shown);
    }
    void setLearnModeLedColor(OLE_COLOR color) override { f.picLocLearnModeLED->setBackColor(color); }
    void setLearnActivLedColor(OLE_COLOR color) override { f.picLocLearnActivLED->setBackColor(color); }

private:
    frmLocalizeLearn& f;
};

// ---- what the builders of 0x85 and 0x86 read ----

class frmLocalizeLearn::Inputs : public LocalizeLearnInputs {
public:
    // Every text box is wrapped once here. This copies the control pointers at construction, so
    // buildForm must already have created the controls, which the form's constructor ensures.
    explicit Inputs(frmLocalizeLearn& form)
        : f(form), blowTime(form.txtBlowTime), blowFan(form.txtBlowFanVoltage),
          suckFan(form.txtSuckFanVoltage), minutes(form.txtLocTemporaryBlowTimeMinutes),
          seconds(form.txtLocTemporaryBlowTimeSeconds) {
        for (int i = 0; i < kHoleCount; ++i)
            times[std::size_t(i)] = std::make_unique<LineEditInput>(form.txtLocTime(i));
    }
    // Both suck-time windows return references to the form's own arrays, so a builder sees
    // whatever ShowLocLearnMode or Assume stored last.
    const std::array<std::int32_t, 5>& EnteredSuckTimeMin() const override { return f.EnteredSuckTimeMin; }
    const std::array<std::int32_t, 5>& EnteredSuckTimeMax() const override { return f.EnteredSuckTimeMax; }
    // at() throws std::out_of_range for a hole outside the array instead of reading past it.
    TextBoxInput& txtLocTime(int hole) override { return *times.at(std::size_t(hole)); }
    TextBoxInput& txtBlowTime() override { return blowTime; }
    TextBoxInput& txtBlowFanVoltage() override { return blowFan; }
    TextBoxInput& txtSuckFanVoltage() override { return suckFan; }
    TextBoxInput& txtLocTemporaryBlowTimeMinutes() override { return minutes; }
    TextBoxInput& txtLocTemporaryBlowTimeSeconds() override { return seconds; }

    // Non-owning pointers for CheckTimesForWindows; they stay valid as long as inputs_ owns the
    // wrappers.
    std::array<TextBoxInput*, kHoleCount> timeBoxes() {
        return {times[0].get(), times[1].get(), times[2].get(), times[3].get(), times[4].get()};
    }

private:
    frmLocalizeLearn& f;
    std::array<std::unique_ptr<LineEditInput>, kHoleCount> times;
    LineEditInput blowTime, blowFan, suckFan, minutes, seconds;
};

// buildForm runs first because View and Inputs keep references to controls it creates. The timer
// intervals set here are the same ones ShowLocLearnMode restores.
frmLocalizeLearn::frmLocalizeLearn(frmDisplay& display, LocalizeLearnHost& host)
    : CloseBoxDialog(&display), display_(display), host_(host) {
    buildForm();
    view_ = std::make_unique<View>(*this);
    inputs_ = std::make_unique<Inputs>(*this);
    tmrUnload.setHandler([this] { tmrUnload_Timer(); });
    tmrTimeout.setHandler([this] { tmrTimeout_Timer(); });
    tmrUnload.setInterval(111);
    tmrTimeout.setInterval(3216);
    // The filter routes each key release in the number-of-holes box to txtLocNumberOfHoles_KeyUp,
    // so the hole rows follow typing.
    txtLocNumberOfHoles->installEventFilter(this);
    // Leaving the box checks it once more, but only a text the key releases have not checked
    // yet (pasted with the mouse): a box left because a run locked it must not choose hole 1
    // again under the run.
    connect(txtLocNumberOfHoles, &QLineEdit::editingFinished, this, [this] {
        if (txtLocNumberOfHoles->text() == checkedNumberOfHoles_)
            return;
        bool cancel = false;
        txtLocNumberOfHoles_Validate(cancel);
    });
    connect(cmdLocParameterAssume, &QPushButton::clicked, this,
            &frmLocalizeLearn::cmdLocParameterAssume_Click);
    connect(cmdLocParameterAbort, &QPushButton::clicked, this, &frmLocalizeLearn::cmdLocParameterAbort_Click);
    connect(cmdLocSingleHoleLearningStart, &QPushButton::clicked, this,
            &frmLocalizeLearn::cmdLocSingleHoleLearningStart_Click);
    connect(cmdLocSingleHoleLearningAbort, &QPushButton::clicked, this,
            &frmLocalizeLearn::cmdLocSingleHoleLearningAbort_Click);
}

frmLocalizeLearn::~frmLocalizeLearn() = default;

display::LocalizeLearnView& frmLocalizeLearn::view() {
    return *view_;
}

LocalizeLearnInputs& frmLocalizeLearn::inputs() {
    return *inputs_;
}

// Only mode 0 gives the learning layout; step 9 runs only for mode 1.
void frmLocalizeLearn::ShowLocLearnMode(std::int16_t mode) {
    const bool learn = mode == 0;
    // 1, 2: the timers stopped, the time fields and lamps blank.
    tmrUnload.stop();
    // Both timers are stopped and given their intervals again, so showing the form again never
    // inherits a running leave attempt.
    tmrTimeout.stop();
    tmrUnload.setInterval(111);
    tmrTimeout.setInterval(3216);
    for (int i = 0; i < kHoleCount; ++i) {
        // Clears the green or yellow of a previous run from the time boxes and the red of a
        // previous test from the lamps.
        SetTextBoxBackColor(txtLocTime(i), vbWindowBackground);
        picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
    }
    // 3: the layout.
    for (int i = 0; i < kHoleCount; ++i) {
        // Learning shows option, time box and unit per hole; the test layout shows the letter and
        // lamp at the same places. Step 8 or 9 then trims the rows to the number of holes.
        optLocHole(i)->setVisible(learn);
        txtLocTime(i)->setVisible(learn);
        lblLocTimeUnit(i)->setVisible(learn);
        lblLocPlace(i)->setVisible(!learn);
        picLocFirePlaceTest(i)->setVisible(!learn);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(txtBlowTime), static_cast<QWidget*>(txtBlowFanVoltage),
          static_cast<QWidget*>(txtSuckFanVoltage), static_cast<QWidget*>(txtLocNumberOfHoles),
          static_cast<QWidget*>(lblLocSingleHoleLearningLegend),
          static_cast<QWidget*>(lblLocLearnModeLEDLegend), static_cast<QWidget*>(fraLocLernModeLegend),
          static_cast<QWidget*>(lblLocNumberOfHolesLegend), static_cast<QWidget*>(lblBlowTimeLegend),
          static_cast<QWidget*>(lblSuckFanVoltageLegend), static_cast<QWidget*>(lblBlowFanVoltageLegend),
          static_cast<QWidget*>(lblBlowTimeUnit), static_cast<QWidget*>(lblSuckFanVoltageUnit),
          static_cast<QWidget*>(lblBlowFanVoltageUnit), static_cast<QWidget*>(cmdLocParameterAssume)})
        w->setVisible(learn);
    for (const auto& [k, help] : cmdLocalizationHelp)
        help->setVisible(learn);
    for (QWidget* w :
         {static_cast<QWidget*>(lblLocSingleHoleTestLegend), static_cast<QWidget*>(lblLocTestModeLEDLegend),
          static_cast<QWidget*>(fraLocTestModeLegend)})
        w->setVisible(!learn);
    // 4: the hole-abort button on the start button; leaving beside the assume button, or half
    // as far when that one is hidden.
    cmdLocSingleHoleLearningAbort->move(cmdLocSingleHoleLearningStart->pos());
    // LeftTwips turns the Assume button's pixel x into twips (x·15), and ParameterAbortLeftTwips
    // derives the abort button's left from it and the mode; only the x changes.
    cmdLocParameterAbort->move(TwipsToPixels(ParameterAbortLeftTwips(LeftTwips(cmdLocParameterAssume), mode)),
                               cmdLocParameterAbort->y());
    // 5: a run in progress locks the editors.
    const display::LocalizationState& loc = display_.Localization;
    // Applied before the texts are filled, so a running measurement locks the boxes the following
    // steps write into.
    view_->setRunLock(loc.LocalizationActive);
    // 6, 7: the device's windows and what the device window shows.
    EnteredSuckTimeMin = loc.LocSuckTimeMin;
    EnteredSuckTimeMax = loc.LocSuckTimeMax;
    for (int i = 0; i < kHoleCount; ++i)
        txtLocTime(i)->setText(display_.lblLocTime(i)->text());
    txtLocNumberOfHoles->setText(display_.lblLocNumberOfHoles->text());
    txtLocNumberOfHoles->setToolTip(NumberOfHolesToolTip());
    // 8: the rows of that number.
    bool cancel = false;
    // The check also records the text in checkedNumberOfHoles_, so the editingFinished handler
    // later skips this same text. It hides the rows beyond the number and chooses hole 1.
    txtLocNumberOfHoles_Validate(cancel);
    // 9: the fire-place test shows a lamp per hole instead of the editors.
    if (mode == 1) {
        for (int i = 0; i < kHoleCount; ++i) {
            optLocHole(i)->setVisible(false);
            txtLocTime(i)->setVisible(false);
            lblLocTimeUnit(i)->setVisible(false);
            picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
            picLocFirePlaceTest(i)->setVisible(false);
            lblLocPlace(i)->setVisible(false);
        }
        // Only the first LampsShown rows get their letter and lamp back; the rows after stay
        // hidden from the loop above.
        const int lamps = LampsShown(txtLocNumberOfHoles->text());
        for (int i = 0; i < lamps; ++i) {
            picLocFirePlaceTest(i)->setVisible(true);
            lblLocPlace(i)->setVisible(true);
        }
    }
    // 10, 11: blow time and fan voltages with their ranges.
    txtBlowTime->setText(display_.lblBlowTime->text());
    txtBlowTime->setToolTip(BlowTimeToolTip(lblBlowTimeUnit->text()));
    txtSuckFanVoltage->setText(display_.lblSuckFanVoltage->text());
    txtBlowFanVoltage->setText(display_.lblBlowFanVoltage->text());
    // One range text from the device window's editor limits serves both fan boxes.
    const EditorLimits& limits = display_.editorLimits();
    const QString fanRange =
        FanVoltageToolTip(limits.FanVoltageMin, limits.FanVoltageMax, lblSuckFanVoltageUnit->text());
    txtSuckFanVoltage->setToolTip(fanRange);
    txtBlowFanVoltage->setToolTip(fanRange);
    // 12: the pre-selection starts from the blow time.
    if (const auto start = PreSelectionFromBlowTime(display_.lblBlowTime->text())) {
        txtLocTemporaryBlowTimeSeconds->setText(QString::number(start->seconds));
        txtLocTemporaryBlowTimeMinutes->setText(QString::number(start->minutes));
    }
    const QString preSelection = PreSelectionToolTip(lblLocTemporaryBlowTimeSecondsUnit->text(),
                                                     lblLocTemporaryBlowTimeMinutesUnit->text());
    txtLocTemporaryBlowTimeMinutes->setToolTip(preSelection);
    txtLocTemporaryBlowTimeSeconds->setToolTip(preSelection);
}

void frmLocalizeLearn::txtLocNumberOfHoles_KeyUp() {
    bool cancel = false;
    txtLocNumberOfHoles_Validate(cancel);
}

// Cancel is never written. The colour is reset first so a box that was yellow clears once its text
// becomes valid. The text is recorded even when invalid, so leaving the box does not repeat the
// check.
void frmLocalizeLearn::txtLocNumberOfHoles_Validate(bool& Cancel) {
    (void)Cancel;
    checkedNumberOfHoles_ = txtLocNumberOfHoles->text();
    SetTextBoxBackColor(txtLocNumberOfHoles, vbWindowBackground);
    const HoleRows plan = PlanHoleRows(txtLocNumberOfHoles->text());
    if (!plan.valid) {
        // The rows of the last valid number stay.
        SetTextBoxBackColor(txtLocNumberOfHoles, vbYellow);
        return;
    }
    for (int i = 0; i < kHoleCount; ++i) {
        const bool shown = i < plan.rowsShown;
        optLocHole(i)->setVisible(shown);
        txtLocTime(i)->setVisible(shown);
        lblLocTimeUnit(i)->setVisible(shown);
        for (int k = 0; k < kSegmentsPerHole; ++k)
            linLocPipe(kSegmentsPerHole * i + k)->setVisible(shown);
    }
    // The first hole is chosen, every other one deselected.
    optLocHole(0)->setChecked(true);
}

bool frmLocalizeLearn::numberOfHolesRefused() {
    LineEditInput box(txtLocNumberOfHoles);
    return ValidateNumberInput(box, 2, kHoleCount, 0);
}

// If CheckTimesForWindows yields nothing, no command is sent and the stored windows stay. On
// success the windows are stored before building, because the 0x85 builder reads them through
// inputs_.
void frmLocalizeLearn::cmdLocParameterAssume_Click() {
    LineEditInput holes(txtLocNumberOfHoles);
    const auto windows = CheckTimesForWindows(holes, inputs_->timeBoxes());
    if (!windows)
        return;
    EnteredSuckTimeMin = windows->min;
    EnteredSuckTimeMax = windows->max;
    // Without a value model nothing is sent, but the new windows stay stored.
    if (clsQuendValues* values = ValueModelOrNull())
        BuildLocalizationParameterCommand(*values, display_.commandInputs(), *inputs_);
}

// The lamps are cleared before any check, so even a refused start blanks them.
void frmLocalizeLearn::cmdLocSingleHoleLearningStart_Click() {
    for (int i = 0; i < kHoleCount; ++i)
        picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
    if (numberOfHolesRefused())
        return;
    const auto holes = TypedNumber(txtLocNumberOfHoles->text());
    // Only the options of the first n holes count. Example: the number is 3 and only option 4 is
    // checked; chosen stays false and nothing starts. An unreadable number gives n 0 and the same
    // result.
    const int n = holes ? std::clamp(int(*holes), 0, kHoleCount) : 0;
    bool chosen = false;
    for (int i = 0; i < n; ++i)
        chosen = chosen || optLocHole(i)->isChecked();
    if (!chosen)
        return;
    if (clsQuendValues* values = ValueModelOrNull())
        BuildLocalizationLearnModeCommand(*values, display_.commandInputs(), *inputs_, 1);
    // The flag is cleared even when no value model exists and nothing was sent.
    display_.Localization.SingleHoleLearningAborted = false;
}

// Sends the single-hole command with 0 and marks the run as aborted for the device window's state.
void frmLocalizeLearn::cmdLocSingleHoleLearningAbort_Click() {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildLocalizationLearnModeCommand(*values, display_.commandInputs(), *inputs_, 0);
    display_.Localization.SingleHoleLearningAborted = true;
}

// The question is asked only while learning is active, and No is its default button. After the
// 0x87 abort both timers run: the unload timer checks every 111 ms whether learning has ended, and
// the timeout timer asks after 3216 ms if it has not.
void frmLocalizeLearn::cmdLocParameterAbort_Click() {
    if (display_.Localization.LearningActive) {
        const int answer =
            platform::MsgBox(gMsgNormalMode, vbYesNo | vbExclamation | vbDefaultButton2, gMsgTitle);
        if (answer != vbYes)
            return;
    }
    if (clsQuendValues* values = ValueModelOrNull())
        BuildLocalizationAbortCommand(*values, display_.commandInputs());
    tmrUnload.setEnabled(true);
    tmrTimeout.setEnabled(true);
}

// This timer never stops itself; it keeps polling until the device state shows learning off, then
// hands the leaving to the host.
void frmLocalizeLearn::tmrUnload_Timer() {
    if (!display_.Localization.LearningActive)
        unload();
}

void frmLocalizeLearn::tmrTimeout_Timer() {
    // Both timers are stopped first, so neither fires while the message box waits. If learning
    // already ended, the form stays open with no timer running.
    tmrUnload.stop();
    tmrTimeout.stop();
    if (!display_.Localization.LearningActive)
        return;
    // The message names the mode of whichever legend the current layout shows.
    const QString mode = lblLocTestModeLEDLegend->isHidden() ? lblLocLearnModeLEDLegend->text()
                                                             : lblLocTestModeLEDLegend->text();
    const int answer = platform::MsgBox(gMsgNotPossible + QLatin1Char(' ') + mode + QLatin1Char('!'),
                                        vbAbortRetryIgnore | vbExclamation | vbDefaultButton2, gMsgTitle);
    // Retry sends the abort again and restarts both timers. Ignore leaves without waiting for the
    // device. Abort keeps the form open with both timers stopped.
    if (answer == vbRetry) {
        if (clsQuendValues* values = ValueModelOrNull())
            BuildLocalizationAbortCommand(*values, display_.commandInputs());
        tmrUnload.setEnabled(true);
        tmrTimeout.setEnabled(true);
    } else if (answer == vbIgnore) {
        unload();
    }
}

// Stopping both timers keeps a pending tick from calling unload() on a form that is already
// leaving.
void frmLocalizeLearn::Form_Unload() {
    tmrUnload.stop();
    tmrTimeout.stop();
    if (!gClosing)
        display_.tmrCompareLocalizeSet.stop();
}

void frmLocalizeLearn::unload() {
    host_.Unload();
}

bool frmLocalizeLearn::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases of the number-of-holes box are acted on. Every event still goes to the
    // base class, so typing is not swallowed.
    if (watched == txtLocNumberOfHoles && event->type() == QEvent::KeyRelease)
        txtLocNumberOfHoles_KeyUp();
    return CloseBoxDialog::eventFilter(watched, event);
}
