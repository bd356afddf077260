#pragma once
// The Ostrel service report: a fixed-width page of what the device window shows, seven blanks of
// margin and 82 columns of print area. clsOstrel::BuildProtocol reads the window's captions and
// a few values into OstrelReportTexts; the page is built here without any widget. A section is
// printed only when the device has the feature the window shows it for.
#include "plugins/common/protocol_page.h"
#include "plugins/ostrel/ostrel_export.h"

#include <QString>
#include <array>

namespace ostrel {

// The family's print area and margin.
constexpr int kReportWidth = 82;
constexpr int kReportMargin = 7;
// Title of FormatCell's message boxes.
OSTREL_EXPORT QString ReportBoxTitle();

// The family's FormatCell: the common one with this page's print area.
OSTREL_EXPORT QString FormatCell(const QString& strText, std::int16_t intWidth, std::int16_t intAlign,
                                 const QString& vntFill);

// A legend and the value shown beside it (value and unit already joined as the page wants them).
struct ReportPair {
    QString legend;
    QString value;
};

struct OstrelReportLamp {
    bool visible = false;
    bool pending = false; // the lamp picture is yellow
    bool stored = false;
    QString text;
};

struct OstrelReportTexts {
    QString comment1, comment2;
    QString timeStamp; // the last telegram's time in the general date form
    QString title;
    std::array<QString, 4> tabs; // tab captions 0..3

    ReportPair softwareNo0, serialNo;
    bool softwareNo1Visible = false;
    ReportPair softwareNo1;

    // The features that decide which lines appear.
    bool hasFlow = false, hasDynFlow = false, hasSingleHole = false, hasDelvari = false;
    bool hasFanSupply = false, preAlarmVisible = false, alarmAfterLocVisible = false;

    ReportPair sensitivity, alarmDelay, airFlowRange, faultDelay, preAlarmThreshold;
    ReportPair faultStore, dynamicAirflow, localization, delvari, alarmAfterLoc; // on/off texts
    ReportPair altitude, airPressure, fanVoltageNormal;

    QString relayLegend, fireAlarmLegend, faultLegend;
    int alarmRelState = 0;
    int failRelState = 0; // 1: the fault relay is energised (no fault)

    std::array<int, 5> firePlaceLED{}; // LEDMode of holes A to E
    ReportPair locNumberOfHoles, blowTime, blowFanVoltage, suckFanVoltage;
    std::array<QString, 5> locTimes; // time and unit of A to E

    ReportPair smokeLevel, airFlow, chamber, temperature;
    QString legend0, legend1; // "Meldung liegt an", "Meldung gespeichert"
    std::array<OstrelReportLamp, 10> lamps;
};

OSTREL_EXPORT ProtocolPage BuildReportPage(const OstrelReportTexts& texts);

} // namespace ostrel
