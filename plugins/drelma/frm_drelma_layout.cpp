// frmDrelma: window, menus, the state and settings tabs. Positions are in pixels of the
// design (15 twips per pixel); every control keeps its design index.
#include "plugins/drelma/frm_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

// The build order is fixed: menus, client area, tabs and their pages, reception frames, parked
// controls and reset timers. Only then are design values and size applied, and Form_Load comes
// last, when every control it touches exists.
frmDrelma::frmDrelma(QWidget* parent) : TwoModuleWindowBase(kDeviceNumber, parent) {
    setWindowTitle(QStringLiteral("VESTRA ALMIRA/a"));
    applyDesignFrame();

    buildMenus();

    QWidget* client = addClientArea(kClientWidthTwips, kClientHeightTwips);

    SSTab1 = new FormTabs(client);
    SSTab1->setGeometry(4, 4, client->width() - 8, client->height() - 8);
    // Pages come back in the order given. Pages 0 and 1 belong to module 1 (i = 0), pages 2 and 3
    // to module 2, and page 4 holds the messages; this is the tab order the language texts 10 to
    // 13 and 58 follow.
    const std::vector<QWidget*> pages =
        AddDesignPages(SSTab1, {"Zustände Modul 1", "Einstellungen Modul 1", "Zustände Modul 2",
                                "Einstellungen Modul 2", "Störungsmeldungen"});
    buildStateTab(0, pages[0]);
    buildSettingsTab(0, pages[1]);
    buildStateTab(1, pages[2]);
    buildSettingsTab(1, pages[3]);
    buildMessagesTab(pages[4]);
    // Each of the five pages gets its own reception frame, indexed by its tab number t.
    for (int t = 0; t < 5; ++t)
        buildReceptionFrame(t, pages[std::size_t(t)]);

    // Parked controls: children of the client area, placed left of it, so they are never seen.
    auto* parking = new QWidget(client);
    // At x = -2000 with a width of 1600 the right edge is at -400, so the whole parking area stays
    // left of the client area.
    parking->setGeometry(-2000, 0, 1600, 460);
    buildParkedControls(parking);

    buildResetTimers();

    // applyDesignValues comes after every build step because it works on the controls those steps
    // create.
    applyDesignValues();
    fixDesignSize();
    Form_Load();
}

frmDrelma::~frmDrelma() = default;

void frmDrelma::buildMenus() {
    setInfoTexts(QStringLiteral("VESTRA ALMIRA"), VersionText());
    // The first callback adds the two alarm-level entries to the settings menu. The second adds
    // the data-logger and developer menus and fills the base's mnuLogger, mnuDevelop, mnuDevA,
    // mnuDevB and mnuHEX.
    buildStandardMenus(
        [this](QMenu* einstellungen) {
            mnuSetAlarmLevelModule01 = addEntry(einstellungen, QStringLiteral("Alarmschwellen Detektor I"),
                                                &frmDrelma::mnuSetAlarmLevelModule01_Click);
            mnuSetAlarmLevelModule02 = addEntry(einstellungen, QStringLiteral("Alarmschwellen Detektor II"),
                                                &frmDrelma::mnuSetAlarmLevelModule02_Click);
        },
        [this] {
            QMenuBar* bar = menuBar();
            QMenu* logger = bar->addMenu(QStringLiteral("Data-Logger"));
            mnuLogger = logger->menuAction();
            addLogDataEntry(logger);

            QMenu* develop = bar->addMenu(QStringLiteral("Zusatzdaten"));
            mnuDevelop = develop->menuAction();
            mnuDevA = addEntry(develop, QStringLiteral("Ausführliche Meldungen"), &frmDrelma::mnuDevA_Click);
            mnuDevB = addEntry(develop, QStringLiteral("Rohdaten"), &frmDrelma::mnuDevB_Click);
            mnuHEX = addEntry(develop, QStringLiteral("HEX-Dump"), &frmDrelma::mnuHEX_Click);
        });
}

void frmDrelma::buildStateTab(int i, QWidget* page) {
    // The borderless state frame is 350 pixels high; nothing placed below that is visible.
    auto* zustand = Placed<FormFrame>(page, 0, 0, 595, 350);
    zustand->setBorderStyle(0);
    fraZustand.set(i, zustand);

    // Smoke level: heading, bar graph, the three level markers beside it, value.
    auto* rauch = Placed<FormFrame>(zustand, 6, 4, 156, 346);
    fraRauchpegel.set(i, rauch);
    lblRauchpegelAnzeige.set(
        i, PlacedLabel(rauch, 4, 6, 148, 18, QStringLiteral("Rauchpegel"), Qt::AlignCenter));
    // The markers' upper edges run from 470 twips (100 %) to 4430 twips (0 %); the bar's
    // column is laid so that a marker's pointer shows its level. A marker is as wide as the
    // step by which the pre-alarm marker moves aside when both levels are equal (245 twips),
    // so the two then stand side by side.
    constexpr int markerWidth = 16;
    // Each marker is 16 by 14 pixels: a 6-pixel pointer image beside a 10-pixel lamp.
    constexpr int markerHeight = 14;
    // The line height follows the window font but never drops below 12 pixels.
    const int lineHeight = std::max(12, QFontMetrics(font()).height());
    // At 15 twips per pixel, 470 twips is about 31 pixels; adding half the marker height lines the
    // column up with a marker's middle rather than its top edge.
    const int columnTop = TwipsToPixels(470) + markerHeight / 2;
    // y0 is half a line plus one, rounded; a 16-pixel line gives y0 = 9, and the bar starts that
    // far above columnTop.
    const int y0 = int(std::lround(lineHeight / 2.0 + 1));
    // The bar covers the 470 to 4430 twip marker range (3960 twips, 264 pixels) plus one line and
    // 3 pixels.
    auto* bar = Placed<ctlStavik>(rauch, 6, columnTop - y0, 74,
                                  (TwipsToPixels(4430) - TwipsToPixels(470)) + lineHeight + 3);
    ctlRauchpegel.set(i, bar);
    auto marker = [&](ControlArray<FormFrame>& frames, ControlArray<FormPicture>& lamps,
                      ControlArray<FormImage>& images, int level) {
        // Every marker frame starts at the 100 % top of 470 twips, at x = 82, just right of the
        // 74-pixel bar that begins at x = 6.
        auto* frame = Placed<FormFrame>(rauch, 82, TwipsToPixels(470), markerWidth, markerHeight);
        frames.set(i, frame);
        auto* image = Placed<FormImage>(frame, 0, 2, 6, 10);
        image->setPicture(LevelPointerPicture(level));
        images.set(i, image);
        lamps.set(i, PlacedLamp(frame, 6, 2, 10));
    };
    // Markers are created in the order info, pre-alarm, main alarm; among Qt siblings a later one
    // is drawn on top, so the main-alarm marker covers the others where they overlap.
    marker(fraInfoAlarm, picIA, imgIA, 2);
    marker(fraActionAlarm, picVA, imgVA, 1);
    marker(fraFireAlarm, picHA, imgHA, 0);
    lblRauchpegel.set(i, PlacedValueBox(rauch, 10, 318, 136, 20));

    // Under the status column, level with the value boxes: the state frame ends at 350, so
    // below the smoke frame the button could be neither seen nor clicked.
    auto* reset = Placed<QPushButton>(zustand, 170, 319, 186, 26);
    reset->setText(QStringLiteral("Rückstellen"));
    // The reset buttons take design indices 1 and 2 (slot 0 is parked), and the click handler
    // receives that same index.
    cmdResetAlarm.set(i + 1, reset);
    connect(reset, &QPushButton::clicked, this, [this, i] { cmdResetAlarm_Click(i + 1); });

    // Device status: operation, fault, cut-off.
    auto* status = Placed<FormFrame>(zustand, 170, 4, 186, 92);
    fraStatus.set(i, status);
    lblStatus.set(i, PlacedLabel(status, 8, 4, 172, 18, QStringLiteral("Gerätestatus")));
    lblStatus(i)->setFont(Boldened(font()));
    picBetrieb.set(i, PlacedLamp(status, 10, 26));
    lblBetrieb.set(i, PlacedLabel(status, 30, 24, 150, 18, QStringLiteral("Betrieb")));
    picStoerung.set(i, PlacedLamp(status, 10, 48));
    lblStoerung.set(i, PlacedLabel(status, 30, 46, 150, 18, QStringLiteral("Störung")));
    picAbschaltung.set(i, PlacedLamp(status, 10, 70));
    lblAbschaltung.set(i, PlacedLabel(status, 30, 68, 150, 18, QStringLiteral("Abschaltung")));

    // Relay states: a label per relay, coloured by the decoder.
    auto* relais = Placed<FormFrame>(zustand, 170, 102, 186, 92);
    fraRelais.set(i, relais);
    lblRelais.set(i, PlacedLabel(relais, 8, 4, 172, 18, QStringLiteral("Relaiszustände")));
    lblRelais(i)->setFont(Boldened(font()));
    // Only three relay lines are placed here; lblRelaisIA lives among the parked controls.
    auto relayLine = [&](ControlArray<FormLabel>& arr, int y, const QString& caption) {
        auto* l = PlacedLabel(relais, 8, y, 170, 18, caption);
        l->setBackColor(vbWindowBackground);
        arr.set(i, l);
    };
    relayLine(lblRelaisHA, 25, QStringLiteral(" Hauptalarm"));
    relayLine(lblRelaisVA, 47, QStringLiteral(" Voralarm"));
    relayLine(lblRelaisST, 69, QStringLiteral(" Störung"));

    // Air temperature: two heading lines and the value.
    auto* temp = Placed<FormFrame>(zustand, 170, 200, 186, 48);
    fraTemperatur.set(i, temp);
    // Both headings sit in the temperature frame at design indices 2i and 2i + 1; the value box at
    // x = 106 spans both lines.
    lblTemperatur.set(2 * i, PlacedLabel(temp, 8, 5, 96, 18, QStringLiteral("Temperatur")));
    lblTemperatur.set(2 * i + 1, PlacedLabel(temp, 8, 24, 96, 18, QStringLiteral("Luftstrom")));
    lblLuftTemperatur.set(i, PlacedValueBox(temp, 106, 14, 72, 20));

    // Air flow and detector state: heading, gauge, value.
    auto gaugeFrame = [&](int x, ControlArray<FormFrame>& frames, ControlArray<FormLabel>& headings,
                          ControlArray<ctlPelgor>& gauges, ControlArray<FormLabel>& values,
                          const QString& heading) {
        auto* frame = Placed<FormFrame>(zustand, x, 4, 112, 346);
        frames.set(i, frame);
        auto* h = PlacedLabel(frame, 4, 4, 104, 32, heading, Qt::AlignCenter);
        h->setWordWrap(true);
        headings.set(i, h);
        gauges.set(i, Placed<ctlPelgor>(frame, 4, 38, 104, 272));
        values.set(i, PlacedValueBox(frame, 10, 318, 92, 20));
    };
    // The air-flow frame (x = 364, width 112) ends at 476, which leaves a 4-pixel gap before the
    // detector-state frame at 480.
    gaugeFrame(364, fraLuftstrom, lblLuftstrom, ctlLuft, lblLuft, QStringLiteral("Luftstrom"));
    gaugeFrame(480, fraKammer, lblKammer, ctlKammer, lblMelderZustand, QStringLiteral("Detektorzustand"));
    // The help topics 33 and 34 set here are the ones SetHelpPointers looks for on these labels.
    makeHelpable(lblLuftstrom(i), 33);
    makeHelpable(lblLuft(i), 33);
    makeHelpable(lblKammer(i), 34);
    makeHelpable(lblMelderZustand(i), 34);
}

void frmDrelma::buildSettingsTab(int i, QWidget* page) {
    auto* einstell = Placed<FormFrame>(page, 6, 4, 583, 310);
    fraEinstell.set(i, einstell);
    lblEinstKopf.set(i, PlacedLabel(einstell, 10, 6, 300, 20, QStringLiteral("Detektormodul %1").arg(i + 1)));
    lblEinstKopf(i)->setFont(Boldened(font()));

    // The module picture with its DIL switches, diagnosis LED, init button and terminals.
    auto* modul = Placed<FormImage>(einstell, 10, 32, 150, 266);
    // The module picture is built on first paint at the size captured now, 150 by 266 pixels.
    modul->setPictureOnFirstPaint([size = modul->size()] { return DetectorModulePicture(size); });
    imgModul.set(i, modul);
    auto* dil = Placed<FormFrame>(einstell, 24, 52, 122, 46);
    dil->setBorderStyle(0);
    dil->setAutoFillBackground(true);
    QPalette dilPal = dil->palette();
    dilPal.setColor(QPalette::Window, QColor(30, 60, 150));
    dil->setPalette(dilPal);
    fraDilSw.set(i, dil);
    makeHelpable(dil, 100);
    // Switches sit 12 pixels apart and are stored as imgDIL(10i + k); module 2's fourth switch is
    // index 13. Its number label shows (k + 1) % 10, so the tenth switch reads "0".
    for (int k = 0; k < 10; ++k) {
        auto* sw = Placed<FormImage>(dil, 3 + 12 * k, 4, 10, 22);
        sw->setPicture(DilSwitchPicture(false));
        imgDIL.set(10 * i + k, sw);
        makeHelpable(sw, 100);
        auto* nr = PlacedLabel(dil, 3 + 12 * k, 28, 10, 14, QString::number((k + 1) % 10), Qt::AlignCenter);
        nr->setForeColor(vbWhite);
        QFont small = font();
        small.setPointSizeF(6.75);
        nr->setFont(small);
        // The number labels let mouse events pass through to the helpable DIL frame beneath them.
        nr->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblDilNr.set(10 * i + k, nr);
    }
    auto* led = Placed<FormPicture>(einstell, 77, 142, 14, 14);
    led->setBackColor(vbGreen);
    picDiagnoseLED.set(i, led);
    makeHelpable(led, 35);
    auto* taster = Placed<FormPicture>(einstell, 72, 196, 24, 24);
    taster->setBackColor(vbButtonFace);
    auto* klemmen = Placed<FormPicture>(einstell, 40, 256, 88, 18);
    klemmen->setBackColor(0x00409040u);

    // Legends start at x = 166, just right of the module picture, which ends at 160.
    auto legend = [&](ControlArray<FormLabel>& arr, int y, int h, const QString& caption) {
        auto* l = PlacedLabel(einstell, 166, y, 112, h, caption);
        l->setWordWrap(true);
        arr.set(i, l);
    };
    legend(lblDiagLED, 140, 18, QStringLiteral("Diagnose LED"));
    legend(lblInitTaster, 192, 32, QStringLiteral("Taster Luftstrom-Init"));
    legend(lblAnschluss, 248, 32, QStringLiteral("Elektr. Anschluss"));

    // Eight pairs, legend then value.
    constexpr int kHelpTopics[8] = {36, 37, 38, 39, 0, 0, 0, 0};
    // Rows are 34 pixels apart, so row 7 starts at y = 272 and its 30-pixel label ends at 302,
    // inside the 310-pixel frame. Only the first four value boxes get help topics; a topic of 0
    // adds none.
    for (int r = 0; r < 8; ++r) {
        const int y = 34 + 34 * r;
        auto* l = PlacedLabel(einstell, 286, y, 172, 30, QString::fromUtf8(kSettingsRows[r].caption));
        l->setWordWrap(true);
        (this->*kSettingsRows[r].name).set(i, l);
        auto* v = PlacedValueBox(einstell, 462, y + 5, 112, 20);
        (this->*kSettingsRows[r].value).set(i, v);
        if (kHelpTopics[r] != 0)
            makeHelpable(v, kHelpTopics[r]);
    }

    // The settings frame ends at 314 (4 + 310), so this frame at 318 sits just below it.
    auto* ap = Placed<FormFrame>(page, 6, 318, 583, 32);
    fraAPSoftware.set(i, ap);
    lblBezAPSoftware.set(i, PlacedLabel(ap, 10, 6, 440, 20, QStringLiteral("Anschlußplatine Software Nr.:")));
    lblAPSoftware.set(i, PlacedValueBox(ap, 462, 5, 112, 20));
}
