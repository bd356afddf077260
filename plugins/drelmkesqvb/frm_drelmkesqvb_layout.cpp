// frmDrelmKesQVB: the window, its menus and the two state tabs. Every place and size is the
// design's in twips, converted by TwipsToPixels; a control directly on a tab page is placed by
// onPage, which counts from the tab control's corner.
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/module_layout.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

namespace {

// Where the level markers stand: the upper edge of a marker frame runs from 470 twips (100 %)
// to 4430 twips (0 %) below the upper edge of the smoke-level frame, and its pointer line lies
// 255 twips below that edge.
constexpr int kMarkerTop100 = 470;
constexpr int kMarkerTop0 = 4430;
constexpr int kPointerDrop = 255;
constexpr int kMarkerHeight = 480;

const TemperatureFramePlace kTemperature = {
    {2310, 4140, 2295, 1140}, {120, 150, 2055, 240}, {120, 390, 2055, 240}, {345, 750, 1605, 255}, nullptr};
// The gauge of the air flow is wide enough for the longest set-point mark ("Consigne"). The
// chamber frame is two pixels wider than the model's, so that the bold heading keeps off it.
const GaugeFramePlace kAirFlow = {
    {4710, 45, 1575, 5235}, {60, 165, 1455, 480}, {60, 705, 1470, 4095}, {240, 4935, 1095, 255}};
const GaugeFramePlace kChamber = {
    {6390, 45, 1845, 5235}, {45, 165, 1755, 480}, {120, 705, 1575, 4095}, {165, 4935, 1455, 255}};

} // namespace

frmDrelmKesQVB::frmDrelmKesQVB(QWidget* parent) : TwoModuleWindowBase(0, parent) {
    applyDesignFrame();

    buildMenus();

    QWidget* client = addClientArea(kClientWidthTwips, kClientHeightTwips);

    SSTab1 = new FormTabs(client);
    const std::vector<QWidget*> pages =
        addDesignTabs(SSTab1, {60, 60, 9030, 6495},
                      {"Zustände Modul 1", "Zustände Modul 2", "Störungsmeldungen", "Einstellungen"});

    buildStateTab(0, pages[0]);
    buildStateTab(1, pages[1]);
    buildMessagesTab(pages[2]);
    buildSettingsTab(pages[3]);
    // Reception rows: tabs 0..2 carry the rows of their own index, the settings tab row 4; row 3
    // has no tab of its own and is parked.
    static constexpr int kRowOfTab[4] = {0, 1, 2, 4};
    for (int t = 0; t < 4; ++t)
        buildReceptionRow(kRowOfTab[t], pages[std::size_t(t)]);

    // Parked controls: children of the client area, left of it, so they are never seen, and
    // deaf to the mouse.
    QWidget* parking = addParking(client, -12000, 0, 11000, 9000);
    buildParkedControls(parking);

    buildResetTimers();

    applyDesignValues();
    fixDesignSize();
    Form_Load();
}

frmDrelmKesQVB::~frmDrelmKesQVB() = default;

void frmDrelmKesQVB::buildMenus() {
    setInfoTexts(QString(), VersionText());
    buildStandardMenus(
        [this](QMenu* einstellungen) {
            mnuSetAlarmLevelModule01 = addEntry(einstellungen, QStringLiteral("Alarmschwellen Modul 1"),
                                                &frmDrelmKesQVB::mnuSetAlarmLevelModule01_Click);
            mnuSetAlarmLevelModule02 = addEntry(einstellungen, QStringLiteral("Alarmschwellen Modul 2"),
                                                &frmDrelmKesQVB::mnuSetAlarmLevelModule02_Click);
            mnuSetAlarmLevelModule01->setVisible(false);
            mnuSetAlarmLevelModule02->setVisible(false);
        },
        [this] {
            QMenu* logger = menuBar()->addMenu(QStringLiteral("Data-Logger"));
            mnuLogger = logger->menuAction();
            addLogDataEntry(logger);

            QMenu* develop = menuBar()->addMenu(QStringLiteral("Zusatzdaten"));
            mnuDevelop = develop->menuAction();
            mnuDevA =
                addEntry(develop, QStringLiteral("Ausführliche Meldungen"), &frmDrelmKesQVB::mnuDevA_Click);
            mnuDevB = addEntry(develop, QStringLiteral("Rohdaten"), &frmDrelmKesQVB::mnuDevB_Click);
            mnuHEX = addEntry(develop, QStringLiteral("HEX-Dump"), &frmDrelmKesQVB::mnuHEX_Click);
        });
}

void frmDrelmKesQVB::buildStateTab(int i, QWidget* page) {
    auto* zustand = new FormFrame(page);
    zustand->setGeometry(onPage(300, 690, 8310, 5280));
    zustand->setBorderStyle(0);
    fraZustand.set(i, zustand);
    const QFont heading = HeadingFont(font());

    // Smoke level: heading, bar graph with the three level markers beside it, value.
    auto* rauch = TwipsPlaced<FormFrame>(zustand, 0, 45, 2200, 5235);
    fraRauchpegel.set(i, rauch);
    lblRauchpegelAnzeige.set(i, TwipsHeading(rauch, heading, 120, 165, 1960, 285, "Rauchpegel"));
    // The column of the bar runs from the pointer of a marker at 100 % to that of one at 0 %.
    const int lineHeight = std::max(12, QFontMetrics(font()).height());
    const int y0 = int(std::lround(lineHeight / 2.0 + 1));
    const int top = TwipsToPixels(kMarkerTop100 + kPointerDrop);
    const int bottom = TwipsToPixels(kMarkerTop0 + kPointerDrop);
    auto* bar = new ctlStavik(rauch);
    bar->setGeometry(TwipsToPixels(120), top - y0, TwipsToPixels(735), (bottom - top) + lineHeight + 3);
    ctlRauchpegel.set(i, bar);
    struct Marker {
        ControlArray<FormFrame>* frame;
        ControlArray<FormPicture>* led;
        ControlArray<FormImage>* symbol;
        int level;
    };
    // Info alarm first, so the main-alarm marker lies on top when levels are equal.
    const Marker markers[3] = {
        {&fraInfoAlarm, &picIA, &imgIA, 2},
        {&fraActionAlarm, &picVA, &imgVA, 1},
        {&fraFireAlarm, &picHA, &imgHA, 0},
    };
    for (const Marker& m : markers) {
        auto* frame = TwipsPlaced<FormFrame>(rauch, 855, kMarkerTop100, 1245, kMarkerHeight);
        frame->setBorderStyle(0);
        m.frame->set(i, frame);
        // The pointer from the bar to the lamp.
        auto* pointer = TwipsPlaced<QFrame>(frame, 0, kPointerDrop - 8, 135, 15);
        pointer->setFrameShape(QFrame::HLine);
        pointer->setFrameShadow(QFrame::Plain);
        QPalette linePal = pointer->palette();
        linePal.setColor(QPalette::WindowText, Qt::black);
        pointer->setPalette(linePal);
        m.led->set(i, TwipsLamp(frame, 135, kPointerDrop - 82));
        auto* symbol = TwipsPlaced<FormImage>(frame, 600, kPointerDrop - 180, 480, 360);
        symbol->setStretch(false);
        symbol->setPicture(AlarmSymbolPicture(m.level));
        m.symbol->set(i, symbol);
    }
    lblRauchpegel.set(i, TwipsValueBox(rauch, 300, 4935, 1620, 255));

    // Device status: operation, fault and the QVB bus.
    auto* status = TwipsPlaced<FormFrame>(zustand, 2310, 45, 2295, 2115);
    fraStatus.set(i, status);
    lblStatus.set(i, TwipsHeading(status, heading, 120, 165, 2055, 285, "Gerätestatus"));
    picBetrieb.set(i, TwipsLamp(status, 240, 675));
    lblBetrieb.set(i, TwipsLabel(status, 735, 660, 1470, 195, QStringLiteral("Betrieb")));
    picStoerung.set(i, TwipsLamp(status, 240, 1110));
    lblStoerung.set(i, TwipsLabel(status, 735, 1095, 1470, 195, QStringLiteral("Störung")));
    if (i == 0) {
        // Below the fault text; nothing shows it.
        auto* stored = TwipsLabel(status, 735, 1305, 1470, 195, QStringLiteral("gespeichert"));
        stored->setVisible(false);
        lblStoerung.set(2, stored);
    }
    picQVBBus.set(i, TwipsLamp(status, 240, 1650));
    auto* qvb = TwipsLabel(status, 735, 1635, 450, 195, QStringLiteral("QVB"));
    qvb->setFont(Boldened(font()));
    lblQVBBus.set(i, qvb);
    lblQVBBusReady.set(i, TwipsLabel(status, 1230, 1635, 975, 195, QStringLiteral("bereit")));

    // Alarm and fault: the heading and the alarm reset of this module.
    auto* relais = TwipsPlaced<FormFrame>(zustand, 2310, 2205, 2295, 1890);
    fraRelais.set(i, relais);
    lblRelais.set(i, TwipsHeading(relais, heading, 120, 165, 2055, 480, "Alarm und Störung"));
    auto* reset = TwipsPlaced<QPushButton>(relais, 420, 1035, 1455, 375);
    reset->setText(QStringLiteral("Rückstellen"));
    cmdResetAlarm.set(i + 1, reset);
    connect(reset, &QPushButton::clicked, this, [this, i] { cmdResetAlarm_Click(i + 1); });

    // Temperature of the air flow: two heading lines and the value; air flow and detector
    // state: heading, gauge, value.
    PlaceTemperatureFrame(*this, i, zustand, heading, kTemperature);
    PlaceGaugeFrames(*this, i, zustand, heading, kAirFlow, kChamber);

    makeHelpable(lblLuftstrom(i), 33);
    makeHelpable(lblLuft(i), 33);
    makeHelpable(lblKammer(i), 34);
    makeHelpable(lblMelderZustand(i), 34);
    makeHelpable(lblStatus(i), 35);
}
