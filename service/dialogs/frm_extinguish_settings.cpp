/*
 * Shows and edits the manual-release resistor settings of one extinguishing module. The
 * constructor places each value twice: a label for the device reading and a line edit at the same
 * spot. It also places two button frames that overlap. SettingsEditGroup switches between labels
 * and boxes, uses RefreshExtSettings as its refresh and AssumeCommand as its builder, and disables
 * the module list while editing. The Inputs adapter hands the list and the boxes to
 * BuildExtinguisherParameterCommand. The refresh timer started by ShowExtSettings and the compare
 * timer run by the group both lead to RefreshExtSettings.
 */
#include "service/dialogs/frm_extinguish_settings.h"

#include "plugins/common/form_placement.h"
#include "service/device_window/command_adapters.h"
#include "service/device_window/editor_ranges.h"
#include "service/device_window/frm_display.h"
#include "service/dialogs/dialog_values.h"
#include "service/values/cls_quend_values.h"
#include "service/values/mod_comands.h"

#include <array>

namespace {

constexpr int kWidth = 380;
constexpr int kValueX = 170;
constexpr int kValueWidth = 110;
constexpr int kButtonWidth = 112;

// Index i means the same parameter in names, units and tooltip limits: 0 alarm resistor, 1 normal
// resistor, 2 tolerance.
const char* const kDesignNames[3] = {"Alarmwiderstand", "Normalwiderstand", "Widerstandstoleranz"};
const char* const kDesignUnits[3] = {"Ohm", "Ohm", "%"};

} // namespace

// Presents the dialog's list and three line edits through the interfaces the command builder
// reads; the wrappers are made once, at construction.
class frmExtinguishSettings::Inputs : public ExtinguishSettingsInputs {
public:
    explicit Inputs(frmExtinguishSettings& form) : list_(form.cboSerialNumber) {
        for (int i = 0; i < 3; ++i)
            texts_[std::size_t(i)] = std::make_unique<LineEditInput>(form.txtParameterValue(i));
    }
    ComboBoxInput& cboSerialNumber() override { return list_; }
    // std::array::at throws std::out_of_range for an index outside 0..2.
    TextBoxInput& txtParameterValue(int index) override { return *texts_.at(std::size_t(index)); }

private:
    ComboBoxValueInput list_;
    std::array<std::unique_ptr<LineEditInput>, 3> texts_;
};

frmExtinguishSettings::frmExtinguishSettings(frmDisplay& display) : ServiceDialog(display) {
    setObjectName(QStringLiteral("frmExtinguishSettings"));
    setWindowTitle(QStringLiteral("Buselemente - Erweiterte Einstellungen"));
    setFixedSize(kWidth, 244);

    lblSerialNoLegend =
        named(PlacedLabel(this, 12, 12, 110, 20, QStringLiteral("Serien Nr.")), "lblSerialNoLegend");
    cboSerialNumber = named(Placed<QComboBox>(this, kValueX - 40, 10, 130, 24), "cboSerialNumber");
    picExtOnline = named(PlacedLamp(this, 276, 15), "picExtOnline");
    lblExtOnlineLegend =
        named(PlacedLabel(this, 296, 12, 76, 20, QStringLiteral("Online")), "lblExtOnlineLegend");

    lblExtSettings =
        named(PlacedLabel(this, 12, 50, kWidth - 24, 18, QStringLiteral("Einstellungen Handauslösung")),
              "lblExtSettings");
    lblExtSettings->setFont(Boldened(lblExtSettings->font()));
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 76, 102 and 128, 26 pixels apart.
        const int y = 76 + 26 * i;
        lblParameterName.set(
            i, named(PlacedLabel(this, 12, y, kValueX - 18, 20, QString::fromUtf8(kDesignNames[i])),
                     "lblParameterName", i));
        lblParameterValue.set(
            i, named(PlacedValueBox(this, kValueX, y, kValueWidth, 20), "lblParameterValue", i));
        // The box lies exactly over its value label; SettingsEditGroup shows one or the other,
        // depending on its mode.
        txtParameterValue.set(
            i, named(Placed<QLineEdit>(this, kValueX, y, kValueWidth, 20), "txtParameterValue", i));
        txtParameterValue(i)->setAlignment(Qt::AlignCenter);
        lblParameterUnit.set(i, named(PlacedLabel(this, kValueX + kValueWidth + 6, y, 80, 20,
                                                  QString::fromUtf8(kDesignUnits[i])),
                                      "lblParameterUnit", i));
    }

    // Both frames take the same rectangle at y 158. RefreshExtSettings shows one of them: the
    // buttons for an external module with a manual-release line, otherwise the note label.
    for (int k = 0; k < 2; ++k)
        fraButtons.set(k, named(Placed<FormFrame>(this, 12, 158, kWidth - 24, 32), "fraButtons", k));
    cmdSettings = named(Placed<QPushButton>(fraButtons(0), 0, 3, kButtonWidth, 26), "cmdSettings");
    cmdSettings->setText(QStringLiteral("Einstellen"));
    cmdSettingsAssume = named(Placed<QPushButton>(fraButtons(0), kButtonWidth + 10, 3, kButtonWidth, 26),
                              "cmdSettingsAssume");
    cmdSettingsAssume->setText(QStringLiteral("Übernehmen"));
    cmdSettingsCancel =
        named(Placed<QPushButton>(fraButtons(0), 2 * (kButtonWidth + 10), 3, kButtonWidth, 26),
              "cmdSettingsCancel");
    cmdSettingsCancel->setText(QStringLiteral("Abbrechen"));
    lblExtinguishHasManAct =
        named(PlacedLabel(fraButtons(1), 0, 7, kWidth - 24, 18, QString()), "lblExtinguishHasManAct");

    cmdClose = named(Placed<QPushButton>(this, kWidth - 112, height() - 38, 100, 26), "cmdClose");
    cmdClose->setText(QStringLiteral("Schließen"));

    // The pairs follow parameter order, so the group's compare checks label i against box i.
    std::vector<SettingsEditGroup::Value> values;
    for (int i = 0; i < 3; ++i)
        values.push_back({lblParameterValue(i), txtParameterValue(i)});
    SettingsEditGroup::Hooks hooks;
    hooks.refresh = [this] { RefreshExtSettings(); };
    hooks.build = [this] { AssumeCommand(); };
    // The module cannot change under the typed values.
    hooks.editing = [this](bool editing) { cboSerialNumber->setEnabled(!editing); };
    // group_ is declared after the timers, so it is destroyed before the compare timer it holds a
    // reference to.
    group_ = std::make_unique<SettingsEditGroup>(std::move(values), cmdSettings, cmdSettingsAssume,
                                                 cmdSettingsCancel, tmrCompareSettings, std::move(hooks));
    // Built after the line edits exist, because the adapter wraps them at construction.
    inputs_ = std::make_unique<Inputs>(*this);

    connect(cboSerialNumber, qOverload<int>(&QComboBox::activated), this,
            [this](int) { cboSerialNumber_Click(); });
    connect(cmdSettings, &QPushButton::clicked, this, &frmExtinguishSettings::cmdSettings_Click);
    connect(cmdSettingsAssume, &QPushButton::clicked, this, &frmExtinguishSettings::cmdSettingsAssume_Click);
    connect(cmdSettingsCancel, &QPushButton::clicked, this, &frmExtinguishSettings::cmdSettingsCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmExtinguishSettings::cmdClose_Click);
    tmrRefresh.setHandler([this] { tmrRefresh_Timer(); });
    tmrCompareSettings.setHandler([this] { tmrCompareSettings_Timer(); });
    Form_Load();
}

frmExtinguishSettings::~frmExtinguishSettings() = default;

void frmExtinguishSettings::Form_Load() {
    // Both timers stay off until ShowExtSettings or an assume starts them; compare then ticks
    // every 100 ms and refresh every 234 ms.
    tmrRefresh.setEnabled(false);
    tmrRefresh.setInterval(234);
    tmrCompareSettings.setEnabled(false);
    tmrCompareSettings.setInterval(100);
    fraButtons(0)->setBorderStyle(0);
    fraButtons(1)->setBorderStyle(0);
    FillModuleList(cboSerialNumber);
}

ExtinguishSettingsInputs& frmExtinguishSettings::inputs() {
    return *inputs_;
}

void frmExtinguishSettings::SetToolTips() {
    const EditorLimits& l = display().editorLimits();
    // The limits are read from the device window at each show, and the unit is taken from the unit
    // label, which the caption pass may have rewritten.
    const std::int64_t min[3] = {l.AlarmResistorMin, l.NormalResistorMin, l.ResistorToleranceMin};
    const std::int64_t max[3] = {l.AlarmResistorMax, l.NormalResistorMax, l.ResistorToleranceMax};
    for (int i = 0; i < 3; ++i)
        txtParameterValue(i)->setToolTip(RangeToolTip(min[i], max[i], lblParameterUnit(i)->text()));
}

void frmExtinguishSettings::ShowExtSettings(std::int16_t index) {
    SetToolTips();
    // Cancel first returns the group to display mode, so a reopened dialog never shows a
    // half-typed edit; its refresh still uses the previous SelectedModule, and the new one is read
    // right after.
    cmdSettingsCancel_Click();
    cboSerialNumber->setCurrentIndex(index >= 0 && index < cboSerialNumber->count() ? index : -1);
    cboSerialNumber_Click();
    tmrRefresh.setEnabled(true);
}

void frmExtinguishSettings::cboSerialNumber_Click() {
    SelectedModule = cboSerialNumber->currentIndex();
    RefreshExtSettings();
    // The hidden boxes also get this module's readings.
    for (int i = 0; i < 3; ++i)
        txtParameterValue(i)->setText(lblParameterValue(i)->text());
}

void frmExtinguishSettings::cmdSettings_Click() {
    group_->Edit();
}

void frmExtinguishSettings::cmdSettingsAssume_Click() {
    group_->Assume();
}

void frmExtinguishSettings::cmdSettingsCancel_Click() {
    group_->Display();
}

// Runs every 100 ms after an assume, until the device reports the typed values or cancel stops it.
void frmExtinguishSettings::tmrCompareSettings_Timer() {
    group_->Compare();
}

void frmExtinguishSettings::tmrRefresh_Timer() {
    RefreshExtSettings();
}

void frmExtinguishSettings::cmdClose_Click() {
    tmrRefresh.setEnabled(false);
    hide();
}

void frmExtinguishSettings::AssumeCommand() {
    // Before the first telegram there is no device to send to.
    if (clsQuendValues* values = ValueModelOrNull())
        BuildExtinguisherParameterCommand(*values, display().commandInputs(), inputs());
}

void frmExtinguishSettings::RefreshExtSettings() {
    // A step that cannot read its value is skipped; the others still run.
    clsQuendValues* values = ValueModelOrNull();
    UpdateModuleList(cboSerialNumber, values);
    const int m = SelectedModule;
    // An empty selection (-1) returns here after the list update.
    if (m < 0 || m >= dialogvalues::kModuleCount)
        return;
    const display::DeviceFeatures& features = display().DeviceFeatures;
    // Example: a module reported as internal shows blank values and the note frame even if it has
    // a manual-release line.
    if (!features.ExtIsInternal[std::size_t(m)] && features.ExtHasManualActivationLine[std::size_t(m)]) {
        // Without a value model the labels keep their last text, but the frames still follow the
        // device features.
        if (values) {
            const auto texts = dialogvalues::ReadModuleResistors(*values, m);
            for (int i = 0; i < 3; ++i)
                lblParameterValue(i)->setText(texts[std::size_t(i)]);
        }
        fraButtons(0)->setVisible(true);
        fraButtons(1)->setVisible(false);
    } else {
        for (int i = 0; i < 3; ++i)
            lblParameterValue(i)->setText(QString());
        fraButtons(0)->setVisible(false);
        fraButtons(1)->setVisible(true);
    }
    if (values)
        picExtOnline->setBackColor(values->EXT_GetIsOnline(std::int16_t(m)) != 0 ? vbGreen
                                                                                 : vbWindowBackground);
}
