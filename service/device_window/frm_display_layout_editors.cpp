// frmDisplay: the tabs with the editors (settings, air flow, relays, sensor temperature
// alarms), the localisation values and the extinguishing modules. Every editable value is a
// pair at one place: a label that shows the device and a text box (with its spinner) that
// only the editor shows.
#include "service/device_window/frm_display.h"

#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_placement.h"

namespace {

// Wraps Placed<FormFrame> so every frame in this file is created the same way: the parent and the
// x, y, width and height given, with nothing else set.
FormFrame* PlainFrame(QWidget* parent, int x, int y, int w, int h) {
    return Placed<FormFrame>(parent, x, y, w, h);
}

// Makes a title label that is always 18 pixels high. It takes the label's current font, makes it
// bold with Boldened, and sets that font back on the label.
FormLabel* Title(QWidget* parent, int x, int y, int w, const QString& text) {
    auto* l = PlacedLabel(parent, x, y, w, 18, text);
    l->setFont(Boldened(l->font()));
    return l;
}

// Every button in this file comes from here, so they all share a height of 26 pixels. Only the
// width and the caption change.
QPushButton* Button(QWidget* parent, int x, int y, int w, const QString& text) {
    auto* b = Placed<QPushButton>(parent, x, y, w, 26);
    b->setText(text);
    return b;
}

// Creates a plain QWidget host at the given geometry and puts the control inside it as a child
// that fills it from 0,0. The caller gets the control, not the host, so moving it later means
// moving its parentWidget(). For example, PlacedControl<ctlRelais>(frame, 446, 5, 36, 20) makes a
// 36x20 host at 446,5 and a 36x20 ctlRelais at 0,0 inside it.
template <class T> T* PlacedControl(QWidget* parent, int x, int y, int w, int h) {
    auto* place = Placed<QWidget>(parent, x, y, w, h);
    auto* control = new T(place);
    control->setGeometry(0, 0, w, h);
    return control;
}

// The unit stands 850 twips right of its value label while the device is shown, and after the
// spinner while the editor is.
constexpr int kValueWidth = 52;
// A row runs legend, value, spinner, then unit. With a 178-pixel legend, the value starts at 8 +
// 178 + 4 = 190 and ends at 242. The spinner runs from 242 to 258, and the unit starts at 262 and
// is 36 wide.
constexpr int kSpinWidth = 16;
constexpr int kUnitWidth = 36;

// The part is put in front of the stem, even though the stem is the first argument. So
// nameOf("AlarmDelay", "txt") gives "txtAlarmDelay".
QByteArray nameOf(const char* stem, const char* part) {
    return QByteArray(part) + QByteArray(stem);
}

} // namespace

// Builds one editable value as five widgets and returns them so the caller can store them in its
// own members or arrays. The value box and the text box get exactly the same rectangle, and the
// spinner sits right after them. The legend and unit labels start empty, and each caller sets
// their text. The index is passed unchanged to every named call.
frmDisplay::EditorRow frmDisplay::editorRow(QWidget* parent, int y, int legendWidth, const char* stem,
                                            int index) {
    // Value-initialised, so all five pointers start as null until each one is filled below.
    EditorRow row{};
    // The names follow the pattern lbl<stem>Legend, lbl<stem>, txt<stem>, ctr<stem> and
    // lbl<stem>Unit. For example, "AlarmDelay" gives lblAlarmDelayLegend, lblAlarmDelay,
    // txtAlarmDelay, ctrAlarmDelay and lblAlarmDelayUnit.
    const QByteArray legendName = nameOf(stem, "lbl") + "Legend";
    const QByteArray valueName = nameOf(stem, "lbl");
    const QByteArray textName = nameOf(stem, "txt");
    const QByteArray spinName = nameOf(stem, "ctr");
    const QByteArray unitName = nameOf(stem, "lbl") + "Unit";
    // The labels sit 1 pixel lower and are 18 pixels high, against boxes 20 pixels high, so their
    // text lines up with the boxes' text.
    row.legend =
        named(PlacedLabel(parent, 8, y + 1, legendWidth, 18, QString()), legendName.constData(), index);
    // The boxes start 4 pixels after the legend, which itself starts at 8. This offset is why the
    // nested frames below pass legend - 2.
    const int x = 8 + legendWidth + 4;
    row.value = named(PlacedValueBox(parent, x, y, kValueWidth, 20), valueName.constData(), index);
    row.text = named(Placed<QLineEdit>(parent, x, y, kValueWidth, 20), textName.constData(), index);
    row.spin =
        named(Placed<FormUpDown>(parent, x + kValueWidth, y, kSpinWidth, 20), spinName.constData(), index);
    row.unit = named(PlacedLabel(parent, x + kValueWidth + kSpinWidth + 4, y + 1, kUnitWidth, 18, QString()),
                     unitName.constData(), index);
    return row;
}

// Builds the settings tab. The device's own frame is on the left, the two detector-module frames
// are on the right, and the four settings buttons sit below the detectors. The legend and unit
// texts of the first rows are set at the end, after every row exists.
void frmDisplay::buildSettingsTab(QWidget* page) {
    // The device's own settings.
    fraSettingsDevice = named(PlainFrame(page, 6, 30, 384, 330), "fraSettingsDevice");
    // The main board's title is element 1 of lblMainboardName. The detector titles further down
    // use elements 2 and 3.
    lblMainboardName.set(
        1, named(Title(fraSettingsDevice, 8, 4, 368, QStringLiteral("Hauptplatine")), "lblMainboardName", 1));
    // All rows on this tab use a 178-pixel legend. Rows inside a nested frame use 176, because
    // that frame starts 2 pixels in.
    constexpr int legend = 178;
    EditorRow r = editorRow(fraSettingsDevice, 28, legend, "AlarmDelay");
    // The comma expression stores all five widgets of the row in their members in one statement.
    lblAlarmDelayLegend = r.legend, lblAlarmDelay = r.value, txtAlarmDelay = r.text, ctrAlarmDelay = r.spin,
    lblAlarmDelayUnit = r.unit;
    r = editorRow(fraSettingsDevice, 54, legend, "ExtinguishDelay");
    lblExtinguishDelayLegend = r.legend, lblExtinguishDelay = r.value, txtExtinguishDelay = r.text,
    ctrExtinguishDelay = r.spin, lblExtinguishDelayUnit = r.unit;

    // Air-flow range and fault delay (devices with air-flow monitoring).
    auto* flow = named(PlainFrame(fraSettingsDevice, 2, 78, 380, 56), "fraHasAirFlow", 0);
    fraHasAirFlow.set(0, flow);
    r = editorRow(flow, 2, legend - 2, "AirFlowRange");
    lblAirFlowRangeLegend = r.legend, lblAirFlowRange = r.value, txtAirFlowRange = r.text,
    ctrAirFlowRange = r.spin, lblAirFlowRangeUnit = r.unit;
    r = editorRow(flow, 28, legend - 2, "FaultDelayMinutes");
    lblFaultDelayLegend = r.legend, lblFaultDelayMinutes = r.value, txtFaultDelayMinutes = r.text,
    ctrFaultDelayMinutes = r.spin, lblFaultDelayMinutesUnit = r.unit;
    // editorRow named this legend lblFaultDelayMinutesLegend, from its stem. Here it is renamed
    // and registered with captions_ under the shorter name, which covers both the minutes and the
    // seconds.
    lblFaultDelayLegend->setObjectName(QStringLiteral("lblFaultDelayLegend"));
    captions_.add(QStringLiteral("lblFaultDelayLegend"), lblFaultDelayLegend);
    // The seconds part follows the minutes on the same line; its own legend is not needed.
    lblFaultDelayMinutesUnit->resize(28, 18);
    const int secondsX = lblFaultDelayMinutesUnit->x() + 30;
    // These four seconds widgets are built by hand rather than by editorRow. That way they get no
    // legend and a narrower 16-pixel unit.
    lblFaultDelaySeconds = named(PlacedValueBox(flow, secondsX, 28, kValueWidth, 20), "lblFaultDelaySeconds");
    txtFaultDelaySeconds =
        named(Placed<QLineEdit>(flow, secondsX, 28, kValueWidth, 20), "txtFaultDelaySeconds");
    ctrFaultDelaySeconds =
        named(Placed<FormUpDown>(flow, secondsX + kValueWidth, 28, kSpinWidth, 20), "ctrFaultDelaySeconds");
    lblFaultDelaySecondsUnit =
        named(PlacedLabel(flow, secondsX + kValueWidth + kSpinWidth + 4, 29, 16, 18, QStringLiteral("s")),
              "lblFaultDelaySecondsUnit");
    lblFaultDelayLegend->setText(QStringLiteral("Störungsverzögerung"));

    // The switches: device state (element 0) and the editor's copy (element 1) at one place.
    auto switchRow = [&](QWidget* parent, int y, ControlArray<QCheckBox>& boxes, const char* boxName,
                         int first, FormLabel*& legendLabel, ControlArray<FormLabel>* legendArray,
                         const char* legendName, int legendIndex, const QString& caption) {
        for (int k = 0; k < 2; ++k) {
            auto* box = named(Placed<QCheckBox>(parent, 8, y + 1, 18, 18), boxName, first + k);
            boxes.set(first + k, box);
        }
        // Only element first + 1 is hidden here. Element first, the device copy, starts visible.
        boxes(first + 1)->setVisible(false);
        FormLabel* l = named(PlacedLabel(parent, 30, y + 1, 340, 18, caption), legendName, legendIndex);
        if (legendArray)
            legendArray->set(legendIndex, l);
        else
            legendLabel = l;
    };
    // Each switch gets its own 24-pixel frame inside the device frame. The default index of -1 is
    // used for the frames kept in plain members. Only the dynamic air-flow frame passes an index,
    // because it is an array element.
    auto switchFrame = [&](int y, const char* frameName, int index = -1) {
        return named(PlainFrame(fraSettingsDevice, 2, y, 380, 24), frameName, index);
    };
    // The switch frames are stacked 26 pixels apart: 140, 166, 192, 218 and 244. The last one ends
    // at 268, inside the 330-pixel device frame.
    fraBuzzer = switchFrame(140, "fraBuzzer");
    switchRow(fraBuzzer, 2, chkBuzzer, "chkBuzzer", 0, lblBuzzerLegend, nullptr, "lblBuzzerLegend", -1,
              QStringLiteral("Summer"));
    fraFaultStore = switchFrame(166, "fraFaultStore");
    switchRow(fraFaultStore, 2, chkFaultStore, "chkFaultStore", 0, lblFaultStoreLegend, nullptr,
              "lblFaultStoreLegend", -1, QStringLiteral("Störungsspeicherung"));
    // This second fraHasAirFlow frame is element 1, so it shows and hides together with the
    // air-flow rows in element 0.
    auto* dynamic = switchFrame(192, "fraHasAirFlow", 1);
    fraHasAirFlow.set(1, dynamic);
    switchRow(dynamic, 2, chkDynamicAirflow, "chkDynamicAirflow", 0, lblDynamicAirflowLegend, nullptr,
              "lblDynamicAirflowLegend", -1, QStringLiteral("Dynamischer Luftstrom"));
    fraHasLocalization = switchFrame(218, "fraHasLocalization");
    switchRow(fraHasLocalization, 2, chkLocalization, "chkLocalization", 0, lblLocalizationLegend, nullptr,
              "lblLocalizationLegend", -1, QStringLiteral("NIVARO"));
    fraAlarmAfterLoc = switchFrame(244, "fraAlarmAfterLoc");
    switchRow(fraAlarmAfterLoc, 2, chkAlarmAfterLoc, "chkAlarmAfterLoc", 0, lblAlarmAfterLocLegend, nullptr,
              "lblAlarmAfterLocLegend", -1, QStringLiteral("Brandalarm nach NIVARO"));

    // The detector modules.
    for (int d = 0; d < 2; ++d) {
        auto* detector = named(PlainFrame(page, 396, 30 + 124 * d, 384, 120), "fraDetectorSettings", d);
        fraDetectorSettings.set(d, detector);
        lblDetectorName.set(d + 2, named(Title(detector, 8, 4, 368,
                                               QStringLiteral("Detektormodul ") + QString::number(d + 1)),
                                         "lblDetectorName", d + 2));
        auto* sensitivity = named(PlainFrame(detector, 2, 24, 380, 26), "fraSensitivity", d);
        fraSensitivity.set(d, sensitivity);
        // The index d makes each detector's widgets an element of the arrays, such as
        // txtSensitivity(d) and ctrSensitivity(d), rather than single members.
        r = editorRow(sensitivity, 3, legend - 2, "Sensitivity", d);
        lblSensitivityLegend.set(d, r.legend), lblSensitivity.set(d, r.value), txtSensitivity.set(d, r.text),
            ctrSensitivity.set(d, r.spin), lblSensitivityUnit.set(d, r.unit);
        r.legend->setText(QStringLiteral("Empfindlichkeit (Brandalarm)"));
        r.unit->setText(QStringLiteral("%/m"));
        auto* threshold = named(PlainFrame(detector, 2, 52, 380, 26), "fraPreAlarmThreshold", d);
        fraPreAlarmThreshold.set(d, threshold);
        r = editorRow(threshold, 3, legend - 2, "PreAlarmThreshold", d);
        lblPreAlarmThresholdLegend.set(d, r.legend), lblPreAlarmThreshold.set(d, r.value),
            txtPreAlarmThreshold.set(d, r.text), ctrPreAlarmThreshold.set(d, r.spin),
            lblPreAlarmThresholdUnit.set(d, r.unit);
        r.legend->setText(QStringLiteral("Voralarmschwelle"));
        r.unit->setText(QStringLiteral("%"));
        auto* delvari = named(PlainFrame(detector, 2, 82, 380, 26), "fraHasDelvari", d);
        fraHasDelvari.set(d, delvari);
        // switchRow needs a FormLabel reference even when an array is given. This local only fills
        // that reference; the legend actually goes into lblDelvariLegend(d).
        FormLabel* unused = nullptr;
        // Each detector uses two checkbox elements, so detector 0 gets 0 and 1 and detector 1 gets
        // 2 and 3. Its legend is element d.
        switchRow(delvari, 3, chkDelvari, "chkDelvari", 2 * d, unused, &lblDelvariLegend, "lblDelvariLegend",
                  d, QStringLiteral("DELVARI"));
    }
    // The four buttons form a 2x2 grid under the detector frames: columns at x 396 and 594, rows
    // at y 282 and 314, each 186 wide.
    cmdSettings = named(Button(page, 396, 282, 186, QStringLiteral("Einstellen")), "cmdSettings");
    cmdSettingsCancel = named(Button(page, 594, 282, 186, QStringLiteral("Abbrechen")), "cmdSettingsCancel");
    cmdSettingsStandard =
        named(Button(page, 396, 314, 186, QStringLiteral("Standard")), "cmdSettingsStandard");
    cmdSettingsAssume = named(Button(page, 594, 314, 186, QStringLiteral("Übernehmen")), "cmdSettingsAssume");

    // These texts are set after every row is built. This works because editorRow left the legends
    // and units empty.
    lblAlarmDelayLegend->setText(QStringLiteral("Alarmverzögerung"));
    lblAlarmDelayUnit->setText(QStringLiteral("s"));
    lblExtinguishDelayLegend->setText(QStringLiteral("Vorwarnzeit"));
    lblExtinguishDelayUnit->setText(QStringLiteral("s"));
    lblAirFlowRangeLegend->setText(QStringLiteral("Luftstrombereich"));
    lblAirFlowRangeUnit->setText(QStringLiteral("%"));
    lblFaultDelayMinutesUnit->setText(QStringLiteral("min"));
}

// Builds the air-flow initialisation frame below the settings frames. The value rows are on the
// left, and the status lamp and four buttons are on the right and along the bottom.
void frmDisplay::buildAirFlowEditor(QWidget* page) {
    fraSettingsAirFlow = PlainFrame(page, 6, 366, 774, 150);
    lblAirflowSettings =
        named(Title(fraSettingsAirFlow, 8, 4, 370, QStringLiteral("Luftstrominitialisierung")),
              "lblAirflowSettings");
    constexpr int legend = 172;
    // The third fraHasAirFlow frame, element 2, holds the site rows. Its legend of 172 - 2 puts
    // the values at 8 + 170 + 4 + 2 = 184 in the outer frame.
    auto* site = named(PlainFrame(fraSettingsAirFlow, 2, 24, 380, 54), "fraHasAirFlow", 2);
    fraHasAirFlow.set(2, site);
    EditorRow r = editorRow(site, 2, legend - 2, "Altitude");
    lblAltitudeLegend = r.legend, lblAltitude = r.value, txtAltitude = r.text, ctrAltitude = r.spin,
    lblAltitudeUnit = r.unit;
    r.legend->setText(QStringLiteral("Höhe über NN"));
    r.unit->setText(QStringLiteral("m"));
    r = editorRow(site, 28, legend - 2, "AirPressure");
    lblAirPressureLegend = r.legend, lblAirPressure = r.value, txtAirPressure = r.text,
    ctrAirPressure = r.spin, lblAirPressureUnit = r.unit;
    r.legend->setText(QStringLiteral("Luftdruck"));
    r.unit->setText(QStringLiteral("hPa"));
    // The fan-voltage row sits in its own 26-pixel frame, 3 pixels down, outside the fraHasAirFlow
    // frame.
    fraFanVoltageNormal = named(PlainFrame(fraSettingsAirFlow, 2, 80, 380, 26), "fraFanVoltageNormal");
    r = editorRow(fraFanVoltageNormal, 3, legend - 2, "FanVoltageNormal");
    lblFanVoltageNormalLegend = r.legend, lblFanVoltageNormal = r.value, txtFanVoltageNormal = r.text,
    ctrFanVoltageNormal = r.spin, lblFanVoltageNormalUnit = r.unit;
    r.legend->setText(QStringLiteral("Lüfterspannung"));
    r.unit->setText(QStringLiteral("V"));
    // The lamp sits 2 pixels lower than its legend's row so the two look centred on each other.
    picAirFlowInitLED = named(PlacedLamp(fraSettingsAirFlow, 12, 118), "picAirFlowInitLED");
    lblAirFlowInitLEDLegend =
        named(PlacedLabel(fraSettingsAirFlow, 32, 116, 340, 18, QStringLiteral("Initialisierung aktiv")),
              "lblAirFlowInitLEDLegend");
    // The buttons stand to the right of the 380-pixel value frames, in two columns at x 390 and
    // 580.
    cmdAirFlowSet =
        named(Button(fraSettingsAirFlow, 390, 26, 186, QStringLiteral("Einstellen")), "cmdAirFlowSet");
    cmdAirFlowCancel =
        named(Button(fraSettingsAirFlow, 580, 26, 186, QStringLiteral("Abbrechen")), "cmdAirFlowCancel");
    cmdAirFlowStandard =
        named(Button(fraSettingsAirFlow, 390, 58, 186, QStringLiteral("Standard")), "cmdAirFlowStandard");
    cmdAirFlowInit =
        named(Button(fraSettingsAirFlow, 580, 112, 186, QStringLiteral("Initialisieren")), "cmdAirFlowInit");
    // The assume button of the air-flow editor is the settings one's twin: the builders of
    // both send through the one window, and the caption table names only these four.
}

// Relay numbers count from 1. Values outside 1 to 5 are clamped, so 0 selects chkRelay1 and 7
// selects chkRelay5.
ControlArray<QCheckBox>& frmDisplay::chkRelay(int relay) {
    ControlArray<QCheckBox>* arrays[5] = {&chkRelay1, &chkRelay2, &chkRelay3, &chkRelay4, &chkRelay5};
    return *arrays[std::clamp(relay, 1, 5) - 1];
}

// Uses the same 1-based clamping as chkRelay, here over the five option arrays.
ControlArray<QRadioButton>& frmDisplay::optRelay(int relay) {
    ControlArray<QRadioButton>* arrays[5] = {&optRelay1, &optRelay2, &optRelay3, &optRelay4, &optRelay5};
    return *arrays[std::clamp(relay, 1, 5) - 1];
}

// Builds a grid. A legend column lists 16 row meanings, and each of the five relay columns holds
// 14 checkboxes and then 2 radio buttons on the same rows. The current relay states and the sensor
// alarm temperatures are on the right.
void frmDisplay::buildRelayTab(QWidget* page) {
    fraRelaySettings = named(PlainFrame(page, 6, 30, 560, 404), "fraRelaySettings");
    constexpr int rowTop = 28;
    constexpr int rowStep = 20;
    // The legend group box is element 5 of fraRelais, and the five relay columns are elements 0 to
    // 4.
    auto* legends = named(Placed<QGroupBox>(fraRelaySettings, 4, 4, 224, 352), "fraRelais", 5);
    fraRelais.set(5, legends);
    // The first 14 texts label the checkbox rows, and the last two label the radio-button rows.
    static const char* const rowTexts[16] = {"Brandalarm Detektormodul 1",
                                             "Brandalarm Detektormodul 2",
                                             "Voralarm Detektormodul 1",
                                             "Voralarm Detektormodul 2",
                                             "NIVARO 1",
                                             "NIVARO 2",
                                             "NIVARO 3",
                                             "NIVARO 4",
                                             "NIVARO 5",
                                             "Temperaturalarm 1",
                                             "Temperaturalarm 2",
                                             "Temperaturalarm 3",
                                             "Temperaturalarm 4",
                                             "Temperaturalarm 5",
                                             "ODER verknüpfen",
                                             "UND verknüpfen"};
    // Row y is 28 + 20 * row. The last row, 15, is at 328 and ends at 346, inside the 352-pixel
    // group box.
    for (int row = 0; row < 16; ++row) {
        // fromUtf8 is needed because the table is plain char, and one entry has a non-ASCII
        // letter.
        lblRelais.set(row, named(PlacedLabel(legends, 6, rowTop + rowStep * row, 214, 18,
                                             QString::fromUtf8(rowTexts[row])),
                                 "lblRelais", row));
    }
    static const char* const checkNames[5] = {"chkRelay1", "chkRelay2", "chkRelay3", "chkRelay4",
                                              "chkRelay5"};
    static const char* const optionNames[5] = {"optRelay1", "optRelay2", "optRelay3", "optRelay4",
                                               "optRelay5"};
    for (int n = 1; n <= 5; ++n) {
        // The columns start at 232 + 64 * (n - 1), which gives 232, 296, 360, 424 and 488. The
        // last one ends at 548, inside the 560-pixel frame.
        auto* column =
            named(Placed<QGroupBox>(fraRelaySettings, 232 + 64 * (n - 1), 4, 60, 352), "fraRelais", n - 1);
        column->setTitle(QStringLiteral("Relais ") + QString::number(n));
        column->setAlignment(Qt::AlignHCenter);
        fraRelais.set(n - 1, column);
        // Checkbox row i sits on the same y as legend row i, so chkRelay(n)(i) means relay n on
        // condition i.
        for (int row = 0; row < 14; ++row)
            chkRelay(n).set(row, named(Placed<QCheckBox>(column, 22, rowTop + rowStep * row, 18, 18),
                                       checkNames[n - 1], row));
        // The two radio buttons in a column share that column's group box as parent. Qt's
        // auto-exclusive radio buttons therefore let only one of the two links be chosen per
        // relay.
        for (int k = 0; k < 2; ++k) {
            optRelay(n).set(k, named(Placed<QRadioButton>(column, 22, rowTop + rowStep * (14 + k), 18, 18),
                                     optionNames[n - 1], k));
        }
    }
    cmdRelaySet = named(Button(fraRelaySettings, 8, 366, 176, QStringLiteral("Einstellen")), "cmdRelaySet");
    cmdRelayCancel =
        named(Button(fraRelaySettings, 192, 366, 176, QStringLiteral("Abbrechen")), "cmdRelayCancel");
    cmdRelayAssume =
        named(Button(fraRelaySettings, 376, 366, 176, QStringLiteral("Übernehmen")), "cmdRelayAssume");

    // What the five programmable relays do now.
    auto* programmable = named(PlainFrame(page, 572, 296, 208, 100), "fraRelayState", 0);
    fraRelayState.set(0, programmable);
    // Element 7 of lblRelayStateLegend is the title, element 6 is the subtitle, and elements 0 to
    // 4 are the relay numbers set in the loop below.
    lblRelayStateLegend.set(
        7, named(Title(programmable, 8, 4, 192, QStringLiteral("Relaiszustände")), "lblRelayStateLegend", 7));
    lblRelayStateLegend.set(
        6, named(PlacedLabel(programmable, 8, 24, 192, 18, QStringLiteral("Programmierbares Relais")),
                 "lblRelayStateLegend", 6));
    // The state controls are 40 pixels apart: x 8, 48, 88, 128 and 168. Each is 36 wide, so the
    // last one ends at 204 in the 208-pixel frame. Each number label shares its control's x and
    // width.
    for (int relay = 0; relay < 5; ++relay) {
        const int x = 8 + 40 * relay;
        ctlRelayState.set(
            relay, named(PlacedControl<ctlRelais>(programmable, x, 48, 36, 20), "ctlRelayState", relay));
        lblRelayStateLegend.set(relay, named(PlacedLabel(programmable, x, 72, 36, 16,
                                                         QString::number(relay + 1), Qt::AlignCenter),
                                             "lblRelayStateLegend", relay));
    }

    // The alarm temperatures of the five sensors.
    auto* alarms = named(PlainFrame(page, 572, 30, 208, 260), "fraSensorTemp", 1);
    fraSensorTemp.set(1, alarms);
    // The title is element 5 of lblSensorTempAlarmLegend, and the sensor numbers are elements 0 to
    // 4.
    lblSensorTempAlarmLegend.set(
        5, named(Title(alarms, 8, 4, 192, QStringLiteral("Temperaturalarm")), "lblSensorTempAlarmLegend", 5));
    for (int s = 0; s < 5; ++s) {
        // The rows are at 26 + 26 * s, so 26 to 130. The last one ends at 154, before the first
        // button at 160.
        auto* row = named(PlainFrame(alarms, 2, 26 + 26 * s, 204, 24), "fraSensorTemp", s + 2);
        fraSensorTemp.set(s + 2, row);
        // A 40-pixel legend puts the value at 8 + 40 + 4 = 52. The spinner ends at 120, and the
        // unit runs from 124 to 160, inside the 204-pixel row.
        EditorRow r = editorRow(row, 2, 40, "SensorTempAlarm", s);
        lblSensorTempAlarmLegend.set(s, r.legend), lblSensorTempAlarm.set(s, r.value),
            txtSensorTempAlarm.set(s, r.text), ctrSensorTempAlarm.set(s, r.spin),
            lblSensorTempAlarmUnit.set(s, r.unit);
        r.legend->setText(QString::number(s + 1));
        r.unit->setText(QStringLiteral("°C"));
    }
    cmdSensorTempAlarmSet =
        named(Button(alarms, 8, 160, 192, QStringLiteral("Einstellen")), "cmdSensorTempAlarmSet");
    cmdSensorTempAlarmCancel =
        named(Button(alarms, 8, 192, 192, QStringLiteral("Abbrechen")), "cmdSensorTempAlarmCancel");
    cmdSensorTempAlarmAssume =
        named(Button(alarms, 8, 224, 192, QStringLiteral("Übernehmen")), "cmdSensorTempAlarmAssume");
}

// Builds a read-only frame. It has five rows labelled A to E with a time in seconds each, four
// more value rows, and two buttons, all in one 430x300 frame.
void frmDisplay::buildLocalizationTab(QWidget* page) {
    auto* frame = named(PlainFrame(page, 6, 30, 430, 300), "fraLocalize", 0);
    fraLocalize.set(0, frame);
    for (int i = 0; i < 5; ++i) {
        const int y = 10 + 24 * i;
        // The letter labels are neither named nor stored. 'A' + i gives A to E for i from 0 to 4.
        PlacedLabel(frame, 8, y + 1, 236, 18, QString(QChar('A' + i)));
        lblLocTime.set(i, named(PlacedValueBox(frame, 250, y, 80, 20), "lblLocTime", i));
        lblLocTimeUnit.set(
            i, named(PlacedLabel(frame, 336, y + 1, 40, 18, QStringLiteral("s")), "lblLocTimeUnit", i));
    }
    // Every row puts its legend at 8, its value at 250 and an optional unit at 336. When unit is
    // null, no unit label is created and unitName and unitText are ignored.
    auto row = [&](int y, FormLabel*& legend, const char* legendName, const QString& legendText,
                   FormLabel*& value, const char* valueName, FormLabel** unit, const char* unitName,
                   const QString& unitText) {
        legend = named(PlacedLabel(frame, 8, y + 1, 236, 18, legendText), legendName);
        value = named(PlacedValueBox(frame, 250, y, 80, 20), valueName);
        if (unit)
            *unit = named(PlacedLabel(frame, 336, y + 1, 40, 18, unitText), unitName);
    };
    // The hole count has no unit, so a null unit pointer is passed.
    row(140, lblLocNumberOfHolesLegend, "lblLocNumberOfHolesLegend", QStringLiteral("Anzahl Ansaugöffnungen"),
        lblLocNumberOfHoles, "lblLocNumberOfHoles", nullptr, "", QString());
    row(164, lblBlowTimeLegend, "lblBlowTimeLegend", QStringLiteral("Ausblaszeit"), lblBlowTime,
        "lblBlowTime", &lblBlowTimeUnit, "lblBlowTimeUnit", QStringLiteral("s"));
    row(188, lblSuckFanVoltageLegend, "lblSuckFanVoltageLegend", QStringLiteral("Ansauglüfter"),
        lblSuckFanVoltage, "lblSuckFanVoltage", &lblSuckFanVoltageUnit, "lblSuckFanVoltageUnit",
        QStringLiteral("V"));
    row(212, lblBlowFanVoltageLegend, "lblBlowFanVoltageLegend", QStringLiteral("Ausblaslüfter"),
        lblBlowFanVoltage, "lblBlowFanVoltage", &lblBlowFanVoltageUnit, "lblBlowFanVoltageUnit",
        QStringLiteral("V"));
    // Both buttons are elements of one array: 0 is learn and 1 is test.
    cmdShowLocLearnMode.set(
        0, named(Button(frame, 8, 256, 200, QStringLiteral("Lernen")), "cmdShowLocLearnMode", 0));
    cmdShowLocLearnMode.set(
        1, named(Button(frame, 220, 256, 200, QStringLiteral("Test")), "cmdShowLocLearnMode", 1));
}

// Builds five module frames. They are stored at firstModule to firstModule + 4, so several tabs
// can fill different slots of the same arrays. For example, firstModule 5 fills slots 5 to 9, and
// the frames show the numbers 6 to 10.
void frmDisplay::buildModulesTab(QWidget* page, int firstModule) {
    for (int k = 0; k < 5; ++k) {
        const int m = firstModule + k;
        // The frames are 110 pixels apart, from y 30 to y 470. The last one ends at 576.
        auto* frame = named(PlainFrame(page, 6, 30 + 110 * k, 774, 106), "fraExtStatus", m);
        fraExtStatus.set(m, frame);
        // The module number is shown 1-based and bold, and is not stored.
        auto* number = PlacedLabel(frame, 8, 6, 24, 18, QString::number(m + 1));
        number->setFont(Boldened(number->font()));
        // Each lamp is stored at index m. Its legend starts 20 pixels to its right, 170 wide, and
        // the lamp sits 2 pixels lower than the legend.
        auto lampWithLegend = [&](ControlArray<FormPicture>& lamps, const char* lampName,
                                  ControlArray<FormLabel>& legends, const char* legendName, int x, int y,
                                  const QString& caption) {
            lamps.set(m, named(PlacedLamp(frame, x, y + 2), lampName, m));
            legends.set(m, named(PlacedLabel(frame, x + 20, y, 170, 18, caption), legendName, m));
        };
        lampWithLegend(picExtOperating, "picExtOperating", lblExtOperatingLegend, "lblExtOperatingLegend", 36,
                       6, QStringLiteral("Betrieb"));
        lampWithLegend(picExtReleased, "picExtReleased", lblExtReleasedLegend, "lblExtReleasedLegend", 226, 6,
                       QStringLiteral("Ausgelöst"));
        lampWithLegend(picExtFault, "picExtFault", lblExtFaultLegend, "lblExtFaultLegend", 36, 28,
                       QStringLiteral("Störung"));
        lampWithLegend(picExtBlocked, "picExtBlocked", lblExtBlockedLegend, "lblExtBlockedLegend", 226, 28,
                       QStringLiteral("Revision/Gesperrt"));
        lampWithLegend(picExtOnline, "picExtOnline", lblExtOnlineLegend, "lblExtOnlineLegend", 36, 50,
                       QStringLiteral("Online"));
        lampWithLegend(picExtIgnition, "picExtIgnition", lblExtIgnitionLegend, "lblExtIgnitionLegend", 226,
                       50, QStringLiteral("Zündleitung aktiviert"));
        // The third column stands 10 px right of the others' step: the Dutch legend of the
        // ignition line fills its 170 pixels.
        lampWithLegend(picExtCutOff, "picExtCutOff", lblExtCutOffLegend, "lblExtCutOffLegend", 426, 50,
                       QStringLiteral("Abschaltung aktiviert"));
        // The serial number box is placed one pixel higher than its legend and is 20 pixels high,
        // against the legend's 18.
        lblExtSerialNoLegend.set(m, named(PlacedLabel(frame, 36, 78, 90, 18, QStringLiteral("Serien-Nr.")),
                                          "lblExtSerialNoLegend", m));
        lblExtSerialNo.set(m, named(PlacedValueBox(frame, 130, 77, 96, 20), "lblExtSerialNo", m));
        // The manual-release lamp, its state control at 446,5, and its legend at 488 share the top
        // line of the third column.
        picManAct.set(m, named(PlacedLamp(frame, 426, 8), "picManAct", m));
        ctlManAct.set(m, named(PlacedControl<ctlRelais>(frame, 446, 5, 36, 20), "ctlManAct", m));
        lblManActLegend.set(m, named(PlacedLabel(frame, 488, 6, 144, 18, QStringLiteral("Handauslösung")),
                                     "lblManActLegend", m));
        ctlEnable.set(m, named(PlacedControl<ctlRelais>(frame, 446, 27, 36, 20), "ctlEnable", m));
        lblEnableLegend.set(m, named(PlacedLabel(frame, 488, 28, 144, 18, QStringLiteral("Türkontakt")),
                                     "lblEnableLegend", m));
        cmdExtinguisherMessages.set(
            m, named(Button(frame, 636, 6, 130, QStringLiteral("Ereignisse")), "cmdExtinguisherMessages", m));
        // The ident button at y 40 and the Intern label at y 44 take the same spot in the frame.
        cmdExtinguisherIdent.set(m, named(Button(frame, 636, 40, 130, QStringLiteral("Identifizieren")),
                                          "cmdExtinguisherIdent", m));
        lblExtinguishIsIntern.set(
            m, named(PlacedLabel(frame, 636, 44, 130, 18, QStringLiteral("Intern"), Qt::AlignCenter),
                     "lblExtinguishIsIntern", m));
        // The Intern label starts hidden, so the ident button is what shows in that spot at first.
        lblExtinguishIsIntern(m)->setVisible(false);
    }
}
