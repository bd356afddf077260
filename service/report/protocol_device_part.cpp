/*
 * Lays out section 1 of the protocol report as text in a ProtocolReport grid: the comment lines,
 * device caption and numbers, LED states, detector module values, settings A, and, where present,
 * relay and NTC settings. Every text comes from the ProtocolSource's captions, tab captions,
 * visibility and check values, plus the LED states passed in. The feature flags decide which rows
 * appear and whether the second detector column is written. Rows are placed top-down, one grid row
 * each; the result is nullopt when a legend cannot be chopped or the grid reports a failure.
 */
#include "service/report/protocol_device_part.h"

#include "service/report/protocol_report.h"

#include <QStringList>

namespace report {

namespace {

// Widths passed to Col: the legend column, the short per-sensor or per-relay column, and the
// per-module detector column.
constexpr int kLegend = 33;
constexpr int kShort = 10;
constexpr int kDetector = 24;

// Places rows from the top; a row is its column texts in cells 1, 2, ...
class Rows {
public:
    explicit Rows(ProtocolReport& grid) : grid_(grid) {}
    void line(const QStringList& columns) {
        for (int i = 0; i < columns.size(); ++i)
            grid_.put(row_, i + 1, columns[i]);
        ++row_;
    }
    void empty() { ++row_; }

private:
    ProtocolReport& grid_;
    int row_ = 0;
};

// The header "1" to "5", one short column each, above the five relay or NTC columns.
QStringList numberColumns() {
    QStringList columns;
    for (int n = 1; n <= 5; ++n)
        columns << Col(QString::number(n), kShort);
    return columns;
}

} // namespace

std::optional<QString> BuildProtocolDevicePart(const QString& comment1, const QString& comment2,
                                               const ProtocolSource& w, const DeviceLeds& leds,
                                               const display::DeviceFeatures& f) {
    ProtocolReport grid;
    Rows rows(grid);
    // Without a second module every detector row has one value column and module 2's alarm rows
    // are left out.
    const bool two = f.HasTwoDetectors;
    // Index −1 reads a control that has no index.
    auto c = [&w](const char* control, int index = -1) {
        return w.caption(QString::fromLatin1(control), index);
    };
    // A unit or a second part joined with a blank.
    auto joined = [&](const char* value, const char* unit, int index = -1) {
        // A value of "30" and a unit of "s" give "30 s".
        return c(value, index) + QLatin1Char(' ') + c(unit, index);
    };
    auto legendRow = [&](const QString& legend, const QString& column) {
        rows.line({Col(legend, kLegend), Col(column, kShort)});
    };
    // A detector row: module 1's column, module 2's only with a second module.
    auto detectorRow = [&](const QString& legend, const QString& first, const QString& second) {
        // When two is false the second text is ignored.
        QStringList columns{Col(legend, kLegend), Col(first, kDetector)};
        if (two)
            columns << Col(second, kDetector);
        rows.line(columns);
    };
    auto heading = [&](int tab) {
        const QString caption = w.tabCaption(tab);
        rows.line({Col(caption, kLegend)});
        // The underline is as long as the caption: eight characters get eight dashes.
        rows.line({Dashes(int(caption.size()))});
    };

    rows.line({FullLine(comment1)});
    rows.line({FullLine(comment2)});
    // A full-width rule, then the caption with an empty control name, which the display source
    // answers with the window's own caption.
    rows.line({Dashes(kColumnLimit)});
    rows.line({FullLine(w.caption(QString()))});
    rows.empty();
    // Six pieces in one row: each legend with ": " and each value with three trailing blanks as a
    // gap, the parameter number last without.
    rows.line({Fit(c("lblSerialNoLegend", 0) + QStringLiteral(": ")),
               Fit(c("lblSerialNo", 0) + QStringLiteral("   ")),
               Fit(c("lblSoftwareNoLegend", 0) + QStringLiteral(": ")),
               Fit(c("lblSoftwareNo", 0) + QStringLiteral("   ")),
               Fit(c("lblParameterNoLegend", 0) + QStringLiteral(": ")), Fit(c("lblParameterNo", 0))});
    rows.empty();

    // The states.
    heading(0);
    legendRow(c("lblDisplayLegend", 1), LedMark(leds.failure));
    // The battery and mains rows appear only on devices with a battery.
    if (f.HasBattery) {
        legendRow(c("lblDisplayLegend", 2), LedMark(leds.battery));
        legendRow(c("lblDisplayLegend", 3), LedMark(leds.mainsFailure));
    }
    legendRow(c("lblDisplayLegend", 4), LedMark(leds.blocked));
    legendRow(c("lblDisplayLegend", 5), LedMark(leds.released));
    rows.empty();
    // " 1" and " 2" are appended to tell the two modules' alarm rows apart.
    legendRow(c("lblFireAlarmLegend", 0) + QStringLiteral(" 1"), LedMark(leds.alarm[0]));
    if (f.HasPreAlarmDisplay)
        legendRow(c("lblActionAlarmLegend", 0) + QStringLiteral(" 1"), LedMark(leds.preAlarm[0]));
    if (two)
        legendRow(c("lblFireAlarmLegend", 1) + QStringLiteral(" 2"), LedMark(leds.alarm[1]));
    if (two && f.HasPreAlarmDisplay)
        legendRow(c("lblActionAlarmLegend", 1) + QStringLiteral(" 2"), LedMark(leds.preAlarm[1]));
    rows.empty();

    // The detector modules.
    auto detectorHeader = [&] { detectorRow(QString(), c("lblDetectorName", 2), c("lblDetectorName", 3)); };
    detectorHeader();
    detectorRow(c("lblSerialNo2Legend", 1), c("lblSerialNo2", 1), c("lblSerialNo2", 2));
    detectorRow(c("lblSoftwareNoLegend", 1), c("lblSoftwareNo", 1), c("lblSoftwareNo", 2));
    detectorRow(c("lblParameterNoLegend", 1), c("lblParameterNo", 1), c("lblParameterNo", 2));
    rows.empty();
    QString smokeLegend, chamberLegend;
    // Either failure drops the whole section instead of giving one with a wrong legend; the
    // chamber legend is not tried when the smoke one fails.
    if (!ChopLegend(c("lblSmokeLevelLegend", 0), smokeLegend) ||
        !ChopLegend(c("lblChamberLegend", 0), chamberLegend))
        return std::nullopt;
    detectorRow(smokeLegend, c("lblSmokeLevel", 0), c("lblSmokeLevel", 1));
    detectorRow(chamberLegend, c("lblChamber", 0), c("lblChamber", 1));
    if (f.HasFlow) {
        rows.line(
            {Col(c("lblAirFlowLegend"), kLegend),
             Col(c("lblAirFlow") + QStringLiteral("  (") + c("lblAirflowMeterPerSecond") + QLatin1Char(')'),
                 kDetector)});
    }
    rows.line({Col(c("lblTemperatureLegend", 0), kLegend), Col(c("lblTemperature"), kDetector)});
    rows.empty();
    // Sensors without an NTC show "-" so the five columns stay aligned under the header.
    if (f.AnyNTC) {
        rows.line(QStringList{Col(c("lblSensorTempLegend", 5) + QLatin1Char(':'), kLegend)} +
                  numberColumns());
        QStringList temperatures{Col(QString(), kLegend)};
        for (int s = 0; s < 5; ++s)
            temperatures << Col(f.HasNTC[std::size_t(s)] ? c("lblSensorTemp", s) : QStringLiteral("-"),
                                kShort);
        rows.line(temperatures);
        rows.empty();
    }

    // Settings A.
    heading(3);
    legendRow(c("lblAlarmDelayLegend"), joined("lblAlarmDelay", "lblAlarmDelayUnit"));
    if (f.HasFlow) {
        legendRow(c("lblAirFlowRangeLegend"), joined("lblAirFlowRange", "lblAirFlowRangeUnit"));
        legendRow(c("lblFaultDelayLegend"),
                  QStringList{c("lblFaultDelayMinutes"), c("lblFaultDelayMinutesUnit"),
                              c("lblFaultDelaySeconds"), c("lblFaultDelaySecondsUnit")}
                      .join(QLatin1Char(' ')));
    }
    legendRow(c("lblExtinguishDelayLegend"), joined("lblExtinguishDelay", "lblExtinguishDelayUnit"));
    rows.empty();
    // Reads index 0 of a check box and turns it into its mark with StateMark.
    auto check = [&w](const char* box) { return StateMark(w.value(QString::fromLatin1(box), 0)); };
    legendRow(c("lblBuzzerLegend"), check("chkBuzzer"));
    legendRow(c("lblFaultStoreLegend"), check("chkFaultStore"));
    // The dynamic air-flow row needs both flow and dynamic flow.
    if (f.HasFlow && f.HasDynFlow)
        legendRow(c("lblDynamicAirflowLegend"), check("chkDynamicAirflow"));
    if (f.HasSingleHoleDetection) {
        legendRow(c("lblLocalizationLegend"), check("chkLocalization"));
        legendRow(c("lblAlarmAfterLocLegend"), check("chkAlarmAfterLoc"));
    }
    rows.empty();
    detectorHeader();
    detectorRow(c("lblSensitivityLegend", 0), joined("lblSensitivity", "lblSensitivityUnit", 0),
                joined("lblSensitivity", "lblSensitivityUnit", 1));
    if (f.HasPreAlarmDisplay) {
        detectorRow(c("lblPreAlarmThresholdLegend", 0),
                    joined("lblPreAlarmThreshold", "lblPreAlarmThresholdUnit", 0),
                    joined("lblPreAlarmThreshold", "lblPreAlarmThresholdUnit", 1));
    }
    // Module 2's Delvari counts only when a second module is present.
    const bool delvari2 = f.HasDelvari[1] && two;
    if (f.HasDelvari[0] || delvari2) {
        // Module 1's column stays blank without the feature, so module 2's mark stays under it.
        QStringList columns{
            Col(c("lblDelvariLegend", 0), kLegend),
            Col(f.HasDelvari[0] ? StateMark(w.value(QStringLiteral("chkDelvari"), 0)) : QString(),
                kDetector)};
        if (delvari2)
            columns << Col(StateMark(w.value(QStringLiteral("chkDelvari"), 2)), kDetector);
        rows.line(columns);
    }
    rows.empty();
    if (f.HasFlow) {
        legendRow(c("lblAltitudeLegend"), joined("lblAltitude", "lblAltitudeUnit"));
        legendRow(c("lblAirPressureLegend"), joined("lblAirPressure", "lblAirPressureUnit"));
    }
    legendRow(c("lblFanVoltageNormalLegend"), joined("lblFanVoltageNormal", "lblFanVoltageNormalUnit"));

    // Settings B.
    if (f.AnyNTC || f.HasProgRel) {
        rows.empty();
        heading(4);
        if (f.HasProgRel) {
            rows.line(QStringList{Col(c("lblRelayStateLegend", 6) + QLatin1Char(':'), kLegend)} +
                      numberColumns());
            // kRelayRowOrder sets the row order, and rows whose relay label the window hides are
            // skipped.
            for (int i : kRelayRowOrder) {
                if (!w.shown(QStringLiteral("lblRelais"), i))
                    continue;
                QStringList columns{Col(c("lblRelais", i), kLegend)};
                for (int r = 1; r <= 5; ++r) {
                    // Indices up to 13 read check boxes at that index; from 14 on they read option
                    // buttons at i−14, so i = 15 and r = 3 read optRelay3 at index 1.
                    const int state = i <= 13 ? w.value(QStringLiteral("chkRelay%1").arg(r), i)
                                              : w.value(QStringLiteral("optRelay%1").arg(r), i - 14);
                    columns << Col(StateMark(state), kShort);
                }
                rows.line(columns);
            }
        }
        // The blank row separates the two blocks only when both are written.
        if (f.HasProgRel && f.AnyNTC)
            rows.empty();
        if (f.AnyNTC) {
            rows.line(QStringList{Col(c("lblSensorTempAlarmLegend", 5) + QLatin1Char(':'), kLegend)} +
                      numberColumns());
            QStringList alarms{Col(QString(), kLegend)};
            for (int s = 0; s < 5; ++s) {
                alarms << Col(f.HasNTC[std::size_t(s)]
                                  ? joined("lblSensorTempAlarm", "lblSensorTempAlarmUnit", s)
                                  : QStringLiteral("-"),
                              kShort);
            }
            rows.line(alarms);
        }
    }

    // Any failure the grid recorded while placing cells drops the whole section.
    if (grid.failed())
        return std::nullopt;
    return grid.text();
}

} // namespace report
