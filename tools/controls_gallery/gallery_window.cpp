/*
 * Builds the gallery as one fixed-size column of three group boxes, for gauges, bar graphs and
 * relays, each laid out as a single grid row. Every cell holds a fresh control configured by one
 * table entry, with that entry's caption centred below it. The controls are also pushed into the
 * window's public vectors in table order, so a test can pick out a case by its index. Each
 * section's grid is handed back through a reference by `Section`, and the loop that follows fills
 * that grid.
 */
#include "tools/controls_gallery/gallery_window.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>

namespace {

// The colours the device windows give their gauges and bar graphs.
constexpr OLE_COLOR kYellow = 0x00FFFFu;
// OLE_COLOR keeps red in the low byte, so 0x00FFFF is full red plus full green, and 0xFF0000 is
// full blue.
constexpr OLE_COLOR kBlue = 0xFF0000u;

// A control above its caption, in one cell of the grid.
void AddCell(QGridLayout* grid, int column, QWidget* control, const QString& caption) {
    // The grid takes the cell into the group box; the control and the label become children of the
    // cell through its layout.
    auto* cell = new QWidget;
    auto* column_ = new QVBoxLayout(cell);
    column_->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The caption is at least as wide as the control, so its centred lines never sit narrower than
    // what they describe.
    label->setMinimumWidth(control->width());
    column_->addStretch(1);
    column_->addWidget(control, 0, Qt::AlignHCenter);
    column_->addWidget(label, 0, Qt::AlignHCenter);
    grid->addWidget(cell, 0, column, Qt::AlignTop);
}

// The new grid comes back through `grid`, so the caller's pointer always refers to the latest
// section and the next loop fills that one.
QGroupBox* Section(const QString& title, QGridLayout*& grid) {
    auto* box = new QGroupBox(title);
    grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    return box;
}

} // namespace

GalleryWindow::GalleryWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GalleryWindow"));
    setWindowTitle(QStringLiteral("Controls gallery"));
    auto* page = new QVBoxLayout(this);
    // The window takes its layout's size hint and cannot be resized, so its size follows the
    // cells.
    page->setSizeConstraint(QLayout::SetFixedSize);

    QGridLayout* grid = nullptr;
    page->addWidget(Section(
        QStringLiteral("ctlPelgor: set-point deviation gauge (limits -100 / 100, set point 0)"), grid));
    struct GaugeCase {
        QString caption;
        std::function<void(ctlPelgor&)> set;
    };
    const std::vector<GaugeCase> gaugeCases = {
        {QStringLiteral("BALKEN_ANZEIGE\nAzWert 30"), [](ctlPelgor& g) { g.SetAzWert(30); }},
        {QStringLiteral("BALKEN_ANZEIGE\nAzWert -70\ndevice colours"),
         [](ctlPelgor& g) {
             g.SetAzLimitFarbe(kYellow);
             g.SetAzWertFarbe(kBlue);
             g.SetAzWert(-70);
         }},
        {QStringLiteral("STRICH_ANZEIGE\nAzWert 60"),
         [](ctlPelgor& g) {
             g.SetAzModus(ctlPelgor::STRICH_ANZEIGE);
             g.SetAzWert(60);
         }},
        {QStringLiteral("RAUTEN_ANZEIGE\nAzWert 130\n(above Max)"),
         [](ctlPelgor& g) {
             // 130 lies above the gauge's limit of 100 given in the section title, so this cell
             // shows an out-of-range value.
             g.SetAzModus(ctlPelgor::RAUTEN_ANZEIGE);
             g.SetAzWert(130);
         }},
        {QStringLiteral("MODUS_2D\nAzWert -20"),
         [](ctlPelgor& g) {
             g.SetAzDarstModus(ctlPelgor::MODUS_2D);
             g.SetAzWert(-20);
         }},
        {QStringLiteral("Enabled False"),
         [](ctlPelgor& g) {
             g.SetAzWert(40);
             g.SetEnabled(false);
         }},
    };
    // `i` is both the position in `gauges` and the grid column of the cell.
    for (int i = 0; i < int(gaugeCases.size()); ++i) {
        auto* g = new ctlPelgor;
        // Size and settings are applied before `AddCell`, because `AddCell` reads
        // `control->width()` for the caption's minimum width.
        g->setFixedSize(100, 200);
        gaugeCases[i].set(*g);
        gauges.push_back(g);
        AddCell(grid, i, g, gaugeCases[i].caption);
    }

    page->addWidget(Section(QStringLiteral("ctlStavik: bar graph (0 .. 10)"), grid));
    struct BarCase {
        QString caption;
        std::function<void(ctlStavik&)> set;
    };
    const std::vector<BarCase> barCases = {
        {QStringLiteral("BALKEN_ANZEIGE\nAzWert 4.2"), [](ctlStavik& b) { b.SetAzWert(4.2f); }},
        {QStringLiteral("BALKEN_MIT_STRICH\n11 values\ndevice colours"),
         [](ctlStavik& b) {
             b.SetSkWerteAnz(11);
             b.SetAzBalkenFarbe(kYellow);
             b.SetAzVgFarbe(kBlue);
             b.SetAzModus(ctlStavik::BALKEN_MIT_STRICH_ANZEIGE);
             b.SetAzWert(6.5f);
         }},
        {QStringLiteral("STRICH_ANZEIGE\nAzWert 7.5"),
         [](ctlStavik& b) {
             b.SetAzModus(ctlStavik::STRICH_ANZEIGE);
             b.SetAzWert(7.5f);
         }},
        {QStringLiteral("RAUTEN_ANZEIGE\nAzWert 3"),
         [](ctlStavik& b) {
             b.SetAzModus(ctlStavik::RAUTEN_ANZEIGE);
             b.SetAzVgFarbe(kBlue);
             b.SetAzWert(3);
         }},
        {QStringLiteral("BALKEN_MIT_RAUTE\nAzWert 5.5"),
         [](ctlStavik& b) {
             b.SetAzModus(ctlStavik::BALKEN_MIT_RAUTE_ANZEIGE);
             b.SetAzBalkenFarbe(kYellow);
             b.SetAzVgFarbe(kBlue);
             b.SetAzWert(5.5f);
         }},
        {QStringLiteral("SkEinheit \" %\"\nSkFormat \"0.0\"\n6 values"),
         [](ctlStavik& b) {
             b.SetSkEinheit(QStringLiteral(" %"));
             b.SetSkFormat(QStringLiteral("0.0"));
             b.SetSkWerteAnz(6);
             b.SetAzWert(8);
         }},
        {QStringLiteral("MODUS_2D\nAzWert 2"),
         [](ctlStavik& b) {
             b.SetAzDarstModus(ctlStavik::MODUS_2D);
             b.SetAzWert(2);
         }},
        {QStringLiteral("Enabled False"),
         [](ctlStavik& b) {
             b.SetAzWert(6);
             b.SetEnabled(false);
         }},
    };
    for (int i = 0; i < int(barCases.size()); ++i) {
        auto* b = new ctlStavik;
        b->setFixedSize(80, 220);
        barCases[i].set(*b);
        barGraphs.push_back(b);
        AddCell(grid, i, b, barCases[i].caption);
    }

    page->addWidget(Section(QStringLiteral("ctlRelais: relay contact"), grid));
    struct RelayCase {
        QString caption;
        std::int32_t value;
        QSize size;
    };
    // Two sizes for each named state, and a last case that sets the raw number 2 instead of a
    // named state.
    const std::vector<RelayCase> relayCases = {
        {QStringLiteral("REL_OFF\n47 x 21"), ctlRelais::REL_OFF, QSize(47, 21)},
        {QStringLiteral("REL_ON\n47 x 21"), ctlRelais::REL_ON, QSize(47, 21)},
        {QStringLiteral("REL_OFF\n72 x 31"), ctlRelais::REL_OFF, QSize(72, 31)},
        {QStringLiteral("REL_ON\n72 x 31"), ctlRelais::REL_ON, QSize(72, 31)},
        {QStringLiteral("Value 2\n47 x 21"), 2, QSize(47, 21)},
    };
    for (int i = 0; i < int(relayCases.size()); ++i) {
        auto* r = new ctlRelais;
        r->setFixedSize(relayCases[i].size);
        r->SetValue(relayCases[i].value);
        relays.push_back(r);
        AddCell(grid, i, r, relayCases[i].caption);
    }
    // An empty column after the last relay takes the spare width, so the five relay cells keep
    // their own widths at the left instead of spreading across the box.
    grid->setColumnStretch(int(relayCases.size()), 1);
}
