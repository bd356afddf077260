/*
 * Builds a TableSource holding a German device window with the captions the section builders read,
 * plus helpers that split a built section into lines and lay out one expected line. GermanWindow
 * fills captions by control and index, the tab captions and the dialog captions of the settings
 * forms. It hides nothing and sets no check-box value, so every control reads as shown and every
 * value as 0. LinesOf and Row state the output format: CR LF line ends, then a seven-space margin
 * followed by fixed-width columns.
 */
#pragma once
// A device window as tables, with the German captions the language pass gives it and plausible
// values, for the section builders.
#include "service/report/tests/table_source.h"

namespace reporttest {

// Decodes UTF-8, so the umlauts and the degree sign in these literals come through intact.
inline QString U(const char* text) {
    return QString::fromUtf8(text);
}

inline TableSource GermanWindow() {
    TableSource w;
    // The title is what the source returns for the empty control name.
    w.title = U("VESTRA TARVEN [13.12.2026 10:00:00]");
    w.set("lblSerialNoLegend", 0, U("Serien Nr."));
    w.set("lblSerialNo", 0, U("12345678"));
    w.set("lblSoftwareNoLegend", 0, U("Software Nr."));
    w.set("lblSoftwareNo", 0, U("1234.05.007"));
    w.set("lblParameterNoLegend", 0, U("Parameter Nr."));
    w.set("lblParameterNo", 0, U("0123.005.009"));
    // Tabs 0 to 7 are assigned as a whole map, replacing anything set before.
    w.tabs = {{0, U("Zustände")},        {1, U("Rauchmessung")},    {2, U("Meldungen")},
              {3, U("Einstellungen A")}, {4, U("Einstellungen B")}, {5, U("NIVARO")},
              {6, U("Buselemente A")},   {7, U("Buselemente B")}};
    const char* const display[] = {"Betrieb", "Störung",           "Batterie",
                                   "Netz",    "Service/Blockiert", "Ausgelöst"};
    for (int i = 0; i < 6; ++i)
        w.set("lblDisplayLegend", i, U(display[i]));
    // Two detector modules. The detector names go to indexes 2 and 3 (d + 2), while their other
    // captions use 0 and 1; for d = 1 that gives "Detektormodul 2" at index 3.
    for (int d = 0; d < 2; ++d) {
        w.set("lblFireAlarmLegend", d, U("Hauptalarm"));
        w.set("lblActionAlarmLegend", d, U("Voralarm"));
        w.set("lblDetectorName", d + 2, U("Detektormodul %1").arg(d + 1));
        w.set("lblSmokeLevelLegend", d, U("Rauchpegel %1").arg(d + 1));
        w.set("lblChamberLegend", d, U("Detektorzustand %1").arg(d + 1));
        // arg replaces only %1, since "%/m" is not a placeholder: d = 1 gives "0.101 %/m".
        w.set("lblSmokeLevel", d, U("0.10%1 %/m").arg(d));
        w.set("lblChamber", d, U("10%1 %").arg(d));
        w.set("lblSensitivityLegend", d, U("Sensibilität (Hauptalarm)"));
        w.set("lblSensitivity", d, U("0.20%1").arg(d));
        w.set("lblSensitivityUnit", d, U("%/m"));
        w.set("lblPreAlarmThresholdLegend", d, U("Voralarmschwelle"));
        w.set("lblPreAlarmThreshold", d, U("5%1").arg(d));
        w.set("lblPreAlarmThresholdUnit", d, U("%"));
        w.set("lblDelvariLegend", d, U("DELVARI"));
    }
    // The two extra modules use indexes 1 and 2. The main device keeps lblSoftwareNo and
    // lblParameterNo at index 0, so nothing set above is overwritten; i = 2 gives serial
    // "87654322".
    for (int i = 1; i <= 2; ++i) {
        w.set("lblSerialNo2Legend", i, U("Serien Nr."));
        w.set("lblSerialNo2", i, U("8765432%1").arg(i));
        w.set("lblSoftwareNoLegend", i, U("Software Nr."));
        w.set("lblSoftwareNo", i, U("0101.02.00%1").arg(i));
        w.set("lblParameterNoLegend", i, U("Parameter Nr."));
        w.set("lblParameterNo", i, U("0202.003.00%1").arg(i));
    }
    // Without an index the caption lands under -1.
    w.set("lblAirFlowLegend", U("Luftstrom"));
    w.set("lblAirFlow", U("10 %"));
    w.set("lblAirflowMeterPerSecond", U("5.50 m/s"));
    // The legend sits at index 0, but its value lblTemperature is unindexed (-1).
    w.set("lblTemperatureLegend", 0, U("Temperatur"));
    w.set("lblTemperature", U("20.0 °C"));
    // These legends sit at index 5, while the five sensor values below use indexes 0 to 4.
    w.set("lblSensorTempLegend", 5, U("Temperatur Sensor"));
    w.set("lblSensorTempAlarmLegend", 5, U("Temperaturalarm"));
    for (int s = 0; s < 5; ++s) {
        // s = 3 gives "23.0 °C" and an alarm of "63.0".
        w.set("lblSensorTemp", s, U("2%1.0 °C").arg(s));
        w.set("lblSensorTempAlarm", s, U("6%1.0").arg(s));
        w.set("lblSensorTempAlarmUnit", s, U("°C"));
    }
    w.set("lblAlarmDelayLegend", U("Alarmverzögerung"));
    w.set("lblAlarmDelay", U("10"));
    w.set("lblAlarmDelayUnit", U("s"));
    w.set("lblAirFlowRangeLegend", U("Luftstrombereich"));
    w.set("lblAirFlowRange", U("20"));
    w.set("lblAirFlowRangeUnit", U("%"));
    w.set("lblFaultDelayLegend", U("Störungsverzögerung"));
    w.set("lblFaultDelayMinutes", U("10"));
    w.set("lblFaultDelayMinutesUnit", U("min"));
    w.set("lblFaultDelaySeconds", U("30"));
    w.set("lblFaultDelaySecondsUnit", U("s"));
    w.set("lblExtinguishDelayLegend", U("Vorwarnzeit"));
    w.set("lblExtinguishDelay", U("30"));
    w.set("lblExtinguishDelayUnit", U("s"));
    w.set("lblBuzzerLegend", U("Summer"));
    w.set("lblFaultStoreLegend", U("Störung speichernd"));
    w.set("lblDynamicAirflowLegend", U("Dynamischer Luftstrom"));
    w.set("lblLocalizationLegend", U("NIVARO"));
    w.set("lblAlarmAfterLocLegend", U("Hauptalarm nach NIVARO"));
    w.set("lblAltitudeLegend", U("Höhe über NN"));
    w.set("lblAltitude", U("100"));
    w.set("lblAltitudeUnit", U("m"));
    w.set("lblAirPressureLegend", U("Luftdruck"));
    w.set("lblAirPressure", U("1013"));
    w.set("lblAirPressureUnit", U("hPa"));
    w.set("lblFanVoltageNormalLegend", U("Lüfterspannung"));
    w.set("lblFanVoltageNormal", U("9.0"));
    w.set("lblFanVoltageNormalUnit", U("V"));
    w.set("lblRelayStateLegend", 6, U("Programmierbare Relais"));
    const char* const relays[] = {"Hauptalarm Detektormodul 1", "Hauptalarm Detektormodul 2",
                                  "Voralarm Detektormodul 1", "Voralarm Detektormodul 2"};
    // lblRelais covers indexes 0 to 15: 0 to 3 here, NIVARO 1 to 5 at 4 to 8, temperature alarms 1
    // to 5 at 9 to 13, then the two links at 14 and 15.
    for (int i = 0; i < 4; ++i)
        w.set("lblRelais", i, U(relays[i]));
    for (int i = 4; i <= 8; ++i)
        w.set("lblRelais", i, U("NIVARO %1").arg(i - 3));
    for (int i = 9; i <= 13; ++i)
        w.set("lblRelais", i, U("Temperaturalarm %1").arg(i - 8));
    w.set("lblRelais", 14, U("ODER verknüpfen"));
    w.set("lblRelais", 15, U("UND verknüpfen"));

    // Section 2.
    w.set("mnuDeviceSettings", U("VESTRA TARVEN - Erweiterte Einstellungen"));
    for (int i = 0; i < 5; ++i) {
        // Gives "1.5" for i = 0 up to "5.5" for i = 4.
        w.set("lblLocTime", i, U("%1.5").arg(i + 1));
        w.set("lblLocTimeUnit", i, U("s"));
    }
    w.set("lblLocNumberOfHolesLegend", U("Anzahl Ansaugöffnungen"));
    w.set("lblLocNumberOfHoles", U("5"));
    w.set("lblBlowTimeLegend", U("Freiblaszeit"));
    w.set("lblBlowTime", U("20"));
    w.set("lblBlowTimeUnit", U("s"));
    w.set("lblBlowFanVoltageLegend", U("Freiblaslüfter"));
    w.set("lblBlowFanVoltage", U("12.0"));
    w.set("lblBlowFanVoltageUnit", U("V"));
    w.set("lblSuckFanVoltageLegend", U("Ansauglüfter"));
    w.set("lblSuckFanVoltage", U("9.5"));
    w.set("lblSuckFanVoltageUnit", U("V"));
    // Ten extension modules at indexes 0 to 9, each with serial "0".
    for (int m = 0; m < 10; ++m) {
        w.set("lblExtSerialNo", m, U("0"));
        w.set("lblExtSerialNoLegend", m, U("Serien Nr."));
        w.set("lblExtOnlineLegend", m, U("Online"));
        w.set("lblExtFaultLegend", m, U("Störung"));
        w.set("lblExtBlockedLegend", m, U("Service/Blockiert"));
        w.set("lblExtIgnitionLegend", m, U("Zündkreis aktiviert"));
        w.set("lblExtCutOffLegend", m, U("Abschaltung aktiviert"));
    }
    // Dialog captions are keyed by form, control and index, with -1 for unindexed controls.
    w.setDialog("frmDeviceSettings", "lblBetaFactorSettings", -1, U("Einstellungen Beta-Werte"));
    w.setDialog("frmDeviceSettings", "lblDeviceSettings", -1, U("Einstellungen Handauslösung"));
    w.setDialog("frmExtinguishDetails", "lblSoftwareNoLegend", -1, U("Software Nr."));
    w.setDialog("frmExtinguishDetails", "lblParameterNoLegend", -1, U("Parameter Nr."));
    // Both settings forms get the same three parameter rows at indexes 0 to 2.
    for (const char* form : {"frmDeviceSettings", "frmExtinguishSettings"}) {
        w.setDialog(form, "lblParameterName", 0, U("Alarmwiderstand"));
        w.setDialog(form, "lblParameterName", 1, U("Normalwiderstand"));
        w.setDialog(form, "lblParameterName", 2, U("Widerstandstoleranz"));
        w.setDialog(form, "lblParameterUnit", 0, U("Ohm"));
        w.setDialog(form, "lblParameterUnit", 1, U("Ohm"));
        w.setDialog(form, "lblParameterUnit", 2, U("%"));
    }
    return w;
}

// The lines of a section without their CR LF; empty when the section was not built.
inline QStringList LinesOf(const std::optional<QString>& section) {
    // A section that was not built gives no lines rather than one empty line.
    if (!section)
        return {};
    QString text = *section;
    // Only one final CR LF is dropped, so "a\r\nb\r\n" gives ["a", "b"], while "a\r\n\r\n" still
    // gives ["a", ""].
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// One line as the builders lay it out: the margin, then each column cut or padded to its width.
inline QString Row(std::initializer_list<std::pair<QString, int>> columns) {
    // Seven-space margin, as in the report lines the devsim test checks.
    QString line(7, QLatin1Char(' '));
    for (const auto& [text, width] : columns)
        line += text.left(width).leftJustified(width);
    return line;
}

} // namespace reporttest
