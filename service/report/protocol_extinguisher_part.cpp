/*
 * Builds section 2 of the protocol report into a ProtocolReport grid, one row at a time, from the
 * captions a ProtocolSource gives and the values ReadSettingsValues collected. It first works out
 * from the serial captions which of the ten modules are present. It then writes the board numbers
 * and the device settings, the beta and localisation blocks where the features call for them, and
 * up to four module blocks. Every helper lambda shares one row counter, so the order of the calls
 * is the order of the lines. A write outside the grid marks it failed, and the whole section is
 * then refused.
 */
#include "service/report/protocol_extinguisher_part.h"

#include "plugins/common/byte_conversions.h"
#include "service/report/protocol_report.h"
#include "service/values/quend_numbers.h"

#include <QStringList>
#include <algorithm>

namespace report {

namespace {

// Column widths in characters. A 33-wide legend plus five 10-wide numbers is 83, and a legend plus
// three 17-wide module columns is exactly the 84 a row allows.
constexpr int kLegend = 33;
constexpr int kShort = 10;
constexpr int kModule = 17;
constexpr int kRelease = 40;
constexpr int kResistor = 20;

// Form names for dialogCaption, which reads label captions of these dialogs rather than of the
// device window.
const QString kDeviceSettings = QStringLiteral("frmDeviceSettings");
const QString kExtinguishDetails = QStringLiteral("frmExtinguishDetails");
const QString kExtinguishSettings = QStringLiteral("frmExtinguishSettings");

// One group of up to three modules printed side by side. Only the first count entries are searched
// or printed, so the trailing zeros of the last block are never read.
struct Block {
    std::array<int, 3> modules;
    int count;
    int firstCell; // the cell of the block's first module
};
// Modules {0,1,2}, {3,4,5}, {6,7,8}, {9}; a module's cell is firstCell + its place in the block.
constexpr std::array<Block, 4> kBlocks{
    {{{0, 1, 2}, 3, 2}, {{3, 4, 5}, 3, 2}, {{6, 7, 8}, 3, 2}, {{9, 0, 0}, 1, 2}}};

QString markOf(bool on) {
    return on ? QStringLiteral("X") : QStringLiteral("-");
}

// A resistor value's number, or the mark of a value the device sent without one.
QString numberOf(std::optional<float> value) {
    return value ? SingleText(*value) : NotReadableText();
}

} // namespace

std::optional<QString> BuildProtocolExtinguisherPart(const ProtocolSource& w, const SettingsValues& v,
                                                     const display::DeviceFeatures& f) {
    ProtocolReport grid;
    int row = 0;
    // Writes the columns into cells 1, 2, … of the current row and moves to the next row; more
    // than nine columns would fall outside the grid and fail it.
    auto line = [&](const QStringList& columns) {
        for (int i = 0; i < columns.size(); ++i)
            grid.put(row, i + 1, columns[i]);
        ++row;
    };
    // Captions of device-window controls; the default index -1 asks for a single control rather
    // than an array element.
    auto c = [&w](const char* control, int index = -1) {
        return w.caption(QString::fromLatin1(control), index);
    };
    auto numbers = [] {
        QStringList columns;
        for (int n = 1; n <= 5; ++n)
            columns << Col(QString::number(n), kShort);
        return columns;
    };
    // Two rows: the text, then an underline of as many dashes as the text has characters.
    auto heading = [&](const QString& text) {
        line({Fit(text)});
        line({Dashes(int(text.size()))});
    };

    // Which modules the window shows: a serial caption that is no number ends the build. Before
    // the first update the caption is empty, which counts as 0.
    std::array<bool, 10> present{};
    for (int m = 0; m < 10; ++m) {
        const QString shown = c("lblExtSerialNo", m).trimmed();
        // A caption of "0" marks an absent module, just as an empty one does.
        const std::optional<double> serial = shown.isEmpty() ? 0.0 : ReadNumberText(shown);
        if (!serial)
            return std::nullopt;
        present[std::size_t(m)] = *serial != 0;
    }

    line({Dashes(kColumnLimit)});
    // An empty control name gives the window's own title, cut to 84 without padding.
    line({FullLine(w.caption(QString()))});
    ++row;
    // Each part is only as wide as its own text, so the six parts follow one another with just ":
    // " or three blanks between them. An overlong number fails on its own while the rest of the
    // line stays.
    line({Fit(c("lblSerialNoLegend", 0) + QStringLiteral(": ")),
          Fit(c("lblSerialNo", 0) + QStringLiteral("   ")),
          Fit(c("lblSoftwareNoLegend", 0) + QStringLiteral(": ")),
          Fit(c("lblSoftwareNo", 0) + QStringLiteral("   ")),
          Fit(c("lblParameterNoLegend", 0) + QStringLiteral(": ")), Fit(c("lblParameterNo", 0))});
    ++row;
    heading(c("mnuDeviceSettings"));

    // The beta rows appear when at least one sensor flag is set, and then all five beta values are
    // printed, including those of absent sensors.
    if (std::any_of(f.HasNTC.begin(), f.HasNTC.end(), [](bool b) { return b; })) {
        line(QStringList{Col(w.dialogCaption(kDeviceSettings, QStringLiteral("lblBetaFactorSettings")) +
                                 QLatin1Char(':'),
                             kLegend)} +
             numbers());
        QStringList betas{Col(QString(), kLegend)};
        for (float beta : v.beta)
            betas << Col(SingleText(beta), kShort);
        line(betas);
        ++row;
    }

    line({Col(w.dialogCaption(kDeviceSettings, QStringLiteral("lblDeviceSettings")) + QLatin1Char(':'),
              kRelease)});
    // tolerance is a plain float, so of these three only the two resistor values can lack a
    // number.
    const std::array<std::optional<float>, 3> device{v.alarmResistor, v.normalResistor, v.tolerance};
    // For example, an alarm resistor of 4700 gives the column "4700 " followed by unit caption 0,
    // cut or padded to 20.
    for (int k = 0; k < 3; ++k) {
        line({Col(w.dialogCaption(kDeviceSettings, QStringLiteral("lblParameterName"), k), kLegend),
              Col(numberOf(device[std::size_t(k)]) + QLatin1Char(' ') +
                      w.dialogCaption(kDeviceSettings, QStringLiteral("lblParameterUnit"), k),
                  kResistor)});
    }
    ++row;

    if (f.HasSingleHoleDetection) {
        heading(w.tabCaption(5));
        line(QStringList{Col(QString(), kLegend)} + numbers());
        // A single blank padded to 33 prints the same as an empty legend.
        QStringList times{Col(QStringLiteral(" "), kLegend)};
        for (int i = 0; i < 5; ++i)
            times << Col(c("lblLocTime", i) + QLatin1Char(' ') + c("lblLocTimeUnit", i), kShort);
        line(times);
        ++row;
        line({Col(c("lblLocNumberOfHolesLegend"), kLegend), Col(c("lblLocNumberOfHoles"), kShort)});
        line({Col(c("lblBlowTimeLegend"), kLegend),
              Col(c("lblBlowTime") + QLatin1Char(' ') + c("lblBlowTimeUnit"), kShort)});
        line({Col(c("lblBlowFanVoltageLegend"), kLegend),
              Col(c("lblBlowFanVoltage") + QLatin1Char(' ') + c("lblBlowFanVoltageUnit"), kShort)});
        line({Col(c("lblSuckFanVoltageLegend"), kLegend),
              Col(c("lblSuckFanVoltage") + QLatin1Char(' ') + c("lblSuckFanVoltageUnit"), kShort)});
        ++row;
    }

    // With no module present, the section ends after the settings, and the extinguishing heading
    // and blocks are left out.
    if (std::none_of(present.begin(), present.end(), [](bool b) { return b; }))
        return grid.failed() ? std::nullopt : std::optional<QString>(grid.text());

    QString extinguishing;
    // The tab 6 caption without its last character and trailing blanks becomes the heading; an
    // empty caption refuses the section.
    if (!ChopLegend(w.tabCaption(6), extinguishing))
        return std::nullopt;
    heading(extinguishing);

    for (const Block& block : kBlocks) {
        const auto first = std::find_if(block.modules.begin(), block.modules.begin() + block.count,
                                        [&](int m) { return present[std::size_t(m)]; });
        // A block with no present module gets no rows at all, not even its legends.
        if (first == block.modules.begin() + block.count)
            continue;
        // Legends come from the labels of the first present module in the block.
        const int m0 = *first;
        // Absent modules take no room: the next present one moves into their cell.
        auto moduleRow = [&](const QString& legend, auto valueOf) {
            grid.put(row, 1, Col(legend, kLegend));
            // For example, in block {3,4,5} with only 3 and 5 present, module 3 goes to cell 2,
            // module 5 to cell 3, and cell 4 stays empty.
            int cell = block.firstCell;
            for (int i = 0; i < block.count; ++i) {
                const int m = block.modules[std::size_t(i)];
                if (!present[std::size_t(m)])
                    continue;
                grid.put(row, cell++, Col(valueOf(v.modules[std::size_t(m)], m), kModule));
            }
            ++row;
        };
        auto resistor = [&](int k) {
            // k is resistor's own parameter and ends when resistor returns, so it must be captured
            // by value; the other captures refer to the enclosing function and stay alive.
            return [&, k](const ModuleValues& e, int m) {
                // Internal modules, and modules without a manual activation line, get a blank
                // column instead of a resistor value.
                if (f.ExtIsInternal[std::size_t(m)] || !f.ExtHasManualActivationLine[std::size_t(m)])
                    return QStringLiteral(" ");
                const std::array<std::optional<float>, 3> values{e.alarmResistor, e.normalResistor,
                                                                 e.tolerance};
                return numberOf(values[std::size_t(k)]) + QLatin1Char(' ') +
                       w.dialogCaption(kExtinguishSettings, QStringLiteral("lblParameterUnit"), k);
            };
        };
        moduleRow(c("lblExtSerialNoLegend", m0),
                  [](const ModuleValues& e, int) { return DoubleText(e.serial); });
        moduleRow(c("lblExtOnlineLegend", m0),
                  [](const ModuleValues& e, int) { return markOf(e.online == 1); });
        moduleRow(c("lblExtFaultLegend", m0),
                  [](const ModuleValues& e, int) { return LedMark(e.ledFailure); });
        moduleRow(c("lblExtBlockedLegend", m0),
                  [](const ModuleValues& e, int) { return LedMark(e.ledBlocked); });
        // Blank when the module has no ignition; otherwise "X" only when released is exactly 1.
        // The cut-off row below follows the same rule with its own fields.
        moduleRow(c("lblExtIgnitionLegend", m0), [](const ModuleValues& e, int) {
            return e.hasIgnition == 0 ? QStringLiteral(" ") : markOf(e.released == 1);
        });
        moduleRow(c("lblExtCutOffLegend", m0), [](const ModuleValues& e, int) {
            return e.hasCutOffRelay == 0 ? QStringLiteral(" ") : markOf(e.activated == 1);
        });
        moduleRow(w.dialogCaption(kExtinguishDetails, QStringLiteral("lblSoftwareNoLegend")),
                  [](const ModuleValues& e, int) { return e.software; });
        moduleRow(w.dialogCaption(kExtinguishDetails, QStringLiteral("lblParameterNoLegend")),
                  [](const ModuleValues& e, int) { return e.parameter; });
        for (int k = 0; k < 3; ++k)
            moduleRow(w.dialogCaption(kExtinguishSettings, QStringLiteral("lblParameterName"), k),
                      resistor(k));
        // Each block is 11 rows plus two blank rows, so four full blocks take 52 rows.
        row += 2;
    }

    // A block that ran past row 79 has failed the grid, and the section is refused here.
    if (grid.failed())
        return std::nullopt;
    return grid.text();
}

} // namespace report
