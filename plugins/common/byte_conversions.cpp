/*
 * Converts between the big-endian bytes of the device telegrams and numbers or display texts. The
 * decoders combine bytes by shifts and two's-complement arithmetic and decode IEEE-754 singles by
 * hand. The valuemodel encoders return 0 or -2 and write their output bytes only when they return
 * 0. ULong2Byte and NumericValue share the locale-aware test isNumericText but read the accepted
 * text differently: ULong2Byte through leadingNumber, which ignores the locale, and NumericValue
 * by mapping the locale's signs and separators to C notation.
 */
#include "plugins/common/byte_conversions.h"

#include "plugins/common/format_pattern.h"

#include <QLocale>
#include <cmath>

std::int16_t Byte2Int(std::uint8_t a, std::uint8_t b) {
    const int v = a * 256 + b;
    // With a 0xFF and b 0xFE, v is 65534, and subtracting 65536 gives -2.
    return static_cast<std::int16_t>(a >= 128 ? v - 65536 : v);
}

std::uint16_t Byte2UInt(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint16_t>(a * 256 + b);
}

std::uint32_t Byte2ULong(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    return (std::uint32_t{a} << 24) | (std::uint32_t{b} << 16) | (std::uint32_t{c} << 8) | std::uint32_t{d};
}

std::optional<float> Byte2Float(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4) {
    const bool negative = (n1 & 0x80) != 0;
    // The exponent field is the low seven bits of n1 followed by the top bit of n2: 0x3F 0x80 00
    // 00 gives 127 and mantissa 0, so the value is 1.0.
    const int exponent = ((n1 & 0x7F) << 1) | (n2 >> 7);
    const std::uint32_t mantissa = (std::uint32_t{n2 & 0x7Fu} << 16) | (std::uint32_t{n3} << 8) | n4;
    if (exponent == 255)
        return std::nullopt;
    const double fraction = static_cast<double>(mantissa) / 8388608.0; // 2^23
    double magnitude;
    // Exponent field 0 means zero or a subnormal: there is no hidden leading 1, and the scale
    // stays at 2^-126.
    if (exponent == 0)
        magnitude = std::ldexp(fraction, -126);
    else
        magnitude = std::ldexp(1.0 + fraction, exponent - 127);
    // The sign is applied last, so 0x80 00 00 00 gives negative zero.
    return static_cast<float>(negative ? -magnitude : magnitude);
}

QString NotReadableText() {
    return QStringLiteral("#");
}

std::optional<QString> Spannung(float n, float Bereich, float Aufloesung) {
    if (Aufloesung == 0.0f)
        return std::nullopt;
    // Bereich 10, Aufloesung 4096 and n 2048 give 5 before formatting.
    const float value = (Bereich / Aufloesung) * n;
    return FormatPattern(value, u"##0.00");
}

namespace {
QString hexByte(std::uint8_t b) {
    // arg pads to two digits with '0' before toUpper, so 10 becomes "0A".
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString IntHexStr(std::uint8_t n1, std::uint8_t n2) {
    return QStringLiteral("0x") + hexByte(n1) + hexByte(n2);
}

QString LongHexStr(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4) {
    return QStringLiteral("0x") + hexByte(n1) + hexByte(n2) + hexByte(n3) + hexByte(n4);
}

std::int8_t Byte2SByte(std::uint8_t b) {
    return static_cast<std::int8_t>(b >= 128 ? int(b) - 256 : int(b));
}

QString Byte2Bit8(std::uint8_t b) {
    QString bits(8, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        // The mask walks down from 0x80, so bit 7 lands in position 0.
        if (b & (0x80 >> i))
            bits[i] = QLatin1Char('1');
    }
    return bits;
}

QString Byte2Bit16(std::uint8_t n1, std::uint8_t n2, QStringView separator) {
    QString bits = Byte2Bit8(n1);
    bits += separator;
    bits += Byte2Bit8(n2);
    return bits;
}

namespace {

bool startsAt(const QString& text, qsizetype at, const QString& part) {
    // An empty part never matches; otherwise an empty group separator or sign would match
    // everywhere and the scan would advance by zero characters without end.
    return !part.isEmpty() && QStringView(text).mid(at).startsWith(part);
}

// The locale's test of a number text: blanks around it, one sign in front, digits with the
// locale's group separators, at most one decimal separator, an exponent with its own digits.
bool isNumericText(const QString& text, const QLocale& locale) {
    const QString t = text.trimmed();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    qsizetype i = 0;
    // The ASCII signs are tested first, then the locale's own, which may differ from '-' and '+'.
    if (startsAt(t, i, QStringLiteral("+")) || startsAt(t, i, QStringLiteral("-")))
        ++i;
    else if (startsAt(t, i, locale.negativeSign()))
        i += locale.negativeSign().size();
    else if (startsAt(t, i, locale.positiveSign()))
        i += locale.positiveSign().size();
    bool digits = false;
    bool seenDecimal = false;
    while (i < t.size()) {
        // Only ASCII digits count: any other Unicode digit ends the scan and so fails the text.
        if (t[i].isDigit() && t[i].unicode() < 128) {
            digits = true;
            ++i;
        } else if (!seenDecimal && startsAt(t, i, decimal)) {
            seenDecimal = true;
            i += decimal.size();
        } else if (!seenDecimal && digits && startsAt(t, i, group)) {
            i += group.size();
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    // An exponent needs at least one digit of its own, so "1e" and "1e+" fail.
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        const qsizetype exponentStart = i;
        while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9')
            ++i;
        if (i == exponentStart)
            return false;
    }
    // Anything left over, such as a trailing letter, fails the whole text.
    return i == t.size();
}

// The number at the start of a text, whatever the locale: blanks skipped, "." the decimal
// point, an exponent read with its sign, and reading stops at the first character that
// cannot continue the number. No digits read as 0.
double leadingNumber(const QString& text) {
    QString t = text;
    // Blanks are removed everywhere, not only at the ends, so "1 000" reads as 1000 here.
    t.removeIf([](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n');
    });
    QString number;
    qsizetype i = 0;
    auto isDigit = [&](qsizetype at) {
        return at < t.size() && t[at].unicode() >= '0' && t[at].unicode() <= '9';
    };
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        number += t[i++];
    bool digits = false;
    while (isDigit(i)) {
        number += t[i++];
        digits = true;
    }
    // Only '.' continues a number here, whatever the locale.
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        number += t[i++];
        while (isDigit(i)) {
            number += t[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < t.size() && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            exponent += t[j++];
        // An 'e' without exponent digits is left out of the number, so "2e" reads as 2.
        if (isDigit(j)) {
            while (isDigit(j))
                exponent += t[j++];
            number += exponent;
        }
    }
    // A well-formed number beyond a double's range reads as an infinity, below it as 0; both
    // are what the range test after this needs.
    return QLocale::c().toDouble(number);
}

} // namespace

namespace valuemodel {

std::int16_t UInt2Byte(std::int32_t value, std::uint8_t& hi, std::uint8_t& lo) {
    if (value < 0 || value > 65535)
        return -2;
    hi = static_cast<std::uint8_t>(value / 256);
    lo = static_cast<std::uint8_t>(value % 256);
    return 0;
}

std::int16_t ULong2Byte(const QString& text, std::uint8_t& b1, std::uint8_t& b2, std::uint8_t& b3,
                        std::uint8_t& b4) {
    if (!isNumericText(text, QLocale()))
        return -2;
    const double d = leadingNumber(text);
    // An over-long number read as infinity fails the upper bound, and -0.5 fails the lower one
    // even though truncation would make it 0.
    if (!(d >= 0.0 && d <= 4294967295.0))
        return -2;
    const auto whole = static_cast<std::uint32_t>(d); // the fraction is dropped
    // 4294967295 gives FF FF FF FF, and 258 gives 00 00 01 02.
    b1 = static_cast<std::uint8_t>(whole >> 24);
    b2 = static_cast<std::uint8_t>(whole >> 16);
    b3 = static_cast<std::uint8_t>(whole >> 8);
    b4 = static_cast<std::uint8_t>(whole);
    return 0;
}

std::optional<double> NumericValue(const QString& text) {
    const QLocale locale;
    if (!isNumericText(text, locale))
        return std::nullopt;
    QString t = text.trimmed();
    // The locale's signs are replaced by '-' or '+' so the C-locale reader below accepts them.
    if (!locale.negativeSign().isEmpty() && t.startsWith(locale.negativeSign()))
        t.replace(0, locale.negativeSign().size(), QStringLiteral("-"));
    else if (!locale.positiveSign().isEmpty() && t.startsWith(locale.positiveSign()))
        t.replace(0, locale.positiveSign().size(), QStringLiteral("+"));
    // Group separators are removed only before the decimal separator; isNumericText has already
    // rejected any after it.
    const qsizetype decimal = t.indexOf(locale.decimalPoint());
    QString whole = decimal < 0 ? t : t.left(decimal);
    whole.remove(locale.groupSeparator());
    const QString rest =
        decimal < 0 ? QString() : QStringLiteral(".") + t.mid(decimal + locale.decimalPoint().size());
    bool ok = false;
    const double value = QLocale::c().toDouble(whole + rest, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace valuemodel
