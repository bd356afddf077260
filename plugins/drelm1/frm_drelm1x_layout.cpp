// frmDrelm1x: the window, its menus and its three tabs. Every place and size is the design's in
// twips, converted by TwipsToPixels; a control directly on a tab page is placed by onPage, which
// counts from the tab control's corner as the design does.
#include "plugins/drelm1/frm_drelm1x.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_design.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/module_layout.h"
#include "plugins/common/twips.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Top of the frames on every tab.
constexpr int kFrameTop = 630;
// Height of the full-height frames of the states tab.
constexpr int kFrameHeight = 5175;

const StatusRowPlace kStatusRow = {660, 105, 157, 480, 480, false, 1095, 1200};

} // namespace

frmDrelm1x::frmDrelm1x(QWidget* parent) : LoggingWindowBase(kDeviceNumber, parent) {
    setWindowTitle(QStringLiteral("VESTRA ALMIRA"));
    applyDesignFrame();

    buildMenus();

    // Parked controls: placed beyond the client area, behind the tabs and deaf to the mouse,
    // so they are never seen nor clicked.
    const TabbedClient shell = addTabbedClient({kClientWidthTwips,
                                                kClientHeightTwips,
                                                {0, 0, 12000, 9500},
                                                8670,
                                                {90, 150, 8295, 6375},
                                                {"Zustände", "Meldungen", "Einstellungen"}});
    Frame3 = shell.separator;
    SSTab1 = shell.tabs;
    const std::vector<QWidget*>& pages = shell.pages;

    buildStateTab(pages[0]);
    buildMessagesTab(pages[1]);
    buildSettingsTab(pages[2]);
    for (int t = 0; t < 3; ++t)
        buildReceptionRow(t, pages[std::size_t(t)]);
    buildParkedControls(shell.parking);

    applyDesignValues();
    fixDesignSize();
    Form_Load();
}

frmDrelm1x::~frmDrelm1x() = default;

void frmDrelm1x::buildMenus() {
    setInfoTexts(QStringLiteral("VESTRA ALMIRA"), VersionText());
    buildStandardMenus({}, [this] {
        QMenu* detector = menuBar()->addMenu(QStringLiteral("Detektorauswahl"));
        mnuShowDetector = detector->menuAction();
        mnuShowDetector01 =
            addEntry(detector, QStringLiteral("Detektormodul I"), &frmDrelm1x::mnuShowDetector01_Click);
        mnuShowDetector02 =
            addEntry(detector, QStringLiteral("Detektormodul II"), &frmDrelm1x::mnuShowDetector02_Click);
        // The handlers set the marks themselves; the entries only show them.
        mnuShowDetector01->setCheckable(true);
        mnuShowDetector02->setCheckable(true);

        QMenu* logger = menuBar()->addMenu(QStringLiteral("Data-Logger"));
        mnuLogger = logger->menuAction();
        addLogDataEntry(logger);
    });
    mnuInfo->setText(QStringLiteral("Info über Anzeige VESTRA ALMIRA..."));
}

void frmDrelm1x::buildStateTab(QWidget* page) {
    const QFont heading = HeadingFont(font());

    // Smoke level: heading, bar graph, the main-alarm lamp beside it, reset button, value.
    fraRauchpegel = new FormFrame(page);
    fraRauchpegel->setGeometry(onPage(90, kFrameTop, 2130, kFrameHeight));
    lblRauchpegelAnzeige = TwipsHeading(fraRauchpegel, heading, 120, 225, 1890, 285, "Rauchpegel");
    ctlRauchpegel = TwipsPlaced<ctlStavik>(fraRauchpegel, 120, 570, 735, 4095);
    picHA = TwipsLamp(fraRauchpegel, 960, 720);
    // The tick runs from the bar graph's edge to the lamp.
    Line6 = TwipsLine(fraRauchpegel, 855, 795, 105, 15, false);
    // Right-aligned under the lamp, ending where the symbol ends; it reaches left to the bar
    // graph so that the longer names of other languages fit.
    lblHA = TwipsLabel(fraRauchpegel, 855, 960, 1050, 195, QStringLiteral("Hauptalarm"),
                       Qt::AlignRight | Qt::AlignVCenter);
    imgHA = TwipsPlaced<FormImage>(fraRauchpegel, 1425, 510, 480, 360);
    imgHA->setStretch(false);
    imgHA->setPicture(AlarmSymbolPicture(0));
    cmdResetAlarm = TwipsPlaced<QPushButton>(fraRauchpegel, 870, 4260, 1200, 350);
    cmdResetAlarm->setText(QStringLiteral("Rückstellen"));
    connect(cmdResetAlarm, &QPushButton::clicked, this, &frmDrelm1x::cmdResetAlarm_Click);
    lblRauchpegel = TwipsValueBox(fraRauchpegel, 255, 4755, 1620, 270);

    // Device status: operation and fault, each a symbol, a lamp and a name.
    fraStatus = new FormFrame(page);
    fraStatus->setGeometry(onPage(2280, kFrameTop, 2355, 1750));
    lblStatus = TwipsHeading(fraStatus, heading, 120, 225, 2115, 285, "Gerätestatus");
    // Symbols stand centred on the lamp's middle line, left of it.
    auto statusRow = [this](FormPicture*& lamp, FormImage*& symbol, FormLabel*& text, int y,
                            const char* caption, StatusSymbol picture) {
        const StatusRowParts row = PlaceStatusRow(fraStatus, y, caption, picture, kStatusRow);
        lamp = row.lamp;
        symbol = row.symbol;
        text = row.text;
    };
    statusRow(picBetrieb, imgBetrieb, lblBetrieb, 705, "Betrieb", StatusSymbol::Operation);
    statusRow(picStoerung, imgStoerung, lblStoerung, 1223, "Störung", StatusSymbol::Fault);

    // Relay states: two bordered boxes that the decoder colours.
    fraRelais = new FormFrame(page);
    fraRelais->setGeometry(onPage(2280, kFrameTop + 1820, 2355, 1630));
    lblRelais.set(0, TwipsHeading(fraRelais, heading, 120, 225, 2115, 285, "Relaiszustände"));
    // Centred under the heading, wide enough for " Dérangement" to keep off the right edge.
    for (int k = 1; k <= 2; ++k) {
        auto* box = TwipsValueBox(fraRelais, 480, 360 + 450 * k, 1395, 255, Qt::AlignLeft | Qt::AlignVCenter);
        box->setText(k == 1 ? QStringLiteral(" Alarm ") : QStringLiteral(" Störung "));
        lblRelais.set(k, box);
    }

    // Temperature of the air flow: two heading lines and the value.
    fraTemperatur = new FormFrame(page);
    fraTemperatur->setGeometry(onPage(2280, kFrameTop + 3520, 2355, kFrameHeight - 3520));
    lblTemperatur.set(0, TwipsHeading(fraTemperatur, heading, 120, 300, 2115, 240, "Temperatur"));
    lblTemperatur.set(1, TwipsHeading(fraTemperatur, heading, 120, 540, 2115, 240, "Luftstrom"));
    lblLuftTemperatur = TwipsValueBox(fraTemperatur, 375, 1035, 1605, 270);
    lblLuftTemperatur->setText(QStringLiteral("-25,3 °C"));

    // Air flow and detector state: heading, gauge, value.
    fraLuftstrom = new FormFrame(page);
    fraLuftstrom->setGeometry(onPage(4695, kFrameTop, 1575, kFrameHeight));
    lblLuftstrom = TwipsHeading(fraLuftstrom, heading, 120, 225, 1335, 480, "Luftstrom");
    // As wide as the frame allows: the set-point mark's text stands right of the scale.
    ctlLuft = TwipsPlaced<ctlPelgor>(fraLuftstrom, 60, 720, 1455, 3915);
    lblLuft = TwipsValueBox(fraLuftstrom, 120, 4755, 1335, 270);

    fraKammer = new FormFrame(page);
    fraKammer->setGeometry(onPage(6330, kFrameTop, 1845, kFrameHeight));
    // The heading uses the frame's whole width: the bold word is wider than the gauge.
    lblKammer = TwipsHeading(fraKammer, heading, 45, 225, 1755, 480, "Detektorzustand");
    ctlKammer = TwipsPlaced<ctlPelgor>(fraKammer, 120, 720, 1575, 3915);
    lblMelderZustand = TwipsValueBox(fraKammer, 120, 4755, 1575, 270);

    lblRauchpegel->setText(QStringLiteral("0,23 %/m"));
    lblLuft->setText(QStringLiteral("-2,3 %"));
    lblMelderZustand->setText(QStringLiteral("-25,3 %"));

    makeHelpable(lblLuftstrom, 6);
    makeHelpable(lblLuft, 6);
    makeHelpable(lblKammer, 7);
    makeHelpable(lblMelderZustand, 7);
}

void frmDrelm1x::buildMessagesTab(QWidget* page) {
    // The five message groups, upper row first in the order 1, 0, 2, 4, 3.
    static const char* const captions[5] = {
        "Programmstörung", "Detektormodul defekt", "Detektormodul verschmutzt",
        "Luftstromregler - Grenzwert erreicht", "Druck außerhalb gültigen Bereichs / Poti"};
    static constexpr int kRowOf[5] = {1, 0, 2, 4, 3};
    fraFehler = new FormFrame(page);
    fraFehler->setGeometry(onPage(405, kFrameTop, 7485, 2520));
    for (int k = 0; k < 5; ++k) {
        const int y = 360 + 420 * kRowOf[k];
        auto* box = TwipsPlaced<FormPicture>(fraFehler, 240, y, 495, 195);
        box->setBackColor(vbWindowBackground);
        box->setForeColor(vbWindowText);
        box->setFillColor(vbBlack);
        picCErrAkt.set(k, box);
        lblCErr.set(k, TwipsLabel(fraFehler, 825, y, 6450, 195, QString::fromUtf8(captions[k])));
        makeHelpable(box, k + 1);
    }

    // Legend and reset row: the two symbols are drawn by the class.
    fraFehlerLegende = new FormFrame(page);
    fraFehlerLegende->setGeometry(onPage(405, kFrameTop + 2610, 7485, 660));
    for (int k = 0; k < 2; ++k) {
        auto* box = TwipsPlaced<FormPicture>(fraFehlerLegende, k == 0 ? 225 : 3300, 288, 495, 195);
        box->setBackColor(vbWindowBackground);
        picLegende.set(k, box);
    }
    lblLegende.set(0, TwipsLabel(fraFehlerLegende, 825, 288, 2400, 195, QStringLiteral("Meldung liegt an")));
    lblLegende.set(1,
                   TwipsLabel(fraFehlerLegende, 3900, 288, 1950, 195, QStringLiteral("Meldung gespeichert")));
    cmdResetFehler = TwipsPlaced<QPushButton>(fraFehlerLegende, 5910, 210, 1440, 350);
    cmdResetFehler->setText(QStringLiteral("Rückstellen"));
    connect(cmdResetFehler, &QPushButton::clicked, this, &frmDrelm1x::cmdResetFehler_Click);
}

void frmDrelm1x::buildSettingsTab(QWidget* page) {
    // The connection's name stands on the picture, clear of its edge: the French name is nearly as
    // wide as the label.
    const ModulePicturePlace kModulePicture = {780, 195, 1815, 2040, true};

    // One row every 450 twips, so that every separator has room on both sides.
    const SettingsColumnPlace kSettingsColumn = {
        {4050, 2760, 6840, 7950, 6390},
        {1020, 1470, 1920, 2370, 2820, 3270, 3720, 4170},
        {" 0,5 %/m", " 10 s", "sehr groß", " 30 s", "Aus", "Ein", "0018.01.001", "999999999"}};

    Frame1 = new FormFrame(page);
    Frame1->setGeometry(onPage(120, kFrameTop, 8055, 5100));
    lblEinstKopf =
        PlaceSettingsHeading(Frame1, HeadingFont(font()), 300, 7575, QStringLiteral("Detektormodul"));

    // The module picture, with the names of what it shows written on it.
    PlaceModulePicture(Frame1, {&Image2, &lblInitTaster, &lblDiagLED, &lblAnschluss, &Line3, &Line4},
                       kModulePicture);

    // The DIL switches: ten pictures in one column and their numbers, switch k + 1 labelled
    // with its last digit.
    fraDilSw = TwipsPlaced<FormFrame>(Frame1, 3150, 705, 855, 2730);
    QFont small = font();
    small.setPointSizeF(6.75);
    for (int k = 0; k < 10; ++k) {
        auto* sw = TwipsPlaced<FormImage>(fraDilSw, 240, 240 + 240 * k, 375, 180);
        sw->setPicture(LyingDilSwitchPicture(false));
        imgDIL.set(k, sw);
        makeHelpable(sw, 100);
        auto* nr = TwipsLabel(fraDilSw, 60, 240 + 240 * k - 15, 165, 210, QString::number((k + 1) % 10),
                              Qt::AlignCenter);
        nr->setFont(small);
        nr->setAttribute(Qt::WA_TransparentForMouseEvents);
        Label5.set(k, nr);
    }

    // The settings rows: a name and its value box; then the two number rows.
    const SettingsColumn column = PlaceSettingsColumn(Frame1, kSettingsColumn, Line5, 0);
    FormLabel** const names[8] = {&lblSW1_2, &lblSW3_4, &lblSW5_6,         &lblSW7_8,
                                  &lblSW9,   &lblSW10,  &lblBezSoftwareNr, &lblBezSerNr};
    FormLabel** const values[8] = {&lblEmpfindlichkeit, &lblAlarmVerzZeit, &lblStoerSchwelle,
                                   &lblStoerVerzZeit,   &lblSpeicher,      &lblFilter,
                                   &lblSoftwareNr,      &lblSerNr};
    for (std::size_t r = 0; r < 8; ++r) {
        *names[r] = column.names[r];
        *values[r] = column.values[r];
    }
    // An empty frame closes the settings off at the foot.
    Frame2.set(0, TwipsPlaced<FormFrame>(Frame1, 135, 4680, 7785, 60));
}

void frmDrelm1x::buildReceptionRow(int t, QWidget* page) {
    auto* row = new FormFrame(page);
    row->setGeometry(onPage(105, 5820, 4800, 375));
    row->setBorderStyle(0);
    auto* led = TwipsPlaced<FormPicture>(row, 45, 135, 375, 165);
    led->setBackColor(vbWindowBackground);
    picDataLED.set(t, led);
    lblDataLED.set(t, TwipsLabel(row, 525, 120, 4020, 210, QStringLiteral("Empfang")));
}

void frmDrelm1x::buildParkedControls(QWidget* parking) {
    // Below the client area: the cleaning button and the cleaning count.
    cmdReinigen = TwipsPlaced<QPushButton>(parking, 300, 7020, 2400, 350);
    cmdReinigen->setText(QStringLiteral("Luftstromsensor reinigen"));
    cmdReinigen->setVisible(false);
    connect(cmdReinigen, &QPushButton::clicked, this, &frmDrelm1x::cmdReinigen_Click);
    Label8 = TwipsLabel(parking, 3000, 7095, 1800, 195, QStringLiteral("Anzahl Reinigungen:"));
    Label8->setVisible(false);
    lblAnzReinigungen = TwipsValueBox(parking, 4860, 7065, 900, 255);
    lblAnzReinigungen->setVisible(false);
    // Right of the client area: the relay displays and the two switch pictures.
    ctlRelais.set(0, TwipsPlaced<::ctlRelais>(parking, 8700, 600, 705, 315));
    ctlRelais.set(1, TwipsPlaced<::ctlRelais>(parking, 8700, 1050, 705, 315));
    for (int k = 0; k < 2; ++k) {
        auto* sw = TwipsPlaced<FormImage>(parking, 8700, k == 0 ? 1560 : 1785, 375, 180);
        sw->setPicture(LyingDilSwitchPicture(k == 1));
        sw->setVisible(false);
        imgSwitch.set(k, sw);
    }
}

void frmDrelm1x::applyDesignValues() {
    // The saved design values of the form.
    ApplySmokeBarDesign(ctlRauchpegel, BarDesignValue::First);
    ApplyGaugeDesign(ctlKammer);
    ApplyGaugeDesign(ctlLuft);
}
