/*
 * Formats bytes as hex text through one helper that writes the high nibble and then the low nibble
 * from a digit table. Every item is followed by a blank, so non-empty output ends in one.
 */
#include "link/hex_text.h"

namespace {
const char kDigits[] = "0123456789ABCDEF";

void appendHex(QString& out, unsigned value) {
    out += QLatin1Char(kDigits[(value >> 4) & 0xF]);
    out += QLatin1Char(kDigits[value & 0xF]);
}
} // namespace

QString StringToHex(const Bytes& data) {
    QString out;
    // Each byte takes three characters: two digits and a blank.
    out.reserve(int(data.size()) * 3);
    for (std::uint8_t b : data) {
        appendHex(out, b);
        out += QLatin1Char(' ');
    }
    return out;
}

QString StringToHex(const QString& text) {
    QString out;
    out.reserve(int(text.size()) * 3);
    for (QChar c : text) {
        // Only the low byte of each character's code is shown, so U+0141 becomes "41 ".
        appendHex(out, c.unicode() & 0xFF);
        out += QLatin1Char(' ');
    }
    return out;
}

QString ByteArrayToHexText(const Bytes& data) {
    // Two bytes give empty text, and three bytes 02 08 07 give "&H02 &H08 &H07 ".
    if (data.size() <= 2 || data.size() >= 32768)
        return QString();
    QString out;
    out.reserve(int(data.size()) * 5);
    for (std::uint8_t b : data) {
        out += QLatin1String("&H");
        appendHex(out, b);
        out += QLatin1Char(' ');
    }
    return out;
}
