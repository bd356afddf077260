// frmOstrel: the window, its menus, the serial strip of every tab, the states tab, the fault
// messages tab and the parked raw-value frames. Positions are pixels of the design (15 twips
// per pixel); where the design gives twips, they are converted with TwipsToPixels.
#include "plugins/ostrel/window/frm_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/window/frm_ostrel_design.h"
#include "plugins/ostrel/window/ostrel_window_inputs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <array>

using namespace ostrel_design;

frmOstrel::frmOstrel(QWidget* parent)
    : DeviceWindowBase(kDeviceNumber, parent), mSendQueue(new OstrelSendQueue(this)) {
    // A fixed single border without maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);

    tmrAutoSend = mSendQueue->tmrAutoSend;
    tmrTimeout = mSendQueue->tmrTimeout;
    connect(mSendQueue, &OstrelSendQueue::NotifySendCommand, this, &frmOstrel::NotifySendCommand);
    tmrFlash = new QTimer(this);
    tmrFlash->setInterval(100);
    connect(tmrFlash, &QTimer::timeout, this, &frmOstrel::tmrFlash_Timer);

    buildMenus();

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);

    tabDisplay = new FormTabs(client);
    tabDisplay->setGeometry(4, 4, client->width() - 8, client->height() - 8);
    static const char* const designCaptions[4] = {"Zustände", "Störungsmeldungen", "Einstellungen", "NIVARO"};
    std::array<QWidget*, 4> pages{};
    for (int t = 0; t < 4; ++t) {
        pages[std::size_t(t)] = new QWidget;
        tabDisplay->addTab(pages[std::size_t(t)], QString::fromUtf8(designCaptions[t]));
        buildSerialStrip(t, pages[std::size_t(t)]);
    }
    buildStatesTab(pages[0]);
    buildMessagesTab(pages[1]);
    buildSettingsTab(pages[2]);
    buildAirFlowFrame(pages[2]);
    buildLocalizationTab(pages[3]);

    // Parked controls: children of the client area, placed left of it, so they are never seen.
    auto* parking = new QWidget(client);
    parking->setGeometry(-2000, 0, 1600, 400);
    buildParkedControls(parking);

    // The localisation tab opens in its display layout.
    DisplayLocalizationDeviceData();

    // The editors' buttons, spinners and inputs, and what the command builders read of them.
    mInputs = std::make_unique<OstrelWindowInputs>(*this);
    connectEditors();

    adjustSize();
    setFixedSize(sizeHint());
    Form_Load();
}

frmOstrel::~frmOstrel() = default;

void frmOstrel::buildMenus() {
    setInfoTexts(QStringLiteral("VESTRA MIRDAN"), VersionText());
    buildStandardMenus(nullptr, [this] {
        QMenuBar* bar = menuBar();
        QMenu* select = bar->addMenu(QStringLiteral("Geräteauswahl"));
        mnuDeviceSelect = select->menuAction();
        mnuDeviceSearch =
            addEntry(select, QStringLiteral("Nach Geräten suchen"), &frmOstrel::mnuDeviceSearch_Click);
        mnuDeviceAutoScan = addEntry(select, QStringLiteral("AutoScan"), &frmOstrel::mnuDeviceAutoScan_Click);

        QMenu* logger = bar->addMenu(QStringLiteral("Data-Logger"));
        mnuLogger = logger->menuAction();
        mnuLogData = addEntry(logger, QStringLiteral("Start"), &frmOstrel::mnuLogData_Click);
        mnuLogData->setCheckable(true);
    });
}

void frmOstrel::buildSerialStrip(int t, QWidget* page) {
    lblSerialNoLegend.set(t, PlacedLabel(page, 8, 5, 84, 18, QStringLiteral("Serien Nr.")));
    lblSerialNo.set(t, PlacedValue(page, 94, 4, 96, 20));
    picDataLED.set(t, PlacedLamp(page, kPageWidth - 102, 7));
    lblDataLEDLegend.set(t, PlacedLabel(page, kPageWidth - 84, 5, 80, 18, QStringLiteral("Empfang")));
}

void frmOstrel::buildStatesTab(QWidget* page) {
    auto* zustand = Placed<FormFrame>(page, 0, kContentTop, kPageWidth, kContentHeight);
    zustand->setBorderStyle(0);
    fraZustand.set(0, zustand);

    // Smoke level: heading, bar graph, the alarm and pre-alarm markers beside it, value.
    fraSmokeLevel = Placed<FormFrame>(zustand, 6, 0, 190, kContentHeight - 2);
    lblSmokeLevelLegend =
        PlacedLabel(fraSmokeLevel, 4, 8, 182, 18, QStringLiteral("Rauchpegel"), Qt::AlignCenter);
    lblSmokeLevelLegend->setFont(Boldened(font()));
    // A marker's pointer sits at the middle of its frame; the frame's upper edge runs from
    // kMarkerTop100Twips (100 %) to kMarkerTop0Twips (0 %), so the column of the bar graph
    // spans exactly those pointer heights.
    const int lineHeight = std::max(12, QFontMetrics(font()).height());
    const int columnTop = TwipsToPixels(kMarkerTop100Twips) + kMarkerHeight / 2;
    const int columnBottom = TwipsToPixels(kMarkerTop0Twips) + kMarkerHeight / 2;
    const int y0 = int(std::lround(lineHeight / 2.0 + 1));
    auto* bar =
        Placed<ctlStavik>(fraSmokeLevel, 6, columnTop - y0, 72, columnBottom - columnTop + lineHeight + 3);
    ctlSmokeLevel.set(0, bar);
    auto marker = [&](FormFrame*& frame, FormPicture*& lamp, FormLabel*& legend, int level, int topTwips,
                      const QString& caption) {
        frame = Placed<FormFrame>(fraSmokeLevel, 80, TwipsToPixels(topTwips), 106, kMarkerHeight);
        frame->setBorderStyle(0);
        auto* pointer = Placed<FormImage>(frame, 0, (kMarkerHeight - 10) / 2, 6, 10);
        pointer->setPicture(LevelPointerPicture(level));
        lamp = PlacedLamp(frame, 9, (kMarkerHeight - 13) / 2, 13);
        legend = PlacedLabel(frame, 26, 0, 80, kMarkerHeight, caption);
    };
    marker(fraFireAlarm, picFireAlarm, lblFireAlarmLegend, 0, kMarkerTop100Twips,
           QStringLiteral("Hauptalarm"));
    marker(fraActionAlarm, picActionAlarm, lblActionAlarmLegend, 1, kMarkerTopPreAlarmTwips,
           QStringLiteral("Voralarm"));
    lblSmokeLevel = PlacedValue(fraSmokeLevel, 10, kContentHeight - 32, 170, 20);

    // Device status: operation and fault LEDs.
    constexpr int colX = 202;
    constexpr int colW = 170;
    auto* status = Placed<FormFrame>(zustand, colX, 0, colW, 72);
    lblStatusLegend = PlacedLabel(status, 8, 4, colW - 16, 18, QStringLiteral("Gerätestatus"));
    lblStatusLegend->setFont(Boldened(font()));
    picOperating = PlacedLamp(status, 10, 28);
    lblOperatingLegend = PlacedLabel(status, 30, 26, colW - 38, 18, QStringLiteral("Betrieb"));
    picFault = PlacedLamp(status, 10, 50);
    lblFaultLegend = PlacedLabel(status, 30, 48, colW - 38, 18, QStringLiteral("Störung"));

    // Relay states: one label per relay, coloured by the display update.
    auto* relay = Placed<FormFrame>(zustand, colX, 76, colW, 72);
    lblRelayLegend = PlacedLabel(relay, 8, 4, colW - 16, 18, QStringLiteral("Relaiszustände"));
    lblRelayLegend->setFont(Boldened(font()));
    auto relayLine = [&](int y, const QString& caption) {
        auto* l = PlacedLabel(relay, 8, y, colW - 16, 19, caption);
        l->setBoxed(true);
        l->setBackColor(vbWindowBackground);
        l->setIndent(4);
        return l;
    };
    lblRelayFireAlarm = relayLine(25, QStringLiteral("Hauptalarm"));
    lblRelayFault = relayLine(47, QStringLiteral("Störung"));

    // Temperature, and the air speed beside it on devices with airflow monitoring; the two
    // legends lie at one place and the feature routine shows one of them.
    auto* temp = Placed<FormFrame>(zustand, colX, 152, colW, 52);
    for (int i = 0; i < 2; ++i) {
        auto* legend = PlacedLabel(temp, 8, 4, colW - 16, 18,
                                   i == 0 ? QStringLiteral("Temperatur") : QStringLiteral("Luftstrom"));
        legend->setFont(Boldened(font()));
        lblTemperatureLegend.set(i, legend);
    }
    lblTemperatureLegend(0)->hide();
    lblTemperature = PlacedValue(temp, 8, 25, 74, 20);
    lblAirflowMeterPerSecond = PlacedValue(temp, 88, 25, 74, 20);

    // Alarm and fault reset.
    fraAlarmReset = Placed<FormFrame>(zustand, colX, 208, colW, 60);
    lblResetAlarmLegend =
        PlacedLabel(fraAlarmReset, 8, 4, colW - 16, 18, QStringLiteral("Alarm und Störung"));
    lblResetAlarmLegend->setFont(Boldened(font()));
    cmdAlarmReset = Placed<QPushButton>(fraAlarmReset, 8, 27, colW - 16, 26);
    cmdAlarmReset->setText(QStringLiteral("Rückstellen"));
    connect(cmdAlarmReset, &QPushButton::clicked, this, &frmOstrel::cmdAlarmReset_Click);

    // Fire places of the localisation: one LED per suction hole and the hole found.
    fraFirePlace = Placed<FormFrame>(zustand, colX, 272, colW, kContentHeight - 274);
    auto* title = PlacedLabel(fraFirePlace, 8, 6, 96, 18, QStringLiteral("NIVARO"));
    title->setFont(Boldened(font()));
    lblFirePlaceLegend.set(5, title);
    lblFirePlace = PlacedValue(fraFirePlace, colW - 66, 5, 58, 20);
    static const char* const holes[5] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < 5; ++k) {
        const int x = 13 + 31 * k;
        lblFirePlaceLegend.set(
            k, PlacedLabel(fraFirePlace, x, 34, 20, 16, QString::fromLatin1(holes[k]), Qt::AlignCenter));
        picFirePlace.set(k, PlacedLamp(fraFirePlace, x + 3, 54));
    }

    // Airflow and detector state: heading, gauge, value.
    auto gaugeFrame = [&](int x, FormFrame* frame, FormLabel*& heading, ctlPelgor*& gauge, FormLabel*& value,
                          const QString& caption) {
        frame->setParent(zustand);
        frame->setGeometry(x, 0, 114, kContentHeight - 2);
        heading = PlacedLabel(frame, 4, 4, 106, 32, caption, Qt::AlignCenter);
        heading->setWordWrap(true);
        heading->setFont(Boldened(font()));
        gauge = Placed<ctlPelgor>(frame, 4, 40, 106, kContentHeight - 84);
        value = PlacedValue(frame, 12, kContentHeight - 32, 90, 20);
    };
    fraAirFlow = new FormFrame;
    gaugeFrame(376, fraAirFlow, lblAirFlowLegend, ctlAirFlow, lblAirFlow, QStringLiteral("Luftstrom"));
    gaugeFrame(494, new FormFrame, lblChamberLegend, ctlChamber, lblChamber,
               QStringLiteral("Detektorzustand"));
    // A click on an airflow or chamber text asks for help on it.
    makeHelpable(lblAirFlowLegend, 30);
    makeHelpable(lblAirFlow, 30);
    makeHelpable(lblChamberLegend, 31);
    makeHelpable(lblChamber, 31);
    ctlChamber->SetMarkenTxtSoll(QStringLiteral("Soll"));
    ctlChamber->SetMarkenTxtMax(QStringLiteral("Max."));
    ctlChamber->SetMarkenTxtMin(QStringLiteral("Min."));
}

void frmOstrel::buildMessagesTab(QWidget* page) {
    // The ten lamps in two columns of five rows, at the design's columns. The rows stand a
    // little further apart than in the classic design, so that the longer texts of the other
    // languages may take two lines.
    fraErr = Placed<FormFrame>(page, TwipsToPixels(360), TwipsToPixels(410), TwipsToPixels(8205),
                               TwipsToPixels(3585));
    static const int rowOfLamp[10] = {0, 1, 3, 4, 2, 0, 1, 2, 3, 4};
    for (int i = 0; i < 10; ++i) {
        const bool right = i >= 5;
        const int y = kLampRowTop + kLampRowPitch * rowOfLamp[i];
        auto* lamp = Placed<FormPicture>(fraErr, TwipsToPixels(right ? 4200 : 240), y, TwipsToPixels(495),
                                         TwipsToPixels(195));
        lamp->setBackColor(vbWindowBackground);
        lamp->setForeColor(vbWindowText);
        picErr.set(i, lamp);
        makeHelpable(lamp, i + 1);
        const int textX = TwipsToPixels(right ? 4800 : 840);
        const int textRight = right ? fraErr->width() - 6 : TwipsToPixels(4200) - 6;
        auto* text = PlacedLabel(fraErr, textX, y + TwipsToPixels(195) / 2 - kLampTextHeight / 2,
                                 textRight - textX, kLampTextHeight, QString());
        text->setWordWrap(true);
        lblErr.set(i, text);
    }
    static const char* const lampTexts[10] = {"Luftstrom zu groß (statische Auswertung)",
                                              "Luftstrom zu klein (statische Auswertung)",
                                              "Luftstrom angestiegen (dyn. Auswertung)",
                                              "Luftstrom abgefallen (dyn. Auswertung)",
                                              "Luftstrominitialisierung abgebrochen",
                                              "Messkammer verschmutzt",
                                              "Detektionseinheit gestört",
                                              "Programmausführung fehlerhaft",
                                              "Zentralen-Interface defekt",
                                              "Redundanzlüfter eingeschaltet"};
    for (int i = 0; i < 10; ++i)
        lblErr(i)->setText(QString::fromUtf8(lampTexts[i]));
    picErr(9)->hide();

    // Legend of the two lamp looks, and the reset of the stored messages.
    Frame4 = Placed<FormFrame>(page, TwipsToPixels(360), TwipsToPixels(4410), TwipsToPixels(8205),
                               TwipsToPixels(840));
    static const char* const legendTexts[2] = {"Meldung liegt an", "Meldung gespeichert"};
    for (int i = 0; i < 2; ++i) {
        auto* lamp = Placed<FormPicture>(Frame4, TwipsToPixels(i == 0 ? 240 : 4200), TwipsToPixels(375),
                                         TwipsToPixels(495), TwipsToPixels(195));
        lamp->setBackColor(vbWindowBackground);
        lamp->setForeColor(vbWindowText);
        picLegend.set(i, lamp);
        lblLegend.set(i, PlacedLabel(Frame4, TwipsToPixels(i == 0 ? 840 : 4800), TwipsToPixels(375) - 3, 134,
                                     19, QString::fromUtf8(legendTexts[i])));
    }
    // Right-aligned in the frame, clear of the longest legend text.
    cmdErrReset = Placed<QPushButton>(Frame4, Frame4->width() - 92, TwipsToPixels(300) - 2, 84, 26);
    cmdErrReset->setText(QStringLiteral("Löschen"));
    connect(cmdErrReset, &QPushButton::clicked, this, &frmOstrel::cmdErrReset_Click);

    // Software and parameter number.
    const int numbersTop = Frame4->geometry().bottom() + 6;
    fraNumbers = Placed<FormFrame>(page, TwipsToPixels(360), numbersTop, TwipsToPixels(8205), 40);
    static const char* const numberLegends[2] = {"Software Nr.", "Parameter Nr."};
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 10 : 284;
        lblSoftwareNoLegend.set(i,
                                PlacedLabel(fraNumbers, x, 11, 100, 18, QString::fromUtf8(numberLegends[i])));
        lblSoftwareNo.set(i, PlacedValue(fraNumbers, x + 104, 10, 120, 20));
    }
}

void frmOstrel::buildParkedControls(QWidget* parking) {
    fraMenue = Placed<FormFrame>(parking, 0, 0, 400, 40);
    fraMenue->setBorderStyle(0);

    // Raw values of the smoke and airflow measurement, shown only for development.
    fraDebugSmoke = Placed<FormFrame>(parking, 0, 50, 400, 60);
    fraDebugAirFlow = Placed<FormFrame>(parking, 0, 120, 400, 60);

    // The suction-time windows: what the localisation tab computed and what the device holds,
    // and the suction time of the last measurement.
    fraDebugLocalization = Placed<FormFrame>(parking, 0, 190, 420, 134);
    lblLocTimeMeasured = PlacedValue(fraDebugLocalization, 10, 104, 70, 20);
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + 80 * i;
        lblLocTimeMin.set(i, PlacedValue(fraDebugLocalization, x, 6, 70, 20));
        lblLocTimeMax.set(i, PlacedValue(fraDebugLocalization, x, 30, 70, 20));
        lblLocTimeDeviceMin.set(i, PlacedValue(fraDebugLocalization, x, 56, 70, 20));
        lblLocTimeDeviceMax.set(i, PlacedValue(fraDebugLocalization, x, 80, 70, 20));
        for (FormLabel* l :
             {lblLocTimeMin(i), lblLocTimeMax(i), lblLocTimeDeviceMin(i), lblLocTimeDeviceMax(i)})
            l->setText(QStringLiteral("0"));
    }
}
