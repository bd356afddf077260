// frmDrelmKesa: the window, its menus, the state and settings tabs. Every place and size is
// the design's in twips, converted by TwipsToPixels; a control directly on a tab page is
// placed by onPage, which counts from the tab control's corner as the design does.
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/module_layout.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Left edge of the number boxes (software and serial numbers); they end at 7830 like the others.
constexpr int kNumberBoxLeft = 6390;

const StatusRowPlace kStatusRow = {765, 165, 157, 480, 480, false, 1170, 1095};
// The shut-down symbol is a wide, flat picture drawn to its box.
const StatusRowPlace kShutDownRow = {765, 165, 22, 525, 210, true, 1170, 1095};

const TemperatureFramePlace kTemperature = {{2310, 4185, 2295, 1155},
                                            {135, 180, 2025, 240},
                                            {120, 420, 2055, 240},
                                            {360, 780, 1605, 270},
                                            "-25,3 °C / -25,3 °F"};
// The gauge of the air flow is as wide as the frame allows (not 120, 1335 wide): "Consigne"
// stands right of the scale. The chamber frame is two pixels wider than designed, so that the
// bold heading keeps off the frame; the heading uses the frame's whole width: the bold word is
// wider than the gauge.
const GaugeFramePlace kAirFlow = {
    {4710, 45, 1575, 5295}, {120, 225, 1365, 480}, {60, 720, 1455, 4095}, {240, 4920, 1095, 270}};
const GaugeFramePlace kChamber = {
    {6390, 45, 1845, 5295}, {45, 225, 1755, 480}, {120, 720, 1575, 4095}, {165, 4920, 1455, 270}};

const ModulePicturePlace kModulePicture = {915, 240, 1605, 1875, true};

// Names of the settings start at 4080. DELVARI stands one row step below fault latching (at
// 3360, not 3195): at 3195 its box would cover the lower edge of the box above it. Fault
// latching (2985, not 2970), DELVARI and the serial number (4350, not 4335) stand a pixel
// lower, so that the separator above each keeps clear of the boxes.
const SettingsColumnPlace kSettingsColumn = {
    {4080, 2595, 6750, 7830, kNumberBoxLeft},
    {1155, 1635, 2130, 2610, 2985, 3360, 3975, 4350},
    {" 0,5 %/m", " 10 s", "sehr groß", " 30 s", "Aus", "Ein", "0018.01.001", "999999999"}};
constexpr int kSettingsHelpTopics[8] = {36, 37, 38, 39, 0, 0, 0, 0};

} // namespace

frmDrelmKesa::frmDrelmKesa(QWidget* parent) : frmDrelmKesa(drelmkesa::KesaVariant(), parent) {}

frmDrelmKesa::frmDrelmKesa(const drelmkesa::Variant& variant, QWidget* parent)
    : TwoModuleWindowBase(variant.deviceNumber, parent), variant_(variant) {
    applyDesignFrame();

    buildMenus();

    // Parked controls: placed at their design places beyond the client area, behind the tabs
    // and deaf to the mouse, so they are never seen nor clicked.
    const TabbedClient shell =
        addTabbedClient({kClientWidthTwips,
                         variant_.clientHeightTwips,
                         {0, 0, 12000, 11000},
                         9915,
                         {75, 105, 8970, 6795},
                         {"Zustände Modul 1", "Einstellungen Modul 1", "Zustände Modul 2",
                          "Einstellungen Modul 2", "Störungsmeldungen"}});
    parking_ = shell.parking;
    Frame3 = shell.separator;
    SSTab1 = shell.tabs;
    const std::vector<QWidget*>& pages = shell.pages;

    buildStateTab(0, pages[0]);
    buildSettingsTab(0, pages[1]);
    buildStateTab(1, pages[2]);
    buildSettingsTab(1, pages[3]);
    buildMessagesTab(pages[4]);
    for (int t = 0; t < 5; ++t)
        buildReceptionRow(t, pages[std::size_t(t)]);
    buildParkedControls(parking_);

    buildResetTimers();

    applyDesignValues();
    fixDesignSize();
    Form_Load();
}

frmDrelmKesa::~frmDrelmKesa() = default;

void frmDrelmKesa::buildMenus() {
    setInfoTexts(QString::fromUtf8(variant_.device),
                 VersionText(variant_.versionMajor, variant_.versionMinor, variant_.versionPatch));
    buildStandardMenus({}, [this] {
        if (!variant_.loggerAndDetails)
            return;
        QMenu* logger = menuBar()->addMenu(QStringLiteral("Data-Logger"));
        mnuLogger = logger->menuAction();
        addLogDataEntry(logger);

        QMenu* develop = menuBar()->addMenu(QStringLiteral("Zusatzdaten"));
        mnuDevelop = develop->menuAction();
        mnuDevA = addEntry(develop, QStringLiteral("Ausführliche Meldungen"), &frmDrelmKesa::mnuDevA_Click);
        mnuDevB = addEntry(develop, QStringLiteral("Rohdaten"), &frmDrelmKesa::mnuDevB_Click);
        mnuHEX = addEntry(develop, QStringLiteral("HEX-Dump"), &frmDrelmKesa::mnuHEX_Click);
    });
    mnuInfo->setText(QString::fromUtf8(variant_.infoCaption));
}

void frmDrelmKesa::buildStateTab(int i, QWidget* page) {
    auto* zustand = new FormFrame(page);
    zustand->setGeometry(onPage(300, 780, 8310, i == 0 ? 5595 : 5505));
    zustand->setBorderStyle(0);
    fraZustand.set(i, zustand);
    const QFont heading = HeadingFont(font());

    // Smoke level: heading, bar graph, the three alarm rows beside it, reset button, value.
    auto* rauch = TwipsPlaced<FormFrame>(zustand, 0, 45, 2200, 5295);
    fraRauchpegel.set(i, rauch);
    lblRauchpegelAnzeige.set(i, TwipsHeading(rauch, heading, 120, 225, 1960, 285, "Rauchpegel"));
    ctlRauchpegel.set(i, TwipsPlaced<ctlStavik>(rauch, 120, 600, 735, 4215));
    const AlarmRow rows[3] = {
        {&picHA, &Line6, &lblHA, &imgHA, 720, "Hauptalarm", 510, 360, 0},
        {&picVA, &Line1, &lblVA, &imgVA, 2040, "Voralarm", 1905, 300, 1},
        {&picIA, &Line2, &lblIA, &imgIA, 3360, "Infoalarm", 3225, 300, 2},
    };
    for (const AlarmRow& r : rows) {
        if (r.level != 0 && variant_.mainAlarmOnly)
            buildAlarmRowBelow(i, r.level);
        else
            PlaceAlarmRow(rauch, i, r, 1095); // ending a little right of the symbol
    }
    auto* reset = TwipsPlaced<QPushButton>(rauch, 915, 4395, 1200, 350);
    reset->setText(QStringLiteral("Rückstellen"));
    cmdResetAlarm.set(i + 1, reset);
    connect(reset, &QPushButton::clicked, this, [this, i] { cmdResetAlarm_Click(i + 1); });
    lblRauchpegel.set(i, TwipsValueBox(rauch, 300, 4920, 1620, 270));

    // Device status: operation, fault and shut-down, each a symbol, a lamp and a name.
    auto* status = TwipsPlaced<FormFrame>(zustand, 2310, 45, 2295, 2115);
    fraStatus.set(i, status);
    lblStatus.set(i, TwipsHeading(status, heading, 120, 225, 2055, 285, "Gerätestatus"));
    const StatusRow statusRows[3] = {
        {&picBetrieb, &imgBetrieb, &lblBetrieb, 705, "Betrieb", StatusSymbol::Operation},
        {&picStoerung, &imgStoerung, &lblStoerung, 1223, "Störung", StatusSymbol::Fault},
        {&picAbschaltung, &imgAbschaltung, &lblAbschaltung, 1733, "Abschaltung", StatusSymbol::ShutDown},
    };
    // Symbols stand centred on the lamp's middle line, left of it.
    for (const StatusRow& r : statusRows)
        PlaceStatusRow(status, i, r, r.picture == StatusSymbol::ShutDown ? kShutDownRow : kStatusRow);

    // Relay states: bordered boxes that the decoder colours. With the main alarm only, the frame
    // shows main alarm and fault; the other two boxes lie below the visible area.
    const bool mainOnly = variant_.mainAlarmOnly;
    auto* relais = mainOnly ? TwipsPlaced<FormFrame>(zustand, 2310, 2220, 2295, 1900)
                            : TwipsPlaced<FormFrame>(zustand, 2310, 2160, 2295, 2010);
    fraRelais.set(i, relais);
    lblRelais.set(i, mainOnly ? TwipsHeading(relais, heading, 120, 360, 2055, 285, "Relaiszustände")
                              : TwipsHeading(relais, heading, 120, 225, 2055, 285, "Relaiszustände"));
    auto relayBox = [&](ControlArray<FormLabel>& boxes, QWidget* parent, int x, int y, const char* caption) {
        auto* box = TwipsValueBox(parent, x, y, 1245, 255, Qt::AlignLeft | Qt::AlignVCenter);
        box->setText(QString::fromUtf8(caption));
        boxes.set(i, box);
    };
    if (mainOnly) {
        const int belowX = i == 0 ? 2820 : 4620;
        relayBox(lblRelaisHA, relais, 525, 870, " Hauptalarm");
        relayBox(lblRelaisVA, parking_, belowX, 10140, " Voralarm");
        relayBox(lblRelaisIA, parking_, belowX, 10485, " Infoalarm");
        relayBox(lblRelaisST, relais, 525, 1305, " Störung");
    } else {
        relayBox(lblRelaisHA, relais, 525, 570, " Hauptalarm");
        relayBox(lblRelaisVA, relais, 525, 915, " Voralarm");
        relayBox(lblRelaisIA, relais, 525, 1260, " Infoalarm");
        relayBox(lblRelaisST, relais, 525, 1605, " Störung");
    }

    // Temperature of the air flow: two heading lines and the value; air flow and detector
    // state: heading, gauge, value.
    PlaceTemperatureFrame(*this, i, zustand, heading, kTemperature);
    PlaceGaugeFrames(*this, i, zustand, heading, kAirFlow, kChamber);

    lblRauchpegel(i)->setText(QStringLiteral("0,23 %/m"));
    lblLuft(i)->setText(QStringLiteral("-2,3 %"));
    lblMelderZustand(i)->setText(QStringLiteral("-25,3 %"));

    makeHelpable(lblLuftstrom(i), 33);
    makeHelpable(lblLuft(i), 33);
    makeHelpable(lblKammer(i), 34);
    makeHelpable(lblMelderZustand(i), 34);
}

void frmDrelmKesa::buildAlarmRowBelow(int i, int level) {
    // Design places on the window, below its visible area: module 1 at 3060, module 2 at 4800.
    const int x = i == 0 ? 3060 : 4800;
    const int y = level == 1 ? 7995 : 9315;
    FormPicture* led = TwipsLamp(parking_, x, y);
    QFrame* tick = TwipsLine(parking_, x - 120, y + 75, 120, 15, false);
    FormLabel* text = TwipsLabel(parking_, x, y + 240, 930, 195,
                                 level == 1 ? QStringLiteral("Voralarm") : QStringLiteral("Infoalarm"),
                                 Qt::AlignRight | Qt::AlignVCenter);
    auto* symbol = TwipsPlaced<FormImage>(parking_, x + 465, y - 135, 480, 300);
    symbol->setStretch(false);
    symbol->setPicture(AlarmSymbolPicture(level));
    if (level == 1) {
        picVA.set(i, led);
        Line1.set(i, tick);
        lblVA.set(i, text);
        imgVA.set(i, symbol);
    } else {
        picIA.set(i, led);
        Line2.set(i, tick);
        lblIA.set(i, text);
        imgIA.set(i, symbol);
    }
}

void frmDrelmKesa::buildSettingsTab(int i, QWidget* page) {
    auto* einstell = new FormFrame(page);
    einstell->setGeometry(onPage(375, 840, 8055, 4770));
    fraEinstell.set(i, einstell);
    lblEinstKopf.set(i, PlaceSettingsHeading(einstell, HeadingFont(font()), 360, 7635,
                                             QStringLiteral("Detektormodul %1").arg(i + 1)));

    // The module picture, with the names of what it shows written on it, and its diagnosis LED.
    PlaceModulePicture(einstell, i, {&Image2, &lblInitTaster, &lblDiagLED, &lblAnschluss, &Line3, &Line4},
                       kModulePicture);
    auto* led = TwipsPlaced<FormPicture>(einstell, 2430, 2010, 80, 80);
    led->setBorder(false);
    led->setBackColor(vbGreen);
    picDiagnoseLED.set(i, led);
    makeHelpable(led, 35);

    // The DIL switches: ten pictures and their numbers, switch k + 1 labelled with its last digit.
    auto* dil = TwipsPlaced<FormFrame>(einstell, 3150, 840, 855, 2730);
    fraDilSw.set(i, dil);
    makeHelpable(dil, 100);
    QFont small = font();
    small.setPointSizeF(6.75);
    for (int k = 0; k < 10; ++k) {
        auto* sw = TwipsPlaced<FormImage>(dil, 240, 240 + 240 * k, 375, 180);
        sw->setPicture(LyingDilSwitchPicture(false));
        imgDIL.set(10 * i + k, sw);
        makeHelpable(sw, 100);
        auto* nr =
            TwipsLabel(dil, 60, 240 + 240 * k - 15, 165, 210, QString::number((k + 1) % 10), Qt::AlignCenter);
        nr->setFont(small);
        nr->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label5.set(10 * i + k, nr);
    }

    // The settings rows: a name and its value box; then the two number rows.
    const SettingsColumn column = PlaceSettingsColumn(einstell, kSettingsColumn, Line5, 7 * i);
    FileSettingsRows(*this, i, column);
    for (std::size_t r = 0; r < column.values.size(); ++r) {
        if (kSettingsHelpTopics[r] != 0)
            makeHelpable(column.values[r], kSettingsHelpTopics[r]);
    }

    auto* ap = new FormFrame(page);
    ap->setGeometry(onPage(375, 5670, 8055, 600));
    fraAPSoftware.set(i, ap);
    lblBezAPSoftware.set(i, TwipsLabel(ap, 240, 255, kNumberBoxLeft - 105 - 240, 195,
                                       QStringLiteral("Anschlußplatine Software Nr.:"),
                                       Qt::AlignRight | Qt::AlignVCenter));
    auto* apValue =
        TwipsValueBox(ap, kNumberBoxLeft, 225, 7830 - kNumberBoxLeft, 255, Qt::AlignRight | Qt::AlignVCenter);
    apValue->setText(QStringLiteral("999999999"));
    lblAPSoftware.set(i, apValue);
}
