// frmDrelmKesQVB: the window, its menus and its controls. Every place and size is the design's
// in twips, converted by TwipsToPixels.
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <array>

namespace {

template <class T> T* at(QWidget* parent, int x, int y, int width, int height) {
    auto* widget = new T(parent);
    widget->setGeometry(TwipsRect(x, y, width, height));
    return widget;
}

FormLabel* label(QWidget* parent, int x, int y, int width, int height, const QString& caption = QString()) {
    auto* l = at<FormLabel>(parent, x, y, width, height);
    l->setText(caption);
    return l;
}

FormLabel* valueBox(QWidget* parent, int x, int y, int width, int height) {
    auto* l = at<FormLabel>(parent, x, y, width, height);
    l->setBoxed(true);
    l->setBackColor(vbWindowBackground);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

FormPicture* lamp(QWidget* parent, int x, int y) {
    auto* p = at<FormPicture>(parent, x, y, 375, 165);
    p->setBackColor(vbWindowBackground);
    return p;
}

} // namespace

frmDrelmKesQVB::frmDrelmKesQVB(QWidget* parent) : DeviceWindowBase(0, parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(DeviceWindowIcon());
    QFont designFont = QApplication::font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    buildMenus();

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);
    buildControls(client);

    tmrResetAlarm = new QTimer(this);
    tmrResetAlarm->setInterval(500);
    tmrResetAllMessages = new QTimer(this);
    tmrResetAllMessages->setInterval(500);
    connect(tmrResetAlarm, &QTimer::timeout, this, &frmDrelmKesQVB::tmrResetAlarm_Timer);
    connect(tmrResetAllMessages, &QTimer::timeout, this, &frmDrelmKesQVB::tmrResetAllMessages_Timer);

    adjustSize();
    setFixedSize(sizeHint());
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
            mnuLogData = addEntry(logger, QStringLiteral("Start"), &frmDrelmKesQVB::mnuLogData_Click);
            mnuLogData->setCheckable(true);

            QMenu* develop = menuBar()->addMenu(QStringLiteral("Zusatzdaten"));
            mnuDevelop = develop->menuAction();
            mnuDevA =
                addEntry(develop, QStringLiteral("Ausführliche Meldungen"), &frmDrelmKesQVB::mnuDevA_Click);
            mnuDevB = addEntry(develop, QStringLiteral("Rohdaten"), &frmDrelmKesQVB::mnuDevB_Click);
            mnuHEX = addEntry(develop, QStringLiteral("HEX-Dump"), &frmDrelmKesQVB::mnuHEX_Click);
        });
}

void frmDrelmKesQVB::buildControls(QWidget* client) {
    // Parked controls lie beyond the client area, deaf to the mouse.
    auto* parking = new QWidget(client);
    parking->setGeometry(TwipsRect(0, 0, 12000, 9500));
    parking->setAttribute(Qt::WA_TransparentForMouseEvents);
    parking->setObjectName(QStringLiteral("parking"));
    const int px = 9500; // left edge of the parked controls, in twips

    SSTab1 = at<FormTabs>(client, 60, 60, 9030, 6495);
    static const char* const designCaptions[4] = {"Zustände Modul 1", "Zustände Modul 2", "Störungsmeldungen",
                                                  "Einstellungen"};
    std::array<QWidget*, 4> pages{};
    for (int t = 0; t < 4; ++t) {
        pages[std::size_t(t)] = new QWidget;
        SSTab1->addTab(pages[std::size_t(t)], QString::fromUtf8(designCaptions[t]));
    }

    for (int i = 0; i < 2; ++i) {
        QWidget* page = pages[std::size_t(i)];
        auto* zustand = at<FormFrame>(page, 120, 420, 8700, 5500);
        zustand->setBorderStyle(0);
        fraZustand.set(i, zustand);

        auto* rauch = at<FormFrame>(zustand, 0, 0, 2700, 5300);
        fraRauchpegel.set(i, rauch);
        lblRauchpegelAnzeige.set(i, label(rauch, 120, 150, 2400, 285, QStringLiteral("Rauchpegel")));
        ctlRauchpegel.set(i, at<ctlStavik>(rauch, 120, 600, 735, 4215));
        lblRauchpegel.set(i, valueBox(rauch, 120, 4900, 1400, 285));
        struct Marker {
            ControlArray<FormFrame>* frame;
            ControlArray<FormPicture>* led;
            ControlArray<FormImage>* symbol;
            int top;
            int level;
        };
        const std::array<Marker, 3> markers = {{{&fraFireAlarm, &picHA, &imgHA, 470, 0},
                                                {&fraActionAlarm, &picVA, &imgVA, 1700, 1},
                                                {&fraInfoAlarm, &picIA, &imgIA, 3100, 2}}};
        for (const Marker& m : markers) {
            auto* f = at<FormFrame>(rauch, 900, m.top, 1500, 495);
            f->setProperty("Top", m.top);
            m.frame->set(i, f);
            m.led->set(i, lamp(f, 600, 165));
            auto* symbol = at<FormImage>(f, 1050, 0, 450, 450);
            symbol->setPicture(AlarmSymbolPicture(m.level));
            m.symbol->set(i, symbol);
        }

        auto* status = at<FormFrame>(zustand, 2850, 0, 2800, 1700);
        fraStatus.set(i, status);
        lblStatus.set(i, label(status, 120, 150, 2500, 285, QStringLiteral("Gerätestatus")));
        picBetrieb.set(i, lamp(status, 120, 550));
        lblBetrieb.set(i, label(status, 600, 500, 2000, 285, QStringLiteral("Betrieb")));
        picStoerung.set(i, lamp(status, 120, 900));
        lblStoerung.set(i, label(status, 600, 850, 1200, 285, QStringLiteral("Störung")));
        if (i == 0) {
            auto* stored = label(status, 1850, 850, 900, 285, QStringLiteral("gespeichert"));
            stored->setVisible(false);
            lblStoerung.set(2, stored);
        }
        picQVBBus.set(i, lamp(status, 120, 1250));
        auto* bus = label(status, 600, 1200, 500, 285, QStringLiteral("QVB"));
        QFont bold = bus->font();
        bold.setBold(true);
        bus->setFont(bold);
        lblQVBBus.set(i, bus);
        lblQVBBusReady.set(i, label(status, 1150, 1200, 1400, 285, QStringLiteral("bereit")));

        auto* relais = at<FormFrame>(zustand, 2850, 1800, 2800, 900);
        fraRelais.set(i, relais);
        lblRelais.set(i, label(relais, 120, 150, 2500, 285, QStringLiteral("Alarm und Störung")));
        auto* reset = at<QPushButton>(relais, 120, 450, 2500, 375);
        reset->setText(QStringLiteral("Rückstellen"));
        connect(reset, &QPushButton::clicked, this, [this, i] { cmdResetAlarm_Click(i + 1); });
        cmdResetAlarm.set(i + 1, reset);

        auto* temperatur = at<FormFrame>(zustand, 2850, 2800, 2800, 900);
        fraTemperatur.set(i, temperatur);
        lblTemperatur.set(2 * i, label(temperatur, 120, 150, 1300, 285, QStringLiteral("Temperatur")));
        lblTemperatur.set(2 * i + 1, label(temperatur, 1400, 150, 1300, 285, QStringLiteral("Luftstrom")));
        lblLuftTemperatur.set(i, valueBox(temperatur, 120, 500, 2500, 285));

        auto* luftstrom = at<FormFrame>(zustand, 5800, 0, 2800, 2650);
        fraLuftstrom.set(i, luftstrom);
        lblLuftstrom.set(i, label(luftstrom, 120, 150, 2500, 285, QStringLiteral("Luftstrom")));
        ctlLuft.set(i, at<ctlPelgor>(luftstrom, 120, 500, 2500, 1650));
        lblLuft.set(i, valueBox(luftstrom, 120, 2250, 2500, 285));

        auto* kammer = at<FormFrame>(zustand, 5800, 2750, 2800, 2550);
        fraKammer.set(i, kammer);
        lblKammer.set(i, label(kammer, 120, 150, 2500, 285, QStringLiteral("Detektorzustand")));
        ctlKammer.set(i, at<ctlPelgor>(kammer, 120, 500, 2500, 1550));
        lblMelderZustand.set(i, valueBox(kammer, 120, 2150, 2500, 285));

        // Parked per module.
        const int py = 6800 + 400 * i;
        lblHA.set(i, label(parking, px, py, 1200, 285, QStringLiteral("Hauptalarm")));
        lblVA.set(i, label(parking, px + 1300, py, 1200, 285, QStringLiteral("Voralarm")));
        lblIA.set(i, label(parking, px + 2600, py, 1200, 285, QStringLiteral("Infoalarm")));
        lblHALevel.set(i, label(parking, px, py + 200, 400, 285));
        lblVALevel.set(i, label(parking, px + 500, py + 200, 400, 285));
        lblIALevel.set(i, label(parking, px + 1000, py + 200, 400, 285));
        lblRelaisHA.set(i, label(parking, px, py + 1000, 1200, 285));
        lblRelaisVA.set(i, label(parking, px + 1300, py + 1000, 1200, 285));
        lblRelaisIA.set(i, label(parking, px + 2600, py + 1000, 1200, 285));
        lblRelaisST.set(i, label(parking, px, py + 1200, 1200, 285));
        lblLuftDyn.set(i, label(parking, px + 1300, py + 1200, 1200, 285));
        ctlRelaisHA.set(i, at<ctlRelais>(parking, px, 100 + 600 * i, 500, 500));
        ctlRelaisVA.set(i, at<ctlRelais>(parking, px + 600, 100 + 600 * i, 500, 500));
        ctlRelaisIA.set(i, at<ctlRelais>(parking, px + 1200, 100 + 600 * i, 500, 500));
        ctlRelaisST.set(i, at<ctlRelais>(parking, px + 1800, 100 + 600 * i, 500, 500));
    }

    // Messages tab.
    fraEinstellungen = at<FormFrame>(pages[2], 120, 420, 8700, 5500);
    fraEinstellungen->setBorderStyle(0);
    fraSammelFehlerAP = at<FormFrame>(fraEinstellungen, 0, 0, 4300, 2600);
    lblAPMeldungen.set(0, label(fraSammelFehlerAP, 120, 120, 4000, 285, QStringLiteral("Grundplatine")));
    for (int j = 0; j < 2; ++j) {
        auto* dm = at<FormFrame>(fraEinstellungen, 4400 * j, 2700, 4300, 2600);
        fraSammelFehlerDM.set(j, dm);
        lblDMMeldungen.set(j, label(dm, 120, 120, 4000, 285));
    }
    auto addMessage = [&](int n, QWidget* parent, int row) {
        auto* box = at<FormPicture>(parent, 120, 450 + 270 * row, 375, 195);
        box->setBackColor(vbWindowBackground);
        picErrAkt.set(n, box);
        lblErr.set(n, label(parent, 600, 420 + 270 * row, 3600, 255));
    };
    {
        int row = 0;
        for (int n : {602, 603, 608, 609, 610, 611})
            addMessage(n, fraSammelFehlerAP, row++);
        row = 0;
        for (int n : {32, 33, 34, 35, 36, 600, 612, 613})
            addMessage(n, fraSammelFehlerDM(0), row++);
        row = 0;
        for (int n : {72, 73, 74, 75, 76, 601, 614, 615})
            addMessage(n, fraSammelFehlerDM(1), row++);
        row = 0;
        for (int n : {604, 605, 606, 607, 37, 38, 39, 77, 78, 79})
            addMessage(n, parking, 12 + row++);
    }
    lblErr(604)->setText(QStringLiteral("Abschaltplatine, angeschlossen"));
    lblErr(606)->setText(QStringLiteral("Abschaltplatine, hat abgeschaltet"));
    lblErr(607)->setText(QStringLiteral("n.a."));
    Frame4 = at<FormFrame>(fraEinstellungen, 4400, 0, 4300, 2600);
    for (int k = 0; k < 2; ++k) {
        auto* legend = at<FormPicture>(Frame4, 120, 300 + 300 * k, 375, 195);
        picLegende.set(k, legend);
        lblLegende.set(k, label(Frame4, 600, 270 + 300 * k, 3600, 255));
    }
    cmdResetAllMessages = at<QPushButton>(Frame4, 120, 1500, 2500, 375);
    cmdResetAllMessages->setText(QStringLiteral("Rückstellen"));
    connect(cmdResetAllMessages, &QPushButton::clicked, this, &frmDrelmKesQVB::cmdResetAllMessages_Click);

    // Settings tab.
    auto* einstell = at<FormFrame>(pages[3], 120, 420, 8700, 5500);
    einstell->setBorderStyle(0);
    fraEinstell.set(0, einstell);
    for (int i = 0; i < 2; ++i) {
        auto* ds = at<FormFrame>(einstell, 4400 * i, 0, 4300, 4000);
        fraDetectorSettings.set(i, ds);
        lblEinstKopf.set(i, label(ds, 120, 120, 4000, 285));
        struct Row {
            ControlArray<FormLabel>* name;
            ControlArray<FormLabel>* value;
        };
        const std::array<Row, 8> rows = {{{&lblSW1_2, &lblEmpfindlichkeit},
                                          {&lblSW3_4, &lblAlarmVerzZeit},
                                          {&lblSW5_6, &lblStoerSchwelle},
                                          {&lblSW7_8, &lblStoerVerzZeit},
                                          {&lblSW9, &lblSpeicher},
                                          {&lblSW10, &lblFilter},
                                          {&lblBezSoftwareNr, &lblSoftwareNr},
                                          {&lblBezSerNr, &lblSerNr}}};
        int y = 500;
        for (const Row& r : rows) {
            r.name->set(i, label(ds, 120, y, 2400, 285));
            r.value->set(i, valueBox(ds, 2600, y, 1500, 285));
            y += 400;
        }
    }
    picDiagnoseLED.set(0, at<FormPicture>(einstell, 120, 4200, 80, 80));
    for (int k = 0; k < 2; ++k) {
        auto* ap = at<FormFrame>(k == 0 ? static_cast<QWidget*>(einstell) : parking, k == 0 ? 600 : px,
                                 k == 0 ? 4100 : 5000, 4300, 500);
        fraAPSoftware.set(k, ap);
        lblBezAPSoftware.set(k, label(ap, 120, 120, 2400, 285));
        lblAPSoftware.set(k, valueBox(ap, 2600, 120, 1500, 285));
    }

    // Reception rows: one per tab, 3 parked.
    const std::array<QWidget*, 5> receptionParents = {pages[0], pages[1], pages[2], parking, pages[3]};
    for (int t = 0; t < 5; ++t) {
        QWidget* parent = receptionParents[std::size_t(t)];
        const int x = t == 3 ? px : 6600;
        auto* led = at<FormPicture>(parent, x, 6000, 240, 165);
        led->setBackColor(vbWindowBackground);
        picDataLED.set(t, led);
        lblDataLED.set(t, label(parent, x + 300, 5950, 1200, 255, QStringLiteral("Empfang")));
        lblDataLEDnv.set(t, label(parent, x + 300, 5950, 1200, 255));
        lblDataLEDnv(t)->setVisible(false);
    }

    // Parked: DIL switches, the fault-reset buttons, the parked alarm reset, the module label.
    for (int i = 0; i < 2; ++i) {
        auto* dil = at<FormFrame>(parking, px, 2000 + 1200 * i, 2400, 1000);
        fraDilSw.set(i, dil);
        for (int k = 0; k < 10; ++k) {
            auto* sw = at<FormImage>(dil, 60 + 230 * k, 120, 210, 450);
            sw->setPicture(DilSwitchPicture(false));
            imgDIL.set(10 * i + k, sw);
            Label5.set(10 * i + k, label(dil, 60 + 230 * k, 600, 210, 255, QString::number((k + 1) % 10)));
        }
    }
    for (int k = 0; k < 2; ++k) {
        auto* sw = at<FormImage>(parking, px + 600 * k, 4500, 210, 450);
        sw->setPicture(DilSwitchPicture(k == 1));
        sw->setVisible(false);
        imgSwitch.set(k, sw);
    }
    for (int k = 0; k < 3; ++k) {
        auto* b = at<QPushButton>(parking, px, 8000 + 400 * k, 1200, 375);
        cmdResetFehler.set(k, b);
    }
    auto* parkedReset = at<QPushButton>(parking, px + 1300, 8000, 1200, 375);
    connect(parkedReset, &QPushButton::clicked, this, [this] { cmdResetAlarm_Click(0); });
    cmdResetAlarm.set(0, parkedReset);
    lblModul = label(parking, px + 1300, 8400, 1200, 285, QStringLiteral("Modul"));
    parking->lower();
}
