// frmOstrel: the settings tab (settings and airflow editors) and the localisation tab.
// Every edit-mode pair is built at one place; the window's load lays the members of a pair
// exactly over each other.
#include "plugins/ostrel/window/frm_ostrel.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/twips.h"
#include "plugins/ostrel/window/frm_ostrel_design.h"
#include "plugins/ostrel/window/ostrel_pictures.h"

using namespace ostrel_design;

namespace {

// A value editor at (x, y): the device's value, the text box over it, the spinner beside the
// text box and the unit label, placed for display mode.
void placeEditPair(QWidget* parent, int x, int y, FormLabel*& value, QLineEdit*& text, FormUpDown*& spinner,
                   FormLabel*& unit, const QString& unitText) {
    // Value label and text box get the same rectangle, kValueWidth by kRowHeight at (x, y), so
    // only one of them should be visible at a time; the spinner starts one pixel past the box's
    // right edge.
    value = PlacedValue(parent, x, y, kValueWidth, kRowHeight);
    text = Placed<QLineEdit>(parent, x, y, kValueWidth, kRowHeight);
    text->setAlignment(Qt::AlignCenter);
    spinner = Placed<FormUpDown>(parent, x + kValueWidth + 1, y, kSpinnerWidth, kRowHeight);
    // The unit's offset is a twips constant of the window, converted here; the label sits 2 pixels
    // lower so that its 18-pixel height lines up with the row's text.
    unit =
        PlacedLabel(parent, x + TwipsToPixels(frmOstrel::kUnitOffsetDisplayTwips), y + 2, 30, 18, unitText);
}

// A label whose text may break onto a second line.
FormLabel* PlacedLegend(QWidget* parent, int x, int y, int w, int h, const QString& caption) {
    auto* l = PlacedLabel(parent, x, y, w, h, caption);
    // Lets a longer translated caption break instead of running past the label's width.
    l->setWordWrap(true);
    return l;
}

// A borderless frame that a feature shows or hides with everything in it.
FormFrame* FeatureFrame(QWidget* parent, int x, int y, int w, int h) {
    auto* f = Placed<FormFrame>(parent, x, y, w, h);
    // Border style 0 draws no frame, so showing or hiding the frame looks like showing or hiding
    // only its rows.
    f->setBorderStyle(0);
    return f;
}

// A switch pair: element 0 shows the device's state and takes no input, element 1 is the
// editable copy at the same place.
void placeSwitch(QWidget* parent, int x, int y, ControlArray<QCheckBox>& pair) {
    // Both boxes get the same 18 by 18 rectangle at (x, y), element 0 first.
    for (int i = 0; i < 2; ++i) {
        auto* box = Placed<QCheckBox>(parent, x, y, 18, 18);
        pair.set(i, box);
    }
    // Element 0 lets mouse events pass and takes no focus, so neither a click nor Tab can change
    // the displayed device state; code can still set it.
    pair(0)->setAttribute(Qt::WA_TransparentForMouseEvents);
    pair(0)->setFocusPolicy(Qt::NoFocus);
}

} // namespace

void frmOstrel::buildSettingsTab(QWidget* page) {
    // The frame is 196 pixels high. Rows are 28 apart from 12, so row 4 starts at 124, and the
    // buttons at rowY(5) + 4 = 156 end at 182.
    fraSettingsDetektor = Placed<FormFrame>(page, 6, kContentTop + 2, kPageWidth - 12, 196);
    constexpr int legendW = 166;
    // The value column is kLegendX plus the 166-pixel legend plus a 6-pixel gap; the airflow frame
    // repeats these constants so that its rows line up with these.
    constexpr int valueX = kLegendX + legendW + 6;
    auto rowY = [](int r) { return 12 + 28 * r; };

    lblSensitivityLegend = PlacedLegend(fraSettingsDetektor, kLegendX, rowY(0) + 2, legendW, 18,
                                        QStringLiteral("Sensibilität (Hauptalarm)"));
    placeEditPair(fraSettingsDetektor, valueX, rowY(0), lblSensitivity, txtSensitivity, ctrSensitivity,
                  lblSensitivityUnit, QStringLiteral("%/m"));

    // The pre-alarm threshold only for devices that localise on the pre-alarm.
    fraPreAlarmThreshold = FeatureFrame(fraSettingsDetektor, 4, rowY(1) - 2, 300, kRowHeight + 4);
    lblPreAlarmThresholdLegend =
        PlacedLegend(fraPreAlarmThreshold, kLegendX - 4, 4, legendW, 18, QStringLiteral("Voralarmschwelle"));
    placeEditPair(fraPreAlarmThreshold, valueX - 4, 2, lblPreAlarmThreshold, txtPreAlarmThreshold,
                  ctrPreAlarmThreshold, lblPreAlarmThresholdUnit, QStringLiteral("%"));

    lblAlarmDelayLegend = PlacedLegend(fraSettingsDetektor, kLegendX, rowY(2) + 2, legendW, 18,
                                       QStringLiteral("Alarmverzögerung"));
    placeEditPair(fraSettingsDetektor, valueX, rowY(2), lblAlarmDelay, txtAlarmDelay, ctrAlarmDelay,
                  lblAlarmDelayUnit, QStringLiteral("s"));

    // The airflow range only for devices with airflow monitoring.
    fraHasAirFlow.set(0, FeatureFrame(fraSettingsDetektor, 4, rowY(3) - 2, 300, kRowHeight + 4));
    lblAirFlowRangeLegend =
        PlacedLegend(fraHasAirFlow(0), kLegendX - 4, 4, legendW, 18, QStringLiteral("Luftstrombereich"));
    placeEditPair(fraHasAirFlow(0), valueX - 4, 2, lblAirFlowRange, txtAirFlowRange, ctrAirFlowRange,
                  lblAirFlowRangeUnit, QStringLiteral("%"));

    // The fault delay as minutes and seconds.
    lblFaultDelayLegend = PlacedLegend(fraSettingsDetektor, kLegendX, rowY(4) + 2, legendW, 18,
                                       QStringLiteral("Störungsverzögerung"));
    placeEditPair(fraSettingsDetektor, valueX, rowY(4), lblFaultDelayMinutes, txtFaultDelayMinutes,
                  ctrFaultDelayMinutes, lblFaultDelayMinutesUnit, QStringLiteral("min"));
    // Minutes and seconds share row 4; the seconds editor starts 110 pixels to the right of the
    // minutes editor.
    placeEditPair(fraSettingsDetektor, valueX + 110, rowY(4), lblFaultDelaySeconds, txtFaultDelaySeconds,
                  ctrFaultDelaySeconds, lblFaultDelaySecondsUnit, QStringLiteral("s"));

    // The five switches in a second column; four of them belong to a feature.
    constexpr int switchX = 404;
    constexpr int switchW = 188;
    // Each switch row has a legend 30 pixels narrower than the column and the box pair 24 pixels
    // before the column's end: a legend 158 wide and the box at x + 164.
    auto switchRow = [&](QWidget* parent, int x, int y, FormLabel*& legend, ControlArray<QCheckBox>& pair,
                         const QString& caption) {
        legend = PlacedLegend(parent, x, y + 2, switchW - 30, 18, caption);
        placeSwitch(parent, x + switchW - 24, y + 2, pair);
    };
    switchRow(fraSettingsDetektor, switchX, rowY(0), lblFaultStoreLegend, chkFaultStore,
              QStringLiteral("Störung speichernd"));
    fraHasAirFlow.set(
        1, FeatureFrame(fraSettingsDetektor, switchX - 4, rowY(1) - 2, switchW + 4, kRowHeight + 4));
    // Inside a frame the row starts at x 4 and y 2; with the frame at switchX - 4 and rowY - 2,
    // that is exactly the column of the unframed fault-store row.
    switchRow(fraHasAirFlow(1), 4, 2, lblDynamicAirflowLegend, chkDynamicAirflow,
              QStringLiteral("Dynamischer Luftstrom"));
    fraHasLocalization =
        FeatureFrame(fraSettingsDetektor, switchX - 4, rowY(2) - 2, switchW + 4, kRowHeight + 4);
    switchRow(fraHasLocalization, 4, 2, lblLocalizationLegend, chkLocalization, QStringLiteral("NIVARO"));
    fraHasDelvari = FeatureFrame(fraSettingsDetektor, switchX - 4, rowY(3) - 2, switchW + 4, kRowHeight + 4);
    switchRow(fraHasDelvari, 4, 2, lblDelvariLegend, chkDelvari, QStringLiteral("DELVARI"));
    fraAlarmAfterLoc =
        FeatureFrame(fraSettingsDetektor, switchX - 4, rowY(4) - 2, switchW + 4, kRowHeight + 4);
    switchRow(fraAlarmAfterLoc, 4, 2, lblAlarmAfterLocLegend, chkAlarmAfterLoc,
              QStringLiteral("Hauptalarm nach NIVARO"));

    // Buttons: "Einstellen" alone in display mode, the other three in edit mode.
    const int buttonY = rowY(5) + 4;
    auto button = [&](int x, const QString& caption) {
        auto* b = Placed<QPushButton>(fraSettingsDetektor, x, buttonY, 110, 26);
        b->setText(caption);
        return b;
    };
    // The right edge is 10 pixels in; each button is 110 wide, and the next one starts 116 further
    // left, leaving 6-pixel gaps.
    const int right = fraSettingsDetektor->width() - 10 - 110;
    cmdSettingsCancel = button(right - 232, QStringLiteral("Abbrechen"));
    cmdSettingsStandard = button(right - 116, QStringLiteral("Standard"));
    cmdSettingsAssume = button(right, QStringLiteral("Übernehmen"));
    // Same rectangle as Übernehmen, so both buttons occupy one place.
    cmdSettings = button(right, QStringLiteral("Einstellen"));
}

void frmOstrel::buildAirFlowFrame(QWidget* page) {
    // QRect::bottom is the last pixel row, so this frame starts 5 below it. With the settings
    // frame at kContentTop + 2 and 196 high, that is kContentTop + 202, and the height
    // kContentHeight - 204 ends 2 pixels above the content bottom.
    const int top = fraSettingsDetektor->geometry().bottom() + 5;
    fraSettingsAirFlow =
        Placed<FormFrame>(page, 6, top, kPageWidth - 12, kContentTop + kContentHeight - top - 2);
    constexpr int legendW = 166;
    constexpr int valueX = kLegendX + legendW + 6;

    // Site values, for devices with airflow monitoring.
    fraHasAirFlow.set(2, FeatureFrame(fraSettingsAirFlow, 4, 8, 300, 56));
    lblAltitudeLegend =
        PlacedLegend(fraHasAirFlow(2), kLegendX - 4, 4, legendW, 18, QStringLiteral("Höhe über NN"));
    placeEditPair(fraHasAirFlow(2), valueX - 4, 2, lblAltitude, txtAltitude, ctrAltitude, lblAltitudeUnit,
                  QStringLiteral("m"));
    lblAirPressureLegend =
        PlacedLegend(fraHasAirFlow(2), kLegendX - 4, 32, legendW, 18, QStringLiteral("Luftdruck"));
    placeEditPair(fraHasAirFlow(2), valueX - 4, 30, lblAirPressure, txtAirPressure, ctrAirPressure,
                  lblAirPressureUnit, QStringLiteral("hPa"));

    // The fan voltage, for devices that supply their fan.
    fraFanVoltageNormal = FeatureFrame(fraSettingsAirFlow, 4, 64, 300, 28);
    lblFanVoltageNormalLegend =
        PlacedLegend(fraFanVoltageNormal, kLegendX - 4, 4, legendW, 18, QStringLiteral("Lüfterspannung"));
    placeEditPair(fraFanVoltageNormal, valueX - 4, 2, lblFanVoltageNormal, txtFanVoltageNormal,
                  ctrFanVoltageNormal, lblFanVoltageNormalUnit, QStringLiteral("V"));

    // The initialisation LED.
    picAirFlowInitLED = PlacedLamp(fraSettingsAirFlow, 400, 14);
    lblAirFlowInitLEDLegend =
        PlacedLegend(fraSettingsAirFlow, 420, 12, 170, 18, QStringLiteral("Initialisierung aktiv"));

    // Buttons as in the settings editor.
    const int buttonY = fraSettingsAirFlow->height() - 36;
    auto button = [&](int x, const QString& caption) {
        auto* b = Placed<QPushButton>(fraSettingsAirFlow, x, buttonY, 110, 26);
        b->setText(caption);
        return b;
    };
    const int right = fraSettingsAirFlow->width() - 10 - 110;
    cmdAirFlowCancel = button(right - 232, QStringLiteral("Abbrechen"));
    cmdAirFlowStandard = button(right - 116, QStringLiteral("Standard"));
    cmdAirFlowInit = button(right, QStringLiteral("Initialisieren"));
    // Here Einstellen shares the rectangle of Initialisieren, not of an Übernehmen button.
    cmdAirFlowSet = button(right, QStringLiteral("Einstellen"));
}

void frmOstrel::buildLocalizationTab(QWidget* page) {
    // Borderless frame covering the tab's content area; every control below goes into it through
    // tab.
    fraLocalizeLernMode = Placed<FormFrame>(page, 0, kContentTop, kPageWidth, kContentHeight);
    fraLocalizeLernMode->setBorderStyle(0);
    QWidget* tab = fraLocalizeLernMode;

    // The detector with its sampling pipe and the five suction holes.
    auto* detector = Placed<FormImage>(tab, 8, 14, 56, 64);
    // The picture is made for the image's own size, 56 by 64.
    detector->setPicture(DevicePicture(detector->size(), 0));
    buildPipe(tab);

    static const char* const holes[5] = {"A", "B", "C", "D", "E"};
    for (int k = 0; k < 5; ++k) {
        // Hole k is centred at kHoleX0 + kHolePitch·k; buildPipe places the nozzles with the same
        // formula, so letters, lamps and times stand under their nozzle.
        const int cx = kHoleX0 + kHolePitch * k;
        const QString letter = QString::fromLatin1(holes[k]);
        lblLocPlace.set(k, PlacedLabel(tab, cx - 10, 12, 20, 18, letter, Qt::AlignCenter));
        lblLocPlace(k)->setFont(Boldened(font()));
        // The radio button lies over the letter label at y 12: the button is 40 wide from cx - 18,
        // and the label is 20 wide around cx.
        auto* option = Placed<QRadioButton>(tab, cx - 18, 12, 40, 18);
        option->setText(letter);
        optLocHole.set(k, option);
        picLocFirePlaceTest.set(k, PlacedLamp(tab, cx - 7, kPipeBottom + 22));
        lblLocTime.set(k, PlacedValue(tab, cx - 30, kPipeBottom + 42, kValueWidth, kRowHeight));
        // The time value and its text box share one rectangle starting 30 pixels left of the
        // hole's centre, below the lamp.
        auto* time = Placed<QLineEdit>(tab, cx - 30, kPipeBottom + 42, kValueWidth, kRowHeight);
        time->setAlignment(Qt::AlignCenter);
        txtLocTime.set(k, time);
        lblLocTimeUnit.set(k, PlacedLabel(tab, cx + 25, kPipeBottom + 44, 14, 18, QStringLiteral("s")));
    }
    auto helpButton = [&](int i, int x, int y) {
        auto* b = Placed<QPushButton>(tab, x, y, 22, 22);
        b->setText(QStringLiteral("?"));
        cmdLocalizationHelp.set(i, b);
        // i is captured by value, so each button reports its own index: 0, 1 or 2.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdLocalizationHelp_Click(i); });
    };
    // Help 0 stands 44 pixels right of the last hole's centre, on the row of the time boxes.
    helpButton(0, kHoleX0 + kHolePitch * 4 + 44, kPipeBottom + 42);

    // Localisation parameters: number of holes, blow-out time, fan voltages, preset time.
    constexpr int legendW = 170;
    constexpr int valueX = kLegendX + legendW + 4;
    // Parameter rows start 80 pixels below the pipe, 28 apart as in the settings tab.
    constexpr int paramTop = kPipeBottom + 80;
    auto rowY = [](int r) { return paramTop + 28 * r; };
    lblLocNumberOfHolesLegend =
        PlacedLegend(tab, kLegendX, rowY(0) + 2, legendW, 18, QStringLiteral("Anzahl Ansaugöffnungen"));
    lblLocNumberOfHoles = PlacedValue(tab, valueX, rowY(0), kValueWidth, kRowHeight);
    // Starts at 5, the number of holes built above.
    lblLocNumberOfHoles->setText(QStringLiteral("5"));
    txtLocNumberOfHoles = Placed<QLineEdit>(tab, valueX, rowY(0), kValueWidth, kRowHeight);
    txtLocNumberOfHoles->setAlignment(Qt::AlignCenter);

    // Unlike placeEditPair, this has no spinner, and the unit follows the box at a fixed 4 pixels
    // instead of a twips offset.
    auto parameterRow = [&](int r, FormLabel*& legend, FormLabel*& value, QLineEdit*& text, FormLabel*& unit,
                            const QString& caption, const QString& unitText) {
        legend = PlacedLegend(tab, kLegendX, rowY(r) + 2, legendW, 18, caption);
        value = PlacedValue(tab, valueX, rowY(r), kValueWidth, kRowHeight);
        text = Placed<QLineEdit>(tab, valueX, rowY(r), kValueWidth, kRowHeight);
        text->setAlignment(Qt::AlignCenter);
        unit = PlacedLabel(tab, valueX + kValueWidth + 4, rowY(r) + 2, 16, 18, unitText);
    };
    parameterRow(1, lblBlowTimeLegend, lblBlowTime, txtBlowTime, lblBlowTimeUnit,
                 QStringLiteral("Freiblaszeit"), QStringLiteral("s"));
    parameterRow(2, lblSuckFanVoltageLegend, lblSuckFanVoltage, txtSuckFanVoltage, lblSuckFanVoltageUnit,
                 QStringLiteral("Ansauglüfter"), QStringLiteral("V"));
    parameterRow(3, lblBlowFanVoltageLegend, lblBlowFanVoltage, txtBlowFanVoltage, lblBlowFanVoltageUnit,
                 QStringLiteral("Freiblaslüfter"), QStringLiteral("V"));
    // Help 1 sits on row 1, 24 pixels past the box, clear of the 16-pixel unit at +4.
    helpButton(1, valueX + kValueWidth + 24, rowY(1));

    lblLocTemporaryBlowTimeLegend =
        PlacedLegend(tab, kLegendX, rowY(4) + 2, legendW, 18, QStringLiteral("Vorwahlzeit"));
    // Preset time, measured from valueX: minutes box 36 wide, its unit at +38, seconds box at +66
    // and its unit at +104.
    txtLocTemporaryBlowTimeMinutes = Placed<QLineEdit>(tab, valueX, rowY(4), 36, kRowHeight);
    lblLocTemporaryBlowTimeMinutesUnit =
        PlacedLabel(tab, valueX + 38, rowY(4) + 2, 26, 18, QStringLiteral("min"));
    txtLocTemporaryBlowTimeSeconds = Placed<QLineEdit>(tab, valueX + 66, rowY(4), 36, kRowHeight);
    lblLocTemporaryBlowTimeSecondsUnit =
        PlacedLabel(tab, valueX + 104, rowY(4) + 2, 14, 18, QStringLiteral("s"));
    for (QLineEdit* e : {txtLocTemporaryBlowTimeMinutes, txtLocTemporaryBlowTimeSeconds})
        e->setAlignment(Qt::AlignCenter);

    // Single-hole measurement: its legend (learning or test), Start and its abort at one place.
    const int learnY = rowY(5) + 4;
    lblLocSingleHoleLearningLegend =
        PlacedLegend(tab, kLegendX, learnY + 4, legendW, 18, QStringLiteral("Transportzeit ermitteln"));
    lblLocSingleHoleTestLegend =
        PlacedLegend(tab, kLegendX, learnY + 4, legendW, 18, QStringLiteral("Brandort ermitteln"));
    cmdLocSingleHoleLearningStart = Placed<QPushButton>(tab, valueX, learnY, 88, 26);
    cmdLocSingleHoleLearningStart->setText(QStringLiteral("Start"));
    cmdLocSingleHoleLearningAbort = Placed<QPushButton>(tab, valueX, learnY, 88, 26);
    cmdLocSingleHoleLearningAbort->setText(QStringLiteral("Abbrechen"));
    helpButton(2, valueX + 92, learnY + 2);

    // LEDs of the learn mode (its legend says learning or test) and of a running measurement.
    const int ledY = learnY + 36;
    picLocLearnModeLED = PlacedLamp(tab, kLegendX + 2, ledY + 2);
    lblLocLearnModeLEDLegend =
        PlacedLegend(tab, kLegendX + 20, ledY, 150, 18, QStringLiteral("Lernmodus aktiv"));
    lblLocTestModeLEDLegend =
        PlacedLegend(tab, kLegendX + 20, ledY, 150, 18, QStringLiteral("Testmodus aktiv"));
    picLocLearnActivLED = PlacedLamp(tab, valueX + 2, ledY + 2);
    lblLocLearnActivLEDLegend =
        PlacedLegend(tab, valueX + 20, ledY, 120, 18, QStringLiteral("Messung aktiv"));

    // The smoke level while learning or testing.
    lblLocSmokeLevelLegend =
        PlacedLabel(tab, 302, paramTop, 94, 18, QStringLiteral("Rauchpegel"), Qt::AlignCenter);
    // Element 1 of the smoke-level bar graphs; element 0 is the one on the states tab.
    ctlSmokeLevel.set(1, Placed<ctlStavik>(tab, 318, paramTop + 20, 64, 150));

    // Colour keys of the two layouts, at one place.
    constexpr int keyX = 398;
    // The keys fill from x 398 to 4 pixels before the page's right edge.
    constexpr int keyW = kPageWidth - keyX - 4;
    // The learn key frame is 84 high for three keys 24 apart; the test key frame at the same place
    // is 60 high for two.
    fraLocLernModeLegend = Placed<FormFrame>(tab, keyX, paramTop, keyW, 84);
    static const char* const learnKeys[3] = {"Transportzeit nicht ermittelt", "Transportzeit ermittelt",
                                             "Transportzeit ungültig"};
    static const OLE_COLOR learnColours[3] = {vbWindowBackground, vbGreen, vbYellow};
    for (int k = 0; k < 3; ++k) {
        picLocLearnMode.set(k, PlacedLamp(fraLocLernModeLegend, 8, 12 + 24 * k));
        picLocLearnMode(k)->setBackColor(learnColours[k]);
        lblLocLearnModeLegend.set(k, PlacedLegend(fraLocLernModeLegend, 28, 10 + 24 * k, keyW - 34, 18,
                                                  QString::fromUtf8(learnKeys[k])));
    }
    fraLocTestModeLegend = Placed<FormFrame>(tab, keyX, paramTop, keyW, 60);
    static const char* const testKeys[2] = {"Brandort nicht ermittelt", "Brandort ermittelt"};
    static const OLE_COLOR testColours[2] = {vbWindowBackground, vbRed};
    for (int k = 0; k < 2; ++k) {
        picLocTestMode.set(k, PlacedLamp(fraLocTestModeLegend, 8, 12 + 24 * k));
        picLocTestMode(k)->setBackColor(testColours[k]);
        lblLocTestModeLegend.set(k, PlacedLegend(fraLocTestModeLegend, 28, 10 + 24 * k, keyW - 34, 18,
                                                 QString::fromUtf8(testKeys[k])));
    }

    // The external indicator test of the test layout.
    fraIndicatorTest = Placed<FormFrame>(tab, keyX, paramTop + 90, keyW, 86);
    lblIndicatorTest =
        PlacedLegend(fraIndicatorTest, 8, 6, keyW - 16, 18, QStringLiteral("Externe Indikatoren testen"));
    lblIndicatorTest->setFont(Boldened(font()));
    lblIndicatorTestLegend =
        PlacedLegend(fraIndicatorTest, 8, 32, 124, 18, QStringLiteral("Indikatorauswahl:"));
    cboIndicatorTest = Placed<QComboBox>(fraIndicatorTest, 136, 30, keyW - 144, 22);
    lblIndicatorStateLegend =
        PlacedLegend(fraIndicatorTest, 8, 58, keyW - 16, 18, QStringLiteral("Aktuell gesetzt:"));
    // activated is emitted on a choice in the list, not on a programmatic index change, so filling
    // or setting the combo box from code sends nothing.
    connect(cboIndicatorTest, &QComboBox::activated, this, [this] { emit NotifySendIndicatorTest(); });

    // The buttons that switch the layouts; their places follow from "Lernen".
    const int buttonY = kContentHeight - 34;
    cmdShowLocLearnMode = Placed<QPushButton>(tab, kLearnButtonX, buttonY, 88, 26);
    cmdShowLocLearnMode->setText(QStringLiteral("Lernen"));
    // 1380 twips are 92 pixels at 15 twips per pixel, leaving a 4-pixel gap after the 88-pixel
    // Lernen button.
    cmdLocShowTestMode = Placed<QPushButton>(tab, kLearnButtonX + TwipsToPixels(1380), buttonY, 88, 26);
    cmdLocShowTestMode->setText(QStringLiteral("Testen"));
    // Übernehmen and Abbrechen take the places of Lernen and Testen.
    cmdLocParameterAssume = Placed<QPushButton>(tab, kLearnButtonX, buttonY, 88, 26);
    cmdLocParameterAssume->setText(QStringLiteral("Übernehmen"));
    cmdLocParameterAbort = Placed<QPushButton>(tab, kLearnButtonX + TwipsToPixels(1380), buttonY, 88, 26);
    cmdLocParameterAbort->setText(QStringLiteral("Abbrechen"));
}

void frmOstrel::buildPipe(QWidget* parent) {
    // Five segments per hole k: the pipe's upper and lower wall from the previous hole (or
    // the detector) to this one, the two walls of the hole's nozzle and its opening.
    for (int k = 0; k < 5; ++k) {
        const int cx = kHoleX0 + kHolePitch * k;
        // Segment k runs from the previous hole's cx + 6 (or from kPipeStart for k = 0) to cx + 5,
        // and the next segment starts at cx + 6, so the walls join without overlap. For k = 1,
        // that is from kHoleX0 + 6 to kHoleX0 + kHolePitch + 5.
        const int from = k == 0 ? kPipeStart : cx - kHolePitch + 6;
        const int to = cx + 6;
        auto line = [&](int index, int x1, int y1, int x2, int y2) {
            auto* l = new FormLine(parent);
            l->setLine(x1, y1, x2, y2);
            l->setBorderColor(0x00303090u); // the red-brown of a sampling pipe
            l->setBorderWidth(2);
            // Indices run from 5k to 5k + 4, so linLocPipe holds 25 lines.
            linLocPipe.set(index, l);
        };
        line(5 * k, from, kPipeTop, to - 1, kPipeTop);
        line(5 * k + 1, from, kPipeBottom, to - 1, kPipeBottom);
        line(5 * k + 2, cx - 5, kPipeBottom + 3, cx - 5, kPipeBottom + 12);
        line(5 * k + 3, cx + 5, kPipeBottom + 3, cx + 5, kPipeBottom + 12);
        line(5 * k + 4, cx - 3, kPipeBottom + 16, cx + 3, kPipeBottom + 16);
    }
}
