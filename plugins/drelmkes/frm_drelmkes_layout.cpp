// frmDrelmKes: the window, its menus, its four tabs and the parked controls. Every place and
// size is the design's in twips, converted by TwipsToPixels; a control directly on a tab page
// is placed by onPage, which counts from the tab control's corner as the design does.
#include "plugins/drelmkes/frm_drelmkes.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_design.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/module_layout.h"
#include "plugins/common/twips.h"

namespace {

// Top and height of the state and settings frames on every tab.
constexpr int kFrameTop = 840;
constexpr int kFrameHeight = 5235;
// Height of the frames inside a state tab.
constexpr int kInnerHeight = 5190;

const DeviceWindowBase::TabbedClientLayout kClient = {
    frmDrelmKes::kClientWidthTwips,
    frmDrelmKes::kClientHeightTwips,
    {0, 0, 12000, 9500},
    8640,
    {75, 120, 8295, 6195},
    {"Zustände 1", "Einstellungen 1", "Zustände 2", "Einstellungen 2"}};

const StatusRowPlace kStatusRow = {570, 90, 127, 420, 420, true, 1005, 1245};

const TemperatureFramePlace kTemperature = {{2130, 3690, 2280, kInnerHeight - 3690},
                                            {120, 180, 2040, 240},
                                            {120, 420, 2040, 240},
                                            {135, 840, 2010, 270},
                                            "-25,3 °C / -13,5 °F"};
// The air-flow frame gives two pixels to the chamber frame, whose bold heading needs them to keep
// off its border; that heading uses the frame's whole width: the bold word is wider than the gauge.
const GaugeFramePlace kAirFlow = {
    {4470, 0, 1710, kInnerHeight}, {60, 180, 1590, 480}, {120, 720, 1500, 3900}, {240, 4770, 1260, 270}};
const GaugeFramePlace kChamber = {
    {6240, 0, 1845, kInnerHeight}, {45, 180, 1755, 480}, {120, 720, 1575, 3900}, {165, 4770, 1455, 270}};

// The connection's name stands on the picture, clear of its edge: the French name is nearly as
// wide as the label.
const ModulePicturePlace kModulePicture = {660, 195, 1815, 2040, false};

// One row every 450 twips, so that every separator has room on both sides.
const SettingsColumnPlace kSettingsColumn = {
    {4050, 2745, 6825, 7950, 6390},
    {900, 1350, 1800, 2250, 2700, 3150, 3600, 4050},
    {"0,5 %/m", "10 s", "sehr groß", "30 s", "Aus", "Ein", "0018.01.001", "999999999"}};

} // namespace

frmDrelmKes::frmDrelmKes(QWidget* parent) : DeviceWindowBase(kDeviceNumber, parent) {
    setWindowTitle(QStringLiteral("VESTRA BELTRO"));
    applyDesignFrame();

    buildMenus();

    // Parked controls: placed beyond the client area, behind the tabs and deaf to the mouse,
    // so they are never seen nor clicked.
    const TabbedClient shell = addTabbedClient(kClient);
    Frame3 = shell.separator;
    SSTab1 = shell.tabs;
    const std::vector<QWidget*>& pages = shell.pages;

    buildStateTab(0, pages[0]);
    buildSettingsTab(0, pages[1]);
    buildStateTab(1, pages[2]);
    buildSettingsTab(1, pages[3]);
    for (int j = 0; j < 4; ++j)
        buildReceptionRow(j, pages[std::size_t(j)]);
    buildParkedControls(shell.parking);

    applyDesignValues();
    fixDesignSize();
    // The window's load: both display timers run from here on.
    startDisplayTimers();
}

frmDrelmKes::~frmDrelmKes() = default;

void frmDrelmKes::buildMenus() {
    setInfoTexts(QStringLiteral("VESTRA BELTRO"), VersionText());
    buildStandardMenus({}, {});
    mnuInfo->setText(QStringLiteral("Info über Anzeige VESTRA BELTRO..."));
    // No report, no units and no help file for this device.
    HideMenu(mnuProtokoll);
    HideMenu(mnuTemperatur);
    HideMenu(mnuRauchpegel);
    HideMenu(mnuPDFHilfe);
}

void frmDrelmKes::buildStateTab(int i, QWidget* page) {
    auto* zustand = new FormFrame(page);
    zustand->setGeometry(onPage(105, kFrameTop, 8085, kFrameHeight));
    zustand->setBorderStyle(0);
    fraZustand.set(i, zustand);
    const QFont heading = HeadingFont(font());

    // Smoke level: heading, bar graph, the three alarm rows beside it, value.
    auto* rauch = TwipsPlaced<FormFrame>(zustand, 0, 0, 2040, kInnerHeight);
    fraRauchpegel.set(i, rauch);
    lblRauchpegelAnzeige.set(i, TwipsHeading(rauch, heading, 120, 180, 1800, 285, "Rauchpegel"));
    ctlRauchpegel.set(i, TwipsPlaced<ctlStavik>(rauch, 120, 540, 735, 4020));
    const AlarmRow rows[3] = {
        {&picHA, &Line6, &lblHA, &imgHA, 660, "Hauptalarm", 525, 300, 0},
        {&picVA, &Line1, &lblVA, &imgVA, 1980, "Voralarm", 1845, 300, 1},
        {&picIA, &Line2, &lblIA, &imgIA, 3300, "Infoalarm", 3165, 300, 2},
    };
    for (const AlarmRow& r : rows)
        PlaceAlarmRow(rauch, i, r, 1110);
    lblRauchpegel.set(i, TwipsValueBox(rauch, 240, 4770, 1620, 270));

    // Device status: operation and fault, each a symbol, a lamp and a name.
    auto* status = TwipsPlaced<FormFrame>(zustand, 2130, 0, 2280, 1560);
    fraStatus.set(i, status);
    lblStatus.set(i, TwipsHeading(status, heading, 120, 180, 2040, 285, "Gerätestatus"));
    const StatusRow statusRows[2] = {
        {&picBetrieb, &imgBetrieb, &lblBetrieb, 690, "Betrieb", StatusSymbol::Operation},
        {&picStoerung, &imgStoerung, &lblStoerung, 1170, "Störung", StatusSymbol::Fault},
    };
    // Symbols stand centred on the lamp's middle line, left of it.
    for (const StatusRow& r : statusRows)
        PlaceStatusRow(status, i, r, kStatusRow);

    // Relay states: bordered boxes that the decoder colours.
    auto* relais = TwipsPlaced<FormFrame>(zustand, 2130, 1620, 2280, 2010);
    fraRelais.set(i, relais);
    lblRelais.set(i, TwipsHeading(relais, heading, 120, 180, 2040, 285, "Relaiszustände"));
    auto relayBox = [&](ControlArray<FormLabel>& boxes, int y, const char* caption) {
        auto* box = TwipsValueBox(relais, 390, y, 1500, 255, Qt::AlignLeft | Qt::AlignVCenter);
        box->setText(QString::fromUtf8(caption));
        boxes.set(i, box);
    };
    relayBox(lblRelaisHA, 540, " Hauptalarm");
    relayBox(lblRelaisVA, 885, " Voralarm");
    relayBox(lblRelaisIA, 1230, " Infoalarm");
    relayBox(lblRelaisST, 1575, " Störung");

    // Temperature of the air flow: two heading lines and the value in both units; air flow and
    // detector state: heading, gauge, value.
    PlaceTemperatureFrame(*this, i, zustand, heading, kTemperature);
    PlaceGaugeFrames(*this, i, zustand, heading, kAirFlow, kChamber);

    lblRauchpegel(i)->setText(QStringLiteral("0,23 %/m"));
    lblLuft(i)->setText(QStringLiteral("-2 %"));
    lblMelderZustand(i)->setText(QStringLiteral("-25 %"));
}

void frmDrelmKes::buildSettingsTab(int i, QWidget* page) {
    auto* einstell = new FormFrame(page);
    einstell->setGeometry(onPage(105, kFrameTop, 8085, kFrameHeight));
    Frame1.set(i, einstell);
    lblEinstKopf.set(i, PlaceSettingsHeading(einstell, HeadingFont(font()), 240, 7605,
                                             QStringLiteral("Detektormodul %1").arg(i + 1)));

    // The module picture, with the names of what it shows written on it.
    PlaceModulePicture(einstell, i, {&Image2, &lblInitTaster, &lblDiagLED, &lblAnschluss, &Line3, &Line4},
                       kModulePicture);

    // The DIL switches: ten pictures and their numbers, switch k + 1 labelled with its last digit.
    auto* dil = TwipsPlaced<FormFrame>(einstell, 3150, 660, 855, 2730);
    fraDilSw.set(i, dil);
    QFont small = font();
    small.setPointSizeF(6.75);
    for (int k = 0; k < 10; ++k) {
        auto* sw = TwipsPlaced<FormImage>(dil, 240, 240 + 240 * k, 375, 180);
        sw->setPicture(LyingDilSwitchPicture(false));
        sw->setProperty("Tag", QStringLiteral("0"));
        imgDIL.set(10 * i + k, sw);
        auto* nr =
            TwipsLabel(dil, 60, 240 + 240 * k - 15, 165, 210, QString::number((k + 1) % 10), Qt::AlignCenter);
        nr->setFont(small);
        Label5.set(10 * i + k, nr);
    }

    // The settings rows: a name and its value box; then the two number rows.
    FileSettingsRows(*this, i, PlaceSettingsColumn(einstell, kSettingsColumn, Line5, 7 * i));
}

void frmDrelmKes::buildReceptionRow(int j, QWidget* page) {
    auto* led = TwipsPlaced<FormPicture>(page, 0, 0, 375, 165);
    led->setGeometry(onPage(150, 615, 375, 165));
    led->setBackColor(vbWindowBackground);
    picDataLED.set(j, led);
    // A click asks the help procedure, which lets nothing out.
    makeHelpable(led, 0);
    auto* plain = TwipsPlaced<FormLabel>(page, 0, 0, 0, 0);
    plain->setGeometry(onPage(630, 600, 4500, 210));
    plain->setText(QStringLiteral("Empfang"));
    lblDataLED.set(j, plain);
    auto* init = TwipsPlaced<FormLabel>(page, 0, 0, 0, 0);
    init->setGeometry(onPage(630, 600, 4500, 210));
    init->setText(QStringLiteral("Empfang (Daten nicht gültig)"));
    // The first telegram chooses one of the two; until then the plain one is shown.
    init->setVisible(false);
    lblDataLEDnv.set(j, init);
}

void frmDrelmKes::buildParkedControls(QWidget* parking) {
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 8700 : 10200;
        auto* reinigen = TwipsPlaced<QPushButton>(parking, x, 600, 1400, 375);
        reinigen->setText(QStringLiteral("Luftstromsensor reinigen"));
        reinigen->setVisible(false);
        cmdReinigen.set(i, reinigen);
        ctlRelaisHA.set(i, TwipsPlaced<ctlRelais>(parking, x, 1200, 705, 315));
        ctlRelaisVA.set(i, TwipsPlaced<ctlRelais>(parking, x, 1625, 705, 315));
        ctlRelaisIA.set(i, TwipsPlaced<ctlRelais>(parking, x, 2050, 705, 315));
        ctlRelaisST.set(i, TwipsPlaced<ctlRelais>(parking, x, 2475, 705, 315));
        auto* anzahl = TwipsLabel(parking, x, 3000, 1400, 195, QStringLiteral("Anzahl Reinigungen:"));
        anzahl->setVisible(false);
        Label8.set(i, anzahl);
        auto* count = TwipsValueBox(parking, x, 3300, 1000, 255);
        count->setVisible(false);
        lblAnzReinigungen.set(i, count);
    }
    for (int k = 0; k < 2; ++k) {
        auto* sw = TwipsPlaced<FormImage>(parking, 8700 + 600 * k, 3900, 375, 180);
        sw->setPicture(LyingDilSwitchPicture(k == 1));
        sw->setVisible(false);
        imgSwitch.set(k, sw);
    }
}

void frmDrelmKes::applyDesignValues() {
    // The saved design values of the form.
    for (int i = 0; i < 2; ++i) {
        ApplySmokeBarDesign(ctlRauchpegel(i), BarDesignValue::First);
        ApplyGaugeDesign(ctlKammer(i), true);
        ApplyGaugeDesign(ctlLuft(i), true);
    }
}
