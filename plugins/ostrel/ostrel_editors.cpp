#include "plugins/ostrel/ostrel_editors.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/common/format_pattern.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace ostrel {

namespace {

// A number with a decimal point: a sign, digits with at most one point, an exponent; blanks
// around it.
bool isPointNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(text).hasMatch();
}

} // namespace

void CheckInputValue(const QString& vntValue, double dblMin, double dblMax, std::int16_t intDecimals,
                     std::int16_t& intErr, double& dblResult) {
    intErr = 0;
    dblResult = 0;
    QString text = vntValue;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.count(QLatin1Char('.')) > 1 || !isPointNumber(text)) {
        intErr = 2;
        return;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        intErr = -2;
        return;
    }
    if (value < dblMin) {
        intErr = -1;
        return;
    }
    if (value > dblMax) {
        intErr = 1;
        return;
    }
    if (intDecimals < 0 || intDecimals > 5) {
        dblResult = value;
        return;
    }
    // Rounded as the pattern writes it, read back as a number.
    const QString pattern = intDecimals == 0 ? QStringLiteral("#0")
                                             : QStringLiteral("#0.") + QString(intDecimals, QLatin1Char('0'));
    const double rounded = QLocale::c().toDouble(FormatPattern(value, pattern, QLocale::c()), &ok);
    if (!ok) {
        intErr = -2;
        return;
    }
    dblResult = rounded;
}

QString PlainNumberText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits, as a double is written back for reading.
    return locale.toString(value == 0 ? 0.0 : value, 'g', 15);
}

double LabelNumber(const QString& text) {
    return valuemodel::NumericValue(text).value_or(0.0);
}

std::optional<LocWindows> LocalizationWindows(const std::array<double, 5>& t, int N) {
    if (N < 2 || N > 5)
        return std::nullopt;
    // In tenths of a second the borders are whole: half a sum of tenths is five times it in
    // hundredths.
    std::array<std::int64_t, 5> d{};
    for (int i = 0; i < N; ++i)
        d[std::size_t(i)] = std::llround(t[std::size_t(i)] * 10);
    std::array<std::int64_t, 5> lo{};
    std::array<std::int64_t, 5> hi{};
    lo[0] = d[0] * 5;
    for (int k = 0; k <= N - 2; ++k) {
        hi[std::size_t(k)] = (d[std::size_t(k)] + d[std::size_t(k + 1)]) * 5;
        lo[std::size_t(k + 1)] = hi[std::size_t(k)] + 1;
    }
    hi[std::size_t(N - 1)] = (3 * d[std::size_t(N - 1)] - d[std::size_t(N - 2)]) * 5;
    LocWindows w;
    for (int k = 0; k < 5; ++k) {
        w.min[std::size_t(k)] = k < N ? QString::number(lo[std::size_t(k)]) : QStringLiteral("0");
        w.max[std::size_t(k)] = k < N ? QString::number(hi[std::size_t(k)]) : QStringLiteral("0");
    }
    return w;
}

} // namespace ostrel
