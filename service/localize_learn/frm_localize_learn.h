#pragma once
// frmLocalizeLearn: the localisation learning dialog ("NIVARO"), modal over the device window.
// One form, two layouts (ShowLocLearnMode): mode 0 learns the transport times of the holes and
// sends the suck-time windows, blow time and fan voltages (0x85); mode 1 shows one lamp per
// hole for a test run. Both start and abort single-hole runs (0x86) and leave the learn mode
// (0x87). While it exists it is the device window's localisation view, so every refresh locks
// it during a run, takes a finished run's time into it and paints its indicators.
//
// It lives only as long as LocalizeLearnHost (localize_learn_host.h) keeps it: "unloading" asks
// the host, which ends a modal run with done() and releases the form once its loop returned.
//   frm_localize_learn.cpp         ShowLocLearnMode, the buttons, the timers, unloading
//   frm_localize_learn_layout.cpp  the controls at their design places
#include "platform/close_box.h"
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/base/caption_pass.h"
#include "service/device_window/display_states.h"
#include "service/values/command_inputs.h"

#include <array>
#include <cstdint>
#include <memory>

class ctlStavik;
class frmDisplay;
class LocalizeLearnHost;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmLocalizeLearn : public CloseBoxDialog {
    Q_OBJECT
public:
    // Design size of the client area in twips.
    static constexpr int kClientWidthTwips = 9360;
    static constexpr int kClientHeightTwips = 6480;

    frmLocalizeLearn(frmDisplay& display, LocalizeLearnHost& host);
    ~frmLocalizeLearn() override;

    // Lays the dialog out for mode 0 (learning) or any other (fire-place test) and fills it
    // from the device window; it does not show it.
    void ShowLocLearnMode(std::int16_t mode);

    // ---- handlers ----
    void cmdLocParameterAssume_Click();
    void cmdLocParameterAbort_Click();
    void cmdLocSingleHoleLearningStart_Click();
    void cmdLocSingleHoleLearningAbort_Click();
    void txtLocNumberOfHoles_KeyUp();
    // The number-of-holes check; it never cancels.
    void txtLocNumberOfHoles_Validate(bool& Cancel);
    void tmrUnload_Timer();
    void tmrTimeout_Timer();
    // Stops the device window's localisation compare, unless the program is closing.
    void Form_Unload();

    // The suck-time windows for command 0x85, holes 1..5, in 1/100 s.
    std::array<std::int32_t, 5> EnteredSuckTimeMin{};
    std::array<std::int32_t, 5> EnteredSuckTimeMax{};

    // 111 ms: leaves once the device reports learn mode off. 3216 ms: asks when it does not.
    platform::FormTimer tmrUnload;
    platform::FormTimer tmrTimeout;

    // ---- controls; arrays index the holes 0..4 ----
    ControlArray<QRadioButton> optLocHole;
    ControlArray<QLineEdit> txtLocTime;
    ControlArray<FormLabel> lblLocTimeUnit;
    ControlArray<FormLabel> lblLocPlace;
    ControlArray<FormPicture> picLocFirePlaceTest;
    ControlArray<QFrame> linLocPipe; // 0..24, five per hole
    FormLabel* lblLocSingleHoleLearningLegend = nullptr;
    FormLabel* lblLocSingleHoleTestLegend = nullptr;
    FormLabel* lblLocNumberOfHolesLegend = nullptr;
    QLineEdit* txtLocNumberOfHoles = nullptr;
    FormLabel* lblBlowTimeLegend = nullptr;
    QLineEdit* txtBlowTime = nullptr;
    FormLabel* lblBlowTimeUnit = nullptr;
    FormLabel* lblSuckFanVoltageLegend = nullptr;
    QLineEdit* txtSuckFanVoltage = nullptr;
    FormLabel* lblSuckFanVoltageUnit = nullptr;
    FormLabel* lblBlowFanVoltageLegend = nullptr;
    QLineEdit* txtBlowFanVoltage = nullptr;
    FormLabel* lblBlowFanVoltageUnit = nullptr;
    ControlArray<QPushButton> cmdLocalizationHelp; // 0..2, no action
    FormLabel* lblLocTemporaryBlowTimeLegend = nullptr;
    QLineEdit* txtLocTemporaryBlowTimeMinutes = nullptr;
    FormLabel* lblLocTemporaryBlowTimeMinutesUnit = nullptr;
    QLineEdit* txtLocTemporaryBlowTimeSeconds = nullptr;
    FormLabel* lblLocTemporaryBlowTimeSecondsUnit = nullptr;
    QPushButton* cmdLocSingleHoleLearningStart = nullptr;
    QPushButton* cmdLocSingleHoleLearningAbort = nullptr; // lies on the start button
    FormPicture* picLocLearnModeLED = nullptr;
    FormLabel* lblLocLearnModeLEDLegend = nullptr;
    FormLabel* lblLocTestModeLEDLegend = nullptr; // at the place of the learn-mode legend
    FormPicture* picLocLearnActivLED = nullptr;
    FormLabel* lblLocLearnActivLEDLegend = nullptr;
    FormFrame* fraLocLernModeLegend = nullptr;
    ControlArray<FormPicture> picLocLearnMode; // 0..2
    ControlArray<FormLabel> lblLocLearnModeLegend;
    FormFrame* fraLocTestModeLegend = nullptr; // at the place of the learn legend
    ControlArray<FormPicture> picLocTestMode;  // 0..1
    ControlArray<FormLabel> lblLocTestModeLegend;
    FormLabel* lblLocSmokeLevelLegend = nullptr;
    ControlArray<ctlStavik> ctlSmokeLevel; // detector modules 1 and 2
    QPushButton* cmdLocParameterAssume = nullptr;
    QPushButton* cmdLocParameterAbort = nullptr;

    // What the caption pass writes.
    CaptionTargets captions;

    // The controls the device window's refresh writes and reads.
    display::LocalizeLearnView& view();
    // What the builders of 0x85 and 0x86 read.
    LocalizeLearnInputs& inputs();
    // The left edge of a control in twips, as the design counts it.
    static int LeftTwips(const QWidget* control);

protected:
    // Escape and the close box unload the form; the host ends the modal run.
    void closeBox() override { unload(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class View;
    class Inputs;
    void buildForm();
    // Asks the host to unload the form.
    void unload();
    // The number of holes as the start button and the builders check it: 2..5, whole.
    bool numberOfHolesRefused();

    frmDisplay& display_;
    LocalizeLearnHost& host_;
    // The number of holes as the check saw it last.
    QString checkedNumberOfHoles_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Inputs> inputs_;
};
