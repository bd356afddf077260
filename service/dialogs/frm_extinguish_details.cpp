/*
 * Shows one extinguishing module's identity numbers, online lamp and failure lamps, as read from
 * the value model. The constructor lays the controls out top to bottom and wires the list, the
 * close button and the timer. Form_Load then fills the module list with placeholder entries.
 * ShowExtDetails picks a module and starts the refresh timer, and each tick or list choice runs
 * RefreshExtDetails for SelectedModule. The failure lamps get an event filter so that a press
 * opens that failure's help, and cmdClose_Click stops the timer and hides the dialog.
 */
#include "service/dialogs/frm_extinguish_details.h"

#include "plugins/common/form_placement.h"
#include "service/device_window/frm_display.h"
#include "service/device_window/help_topics.h"
#include "service/dialogs/dialog_values.h"
#include "service/values/cls_quend_values.h"

#include <QMouseEvent>

namespace {

// The German design captions; the caption pass writes the language's texts over them.
const char* const kDesignFailures[dialogvalues::kModuleFailureBits] = {
    "Sammelstörung",         "Störung Handauslöselinie",  "Störung Zündkreis",  "Störung Abschaltung",
    "Zündspannung zu klein", "Betriebsspannung zu klein", "Löschmittelverlust", "Programmstörung"};

// Layout in design pixels: every value box starts at kValueX, and each information row steps down
// kRowHeight plus 2.
constexpr int kWidth = 380;
constexpr int kLegendWidth = 110;
constexpr int kValueX = 130;
constexpr int kRowHeight = 22;

} // namespace

frmExtinguishDetails::frmExtinguishDetails(frmDisplay& display) : ServiceDialog(display) {
    setObjectName(QStringLiteral("frmExtinguishDetails"));
    setWindowTitle(QStringLiteral("Buselement - Meldungen"));
    setFixedSize(kWidth, 420);

    lblSerialNoLegend.set(0, named(PlacedLabel(this, 12, 12, kLegendWidth, 20, QStringLiteral("Serien Nr.")),
                                   "lblSerialNoLegend", 0));
    cboSerialNumber = named(Placed<QComboBox>(this, kValueX, 10, 130, 24), "cboSerialNumber");
    picExtOnline = named(PlacedLamp(this, 276, 15), "picExtOnline");
    lblExtOnlineLegend =
        named(PlacedLabel(this, 296, 12, 76, 20, QStringLiteral("Online")), "lblExtOnlineLegend");

    // Worked layout: the rows sit at y 48, 72 and 96 and the Meldungen heading at 130. The failure
    // frame starts at 150 with height 8*22+14 = 190, so the legend row lands at 350, above the
    // close button at 420-38 = 382.
    int y = 48;
    lblSerialNoLegend.set(1, named(PlacedLabel(this, 12, y, kLegendWidth, 20, QStringLiteral("Serien Nr.")),
                                   "lblSerialNoLegend", 1));
    lblSerialNo = named(PlacedValueBox(this, kValueX, y, 130, 20), "lblSerialNo");
    y += kRowHeight + 2;
    lblSoftwareNoLegend = named(PlacedLabel(this, 12, y, kLegendWidth, 20, QStringLiteral("Software Nr.")),
                                "lblSoftwareNoLegend");
    lblSoftwareNo = named(PlacedValueBox(this, kValueX, y, 130, 20), "lblSoftwareNo");
    y += kRowHeight + 2;
    lblParameterNoLegend = named(PlacedLabel(this, 12, y, kLegendWidth, 20, QStringLiteral("Parameter Nr.")),
                                 "lblParameterNoLegend");
    lblParameterNo = named(PlacedValueBox(this, kValueX, y, 130, 20), "lblParameterNo");

    y += kRowHeight + 12;
    lblMessages = named(PlacedLabel(this, 12, y, 200, 18, QStringLiteral("Meldungen")), "lblMessages");
    lblMessages->setFont(Boldened(lblMessages->font()));
    y += 20;
    fraErr = named(Placed<FormFrame>(this, 12, y, kWidth - 24, 8 * kRowHeight + 14), "fraErr");
    for (int n = 0; n < dialogvalues::kModuleFailureBits; ++n) {
        // Lamp and label of failure n share a row; the label starts 2 pixels higher so its text
        // lines up with the lamp.
        picErr.set(n, named(PlacedLamp(fraErr, 10, 10 + n * kRowHeight), "picErr", n));
        lblErr.set(n, named(PlacedLabel(fraErr, 32, 8 + n * kRowHeight, kWidth - 24 - 44, 18,
                                        QString::fromUtf8(kDesignFailures[n])),
                            "lblErr", n));
    }
    y += fraErr->height() + 10;
    picLegend.set(0, named(PlacedLamp(this, 14, y + 2), "picLegend", 0));
    lblLegend.set(
        0, named(PlacedLabel(this, 34, y, 150, 18, QStringLiteral("Meldung liegt an")), "lblLegend", 0));
    picLegend.set(1, named(PlacedLamp(this, 194, y + 2), "picLegend", 1));
    lblLegend.set(
        1, named(PlacedLabel(this, 214, y, 160, 18, QStringLiteral("Meldung gespeichert")), "lblLegend", 1));
    // The legend lamps show the two looks RefreshExtDetails gives a failure lamp: yellow fill for
    // active, a drawn dot for stored.
    picLegend(0)->setBackColor(vbYellow);
    picLegend(1)->DrawDot();

    cmdClose = named(Placed<QPushButton>(this, kWidth - 112, height() - 38, 100, 26), "cmdClose");
    cmdClose->setText(QStringLiteral("Schließen"));

    // Qt emits activated only on a user choice, so the setCurrentIndex in ShowExtDetails does not
    // reach this handler; ShowExtDetails calls it itself.
    connect(cboSerialNumber, qOverload<int>(&QComboBox::activated), this,
            [this](int) { cboSerialNumber_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &frmExtinguishDetails::cmdClose_Click);
    tmrRefresh.setHandler([this] { tmrRefresh_Timer(); });
    // Runs last, so the timer handler and every control exist before the list is filled.
    Form_Load();
}

void frmExtinguishDetails::Form_Load() {
    // The refresh stays off until ShowExtDetails, so a dialog that was only created does not poll.
    tmrRefresh.setEnabled(false);
    tmrRefresh.setInterval(234);
    SetHelpCursors();
    FillModuleList(cboSerialNumber);
}

void frmExtinguishDetails::SetHelpCursors() {
    // Only the failure lamps get the help cursor and the filter; eventFilter recognises them by
    // pointer.
    for (const auto& [n, lamp] : picErr) {
        lamp->setCursor(Qt::WhatsThisCursor);
        lamp->installEventFilter(this);
    }
}

bool frmExtinguishDetails::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (const auto& [n, lamp] : picErr) {
            if (watched == lamp) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                picErr_MouseDown(n, ButtonOf(mouse->button()), ShiftOf(mouse->modifiers()));
                // Returning true consumes the press, so it does not go on to the lamp itself.
                return true;
            }
        }
    }
    return ServiceDialog::eventFilter(watched, event);
}

void frmExtinguishDetails::ShowExtDetails(std::int16_t index) {
    // An index outside the list becomes -1, which leaves SelectedModule negative, so the refresh
    // only updates the list; e.g. index 12 with 10 entries selects nothing.
    cboSerialNumber->setCurrentIndex(index >= 0 && index < cboSerialNumber->count() ? index : -1);
    cboSerialNumber_Click();
    tmrRefresh.setEnabled(true);
}

void frmExtinguishDetails::cboSerialNumber_Click() {
    SelectedModule = cboSerialNumber->currentIndex();
    RefreshExtDetails();
}

void frmExtinguishDetails::tmrRefresh_Timer() {
    RefreshExtDetails();
}

void frmExtinguishDetails::cmdClose_Click() {
    tmrRefresh.setEnabled(false);
    hide();
}

void frmExtinguishDetails::picErr_MouseDown(int Index, int, std::int16_t Shift) {
    // The help topic is the first failure topic plus the bit, and the caption's current text,
    // possibly translated, is passed with it; e.g. bit 3 opens the first topic + 3.
    if (FormLabel* legend = lblErr(Index))
        display().Help_Table(Shift, std::int16_t(dialogvalues::kFirstModuleFailureTopic + Index),
                             legend->text());
}

void frmExtinguishDetails::RefreshExtDetails() {
    // Without a value model every reading step fails and is skipped; what is shown stays.
    clsQuendValues* values = ValueModelOrNull();
    // The list is updated before the range check, so the serial numbers stay current even with no
    // module selected.
    UpdateModuleList(cboSerialNumber, values);
    const int m = SelectedModule;
    if (m < 0 || m >= dialogvalues::kModuleCount || !values)
        return;
    const auto lamps = dialogvalues::ReadModuleFailureLamps(*values, m);
    for (int bit = 0; bit < dialogvalues::kModuleFailureBits; ++bit) {
        const display::FaultLamp& lamp = lamps[std::size_t(bit)];
        FormPicture* picture = picErr(bit);
        // A new colour clears the circle drawn before.
        picture->setBackColor(lamp.active ? vbYellow : vbWindowBackground);
        // A stored failure gets its dot only when it is not active, because yellow already marks
        // it; the check reads back the colour set just above.
        if (lamp.saved && picture->BackColor() != vbYellow)
            picture->DrawDot();
        // Failures not valid for this module hide both the lamp and its caption.
        picture->setVisible(lamp.valid);
        lblErr(bit)->setVisible(lamp.valid);
    }
    const auto module = std::int16_t(m);
    picExtOnline->setBackColor(values->EXT_GetIsOnline(module) != 0 ? vbGreen : vbWindowBackground);
    lblSoftwareNo->setText(values->EXT_GetSoftwareNum(module));
    lblParameterNo->setText(values->EXT_GetParameterID(module));
    // Only the serial number goes through SerialText; the software and parameter numbers are shown
    // as the value model returns them.
    lblSerialNo->setText(dialogvalues::SerialText(values->EXT_GetSerialNum(module)));
}
