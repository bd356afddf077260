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
#include "plugins/common/twips.h"

#include <QMenu>
#include <QMenuBar>
#include <array>

namespace {

// Top of the frames on every tab, and the left edge of the number boxes.
constexpr int kFrameTop = 630;
// Height of the full-height frames of the states tab.
constexpr int kFrameHeight = 5175;
constexpr int kNumberBoxLeft = 6390;
// Settings rows: names from here, value boxes from kValueLeft to kValueRight.
constexpr int kNameLeft = 4050;
constexpr int kValueLeft = 6840;
constexpr int kValueRight = 7950;

} // namespace

frmDrelm1x::frmDrelm1x(QWidget* parent) : LoggingWindowBase(kDeviceNumber, parent) {
    setWindowTitle(QStringLiteral("VESTRA ALMIRA"));
    applyDesignFrame();

    buildMenus();

    QWidget* client = addClientArea(kClientWidthTwips, kClientHeightTwips);

    // Parked controls: placed beyond the client area, behind the tabs and deaf to the mouse,
    // so they are never seen nor clicked.
    QWidget* parking = addParking(client, 0, 0, 12000, 9500);

    Frame3 = TwipsPlaced<FormFrame>(client, -105, -30, 8670, 60);

    auto* tabs = new FormTabs(client);
    SSTab1 = tabs;
    SSTab1->setGeometry(TwipsRect(90, 150, 8295, 6375));
    static const char* const designCaptions[3] = {"Zustände", "Meldungen", "Einstellungen"};
    std::array<QWidget*, 3> pages{};
    for (int t = 0; t < 3; ++t) {
        pages[std::size_t(t)] = new QWidget;
        SSTab1->addTab(pages[std::size_t(t)], QString::fromUtf8(designCaptions[t]));
    }
    pageOrigin_ = tabs->pageCorner();

    buildStateTab(pages[0]);
    buildMessagesTab(pages[1]);
    buildSettingsTab(pages[2]);
    for (int t = 0; t < 3; ++t)
        buildReceptionRow(t, pages[std::size_t(t)]);
    buildParkedControls(parking);
    parking->lower();

    applyDesignValues();
    adjustSize();
    setFixedSize(sizeHint());
    Form_Load();
}

frmDrelm1x::~frmDrelm1x() = default;

QRect frmDrelm1x::onPage(int x, int y, int width, int height) const {
    return TwipsRect(x, y, width, height).translated(-pageOrigin_);
}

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
    struct StatusRow {
        FormPicture** led;
        FormImage** symbol;
        FormLabel** text;
        int y;
        const char* caption;
        StatusSymbol picture;
    };
    const StatusRow statusRows[2] = {
        {&picBetrieb, &imgBetrieb, &lblBetrieb, 705, "Betrieb", StatusSymbol::Operation},
        {&picStoerung, &imgStoerung, &lblStoerung, 1223, "Störung", StatusSymbol::Fault},
    };
    for (const StatusRow& r : statusRows) {
        *r.led = TwipsLamp(fraStatus, 660, r.y);
        // Symbols stand centred on the lamp's middle line, left of it.
        auto* symbol = TwipsPlaced<FormImage>(fraStatus, 105, r.y - 157, 480, 480);
        symbol->setStretch(false);
        symbol->setPicture(StatusSymbolPicture(r.picture));
        *r.symbol = symbol;
        *r.text = TwipsLabel(fraStatus, 1095, r.y - 15, 1200, 195, QString::fromUtf8(r.caption));
    }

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
    Frame1 = new FormFrame(page);
    Frame1->setGeometry(onPage(120, kFrameTop, 8055, 5100));
    lblEinstKopf = TwipsLabel(Frame1, 240, 300, 7575, 240, QStringLiteral("Detektormodul"), Qt::AlignCenter);
    lblEinstKopf->setFont(HeadingFont(font()));

    // The module picture, with the names of what it shows written on it.
    Image2 = TwipsPlaced<FormImage>(Frame1, 135, 780, 3000, 3540);
    Image2->setPicture(FrontModulePicture(Image2->size()));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    lblInitTaster = TwipsLabel(Frame1, 270, 1605, 2070, 195, QStringLiteral("Taster Luftstrom-Init"), right);
    lblDiagLED = TwipsLabel(Frame1, 255, 1815, 2085, 195, QStringLiteral("Diagnose LED"), right);
    // On the picture, clear of its edge: the French name is nearly as wide as the label.
    lblAnschluss = TwipsLabel(Frame1, 195, 2520, 1815, 195, QStringLiteral("Elektr. Anschluss"), right);
    // From the name to the terminal strip at the foot of the module.
    Line3 = TwipsLine(Frame1, 2040, 2610, 165, 15, false);
    Line4 = TwipsLine(Frame1, 2190, 2610, 15, 1335, false);
    for (QWidget* w : {static_cast<QWidget*>(lblInitTaster), static_cast<QWidget*>(lblDiagLED),
                       static_cast<QWidget*>(lblAnschluss)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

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
    struct Row {
        FormLabel** name;
        FormLabel** value;
        const char* caption;
        const char* design;
        int top;
    };
    // One row every 450 twips, so that every separator has room on both sides.
    const Row rows[8] = {
        {&lblSW1_2, &lblEmpfindlichkeit, "Sensibilität (Hauptalarm)", " 0,5 %/m", 1020},
        {&lblSW3_4, &lblAlarmVerzZeit, "Alarmverzögerung", " 10 s", 1470},
        {&lblSW5_6, &lblStoerSchwelle, "Luftstrombereich", "sehr groß", 1920},
        {&lblSW7_8, &lblStoerVerzZeit, "Störungsverzögerung", " 30 s", 2370},
        {&lblSW9, &lblSpeicher, "Störung speichernd", "Aus", 2820},
        {&lblSW10, &lblFilter, "DELVARI", "Ein", 3270},
        {&lblBezSoftwareNr, &lblSoftwareNr, "Software Nr.:", "0018.01.001", 3720},
        {&lblBezSerNr, &lblSerNr, "Ser. Nr.:", "999999999", 4170},
    };
    for (int r = 0; r < 8; ++r) {
        const bool number = r >= 6;
        // The number boxes reach further left than the setting boxes, to the same right edge:
        // a software number of eleven digits and more does not fit 1080 twips; their names end
        // right-aligned before them.
        *rows[r].name =
            number ? TwipsLabel(Frame1, kNameLeft, rows[r].top + 30, kNumberBoxLeft - 105 - kNameLeft, 195,
                                QString::fromUtf8(rows[r].caption), Qt::AlignRight | Qt::AlignVCenter)
                   : TwipsLabel(Frame1, kNameLeft, rows[r].top + 30, kValueLeft - 30 - kNameLeft, 195,
                                QString::fromUtf8(rows[r].caption));
        FormLabel* value =
            number ? TwipsValueBox(Frame1, kNumberBoxLeft, rows[r].top, kValueRight - kNumberBoxLeft, 255,
                                   Qt::AlignRight | Qt::AlignVCenter)
                   : TwipsValueBox(Frame1, kValueLeft, rows[r].top, kValueRight - kValueLeft, 255);
        value->setText(QString::fromUtf8(rows[r].design));
        *rows[r].value = value;
    }
    // Separators midway between the rows.
    for (int r = 0; r < 7; ++r) {
        const int gapTop = rows[r].top + 255;
        const int middle = (gapTop + rows[r + 1].top) / 2;
        Line5.set(r, TwipsLine(Frame1, kNameLeft, middle - 15, kValueRight - kNameLeft, 30, true));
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
