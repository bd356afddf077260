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
#include "plugins/common/twips.h"

#include <array>

namespace {

// Top and height of the state and settings frames on every tab.
constexpr int kFrameTop = 840;
constexpr int kFrameHeight = 5235;
// Height of the frames inside a state tab.
constexpr int kInnerHeight = 5190;
// Settings rows: names from kNameLeft, value boxes from kValueLeft to kValueRight; the number
// boxes (software and serial numbers) reach further left, from kNumberBoxLeft.
constexpr int kNameLeft = 4050;
constexpr int kValueLeft = 6825;
constexpr int kValueRight = 7950;
constexpr int kNumberBoxLeft = 6390;

} // namespace

frmDrelmKes::frmDrelmKes(QWidget* parent) : DeviceWindowBase(kDeviceNumber, parent) {
    setWindowTitle(QStringLiteral("VESTRA BELTRO"));
    applyDesignFrame();

    buildMenus();

    QWidget* client = addClientArea(kClientWidthTwips, kClientHeightTwips);

    // Parked controls: placed beyond the client area, behind the tabs and deaf to the mouse,
    // so they are never seen nor clicked.
    QWidget* parking = addParking(client, 0, 0, 12000, 9500);

    Frame3 = TwipsPlaced<FormFrame>(client, -105, -30, 8640, 60);

    auto* tabs = new FormTabs(client);
    SSTab1 = tabs;
    SSTab1->setGeometry(TwipsRect(75, 120, 8295, 6195));
    static const char* const designCaptions[4] = {"Zustände 1", "Einstellungen 1", "Zustände 2",
                                                  "Einstellungen 2"};
    std::array<QWidget*, 4> pages{};
    for (int j = 0; j < 4; ++j) {
        pages[std::size_t(j)] = new QWidget;
        SSTab1->addTab(pages[std::size_t(j)], QString::fromUtf8(designCaptions[j]));
    }
    pageOrigin_ = tabs->pageCorner();

    buildStateTab(0, pages[0]);
    buildSettingsTab(0, pages[1]);
    buildStateTab(1, pages[2]);
    buildSettingsTab(1, pages[3]);
    for (int j = 0; j < 4; ++j)
        buildReceptionRow(j, pages[std::size_t(j)]);
    buildParkedControls(parking);
    parking->lower();

    applyDesignValues();
    adjustSize();
    setFixedSize(sizeHint());
    // The window's load: both display timers run from here on.
    startDisplayTimers();
}

frmDrelmKes::~frmDrelmKes() = default;

QRect frmDrelmKes::onPage(int x, int y, int width, int height) const {
    return TwipsRect(x, y, width, height).translated(-pageOrigin_);
}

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
    struct AlarmRow {
        ControlArray<FormPicture>* led;
        ControlArray<QFrame>* tick;
        ControlArray<FormLabel>* text;
        ControlArray<FormImage>* symbol;
        int y;
        const char* caption;
        int level;
    };
    const AlarmRow rows[3] = {
        {&picHA, &Line6, &lblHA, &imgHA, 660, "Hauptalarm", 0},
        {&picVA, &Line1, &lblVA, &imgVA, 1980, "Voralarm", 1},
        {&picIA, &Line2, &lblIA, &imgIA, 3300, "Infoalarm", 2},
    };
    for (const AlarmRow& r : rows) {
        r.led->set(i, TwipsLamp(rauch, 960, r.y));
        // The tick runs from the bar graph's edge to the lamp.
        r.tick->set(i, TwipsLine(rauch, 855, r.y + 75, 105, 15, false));
        // Right-aligned under the lamp, reaching left to the bar graph for longer names.
        r.text->set(i, TwipsLabel(rauch, 855, r.y + 240, 1110, 195, QString::fromUtf8(r.caption),
                                  Qt::AlignRight | Qt::AlignVCenter));
        auto* symbol = TwipsPlaced<FormImage>(rauch, 1425, r.y - 135, 480, 300);
        symbol->setStretch(false);
        symbol->setPicture(AlarmSymbolPicture(r.level));
        r.symbol->set(i, symbol);
    }
    lblRauchpegel.set(i, TwipsValueBox(rauch, 240, 4770, 1620, 270));

    // Device status: operation and fault, each a symbol, a lamp and a name.
    auto* status = TwipsPlaced<FormFrame>(zustand, 2130, 0, 2280, 1560);
    fraStatus.set(i, status);
    lblStatus.set(i, TwipsHeading(status, heading, 120, 180, 2040, 285, "Gerätestatus"));
    struct StatusRow {
        ControlArray<FormPicture>* led;
        ControlArray<FormImage>* symbol;
        ControlArray<FormLabel>* text;
        int y;
        const char* caption;
        StatusSymbol picture;
    };
    const StatusRow statusRows[2] = {
        {&picBetrieb, &imgBetrieb, &lblBetrieb, 690, "Betrieb", StatusSymbol::Operation},
        {&picStoerung, &imgStoerung, &lblStoerung, 1170, "Störung", StatusSymbol::Fault},
    };
    for (const StatusRow& r : statusRows) {
        r.led->set(i, TwipsLamp(status, 570, r.y));
        // Symbols stand centred on the lamp's middle line, left of it.
        auto* symbol = TwipsPlaced<FormImage>(status, 90, r.y - 127, 420, 420);
        symbol->setStretch(true);
        symbol->setPicture(StatusSymbolPicture(r.picture));
        r.symbol->set(i, symbol);
        r.text->set(i, TwipsLabel(status, 1005, r.y - 15, 1245, 195, QString::fromUtf8(r.caption)));
    }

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

    // Temperature of the air flow: two heading lines and the value in both units.
    auto* temp = TwipsPlaced<FormFrame>(zustand, 2130, 3690, 2280, kInnerHeight - 3690);
    fraTemperatur.set(i, temp);
    lblTemperatur.set(2 * i, TwipsHeading(temp, heading, 120, 180, 2040, 240, "Temperatur"));
    lblTemperatur.set(2 * i + 1, TwipsHeading(temp, heading, 120, 420, 2040, 240, "Luftstrom"));
    auto* tempValue = TwipsValueBox(temp, 135, 840, 2010, 270);
    tempValue->setText(QStringLiteral("-25,3 °C / -13,5 °F"));
    lblLuftTemperatur.set(i, tempValue);

    // Air flow and detector state: heading, gauge, value.
    // The air-flow frame gives two pixels to the chamber frame, whose bold heading needs them
    // to keep off its border.
    auto* luft = TwipsPlaced<FormFrame>(zustand, 4470, 0, 1710, kInnerHeight);
    fraLuftstrom.set(i, luft);
    lblLuftstrom.set(i, TwipsHeading(luft, heading, 60, 180, 1590, 480, "Luftstrom"));
    ctlLuft.set(i, TwipsPlaced<ctlPelgor>(luft, 120, 720, 1500, 3900));
    lblLuft.set(i, TwipsValueBox(luft, 240, 4770, 1260, 270));

    auto* kammer = TwipsPlaced<FormFrame>(zustand, 6240, 0, 1845, kInnerHeight);
    fraKammer.set(i, kammer);
    // The heading uses the frame's whole width: the bold word is wider than the gauge.
    lblKammer.set(i, TwipsHeading(kammer, heading, 45, 180, 1755, 480, "Detektorzustand"));
    ctlKammer.set(i, TwipsPlaced<ctlPelgor>(kammer, 120, 720, 1575, 3900));
    lblMelderZustand.set(i, TwipsValueBox(kammer, 165, 4770, 1455, 270));

    lblRauchpegel(i)->setText(QStringLiteral("0,23 %/m"));
    lblLuft(i)->setText(QStringLiteral("-2 %"));
    lblMelderZustand(i)->setText(QStringLiteral("-25 %"));
}

void frmDrelmKes::buildSettingsTab(int i, QWidget* page) {
    auto* einstell = new FormFrame(page);
    einstell->setGeometry(onPage(105, kFrameTop, 8085, kFrameHeight));
    Frame1.set(i, einstell);
    auto* kopf = TwipsLabel(einstell, 240, 240, 7605, 240, QStringLiteral("Detektormodul %1").arg(i + 1),
                            Qt::AlignCenter);
    kopf->setFont(HeadingFont(font()));
    lblEinstKopf.set(i, kopf);

    // The module picture, with the names of what it shows written on it.
    auto* modul = TwipsPlaced<FormImage>(einstell, 135, 660, 3000, 3540);
    modul->setPicture(FrontModulePicture(modul->size()));
    Image2.set(i, modul);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    lblInitTaster.set(
        i, TwipsLabel(einstell, 270, 1485, 2070, 195, QStringLiteral("Taster Luftstrom-Init"), right));
    lblDiagLED.set(i, TwipsLabel(einstell, 255, 1695, 2085, 195, QStringLiteral("Diagnose LED"), right));
    // On the picture, clear of its edge: the French name is nearly as wide as the label.
    lblAnschluss.set(i,
                     TwipsLabel(einstell, 195, 2400, 1815, 195, QStringLiteral("Elektr. Anschluss"), right));
    // From the name to the terminal strip at the foot of the module.
    Line3.set(i, TwipsLine(einstell, 2040, 2490, 165, 15, false));
    Line4.set(i, TwipsLine(einstell, 2190, 2490, 15, 1335, false));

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
    struct Row {
        ControlArray<FormLabel>* name;
        ControlArray<FormLabel>* value;
        const char* caption;
        const char* design;
        int top;
    };
    // One row every 450 twips, so that every separator has room on both sides.
    const Row rows[8] = {
        {&lblSW1_2, &lblEmpfindlichkeit, "Sensibilität (Hauptalarm)", "0,5 %/m", 900},
        {&lblSW3_4, &lblAlarmVerzZeit, "Alarmverzögerung", "10 s", 1350},
        {&lblSW5_6, &lblStoerSchwelle, "Luftstrombereich", "sehr groß", 1800},
        {&lblSW7_8, &lblStoerVerzZeit, "Störungsverzögerung", "30 s", 2250},
        {&lblSW9, &lblSpeicher, "Störung speichernd", "Aus", 2700},
        {&lblSW10, &lblFilter, "DELVARI", "Ein", 3150},
        {&lblBezSoftwareNr, &lblSoftwareNr, "Software Nr.:", "0018.01.001", 3600},
        {&lblBezSerNr, &lblSerNr, "Ser. Nr.:", "999999999", 4050},
    };
    for (int r = 0; r < 8; ++r) {
        const bool number = r >= 6;
        // The number boxes reach further left than the setting boxes, to the same right edge;
        // their names end right-aligned before them.
        auto* name =
            number ? TwipsLabel(einstell, kNameLeft, rows[r].top + 30, kNumberBoxLeft - 105 - kNameLeft, 195,
                                QString::fromUtf8(rows[r].caption), Qt::AlignRight | Qt::AlignVCenter)
                   : TwipsLabel(einstell, kNameLeft, rows[r].top + 30, kValueLeft - 30 - kNameLeft, 195,
                                QString::fromUtf8(rows[r].caption));
        rows[r].name->set(i, name);
        auto* value = number
                          ? TwipsValueBox(einstell, kNumberBoxLeft, rows[r].top, kValueRight - kNumberBoxLeft,
                                          255, Qt::AlignRight | Qt::AlignVCenter)
                          : TwipsValueBox(einstell, kValueLeft, rows[r].top, kValueRight - kValueLeft, 255);
        value->setText(QString::fromUtf8(rows[r].design));
        rows[r].value->set(i, value);
    }
    // Separators midway between the rows.
    for (int r = 0; r < 7; ++r) {
        const int gapTop = rows[r].top + 255;
        const int middle = (gapTop + rows[r + 1].top) / 2;
        Line5.set(7 * i + r, TwipsLine(einstell, kNameLeft, middle - 15, kValueRight - kNameLeft, 30, true));
    }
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
