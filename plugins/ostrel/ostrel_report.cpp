// The Ostrel service report page.
#include "plugins/ostrel/ostrel_report.h"

#include "plugins/ostrel/led_mode.h"

namespace ostrel {

QString ReportBoxTitle() {
    return QStringLiteral("Ostrel");
}

// Passes the arguments on unchanged and adds this family's message box title and its 82-column
// print area.
QString FormatCell(const QString& strText, std::int16_t intWidth, std::int16_t intAlign,
                   const QString& vntFill) {
    return ::FormatCell(strText, intWidth, intAlign, vntFill, ReportBoxTitle(), kReportWidth);
}

ProtocolPage BuildReportPage(const OstrelReportTexts& x) {
    ProtocolPage page(ReportBoxTitle(), kReportMargin, kReportWidth);
    const QString dashes(kReportWidth, QLatin1Char('-'));
    const QString blank = QStringLiteral(" ");
    auto pad = [&page](const QString& text, int width) { return page.padded(text, width); };
    auto blanks = [](int n) { return ProtocolPage::blanks(n); };
    // Each line() or empty() call takes the next row number. The order of the statements below is
    // therefore the order of the printed lines, and a section skipped by a condition leaves no
    // gap.
    int row = 0;
    auto line = [&](const QStringList& cells) { page.setRow(row++, cells); };
    auto empty = [&] { page.setEmptyLine(row++); };
    // A settings or state line: the legend in 30, a blank, the value in `width`.
    auto pair = [&](const ReportPair& p, int width = 10) {
        line({pad(p.legend, 30), blank, pad(p.value, width)});
    };
    // A localisation line: the legend in 31, the value in 10.
    auto locPair = [&](const ReportPair& p) { line({pad(p.legend, 31), pad(p.value, 10)}); };
    const QString colon = QStringLiteral(":");

    // The comments, time stamp and title are cut to the full 82 columns instead of padded, so long
    // text is shortened rather than wrapped.
    line({page.cut(x.comment1, kReportWidth)});
    line({page.cut(x.comment2, kReportWidth)});
    line({dashes});
    line({page.cut(x.timeStamp, kReportWidth)});
    line({page.cut(x.title, kReportWidth)});
    empty();
    // The columns are 15 + 16 + 15 + 25 = 71 wide, which fits inside the 82-column print area.
    line({pad(x.softwareNo0.legend + QStringLiteral(": "), 15), pad(x.softwareNo0.value, 16),
          pad(x.serialNo.legend + QStringLiteral(": "), 15), pad(x.serialNo.value, 25)});
    if (x.softwareNo1Visible)
        line({pad(x.softwareNo1.legend + QStringLiteral(": "), 15), pad(x.softwareNo1.value, 16)});
    empty();

    line({pad(x.tabs[2] + colon, 30)});
    pair(x.sensitivity);
    pair(x.alarmDelay);
    // The airflow range and fault delay print only for a device with air flow, and likewise the
    // altitude and pressure further down.
    if (x.hasFlow) {
        pair(x.airFlowRange);
        pair(x.faultDelay);
    }
    if (x.preAlarmVisible)
        pair(x.preAlarmThreshold);
    empty();
    pair(x.faultStore);
    // Dynamic airflow needs both flags: a device with hasDynFlow but no flow prints no line.
    if (x.hasFlow && x.hasDynFlow)
        pair(x.dynamicAirflow);
    if (x.hasSingleHole)
        pair(x.localization);
    if (x.hasDelvari)
        pair(x.delvari);
    if (x.alarmAfterLocVisible)
        pair(x.alarmAfterLoc);
    empty();
    if (x.hasFlow) {
        pair(x.altitude);
        pair(x.airPressure);
    }
    if (x.hasFanSupply)
        pair(x.fanVoltageNormal);
    empty();

    // The fire alarm mark is set only when alarmRelState is exactly 1; any other value prints the
    // unset mark.
    line({pad(x.relayLegend + colon, 31), pad(x.fireAlarmLegend, 15),
          pad(ProtocolMark(x.alarmRelState == 1), 2)});
    // The fault relay is energised while there is no fault.
    line({blanks(31), pad(x.faultLegend, 15), pad(ProtocolMark(x.failRelState != 1), 2)});
    empty();

    if (x.hasSingleHole) {
        QString leds;
        // Each LED adds a mark and a blank, two characters each. Five holes give ten characters,
        // so each mark sits under its letter in "A B C D E".
        for (const int led : x.firePlaceLED)
            leds += ProtocolMark(led == LED_ON) + blank;
        line({pad(x.tabs[3] + colon, 31), pad(QStringLiteral("A B C D E"), 15)});
        line({blanks(31), pad(leds, 15)});
        empty();
        locPair(x.locNumberOfHoles);
        locPair(x.blowTime);
        locPair(x.blowFanVoltage);
        locPair(x.suckFanVoltage);
        QStringList letters{blanks(31)};
        QStringList times{blanks(31)};
        // The letter row and the time row share the same layout: 31 blanks, then five columns of 8
        // for A to E.
        for (int i = 0; i < 5; ++i) {
            letters << pad(QString(QLatin1Char(char('A' + i))), 8);
            times << pad(x.locTimes[std::size_t(i)], 8);
        }
        line(letters);
        line(times);
        empty();
    }

    line({pad(x.tabs[0] + colon, 30)});
    pair(x.smokeLevel);
    // The airflow value gets 25 columns instead of the usual 10.
    if (x.hasFlow)
        pair(x.airFlow, 25);
    pair(x.chamber);
    pair(x.temperature);
    empty();

    line({pad(x.tabs[1] + colon, 30)});
    line({pad(x.legend0, 30)});
    // The two "|" columns are 4 wide, matching the lamp rows below, where each mark is followed by
    // 3 blanks.
    line({pad(QStringLiteral("|"), 4), pad(x.legend1, 30)});
    line({pad(QStringLiteral("|"), 4), pad(QStringLiteral("|"), 4)});
    // Only visible lamps print. The pending mark comes first and the stored mark second, under the
    // two legends.
    for (const OstrelReportLamp& lamp : x.lamps) {
        if (lamp.visible)
            line({ProtocolMark(lamp.pending), blanks(3), ProtocolMark(lamp.stored), blanks(3),
                  pad(lamp.text, 50)});
    }
    // Unlike some other families' pages, this one ends its last line too.
    line({dashes});
    return page;
}

} // namespace ostrel
