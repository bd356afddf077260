/*
 * Builds the texts of the hex dump window and its telegram logger from a telegram held as a byte
 * vector: list lines, watch slots, the day's log path and log line, and a change filter. The
 * functions share no state; the change filter keeps its memory in the vector the caller hands in,
 * and it stops, like the list count, short of the nine trailing bytes.
 */
#include "plugins/common/hex_dump_text.h"

#include "platform/paths.h"

#include <algorithm>

namespace {
constexpr int kTrailer = 9; // seven time-stamp bytes and the 16-bit sum

QString threeDigits(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QString hexByte(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

int HexDumpListedBytes(const HexTelegram& telegram) {
    // A telegram of nine bytes or fewer lists nothing instead of a negative count; a 20-byte
    // telegram lists 11.
    return std::max(0, static_cast<int>(telegram.size()) - kTrailer);
}

QString HexDumpListLine(int index, int value) {
    // Checked before hexByte, so a value needing a minus sign or a third hex digit never reaches
    // the list.
    if (value < 0 || value > 255)
        return threeDigits(index) + QStringLiteral(" : ###");
    return threeDigits(index) + QStringLiteral(" : ") + hexByte(value);
}

QString HexDumpWatchText(int index, const HexTelegram& telegram, bool binary, bool decimal) {
    if (index < 0 || static_cast<std::size_t>(index) >= telegram.size())
        return QString();
    const int value = telegram[static_cast<std::size_t>(index)];
    if (binary) {
        // Eight zero-padded binary digits split after the fourth: 165 gives "1010.0101".
        const QString bits = QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'));
        return threeDigits(index) + QStringLiteral(" : ") + bits.left(4) + QLatin1Char('.') + bits.mid(4);
    }
    if (!decimal)
        return threeDigits(index) + QStringLiteral(" : ") + hexByte(value) + QLatin1Char(' ');
    return threeDigits(index) + QStringLiteral(" : ") + hexByte(value) + QStringLiteral(" hex = ") +
           QString::number(value) + QStringLiteral(" dez");
}

QString HexDumpLogFilePath(const QString& folder, const QDate& date) {
    // Two-digit year, month and day, each zero-padded to two places.
    const QString name = QStringLiteral("%1%2%3.log")
                             .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                             .arg(date.month(), 2, 10, QLatin1Char('0'))
                             .arg(date.day(), 2, 10, QLatin1Char('0'));
    return platform::JoinPath(folder, name);
}

QString HexDumpLogLine(const QTime& time, const HexTelegram& telegram) {
    QString line = time.toString(QStringLiteral("HH:mm:ss"));
    // Eight characters of time, five per byte (" &H" and two digits) and two for CR LF, so the
    // appends do not regrow the string.
    line.reserve(8 + 5 * static_cast<int>(telegram.size()) + 2);
    for (const std::uint8_t b : telegram)
        line += QStringLiteral(" &H") + hexByte(b);
    line += QStringLiteral("\r\n");
    return line;
}

bool HexDumpTelegramChanged(HexTelegram& previous, const HexTelegram& telegram) {
    const std::size_t listed = static_cast<std::size_t>(HexDumpListedBytes(telegram));
    // Grows previous with zeros, so an unset place compares as 0; it never shrinks, so places past
    // a shorter telegram keep their old bytes.
    if (previous.size() < listed)
        previous.resize(listed, 0);
    bool changed = false;
    // The loop does not stop at the first difference, so previous ends up holding every listed
    // byte.
    for (std::size_t i = 0; i < listed; ++i) {
        if (previous[i] != telegram[i]) {
            changed = true;
            previous[i] = telegram[i];
        }
    }
    return changed;
}
