/*
 * Formats a float or double by a digit pattern. The pattern is split into a prefix, a number
 * section with its digit counts, and a suffix. The value becomes its shortest round-trip decimal
 * digits through std::to_chars. Those digits are rounded as text and then written as integer and
 * fraction parts with the locale's separators. RoundHalfEven reuses the same digits and rounding
 * and parses the result back into a double.
 */
#include "plugins/common/format_pattern.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isPlaceholder(QChar c) {
    return c == u'0' || c == u'#';
}

struct Pattern {
    QStringView prefix;
    QStringView suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool grouping = false;
};

// "##0.00" gives minInt 1, minDec 2, maxDec 2; "0 %" gives minInt 1 and suffix " %".
Pattern parsePattern(QStringView pattern) {
    Pattern p;
    // The number section is the first run of placeholders, separators and grouping commas.
    qsizetype start = 0;
    while (start < pattern.size() && !isPlaceholder(pattern[start]) && pattern[start] != u'.')
        ++start;
    qsizetype end = start;
    bool inFraction = false;
    while (end < pattern.size()) {
        const QChar c = pattern[end];
        // A second '.', or a ',' inside the fraction, falls through to the break and starts the
        // suffix.
        if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (c == u',' && !inFraction) {
            p.grouping = true;
        } else if (isPlaceholder(c)) {
            if (inFraction) {
                ++p.maxDec;
                // minDec follows the last '0' of the fraction, so "0.0##" keeps 1 to 3 decimals; a
                // '#' in the integer part adds nothing, as integer digits are never capped.
                if (c == u'0')
                    p.minDec = p.maxDec;
            } else if (c == u'0') {
                ++p.minInt;
            }
        } else {
            break;
        }
        ++end;
    }
    p.prefix = pattern.first(start);
    p.suffix = pattern.sliced(end);
    return p;
}

// A decimal number as digits d1 d2 ... with the decimal point after `point` digits
// (point may be <= 0 or beyond the digits).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

template <typename T> bool toDecimal(T value, Decimal& d) {
    if (!std::isfinite(value))
        return false;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    // 1.005 gives "1.005e+00": digits "1005", point 1; 0.05 gives "5e-02": digits "5", point -1.
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    d.negative = !mantissa.empty() && mantissa[0] == '-';
    if (d.negative)
        mantissa.erase(0, 1);
    for (char c : mantissa)
        if (c != '.')
            d.digits.push_back(c);
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    return true;
}

void roundTo(Decimal& d, int decimals, Rounding rounding) {
    // keep counts the digits before the cut. For 0.0004 at 2 decimals, digits are "4", point -3
    // and keep -1, so the first digit lies wholly below half of the last kept place and the value
    // becomes 0.
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
        return;
    }
    const char first = d.digits[keep];
    bool up = first >= '5';
    if (rounding == Rounding::HalfEven && first == '5') {
        const bool exactHalf = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
        if (exactHalf) {
            // At keep 0 there is no kept digit, and it counts as even: 0.005 rounded half-even to
            // 2 decimals goes down to 0.
            const int previous = keep > 0 ? d.digits[keep - 1] - '0' : 0;
            up = (previous % 2) == 1;
        }
    }
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. For -99.95 at 1 decimal, digits are "9995" and
        // point 2; the kept "999" all turn to 0, and a leading 1 makes "1000" with point 3, read
        // as 100.0.
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    if (d.digits.empty()) {
        d.digits = "0";
        d.point = 1;
    }
}

char digitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

template <typename T> QString format(T value, QStringView pattern, const QLocale& locale, Rounding rounding) {
    Decimal d;
    if (!toDecimal(value, d))
        return QString();
    const Pattern p = parsePattern(pattern);
    roundTo(d, p.maxDec, rounding);

    std::string integer;
    for (int i = 0; i < d.point; ++i)
        integer.push_back(digitAt(d, i));
    const auto firstSignificant = integer.find_first_not_of('0');
    // Leading zeros are stripped, then minInt zeros are put back, so under "#" a zero integer part
    // stays empty.
    integer.erase(0, firstSignificant == std::string::npos ? integer.size() : firstSignificant);
    if (static_cast<int>(integer.size()) < p.minInt)
        integer.insert(0, p.minInt - integer.size(), '0');

    std::string fraction;
    for (int i = 0; i < p.maxDec; ++i)
        fraction.push_back(digitAt(d, d.point + i));
    while (static_cast<int>(fraction.size()) > p.minDec && fraction.back() == '0')
        fraction.pop_back();

    // Either test stops a value that rounded to zero from getting a minus sign.
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos ||
                      (integer.find_first_not_of('0') == std::string::npos &&
                       fraction.find_first_not_of('0') == std::string::npos);

    QString out = p.prefix.toString();
    if (d.negative && !zero)
        out += u'-';
    if (p.grouping) {
        const QString group = locale.groupSeparator();
        for (std::size_t i = 0; i < integer.size(); ++i) {
            // A separator goes before each digit whose count of remaining digits is a multiple of
            // three: "1234567" gives 1,234,567 in an English locale.
            if (i > 0 && (integer.size() - i) % 3 == 0)
                out += group;
            out += QChar::fromLatin1(integer[i]);
        }
    } else {
        out += QString::fromLatin1(integer);
    }
    if (!fraction.empty()) {
        out += locale.decimalPoint();
        out += QString::fromLatin1(fraction);
    }
    out += p.suffix;
    return out;
}

} // namespace

QString FormatPattern(double value, QStringView pattern, const QLocale& locale, Rounding rounding) {
    return format(value, pattern, locale, rounding);
}

QString FormatPattern(float value, QStringView pattern, const QLocale& locale, Rounding rounding) {
    return format(value, pattern, locale, rounding);
}

double RoundHalfEven(double value, int decimals) {
    Decimal d;
    if (!toDecimal(value, d))
        return value;
    roundTo(d, decimals, Rounding::HalfEven);
    // The digits are rebuilt as 0.<digits>e<point>, so point serves directly as the exponent:
    // digits "125" with point 1 give 0.125e1, which is 1.25.
    std::string text = d.negative ? "-0." : "0.";
    text += d.digits;
    text += "e" + std::to_string(d.point);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}
