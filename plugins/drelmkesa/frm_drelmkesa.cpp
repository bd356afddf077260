// frmDrelmKesa: a first, plain placement of every control of the window, so the class can
// be built and fed telegrams while the finished layout is being drawn.
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/twips.h"

#include <QMenu>
#include <QMenuBar>
#include <array>

namespace {

// Creates a T under the parent, files it in the array at the given index and returns it, so a
// caller can go on setting it up in the same expression. Qt's parent deletes the widget; the array
// only holds the pointer.
template <class T> T* add(ControlArray<T>& array, int index, QWidget* parent) {
    auto* widget = new T(parent);
    array.set(index, widget);
    return widget;
}

} // namespace

// Builds the menus first, then a fixed-size client with five tab pages. Each module's controls are
// filled into their pages, and controls with no visible place go to a parking widget. Both timers
// exist before the reset buttons are connected to them.
frmDrelmKesa::frmDrelmKesa(QWidget* parent) : DeviceWindowBase(kDeviceNumber, parent) {
    // The first callback adds nothing. The second adds the Data-Logger and Zusatzdaten menus and
    // stores their actions in the window's menu pointers.
    buildStandardMenus([](QMenu*) {},
                       [this] {
                           QMenu* logger = menuBar()->addMenu(QStringLiteral("Data-Logger"));
                           mnuLogger = logger->menuAction();
                           mnuLogData = logger->addAction(QStringLiteral("Start"));
                           QMenu* develop = menuBar()->addMenu(QStringLiteral("Zusatzdaten"));
                           mnuDevelop = develop->menuAction();
                           mnuDevA = develop->addAction(QStringLiteral("Ausführliche Meldungen"));
                           mnuDevB = develop->addAction(QStringLiteral("Rohdaten"));
                           mnuHEX = develop->addAction(QStringLiteral("HEX-Dump"));
                       });

    auto* client = new QWidget(this);
    // The client size is given in twips and converted to pixels; for example, a width of 9105
    // twips at 15 per pixel is 607 pixels.
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);
    Frame3 = new FormFrame(client);
    SSTab1 = new FormTabs(client);
    // The tab control keeps a margin of 5 pixels left and right and 7 pixels top and bottom inside
    // the client.
    SSTab1->setGeometry(5, 7, client->width() - 10, client->height() - 14);
    std::array<QWidget*, 5> pages{};
    for (int t = 0; t < 5; ++t) {
        pages[std::size_t(t)] = new QWidget;
        SSTab1->addTab(pages[std::size_t(t)], QString::number(t));
    }
    auto* parking = new QWidget(client);
    // The parking widget starts 2000 pixels left of the client, so its children are clipped away
    // and never seen or clicked.
    parking->setGeometry(-2000, 0, 1600, 460);

    // Module i gets the state page 2i and the settings page 2i + 1: module 1 uses pages 0 and 1,
    // module 2 uses pages 2 and 3.
    for (int i = 0; i < 2; ++i) {
        QWidget* state = add(fraZustand, i, pages[std::size_t(2 * i)]);
        for (auto* a : {&fraRauchpegel, &fraStatus, &fraRelais, &fraTemperatur, &fraLuftstrom, &fraKammer})
            add(*a, i, state);
        for (auto* a :
             {&lblRauchpegelAnzeige, &lblHA, &lblVA, &lblIA, &lblRauchpegel, &lblStatus, &lblBetrieb,
              &lblStoerung, &lblAbschaltung, &lblRelais, &lblRelaisHA, &lblRelaisVA, &lblRelaisIA,
              &lblRelaisST, &lblLuftTemperatur, &lblLuftstrom, &lblLuft, &lblKammer, &lblMelderZustand})
            add(*a, i, state);
        // There are two temperature labels per module: indices 0 and 1 for module 1, and 2 and 3
        // for module 2.
        add(lblTemperatur, 2 * i, state);
        add(lblTemperatur, 2 * i + 1, state);
        for (auto* a : {&picHA, &picVA, &picIA, &picBetrieb, &picStoerung, &picAbschaltung})
            add(*a, i, state)->setBackColor(vbWindowBackground);
        for (auto* a : {&imgHA, &imgVA, &imgIA, &imgBetrieb, &imgStoerung, &imgAbschaltung})
            add(*a, i, state);
        add(ctlRauchpegel, i, state);
        add(ctlLuft, i, state);
        add(ctlKammer, i, state);
        // The visible reset buttons are indices 1 and 2; index 0 is parked further down.
        add(cmdResetAlarm, i + 1, state);

        QWidget* settings = add(fraEinstell, i, pages[std::size_t(2 * i + 1)]);
        for (auto* a :
             {&lblEinstKopf,       &lblInitTaster,    &lblDiagLED,       &lblAnschluss, &lblSW1_2,
              &lblEmpfindlichkeit, &lblSW3_4,         &lblAlarmVerzZeit, &lblSW5_6,     &lblStoerSchwelle,
              &lblSW7_8,           &lblStoerVerzZeit, &lblSW9,           &lblSpeicher,  &lblSW10,
              &lblFilter,          &lblBezSoftwareNr, &lblSoftwareNr,    &lblBezSerNr,  &lblSerNr})
            add(*a, i, settings);
        add(Image2, i, settings);
        add(picDiagnoseLED, i, settings);
        QWidget* dil = add(fraDilSw, i, settings);
        for (int k = 0; k < 10; ++k) {
            add(imgDIL, 10 * i + k, dil);
            // The number is (k + 1) % 10, so the tenth switch (k = 9) is labelled "0".
            add(Label5, 10 * i + k, dil)->setText(QString::number((k + 1) % 10));
        }
        QWidget* ap = add(fraAPSoftware, i, pages[std::size_t(2 * i + 1)]);
        add(lblBezAPSoftware, i, ap);
        add(lblAPSoftware, i, ap);
    }
    add(cmdResetAlarm, 0, parking);

    fraSammelFehlerAP = new FormFrame(pages[4]);
    add(lblAPMeldungen, 0, fraSammelFehlerAP);
    for (int i = 0; i < 2; ++i)
        add(lblDMMeldungen, i, add(fraSammelFehlerDM, i, pages[4]));
    auto message = [&](int n, QWidget* parent) {
        add(picErrAkt, n, parent)->setBackColor(vbWindowBackground);
        add(lblErr, n, parent);
    };
    // Board messages 600 to 615 have no place and are parked. Detector messages 32 to 39 and 72 to
    // 79 go to the frames of module 1 and module 2.
    for (int k = 0; k < 16; ++k)
        message(600 + k, parking);
    for (int k = 0; k < 8; ++k) {
        message(32 + k, fraSammelFehlerDM(0));
        message(72 + k, fraSammelFehlerDM(1));
    }
    Frame4 = new FormFrame(pages[4]);
    for (int k = 0; k < 2; ++k) {
        add(picLegende, k, Frame4);
        add(lblLegende, k, Frame4);
    }
    cmdResetAllMessages = new QPushButton(Frame4);

    for (int t = 0; t < 5; ++t) {
        QWidget* row = add(frmEmpfangsLED, t, pages[std::size_t(t)]);
        add(picDataLED, t, row)->setBackColor(vbWindowBackground);
        add(lblDataLED, t, row);
        add(lblDataLEDnv, t, row);
    }

    // The three fault-reset buttons are parked and never shown.
    for (int k = 0; k < 3; ++k)
        add(cmdResetFehler, k, parking);
    for (int i = 0; i < 2; ++i) {
        for (auto* a : {&ctlRelaisHA, &ctlRelaisVA, &ctlRelaisIA, &ctlRelaisST})
            add(*a, i, parking);
        add(lblLuftDyn, i, parking);
        add(imgSwitch, i, parking);
    }

    tmrResetAlarm = new QTimer(this);
    tmrResetAlarm->setInterval(500);
    tmrResetAllMessages = new QTimer(this);
    tmrResetAllMessages->setInterval(500);
    // The module's alarm reset, closed by {6, 1, 0} 500 ms later.
    for (int k : {1, 2}) {
        // Button k sends {device, 1, k} and starts the 500 ms timer that sends the closing
        // command.
        connect(cmdResetAlarm(k), &QPushButton::clicked, this, [this, k] {
            emit NotifySend({kDeviceNumber, 1, std::uint8_t(k)});
            EnableTimer(tmrResetAlarm);
        });
    }
    connect(tmrResetAlarm, &QTimer::timeout, this, [this] {
        emit NotifySend({kDeviceNumber, 1, 0});
        // The timer stops itself after its first timeout, so each press is followed by one closing
        // send.
        tmrResetAlarm->stop();
    });
    startDisplayTimers();
}

frmDrelmKesa::~frmDrelmKesa() = default;

// A request passes only with X from 0 to 2, Y from 0 to 999, and Y on the whitelist. For example,
// (1, 13) passes, while (1, 5) and (3, 0) do not.
bool frmDrelmKesa::HelpRequestAllowed(int X, int Y) {
    if (X < 0 || X > 2 || Y < 0 || Y > 999)
        return false;
    return Y <= 4 || Y == 6 || (Y >= 13 && Y <= 21) || (Y >= 25 && Y <= 29) || Y == 33 || Y == 34 || Y == 100;
}
