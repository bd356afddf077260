// FormatPattern with any number (every bit pattern of a double or a single) and any pattern,
// in four locales and both roundings. Any pattern: no crash, bounded text, the text before
// the placeholders kept, nothing for infinity and NaN. A pattern of placeholders only: the
// text reads back as the value rounded to the pattern's decimals, with the digits it asks for.
//
// Input: a flag byte, the value (8 or 4 bytes), then either two bytes that build a pattern of
// placeholders or the pattern itself (Latin-1 or UTF-16).
#include "plugins/common/format_pattern.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

QLocale localeOf(int k) {
    switch (k) {
    case 0:
        return QLocale::c();
    case 1:
        return QLocale(QLocale::German, QLocale::Germany);
    case 2:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    default:
        return QLocale(QLocale::French, QLocale::France);
    }
}

struct Placeholders {
    QString pattern;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
};

// "#" x h, "0" x z, and with a point "." "0" x dz "#" x dh; "#," in front groups thousands.
Placeholders buildPattern(std::uint8_t a, std::uint8_t b) {
    Placeholders p;
    if (b & 0x80)
        p.pattern += QStringLiteral("#,");
    p.pattern += QString(a & 3, u'#');
    p.minInt = (a >> 2) & 3;
    p.pattern += QString(p.minInt, u'0');
    if (a & 0x10) {
        p.minDec = b & 3;
        p.maxDec = p.minDec + ((b >> 2) & 3);
        p.pattern += u'.' + QString(p.minDec, u'0') + QString(p.maxDec - p.minDec, u'#');
    }
    return p;
}

// The text of a placeholder pattern: "-", integer digits (grouped), the separator, decimals.
void checkPlaceholderText(const QString& text, double value, double tolerance, const Placeholders& p,
                          const QLocale& locale) {
    QString plain = text;
    if (p.pattern.startsWith(QStringLiteral("#,")))
        plain.remove(locale.groupSeparator());
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(locale.decimalPoint());
    const QString integer = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + locale.decimalPoint().size());
    for (const QString* part : {&integer, &fraction}) {
        for (QChar c : *part)
            FUZZ_CHECK(c >= u'0' && c <= u'9', "a placeholder pattern wrote something else than digits");
    }
    FUZZ_CHECK(integer.size() >= p.minInt, "fewer integer digits than the pattern's zeros");
    FUZZ_CHECK(integer.size() <= p.minInt || !integer.startsWith(u'0'),
               "a leading zero the pattern did not ask for");
    FUZZ_CHECK(fraction.size() >= p.minDec && fraction.size() <= p.maxDec, "decimals outside the pattern's");
    FUZZ_CHECK(point < 0 || !fraction.isEmpty(), "a separator without decimals");
    const std::string digits = (integer.isEmpty() ? QStringLiteral("0") : integer).toStdString() + "." +
                               (fraction.isEmpty() ? QStringLiteral("0") : fraction).toStdString();
    const double magnitude = std::strtod(digits.c_str(), nullptr);
    FUZZ_CHECK(!negative || magnitude != 0, "a minus sign on zero");
    FUZZ_CHECK(!negative || value < 0, "a minus sign on a positive value");
    const double read = negative ? -magnitude : magnitude;
    FUZZ_CHECK(std::fabs(read - value) <= tolerance, "the text is not the value rounded to the pattern");
}

} // namespace

namespace fuzz {

int FormatPatternTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    const std::uint8_t flags = in.byte();
    const bool single = flags & 1;
    const QLocale locale = localeOf((flags >> 1) & 3);
    const Rounding rounding = flags & 8 ? Rounding::HalfEven : Rounding::HalfAwayFromZero;

    double value = 0;
    float singleValue = 0;
    if (single) {
        const Bytes b = in.bytes(4);
        std::copy(b.begin(), b.end(), reinterpret_cast<std::uint8_t*>(&singleValue));
        value = singleValue;
    } else {
        const Bytes b = in.bytes(8);
        std::copy(b.begin(), b.end(), reinterpret_cast<std::uint8_t*>(&value));
    }
    auto format = [&](QStringView pattern, Rounding r) {
        return single ? FormatPattern(singleValue, pattern, locale, r)
                      : FormatPattern(value, pattern, locale, r);
    };

    if (flags & 0x10) {
        const std::uint8_t a = in.byte();
        const Placeholders p = buildPattern(a, in.byte());
        const QString text = format(p.pattern, rounding);
        if (!std::isfinite(value)) {
            FUZZ_CHECK(text.isEmpty(), "infinity or NaN gave a text");
            return 0;
        }
        if (std::fabs(value) >= 1e15)
            return 0;
        // Half a unit of the last decimal, and what reading the shortest text of the value
        // may add.
        const double unit = std::pow(10.0, -p.maxDec);
        const double slack = std::fabs(value) * (single ? 1e-7 : 1e-15) + 1e-300;
        checkPlaceholderText(text, value, unit / 2 * (1 + 1e-12) + slack, p, locale);
        const QString other = format(p.pattern, rounding == Rounding::HalfEven ? Rounding::HalfAwayFromZero
                                                                               : Rounding::HalfEven);
        checkPlaceholderText(other, value, unit / 2 * (1 + 1e-12) + slack, p, locale);

        const double even = RoundHalfEven(value, p.maxDec);
        FUZZ_CHECK(std::fabs(even - value) <= unit / 2 * (1 + 1e-12) + std::fabs(value) * 1e-15 + 1e-300,
                   "RoundHalfEven moved the value by more than half a unit");
        return 0;
    }

    const Bytes rest = in.rest();
    QString pattern;
    if (flags & 0x20) {
        pattern.resize(qsizetype(rest.size() / 2));
        for (qsizetype i = 0; i < pattern.size(); ++i)
            pattern[i] = QChar(char16_t(rest[std::size_t(2 * i)] | rest[std::size_t(2 * i + 1)] << 8));
    } else {
        pattern = QString::fromLatin1(reinterpret_cast<const char*>(rest.data()), qsizetype(rest.size()));
    }
    const QString text = format(pattern, rounding);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.isEmpty(), "infinity or NaN gave a text");
        return 0;
    }
    // The text before the first placeholder or separator stands as it is.
    qsizetype start = 0;
    while (start < pattern.size() && pattern[start] != u'0' && pattern[start] != u'#' &&
           pattern[start] != u'.')
        ++start;
    FUZZ_CHECK(text.startsWith(QStringView(pattern).first(start)), "the text before the number was changed");
    // Digits: at most the 309 of the largest double, or as many as the pattern asks for; group
    // separators and the sign on top.
    FUZZ_CHECK(text.size() <= 3 * pattern.size() + 450, "the text grew beyond the pattern and the value");
    return 0;
}

} // namespace fuzz
