// frmDisplay: the window, its menus, the serial strip of every tab and the tabs of states,
// smoke measurement and messages. Positions are pixels of the design (15 twips per pixel).
// The design captions are German; the caption pass writes the language's texts over them.
#include "service/device_window/frm_display.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// A display control inside its place: the control is shown and hidden through the place.
template <class T> T* PlacedControl(QWidget* parent, int x, int y, int w, int h) {
    // The control fills its place at (0, 0) with the same size, so moving or hiding the place
    // moves or hides the control with it.
    auto* place = Placed<QWidget>(parent, x, y, w, h);
    auto* control = new T(place);
    control->setGeometry(0, 0, w, h);
    return control;
}

FormFrame* PlainFrame(QWidget* parent, int x, int y, int w, int h) {
    return Placed<FormFrame>(parent, x, y, w, h);
}

FormLabel* Title(QWidget* parent, int x, int y, int w, const QString& text) {
    // Titles are 18 pixels high and bold, set over the frame's top edge at y 4 in each frame.
    auto* l = PlacedLabel(parent, x, y, w, 18, text);
    l->setFont(Boldened(l->font()));
    return l;
}

QPushButton* Button(QWidget* parent, int x, int y, int w, int h, const QString& text) {
    auto* b = Placed<QPushButton>(parent, x, y, w, h);
    b->setText(text);
    return b;
}

// Where the threshold marks sit above the bar graph: 0 % and 100 % of the bar (upper edge of
// a mark, twips from the top of the smoke-level frame).
constexpr int kMarkTop0Twips = 5855;
// The 0 % and 100 % positions are 5855 − 875 = 4980 twips apart, which is 49.8 twips per percent.
// That is the percent * 498 / 10 used for the marks in buildSmokeTab.
constexpr int kMarkTop100Twips = 875;
// In pixels, unlike the two twip constants above.
constexpr int kMarkHeight = 20;

} // namespace

void frmDisplay::buildWindow() {
    // The hints give a title bar with a system menu, a minimise button and a close button, but no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);
    captions_.add(QString(), this);

    buildMenus();

    auto* client = new QWidget(this);
    // The client area has a fixed size, taken from twips, so the window cannot be resized.
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);
    tabDisplay = named(new FormTabs(client), "tabDisplay");
    // The tabs are inset 4 pixels on every side, hence the 8 subtracted from each size.
    tabDisplay->setGeometry(4, 4, client->width() - 8, client->height() - 8);
    // One design caption for each tab, in tab order. Tab t's controls are built on pages[t].
    static const char* const designCaptions[kTabCount] = {"Status",          "Rauchpegel",      "Ereignisse",
                                                          "Einstellungen A", "Einstellungen B", "NIVARO",
                                                          "Buselemente A",   "Buselemente B"};
    QWidget* pages[kTabCount];
    for (int t = 0; t < kTabCount; ++t) {
        pages[t] = new QWidget;
        tabDisplay->addTab(pages[t], QString::fromUtf8(designCaptions[t]));
        // Each page gets its serial strip before its contents, so the strip arrays hold one
        // element per tab index.
        buildSerialStrip(t, pages[t]);
    }
    buildStatesTab(pages[0]);
    buildSmokeTab(pages[1]);
    buildMessagesTab(pages[2]);
    buildSettingsTab(pages[3]);
    // The settings editors and the air flow editor share page 3.
    buildAirFlowEditor(pages[3]);
    buildRelayTab(pages[4]);
    buildLocalizationTab(pages[5]);
    // The two module tabs are built by the same method and differ only in the second argument, 0
    // or 5.
    buildModulesTab(pages[6], 0);
    buildModulesTab(pages[7], 5);
}

void frmDisplay::buildMenus() {
    QMenuBar* bar = menuBar();
    // Adds a top-level menu and returns it together with its named action, which is what the mnu
    // fields for top menus hold.
    auto top = [&](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        return std::make_pair(menu, named(menu->menuAction(), name));
    };
    // Adds a named entry whose triggered signal calls the given member handler.
    auto entry = [&](QMenu* menu, const char* name, const QString& caption, void (frmDisplay::*handler)()) {
        QAction* a = named(menu->addAction(caption), name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto [file, fileAction] = top("mnuFile", QStringLiteral("Datei"));
    mnuFile = fileAction;
    mnuLoad = entry(file, "mnuLoad", QStringLiteral("Laden"), &frmDisplay::mnuLoad_Click);
    mnuSave = entry(file, "mnuSave", QStringLiteral("Speichern"), &frmDisplay::mnuSave_Click);
    mnuSep1 = named(file->addSeparator(), "mnuSep1");
    mnuExit = entry(file, "mnuExit", QStringLiteral("Beenden"), &frmDisplay::mnuExit_Click);

    auto [protocol, protocolAction] = top("mnuProtocol", QStringLiteral("Protokoll"));
    mnuProtocol = protocolAction;
    mnuProtocolCreate = entry(protocol, "mnuProtocolCreate", QStringLiteral("Erstellen"),
                              &frmDisplay::mnuProtocolCreate_Click);

    auto [settings, settingsAction] = top("mnuSettings", QStringLiteral("Einstellungen"));
    mnuSettings = settingsAction;
    mnuInterface = entry(settings, "mnuInterface", QStringLiteral("Datenschnittstelle"),
                         &frmDisplay::mnuInterface_Click);
    mnuLanguage = entry(settings, "mnuLanguage", QStringLiteral("Sprache"), &frmDisplay::mnuLanguage_Click);
    QMenu* temperature = settings->addMenu(QStringLiteral("Temperatur"));
    mnuTemperature = named(temperature->menuAction(), "mnuTemperature");
    mnuCelsius = entry(temperature, "mnuCelsius", QStringLiteral("°C"), &frmDisplay::mnuCelsius_Click);
    mnuFahrenheit =
        entry(temperature, "mnuFahrenheit", QStringLiteral("°F"), &frmDisplay::mnuFahrenheit_Click);
    QMenu* smoke = settings->addMenu(QStringLiteral("Rauchpegel"));
    mnuSmokeUnit = named(smoke->menuAction(), "mnuSmokeUnit");
    mnuPercentMeter =
        entry(smoke, "mnuPercentMeter", QStringLiteral("%/m"), &frmDisplay::mnuPercentMeter_Click);
    mnuPercentFeet =
        entry(smoke, "mnuPercentFeet", QStringLiteral("%/ft"), &frmDisplay::mnuPercentFeet_Click);
    // Ticks are set by code only: a click calls the handler, which ticks exactly one entry.
    for (QAction* a : {mnuCelsius, mnuFahrenheit, mnuPercentMeter, mnuPercentFeet}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [a](bool) { a->setChecked(a->isChecked()); });
    }

    auto [select, selectAction] = top("mnuDeviceSelect", QStringLiteral("Geräteauswahl"));
    mnuDeviceSelect = selectAction;
    mnuDeviceSearch = entry(select, "mnuDeviceSearch", QStringLiteral("Nach Geräten suchen"),
                            &frmDisplay::mnuDeviceSearch_Click);

    auto [advanced, advancedAction] = top("mnuAdvancedSettings", QStringLiteral("Erweitert"));
    mnuAdvancedSettings = advancedAction;
    mnuExtinguishSettings =
        entry(advanced, "mnuExtinguishSettings", QStringLiteral("Buselemente - Erweiterte Einstellungen"),
              &frmDisplay::mnuExtinguishSettings_Click);
    mnuDeviceSettings =
        entry(advanced, "mnuDeviceSettings", QStringLiteral("VESTRA TARVEN - Erweiterte Einstellungen"),
              &frmDisplay::mnuDeviceSettings_Click);

    auto [logger, loggerAction] = top("mnuLogger", QStringLiteral("Data-Logger"));
    mnuLogger = loggerAction;
    // No handler is connected to this entry.
    mnuLogData = named(logger->addAction(QStringLiteral("Start")), "mnuLogData");
    mnuLogDataDev =
        entry(logger, "mnuLogDataDev", QStringLiteral("Entwicklerversion"), &frmDisplay::mnuLogDataDev_Click);

    auto [help, helpAction] = top("mnuHelp", QStringLiteral("?"));
    mnuHelp = helpAction;
    mnuPDFHelp = entry(help, "mnuPDFHelp", QStringLiteral("Hilfe"), &frmDisplay::mnuPDFHelp_Click);
    mnuInfo = entry(help, "mnuInfo", QStringLiteral("Info"), &frmDisplay::mnuInfo_Click);
}

// The serial number and the reception lamp, at the top right of every tab.
void frmDisplay::buildSerialStrip(int tab, QWidget* page) {
    // The legend is right-aligned to end just before the value box at x 516. The reception frame
    // follows at x 624. Every element index is the tab index.
    lblSerialNoLegend.set(tab, named(PlacedLabel(page, 390, 5, 120, 18, QStringLiteral("Serien-Nr."),
                                                 Qt::AlignRight | Qt::AlignVCenter),
                                     "lblSerialNoLegend", tab));
    // Only tab 0's label is ever the source; the cycle copies its text to the other tabs.
    lblSerialNo.set(tab, named(PlacedValueBox(page, 516, 4, 100, 20), "lblSerialNo", tab));
    auto* frame = named(PlainFrame(page, 624, 2, 156, 24), "fraReceiveLED", tab);
    fraReceiveLED.set(tab, frame);
    // The lamp's position is relative to its frame, not to the page.
    picReceiveLED.set(tab, named(PlacedLamp(frame, 6, 5), "picReceiveLED", tab));
    lblReceiveLEDLegend.set(tab, named(PlacedLabel(frame, 26, 3, 126, 18, QStringLiteral("Empfang")),
                                       "lblReceiveLEDLegend", tab));
}

void frmDisplay::buildStatesTab(QWidget* page) {
    // Device status: the common main alarm and the six device LEDs.
    auto* status = PlainFrame(page, 6, 32, 254, 186);
    lblStatusLegend.set(
        0, named(Title(status, 8, 4, 238, QStringLiteral("Gerätestatus")), "lblStatusLegend", 0));
    // Element 4 is the main alarm lamp. The indicator timers fill and draw it from
    // MainAlarmLedState rather than through the indicator list.
    picFireAlarm.set(4, named(PlacedLamp(status, 10, 30), "picFireAlarm", 4));
    lblStatusLegend.set(3, named(PlacedLabel(status, 30, 28, 218, 18, QStringLiteral("Brandalarm LED")),
                                 "lblStatusLegend", 3));
    static const char* const displayCaptions[6] = {"Betrieb", "Störung",           "Batterie",
                                                   "Netz",    "Revision/Gesperrt", "Ausgelöst"};
    for (int i = 0; i < 6; ++i) {
        // Rows are 22 pixels apart, and each lamp sits 2 pixels below its label's top. For
        // example, i = 5 puts the label at y 162 and the lamp at y 164.
        const int y = 52 + 22 * i;
        picDisplay.set(i, named(PlacedLamp(status, 10, y + 2), "picDisplay", i));
        lblDisplayLegend.set(i,
                             named(PlacedLabel(status, 30, y, 218, 18, QString::fromUtf8(displayCaptions[i])),
                                   "lblDisplayLegend", i));
    }

    // The alarm LEDs of the two detector modules.
    auto* alarms = PlainFrame(page, 6, 224, 254, 86);
    lblStatusLegend.set(
        1, named(Title(alarms, 8, 4, 238, QStringLiteral("Gerätestatus")), "lblStatusLegend", 1));
    for (int d = 0; d < 2; ++d) {
        // The two modules stand side by side at x 10 and x 130. Their lamps use elements 2 and 3
        // (d + 2), because the smoke tab's marks take elements 0 and 1.
        const int x = 10 + 120 * d;
        auto* fire = named(Placed<FormImage>(alarms, x, 28, 16, 16), "imgFireAlarm", d + 2);
        // Symbol 0 goes with the fire alarm and symbol 1 with the pre-alarm, the same pairing as
        // the smoke marks and the relay rows below.
        fire->setPicture(AlarmSymbolPicture(0));
        fire->setStretch(false);
        imgFireAlarm.set(d + 2, fire);
        picFireAlarm.set(d + 2, named(PlacedLamp(alarms, x + 22, 29), "picFireAlarm", d + 2));
        lblFireAlarmLegend.set(d + 2, named(PlacedLabel(alarms, x + 40, 27, 60, 18, QString::number(d + 1)),
                                            "lblFireAlarmLegend", d + 2));
        auto* pre = named(Placed<FormImage>(alarms, x, 54, 16, 16), "imgActionAlarm", d + 2);
        pre->setPicture(AlarmSymbolPicture(1));
        pre->setStretch(false);
        imgActionAlarm.set(d + 2, pre);
        picActionAlarm.set(d + 2, named(PlacedLamp(alarms, x + 22, 55), "picActionAlarm", d + 2));
        lblActionAlarmLegend.set(d + 2, named(PlacedLabel(alarms, x + 40, 53, 60, 18, QString::number(d + 1)),
                                              "lblActionAlarmLegend", d + 2));
    }

    // Reset buttons.
    fraAlarmReset = named(PlainFrame(page, 6, 316, 254, 98), "fraAlarmReset");
    lblResetLegend = named(Title(fraAlarmReset, 8, 4, 238, QStringLiteral("Rücksetzen")), "lblResetLegend");
    cmdAlarmReset.set(0, named(Button(fraAlarmReset, 10, 28, 234, 26, QStringLiteral("Alarme/Störungen")),
                               "cmdAlarmReset", 0));
    cmdAlarmReset.set(
        1, named(Button(fraAlarmReset, 10, 62, 234, 26, QStringLiteral("Summer")), "cmdAlarmReset", 1));

    // Temperature and air flow.
    for (int i = 0; i < 2; ++i) {
        lblTemperatureLegend.set(i, named(PlacedLabel(page, 272, 36, 130, 18,
                                                      QString::fromUtf8(i == 0 ? "Temperatur" : "Luftstrom")),
                                          "lblTemperatureLegend", i));
    }
    // Both legends share one position, and only element 0 is shown.
    lblTemperatureLegend(1)->setVisible(false);
    lblTemperature = named(PlacedValueBox(page, 406, 34, 110, 20), "lblTemperature");
    lblAirflowMeterPerSecond = named(PlacedValueBox(page, 406, 58, 110, 20), "lblAirflowMeterPerSecond");
    fraAirFlow = named(PlainFrame(page, 266, 84, 254, 206), "fraAirFlow");
    lblAirFlowLegend = named(Title(fraAirFlow, 8, 4, 238, QStringLiteral("Luftstrom")), "lblAirFlowLegend");
    ctlAirFlow = named(PlacedControl<ctlPelgor>(fraAirFlow, 8, 26, 238, 142), "ctlAirFlow");
    lblAirFlow = named(PlacedValueBox(fraAirFlow, 77, 176, 100, 20), "lblAirFlow");

    // Fire place of the localisation.
    fraFirePlace = named(PlainFrame(page, 266, 296, 254, 60), "fraFirePlace");
    lblFirePlaceLegend.set(
        5, named(Title(fraFirePlace, 8, 4, 238, QStringLiteral("NIVARO")), "lblFirePlaceLegend", 5));
    for (int i = 0; i < 5; ++i) {
        // Lamps are 48 pixels apart, each labelled with a letter from 'A' onwards: 'A' + 4 gives
        // 'E' for the fifth.
        const int x = 12 + 48 * i;
        picFirePlace.set(i, named(PlacedLamp(fraFirePlace, x, 32), "picFirePlace", i));
        lblFirePlaceLegend.set(i,
                               named(PlacedLabel(fraFirePlace, x + 18, 30, 24, 18, QString(QChar('A' + i))),
                                     "lblFirePlaceLegend", i));
    }

    // Temperature sensors.
    auto* sensors = named(PlainFrame(page, 266, 362, 254, 146), "fraSensorTemp", 0);
    fraSensorTemp.set(0, sensors);
    lblSensorTempLegend.set(
        5, named(Title(sensors, 8, 4, 238, QStringLiteral("Temperaturfühler")), "lblSensorTempLegend", 5));
    for (int s = 0; s < 5; ++s) {
        // Rows are 23 pixels apart, and each value box sits 1 pixel above its legend.
        const int y = 28 + 23 * s;
        lblSensorTempLegend.set(
            s, named(PlacedLabel(sensors, 10, y, 100, 18, QString::number(s + 1)), "lblSensorTempLegend", s));
        lblSensorTemp.set(s, named(PlacedValueBox(sensors, 120, y - 1, 110, 20), "lblSensorTemp", s));
    }

    // Alarm and fault relays of the device.
    auto* relays = named(PlainFrame(page, 526, 32, 254, 170), "fraRelayState", 1);
    fraRelayState.set(1, relays);
    lblRelayStateLegend.set(
        5, named(Title(relays, 8, 4, 238, QStringLiteral("Relaiszustände")), "lblRelayStateLegend", 5));
    for (int d = 0; d < 2; ++d) {
        // Module 1's column is at x 44 and module 2's at x 104, each headed by its number.
        const int x = 44 + 60 * d;
        lblRelayStateLegend.set(
            9 + d, named(PlacedLabel(relays, x, 24, 36, 16, QString::number(d + 1), Qt::AlignCenter),
                         "lblRelayStateLegend", 9 + d));
        // Elements 8 and 9 are pre-alarm and alarm of module 1, 10 and 11 those of module 2.
        ctlRelayState.set(9 + 2 * d,
                          named(PlacedControl<ctlRelais>(relays, x, 42, 36, 20), "ctlRelayState", 9 + 2 * d));
        ctlRelayState.set(8 + 2 * d,
                          named(PlacedControl<ctlRelais>(relays, x, 66, 36, 20), "ctlRelayState", 8 + 2 * d));
    }
    // The symbols mark the rows: the alarm symbol sits on the y 42 row of alarm relays, and the
    // pre-alarm symbol on the y 66 row.
    auto* fireSymbol = Placed<FormImage>(relays, 14, 44, 16, 16);
    fireSymbol->setPicture(AlarmSymbolPicture(0));
    auto* preSymbol = Placed<FormImage>(relays, 14, 68, 16, 16);
    preSymbol->setPicture(AlarmSymbolPicture(1));
    static const char* const relayCaptions[3] = {"Störung", "Revision/Gesperrt", "Ausgelöst"};
    for (int i = 0; i < 3; ++i) {
        // The three common relays are elements 12 to 14, at y 94, 118 and 142.
        const int y = 94 + 24 * i;
        ctlRelayState.set(12 + i,
                          named(PlacedControl<ctlRelais>(relays, 12, y, 36, 20), "ctlRelayState", 12 + i));
        lblRelayStateLegend.set(
            12 + i, named(PlacedLabel(relays, 56, y + 1, 190, 18, QString::fromUtf8(relayCaptions[i])),
                          "lblRelayStateLegend", 12 + i));
    }

    // The inputs of the device: manual release line and door contact.
    auto* inputs = named(PlainFrame(page, 526, 208, 254, 84), "fraRelayState", 2);
    fraRelayState.set(2, inputs);
    lblRelayStateLegend.set(
        8, named(Title(inputs, 8, 4, 238, QStringLiteral("Eingänge")), "lblRelayStateLegend", 8));
    // These inputs use element 20 of their arrays.
    picManAct.set(20, named(PlacedLamp(inputs, 10, 31), "picManAct", 20));
    ctlManAct.set(20, named(PlacedControl<ctlRelais>(inputs, 30, 28, 36, 20), "ctlManAct", 20));
    lblManActLegend.set(20, named(PlacedLabel(inputs, 74, 29, 172, 18, QStringLiteral("Handauslösung")),
                                  "lblManActLegend", 20));
    ctlEnable.set(20, named(PlacedControl<ctlRelais>(inputs, 30, 54, 36, 20), "ctlEnable", 20));
    lblEnableLegend.set(
        20, named(PlacedLabel(inputs, 74, 55, 172, 18, QStringLiteral("Türkontakt")), "lblEnableLegend", 20));
}

void frmDisplay::buildSmokeTab(QWidget* page) {
    // The vertical centres of the 100 % and 0 % marks. 875 twips is about 58 pixels and 5855 about
    // 390, so with half of kMarkHeight added the column runs from about 68 to about 400.
    const int columnTop = TwipsToPixels(kMarkTop100Twips) + kMarkHeight / 2;
    const int columnBottom = TwipsToPixels(kMarkTop0Twips) + kMarkHeight / 2;
    for (int d = 0; d < 2; ++d) {
        // The two detectors' frames stand at x 6 and x 392.
        auto* frame = named(PlainFrame(page, 6 + 386 * d, 32, 192, 466), "fraSmokeLevel", d);
        fraSmokeLevel.set(d, frame);
        lblSmokeLevelLegend.set(
            d, named(Title(frame, 8, 4, 176, QStringLiteral("Rauchpegel ") + QString::number(d + 1)),
                     "lblSmokeLevelLegend", d));
        // The bar graph's scale ends at the pointer heights of the marks at 100 % and 0 %.
        const int halfLine = 8;
        // The bar reaches halfLine beyond each end of the column, plus 2 pixels, so it is 18
        // pixels taller than the column: about 400 − 68 + 18 = 350.
        ctlSmokeLevel.set(d, named(PlacedControl<ctlStavik>(frame, 6, columnTop - halfLine, 72,
                                                            columnBottom - columnTop + 2 * halfLine + 2),
                                   "ctlSmokeLevel", d));
        auto mark = [&](ControlArray<FormFrame>& frames, ControlArray<FormPicture>& lamps,
                        ControlArray<FormLabel>& legends, const char* frameName, const char* lampName,
                        const char* legendName, int level, int percent, const QString& caption) {
            // Each mark's top lies percent * 49.8 twips above the 0 % position. 100 % gives 5855 −
            // 4980 = 875, exactly kMarkTop100Twips. 60 % gives 5855 − 2988 = 2867 twips, about 191
            // pixels.
            auto* m = named(
                PlainFrame(frame, 80, TwipsToPixels(kMarkTop0Twips - percent * 498 / 10), 108, kMarkHeight),
                frameName, d);
            // The mark frames have no border, so only the pointer, lamp and caption show.
            m->setBorderStyle(0);
            frames.set(d, m);
            // Pointer and lamp are centred in the 20-pixel mark: (20 − 10) / 2 = 5 for the
            // pointer, and (20 − 14) / 2 = 3 for the lamp.
            auto* pointer = Placed<FormImage>(m, 0, (kMarkHeight - 10) / 2, 6, 10);
            pointer->setPicture(LevelPointerPicture(level));
            lamps.set(d, named(PlacedLamp(m, 9, (kMarkHeight - 14) / 2), lampName, d));
            legends.set(d, named(PlacedLabel(m, 26, 1, 82, 18, caption), legendName, d));
        };
        // The fire alarm mark sits at 100 % and the pre-alarm mark at 60 %. Both fill element d,
        // the smoke tab's share of these arrays.
        mark(fraFireAlarm, picFireAlarm, lblFireAlarmLegend, "fraFireAlarm", "picFireAlarm",
             "lblFireAlarmLegend", 0, 100, QStringLiteral("Brandalarm"));
        mark(fraActionAlarm, picActionAlarm, lblActionAlarmLegend, "fraActionAlarm", "picActionAlarm",
             "lblActionAlarmLegend", 1, 60, QStringLiteral("Voralarm"));
        lblSmokeLevel.set(d, named(PlacedValueBox(frame, 10, 430, 172, 20), "lblSmokeLevel", d));

        // The chamber frames stand at x 202 and x 588, to the right of each smoke frame.
        auto* chamber = named(PlainFrame(page, 202 + 386 * d, 32, 186, 260), "fraChamber", d);
        fraChamber.set(d, chamber);
        lblChamberLegend.set(
            d, named(Title(chamber, 8, 4, 170, QStringLiteral("Detektorzustand ") + QString::number(d + 1)),
                     "lblChamberLegend", d));
        ctlChamber.set(d, named(PlacedControl<ctlPelgor>(chamber, 6, 26, 174, 196), "ctlChamber", d));
        lblChamber.set(d, named(PlacedValueBox(chamber, 43, 230, 100, 20), "lblChamber", d));
    }
}

void frmDisplay::buildMessagesTab(QWidget* page) {
    // The device's lamps in two columns, the lamps of each detector module below.
    static const int deviceLamps[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13,
                                      16, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    // -1 ends a module's list early, so module 2 gets four lamps.
    static const int moduleLamps[2][5] = {{10, 14, 17, 19, 22}, {15, 18, 20, 23, -1}};
    static const char* const designTexts[34] = {"Eingangsspannung zu klein",
                                                "Akkustörung",
                                                "Luftstrominitialisierung abgebrochen",
                                                "Störung Luftstromüberwachung",
                                                "Anlage blockiert",
                                                "Anlage isoliert",
                                                "Lösch-/Abschaltmodul gestört",
                                                "Löschmittelverlust",
                                                "Fehler beim Lokalisieren",
                                                "Störung Lüftersteuerung",
                                                "Störung Temperaturmessung Detektor 1",
                                                "Störung NTC Temperaturmessung",
                                                "Störung Kommunikation Lösch-/Abschaltmodule",
                                                "Störung Kommunikation Netzwerk",
                                                "Störung Kommunikation Detektor 1",
                                                "Störung Kommunikation Detektor 2",
                                                "Störung Kommunikation Zentralenbus",
                                                "Störung Rauchmessung Detektor 1",
                                                "Störung Rauchmessung Detektor 2",
                                                "Störung Programm und Speicher Detektor 1",
                                                "Störung Programm und Speicher Detektor 2",
                                                "Störung Programm und Speicher",
                                                "Messkammer verschmutzt",
                                                "Messkammer verschmutzt",
                                                "Luftstrom zu klein (statische Auswertung)",
                                                "Luftstrom abgefallen (dyn. Auswertung)",
                                                "Luftstrom zu groß (statische Auswertung)",
                                                "Luftstrom angestiegen (dyn. Auswertung)",
                                                "Störung Handauslöselinie",
                                                "frei",
                                                "Zu viele Lösch-/Abschaltmodule",
                                                "Netzstörung",
                                                "",
                                                ""};
    // Lamp i and its label share index i, and the lamp sits 2 pixels below the label's top.
    auto lamp = [&](QWidget* parent, int i, int x, int y) {
        picErr.set(i, named(PlacedLamp(parent, x, y + 2), "picErr", i));
        lblErr.set(i, named(PlacedLabel(parent, x + 20, y, 350, 18, QString::fromUtf8(designTexts[i])),
                            "lblErr", i));
    };
    auto* device = named(PlainFrame(page, 6, 30, 774, 264), "fraErr", 0);
    fraErr.set(0, device);
    const int deviceCount = int(std::size(deviceLamps));
    // With 25 lamps, rows is (25 + 1) / 2 = 13. k = 0 to 12 fill the left column at x 8, and k =
    // 13 to 24 fill the right column at x 394. For example, k = 13 places lamp 16 at x 394, y 8.
    const int rows = (deviceCount + 1) / 2;
    for (int k = 0; k < deviceCount; ++k)
        lamp(device, deviceLamps[k], 8 + (k / rows) * 386, 8 + 19 * (k % rows));
    for (int d = 0; d < 2; ++d) {
        // Module frames stand at x 6 and x 396, below the device frame.
        auto* module = named(PlainFrame(page, 6 + 390 * d, 298, 384, 108), "fraErr", d + 1);
        fraErr.set(d + 1, module);
        for (int k = 0; k < 5 && moduleLamps[d][k] >= 0; ++k)
            lamp(module, moduleLamps[d][k], 8, 6 + 19 * k);
    }

    // What the lamps show, and the two resets of the event memory.
    static const char* const legendTexts[2] = {"Meldung liegt an", "Meldung gespeichert"};
    for (int i = 0; i < 2; ++i) {
        // The two legend lamps stand at x 14 and x 190.
        picLegend.set(i, named(PlacedLamp(page, 14 + 176 * i, 416), "picLegend", i));
        lblLegend.set(i,
                      named(PlacedLabel(page, 34 + 176 * i, 414, 150, 18, QString::fromUtf8(legendTexts[i])),
                            "lblLegend", i));
    }
    cmdErrReset.set(
        0, named(Button(page, 380, 410, 170, 26, QStringLiteral("Ereignisspeicher")), "cmdErrReset", 0));
    cmdErrReset.set(1, named(Button(page, 556, 410, 224, 26, QStringLiteral("Rücksetzen Ereignisspeicher")),
                             "cmdErrReset", 1));

    // Software, parameter and serial numbers of the main board and the detector modules.
    fraNumbers = PlainFrame(page, 6, 444, 774, 106);
    lblMainboardName.set(
        0, named(Title(fraNumbers, 150, 4, 200, QStringLiteral("Hauptplatine")), "lblMainboardName", 0));
    for (int d = 0; d < 2; ++d) {
        lblDetectorName.set(d, named(Title(fraNumbers, 360 + 206 * d, 4, 200,
                                           QStringLiteral("Detektormodul ") + QString::number(d + 1)),
                                     "lblDetectorName", d));
    }
    static const char* const rowNames[3] = {"Software-Nr.", "Parameter-Nr.", "Serien-Nr."};
    ControlArray<FormLabel>* legends[3] = {&lblSoftwareNoLegend, &lblParameterNoLegend, &lblSerialNo2Legend};
    ControlArray<FormLabel>* values[3] = {&lblSoftwareNo, &lblParameterNo, &lblSerialNo2};
    static const char* const legendNames[3] = {"lblSoftwareNoLegend", "lblParameterNoLegend",
                                               "lblSerialNo2Legend"};
    static const char* const valueNames[3] = {"lblSoftwareNo", "lblParameterNo", "lblSerialNo2"};
    for (int row = 0; row < 3; ++row) {
        const int y = 26 + 26 * row;
        // One legend per column, the first in front of the row; the others are the same text
        // and stand before their own column's value.
        for (int c = 0; c < 3; ++c) {
            // For c = 0 the legend stands at x 8 and is 136 wide. For c = 1 and 2 it stands 6
            // pixels before its value (350 before 356, 556 before 562), with no width, and is
            // hidden.
            const int x = c == 0 ? 8 : 150 + 206 * c - 6;
            FormLabel* legend = named(PlacedLabel(fraNumbers, c == 0 ? 8 : x, y, c == 0 ? 136 : 0, 18,
                                                  QString::fromUtf8(rowNames[row])),
                                      legendNames[row], c);
            if (c > 0)
                legend->setVisible(false);
            legends[row]->set(c, legend);
            // The value boxes stand at x 150, 356 and 562, which puts them under the main-board
            // title at 150 and the module titles at 360 and 566.
            values[row]->set(
                c, named(PlacedValueBox(fraNumbers, 150 + 206 * c, y - 1, 196, 20), valueNames[row], c));
        }
    }
}
