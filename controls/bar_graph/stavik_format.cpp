/*
 * Turns a float scale value into text through a pattern of '0' and '#' placeholders.
 * FormatScaleValue splits the pattern into a prefix, a numeric body and a suffix, and counts the
 * required and optional digits on each side of the point. It then rounds the magnitude to a whole
 * number of the smallest shown decimal unit and rebuilds the whole and decimal digits with the
 * locale's separators. Empty patterns, non-finite values and magnitudes too large to round fall
 * back to General.
 */
#include "controls/bar_graph/stavik_format.h"

#include <cmath>

namespace stavik {

namespace {

bool IsPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

QString General(float value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    // Negative zero compares equal to zero, so this assignment replaces it with positive zero.
    if (value == 0.0f)
        value = 0.0f; // no "-0"
    return plain.toString(double(value), 'g', 7);
}

} // namespace

QString FormatScaleValue(float value, const QString& pattern, const QLocale& locale) {
    if (pattern.isEmpty() || !std::isfinite(value))
        return General(value, locale);

    // Everything between the first and last placeholder, such as ',' or '.', becomes part of the
    // number body.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (IsPlaceholder(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern; // no digit placeholder: the pattern is plain text
    // A decimal point right before the first placeholder belongs to the number (".00").
    if (first > 0 && pattern[first - 1] == u'.')
        --first;

    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString intPart = point < 0 ? body : body.left(point);
    const QString decPart = point < 0 ? QString() : body.mid(point + 1);

    const int minInt = int(intPart.count(u'0'));
    const bool grouped = intPart.contains(u',');
    const int minDec = int(decPart.count(u'0'));
    const int maxDec = minDec + int(decPart.count(u'#'));

    const double magnitude = std::fabs(double(value));
    // For 3.14159 with "0.0#", minDec is 1 and maxDec is 2, so scaled is 314.159, units is 314,
    // whole is "3" and decimals is "14". For 2.5, units is 250 and the trailing zero is chopped to
    // "2.5".
    const double scaled = magnitude * std::pow(10.0, maxDec);
    // This keeps the value inside the long long range of llround.
    if (scaled >= 1e18)
        return General(value, locale);
    const long long units = std::llround(scaled); // halves away from zero

    QString digits = QString::number(units);
    // Padding leaves at least one whole digit: units 5 with maxDec 2 becomes "005", then "0" and
    // "05".
    if (digits.size() <= maxDec)
        digits = QString(maxDec - digits.size() + 1, u'0') + digits;
    QString whole = digits.left(digits.size() - maxDec);
    QString decimals = digits.right(maxDec);
    while (decimals.size() > minDec && decimals.endsWith(u'0'))
        decimals.chop(1);

    // With "#.00", the value 0.5 gives ".50".
    if (whole == QStringLiteral("0") && minInt == 0)
        whole.clear();
    if (whole.size() < minInt)
        whole = QString(minInt - whole.size(), u'0') + whole;
    if (grouped) {
        const QString sep = locale.groupSeparator();
        // Separators are inserted from the right: "1234567" becomes "1234,567", then "1,234,567".
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, sep);
    }

    QString text = whole;
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + decimals;
    // The sign depends on the rounded units, so -0.004 with "0.00" gives "0.00". The minus goes
    // before the prefix.
    const bool negative = value < 0 && units != 0;
    return (negative ? QStringLiteral("-") : QString()) + prefix + text + suffix;
}

} // namespace stavik
