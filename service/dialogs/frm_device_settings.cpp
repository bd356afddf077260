/*
 * Builds the extended device-settings dialog from two frames, each editing its values through its
 * own SettingsEditGroup. Button clicks and each group's compare timer only forward to that group's
 * Edit, Assume, Display or Compare. The group calls back into the dialog through hooks to refresh
 * labels or to build command 0x81 or 0x89. The command builders read the entries through the
 * Inputs adapter. The constructor ends in Form_Load, which leaves every timer stopped, and
 * ShowDeviceSettings starts the refresh.
 */
#include "service/dialogs/frm_device_settings.h"

#include "plugins/common/form_placement.h"
#include "service/device_window/command_adapters.h"
#include "service/device_window/editor_ranges.h"
#include "service/device_window/frm_display.h"
#include "service/dialogs/dialog_values.h"
#include "service/values/cls_quend_values.h"
#include "service/values/mod_comands.h"

#include <array>

namespace {

constexpr int kWidth = 400;
// Frames start at x 8, so this leaves 8 px on each side of the 400 px dialog.
constexpr int kFrameWidth = kWidth - 16;
constexpr int kValueX = 170;
constexpr int kValueWidth = 110;
constexpr int kRowStep = 26;
// A button row takes 10 + 3 × 112 + 2 × 10 = 366 px, which fits the 384 px frame.
constexpr int kButtonWidth = 112;
constexpr int kSensors = 5;

// Indexed like the manual-release rows and like ReadDeviceResistors' result. The unit text is also
// read back for the range tooltips.
const char* const kDesignNames[3] = {"Alarmwiderstand", "Normalwiderstand", "Widerstandstoleranz"};
const char* const kDesignUnits[3] = {"Ohm", "Ohm", "%"};

// The three buttons of a group in a row at y.
void PlaceButtons(QWidget* frame, int y, QPushButton* set, QPushButton* assume, QPushButton* cancel) {
    set->setGeometry(10, y, kButtonWidth, 26);
    assume->setGeometry(10 + kButtonWidth + 10, y, kButtonWidth, 26);
    cancel->setGeometry(10 + 2 * (kButtonWidth + 10), y, kButtonWidth, 26);
    for (QPushButton* b : {set, assume, cancel})
        b->setParent(frame);
    set->setText(QStringLiteral("Einstellen"));
    assume->setText(QStringLiteral("Übernehmen"));
    cancel->setText(QStringLiteral("Abbrechen"));
}

} // namespace

// Exposes the dialog's own line edits to the command builders as TextBoxInput. The at() calls
// throw on an index outside 0..2 or 0..4.
class frmDeviceSettings::Inputs : public DeviceSettingsInputs {
public:
    explicit Inputs(frmDeviceSettings& form) {
        for (int i = 0; i < 3; ++i)
            values_[std::size_t(i)] = std::make_unique<LineEditInput>(form.txtParameterValue(i));
        for (int s = 0; s < kSensors; ++s)
            betas_[std::size_t(s)] = std::make_unique<LineEditInput>(form.txtBetaFactor(s));
    }
    TextBoxInput& txtParameterValue(int index) override { return *values_.at(std::size_t(index)); }
    TextBoxInput& txtBetaFactor(int sensor) override { return *betas_.at(std::size_t(sensor)); }

private:
    std::array<std::unique_ptr<LineEditInput>, 3> values_;
    std::array<std::unique_ptr<LineEditInput>, kSensors> betas_;
};

frmDeviceSettings::frmDeviceSettings(frmDisplay& display) : ServiceDialog(display) {
    setObjectName(QStringLiteral("frmDeviceSettings"));
    setWindowTitle(QStringLiteral("VESTRA TARVEN - Erweiterte Einstellungen"));

    // Manual release.
    FormFrame* release = named(Placed<FormFrame>(this, 8, 8, kFrameWidth, 148), "fraDeviceSettings", 0);
    fraDeviceSettings.set(0, release);
    lblDeviceSettings = named(
        PlacedLabel(release, 10, 8, kFrameWidth - 20, 18, QStringLiteral("Einstellungen Handauslösung")),
        "lblDeviceSettings");
    lblDeviceSettings->setFont(Boldened(lblDeviceSettings->font()));
    for (int i = 0; i < 3; ++i) {
        const int y = 32 + kRowStep * i;
        lblParameterName.set(
            i, named(PlacedLabel(release, 10, y, kValueX - 16, 20, QString::fromUtf8(kDesignNames[i])),
                     "lblParameterName", i));
        lblParameterValue.set(
            i, named(PlacedValueBox(release, kValueX, y, kValueWidth, 20), "lblParameterValue", i));
        txtParameterValue.set(
            i, named(Placed<QLineEdit>(release, kValueX, y, kValueWidth, 20), "txtParameterValue", i));
        txtParameterValue(i)->setAlignment(Qt::AlignCenter);
        lblParameterUnit.set(i, named(PlacedLabel(release, kValueX + kValueWidth + 6, y, 80, 20,
                                                  QString::fromUtf8(kDesignUnits[i])),
                                      "lblParameterUnit", i));
    }
    cmdSettings = named(new QPushButton, "cmdSettings");
    cmdSettingsAssume = named(new QPushButton, "cmdSettingsAssume");
    cmdSettingsCancel = named(new QPushButton, "cmdSettingsCancel");
    PlaceButtons(release, 32 + 3 * kRowStep + 6, cmdSettings, cmdSettingsAssume, cmdSettingsCancel);

    // Beta values.
    FormFrame* beta = named(Placed<FormFrame>(this, 8, 164, kFrameWidth, 200), "fraDeviceSettings", 1);
    fraDeviceSettings.set(1, beta);
    lblBetaFactorSettings =
        named(PlacedLabel(beta, 10, 8, kFrameWidth - 20, 18, QStringLiteral("Einstellungen Beta-Werte")),
              "lblBetaFactorSettings");
    lblBetaFactorSettings->setFont(Boldened(lblBetaFactorSettings->font()));
    for (int s = 0; s < kSensors; ++s) {
        const int y = 32 + kRowStep * s;
        lblBetaFactorName.set(s, named(PlacedLabel(beta, 10, y, kValueX - 16, 20,
                                                   QStringLiteral("Temperatur Sensor %1").arg(s + 1)),
                                       "lblBetaFactorName", s));
        lblBetaFactor.set(s, named(PlacedValueBox(beta, kValueX, y, kValueWidth, 20), "lblBetaFactor", s));
        txtBetaFactor.set(s, named(Placed<QLineEdit>(beta, kValueX, y, kValueWidth, 20), "txtBetaFactor", s));
        txtBetaFactor(s)->setAlignment(Qt::AlignCenter);
        // Beta rows have no unit, so their tooltips are built with an empty unit text.
        lblBetaFactorUnit.set(s, named(PlacedLabel(beta, kValueX + kValueWidth + 6, y, 80, 20, QString()),
                                       "lblBetaFactorUnit", s));
    }
    cmdBetaSettings = named(new QPushButton, "cmdBetaSettings");
    cmdBetaSettingsAssume = named(new QPushButton, "cmdBetaSettingsAssume");
    cmdBetaSettingsCancel = named(new QPushButton, "cmdBetaSettingsCancel");
    PlaceButtons(beta, 32 + kSensors * kRowStep + 6, cmdBetaSettings, cmdBetaSettingsAssume,
                 cmdBetaSettingsCancel);

    // Gives 164 + 200 + 48 = 412 px. This must come before cmdClose, whose y of 374 is read from
    // height().
    setFixedSize(kWidth, beta->y() + beta->height() + 48);
    cmdClose = named(Placed<QPushButton>(this, kWidth - 108, height() - 38, 100, 26), "cmdClose");
    cmdClose->setText(QStringLiteral("Schließen"));

    std::vector<SettingsEditGroup::Value> values;
    for (int i = 0; i < 3; ++i)
        values.push_back({lblParameterValue(i), txtParameterValue(i)});
    SettingsEditGroup::Hooks hooks;
    // Both groups refresh through the same method, which rewrites the labels of both frames.
    hooks.refresh = [this] { RefreshDeviceSettings(); };
    hooks.build = [this] { AssumeSettings(); };
    settingsGroup_ =
        std::make_unique<SettingsEditGroup>(std::move(values), cmdSettings, cmdSettingsAssume,
                                            cmdSettingsCancel, tmrCompareSettings, std::move(hooks));
    std::vector<SettingsEditGroup::Value> betas;
    for (int s = 0; s < kSensors; ++s)
        betas.push_back({lblBetaFactor(s), txtBetaFactor(s)});
    SettingsEditGroup::Hooks betaHooks;
    betaHooks.refresh = [this] { RefreshDeviceSettings(); };
    betaHooks.build = [this] { AssumeBetaSettings(); };
    betaGroup_ = std::make_unique<SettingsEditGroup>(std::move(betas), cmdBetaSettings, cmdBetaSettingsAssume,
                                                     cmdBetaSettingsCancel, tmrCompareBetaSettings,
                                                     std::move(betaHooks));
    // Created only after every line edit exists, because the Inputs constructor takes them from
    // the dialog.
    inputs_ = std::make_unique<Inputs>(*this);

    connect(cmdSettings, &QPushButton::clicked, this, &frmDeviceSettings::cmdSettings_Click);
    connect(cmdSettingsAssume, &QPushButton::clicked, this, &frmDeviceSettings::cmdSettingsAssume_Click);
    connect(cmdSettingsCancel, &QPushButton::clicked, this, &frmDeviceSettings::cmdSettingsCancel_Click);
    connect(cmdBetaSettings, &QPushButton::clicked, this, &frmDeviceSettings::cmdBetaSettings_Click);
    connect(cmdBetaSettingsAssume, &QPushButton::clicked, this,
            &frmDeviceSettings::cmdBetaSettingsAssume_Click);
    connect(cmdBetaSettingsCancel, &QPushButton::clicked, this,
            &frmDeviceSettings::cmdBetaSettingsCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDeviceSettings::cmdClose_Click);
    tmrRefresh.setHandler([this] { tmrRefresh_Timer(); });
    tmrCompareSettings.setHandler([this] { tmrCompareSettings_Timer(); });
    tmrCompareBetaSettings.setHandler([this] { tmrCompareBetaSettings_Timer(); });
    // Leaves all three timers disabled. The refresh runs every 234 ms and both compares every 100
    // ms once started.
    Form_Load();
}

frmDeviceSettings::~frmDeviceSettings() = default;

void frmDeviceSettings::Form_Load() {
    tmrRefresh.setEnabled(false);
    tmrRefresh.setInterval(234);
    tmrCompareSettings.setEnabled(false);
    tmrCompareSettings.setInterval(100);
    tmrCompareBetaSettings.setEnabled(false);
    tmrCompareBetaSettings.setInterval(100);
}

DeviceSettingsInputs& frmDeviceSettings::inputs() {
    return *inputs_;
}

void frmDeviceSettings::SetToolTips() {
    const EditorLimits& l = display().editorLimits();
    // Row i takes its range from the same slot as kDesignNames[i]. All five beta rows share the
    // NTC beta range.
    const std::int64_t min[3] = {l.AlarmResistorMin, l.NormalResistorMin, l.ResistorToleranceMin};
    const std::int64_t max[3] = {l.AlarmResistorMax, l.NormalResistorMax, l.ResistorToleranceMax};
    for (int i = 0; i < 3; ++i)
        txtParameterValue(i)->setToolTip(RangeToolTip(min[i], max[i], lblParameterUnit(i)->text()));
    for (int s = 0; s < kSensors; ++s)
        txtBetaFactor(s)->setToolTip(RangeToolTip(l.NtcBetaMin, l.NtcBetaMax, lblBetaFactorUnit(s)->text()));
}

void frmDeviceSettings::ShowDeviceSettings() {
    SetToolTips();
    // The beta frame is shown only when the device reports temperature sensors. Both groups are
    // then put back in display mode through their cancel handlers before the refresh starts.
    fraDeviceSettings(1)->setVisible(display().DeviceFeatures.HasTemperatureSensors);
    cmdSettingsCancel_Click();
    cmdBetaSettingsCancel_Click();
    tmrRefresh.setEnabled(true);
}

void frmDeviceSettings::cmdSettings_Click() {
    settingsGroup_->Edit();
}

void frmDeviceSettings::cmdSettingsAssume_Click() {
    settingsGroup_->Assume();
}

void frmDeviceSettings::cmdSettingsCancel_Click() {
    settingsGroup_->Display();
}

void frmDeviceSettings::tmrCompareSettings_Timer() {
    settingsGroup_->Compare();
}

void frmDeviceSettings::cmdBetaSettings_Click() {
    betaGroup_->Edit();
}

void frmDeviceSettings::cmdBetaSettingsAssume_Click() {
    betaGroup_->Assume();
}

void frmDeviceSettings::cmdBetaSettingsCancel_Click() {
    betaGroup_->Display();
}

void frmDeviceSettings::tmrCompareBetaSettings_Timer() {
    betaGroup_->Compare();
}

void frmDeviceSettings::tmrRefresh_Timer() {
    RefreshDeviceSettings();
}

void frmDeviceSettings::cmdClose_Click() {
    // Only the refresh is stopped here; the compare timers keep whatever state the groups left
    // them in.
    tmrRefresh.setEnabled(false);
    hide();
}

void frmDeviceSettings::AssumeSettings() {
    // Before the first telegram there is no device to send to.
    if (clsQuendValues* values = ValueModelOrNull())
        BuildDeviceSettingsCommand(*values, display().commandInputs(), inputs());
}

void frmDeviceSettings::AssumeBetaSettings() {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildBetaSettingsCommand(*values, display().commandInputs(), inputs());
}

void frmDeviceSettings::RefreshDeviceSettings() {
    // A value the device sent without one shows "#"; the others are still written.
    clsQuendValues* values = ValueModelOrNull();
    // Without a model the labels keep their previous texts.
    if (!values)
        return;
    const auto texts = dialogvalues::ReadDeviceResistors(*values);
    for (int i = 0; i < 3; ++i)
        lblParameterValue(i)->setText(texts[std::size_t(i)]);
    for (int s = 0; s < kSensors; ++s)
        lblBetaFactor(s)->setText(dialogvalues::SingleText(values->GetNTCbeta(std::int16_t(s))));
}
