/*
 * Builds the raw-data window at fixed pixel positions: one column per detector module, each a
 * stack of group boxes whose rows pair a legend with a sunken, right-aligned value label. The
 * constructor writes every value label into the public LabelPair members through pointers, so the
 * code filling the window reaches a value by field and module index. setQvbLayout switches layouts
 * by showing the settings frames and hiding the bar-graph row.
 */
#include "plugins/common/frm_dev_b.h"

#include "plugins/common/form_support.h"

#include <QGroupBox>
#include <QLabel>
#include <utility>
#include <vector>

namespace {
// Row pitch in pixels; a frame of n rows is 24 + 20·n high, so six rows give 144.
constexpr int kRow = 20;
// Step between module columns; with frames 236 wide this leaves an 8-pixel gap, module 1 at x = 8
// and module 2 at x = 252.
constexpr int kColumnWidth = 244;
constexpr int kFrameWidth = 236;

// The sunken, right-aligned 18-pixel panel used for each value of the settings frame; the caller
// gives position and width.
QLabel* valueBox(QWidget* frame, int x, int y, int width) {
    auto* label = new QLabel(frame);
    label->setGeometry(x, y, width, 18);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The QVB settings frame: three raw bytes in hex, the air-flow threshold, five reserve bytes.
QGroupBox* addSettingsFrame(QWidget* parent, const QString& title, int x, int y, frmDevB& f, int i) {
    auto* frame = new QGroupBox(title, parent);
    // Five rows high: the four named rows at y = 20, 40, 60 and 80, then the reserve-byte row at
    // 100, giving 24 + 100 = 124 pixels.
    frame->setGeometry(x, y, kFrameWidth, 24 + 5 * kRow);
    const std::pair<const char*, QLabel**> rows[4] = {
        {"Modulkonfiguration", &f.lblModulkonfiguration[i]},
        {"Detektorstatus", &f.lblDetektorstatus[i]},
        {"Modulfunktionen", &f.lblModulfunktionen[i]},
        {"Luftstromschwelle", &f.lblLuftstromschwelle[i]},
    };
    int rowY = 20;
    for (int r = 0; r < 4; ++r) {
        (new QLabel(QString::fromUtf8(rows[r].first), frame))->setGeometry(8, rowY, 124, 18);
        // Only the three byte rows get the HEX tag; the air-flow threshold row has none.
        if (r < 3)
            (new QLabel(QStringLiteral("HEX"), frame))->setGeometry(136, rowY, 36, 18);
        *rows[r].second = valueBox(frame, 176, rowY, 50);
        rowY += kRow;
    }
    (new QLabel(QStringLiteral("Reservebytes"), frame))->setGeometry(8, rowY, 76, 18);
    // Pointers to the five reserve-byte pairs, so one loop fills slot i of each; the boxes sit at
    // x = 86, 115, 144, 173 and 202, the last ending at 230 inside the 236-wide frame.
    frmDevB::LabelPair* reserves[5] = {&f.lblReservebyte01, &f.lblReservebyte02, &f.lblReservebyte03,
                                       &f.lblReservebyte04, &f.lblReservebyte05};
    // Wide enough for three digits inside the border.
    for (int j = 0; j < 5; ++j)
        (*reserves[j])[std::size_t(i)] = valueBox(frame, 86 + 29 * j, rowY, 28);
    return frame;
}

// One frame: a heading, then legend and value label per row.
QGroupBox* addFrame(QWidget* parent, const QString& title, int x, int y,
                    const std::vector<std::pair<const char*, QLabel**>>& rows) {
    auto* frame = new QGroupBox(title, parent);
    frame->setGeometry(x, y, kFrameWidth, 24 + int(rows.size()) * kRow);
    int rowY = 20;
    // Each row writes its new label through the pointer into the caller's member, so the rows
    // vector fixes both the order on screen and which field receives which label.
    for (const auto& [legend, label] : rows) {
        auto* text = new QLabel(QString::fromUtf8(legend), frame);
        text->setGeometry(8, rowY, 124, 18);
        *label = new QLabel(frame);
        (*label)->setGeometry(136, rowY, 90, 18);
        (*label)->setFrameShape(QFrame::Panel);
        (*label)->setFrameShadow(QFrame::Sunken);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowY += kRow;
    }
    return frame;
}
} // namespace

frmDevB::frmDevB(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDevB"));
    setWindowTitle(QStringLiteral("frmDevB"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(TwipsToPixels(7665), TwipsToPixels(8925));
    ApplyDesignFont(this);

    // Frames stack at y = 8, 164, 320 and 428: the six-row frames end at 152 and 308, the four-row
    // frame at 424, leaving gaps of 12, 12 and 4 pixels.
    for (int i = 0; i < 2; ++i) {
        const int x = 8 + i * kColumnWidth;
        const QString module = QString::number(i + 1);
        fraRauchpegel[i] = addFrame(this, QStringLiteral("Rauchpegel Modul ") + module, x, 8,
                                    {{"Bargraf 100% Pegel", &lblSchwelleBG100[i]},
                                     {"HA-Schwelle", &lblSchwelleHA[i]},
                                     {"VA-Schwelle", &lblSchwelleVA[i]},
                                     {"IA-Schwelle", &lblSchwelleIA[i]},
                                     {"Aktuell gefiltert", &lblRPgefiltert[i]},
                                     {"Aktuell ungefiltert", &lblRPungefiltert[i]}});
        fraLuftstrom[i] = addFrame(this, QStringLiteral("Luftstrom Modul ") + module, x, 164,
                                   {{"Dynamisch", &lblLuftDyn[i]},
                                    {"Maximum", &lblLuftMax[i]},
                                    {"Sollwert", &lblLuftKal[i]},
                                    {"Minimum", &lblLuftMin[i]},
                                    {"Rohwert", &lblLuftRohwert[i]},
                                    {"Aktuell", &lblLuftAkt[i]}});
        fraKammer[i] = addFrame(this, QStringLiteral("Detektorzustand  Modul ") + module, x, 320,
                                {{"Maximum", &lblKammerMax[i]},
                                 {"Kalibrierwert", &lblKammerKal[i]},
                                 {"Minimum", &lblKammerMin[i]},
                                 {"Aktuell", &lblKammerAkt[i]}});
        fraEinstellungen[i] = addSettingsFrame(
            this, QStringLiteral("Einstellungen, Reservebytes Modul ") + module, x, 428, *this, i);
        // Hidden so the window starts in the model layout that qvb_ = false describes;
        // setQvbLayout relies on this, since it returns early when the value does not change.
        fraEinstellungen[i]->hide();
        // The legend of the bar-graph row is the first label of its frame.
        bg100Legend_[std::size_t(i)] = fraRauchpegel[i]->findChildren<QLabel*>().value(0);
    }
}

void frmDevB::setQvbLayout(bool qvb) {
    if (qvb == qvb_)
        return;
    qvb_ = qvb;
    for (std::size_t i = 0; i < 2; ++i) {
        fraEinstellungen[i]->setVisible(qvb);
        // The QVB block carries no bar-graph 100 % level: its row is hidden.
        lblSchwelleBG100[i]->setVisible(!qvb);
        // The legend pointer comes from value(0), which gives null for an empty child list, hence
        // the check.
        if (bg100Legend_[i])
            bg100Legend_[i]->setVisible(!qvb);
    }
}

frmDevB* frmDevB::Default() {
    return SharedForm<frmDevB>::Default();
}

bool frmDevB::IsLoaded() {
    return SharedForm<frmDevB>::IsLoaded();
}

void frmDevB::Unload() {
    SharedForm<frmDevB>::Unload();
}
