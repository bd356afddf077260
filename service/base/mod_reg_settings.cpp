/*
 * Reads and writes the service program's numbers and the host's version as strings under the
 * shared key in HKEY_LOCAL_MACHINE. Each getter hands readNumber its own default, which comes back
 * when the value is missing or does not parse into 16 bits. ReportUnreadableSettingsFile shows its
 * message in the effective language of gCurLanguage.
 */
#include "service/base/mod_reg_settings.h"

#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"

#include <limits>

namespace {

QString key() {
    return QString::fromLatin1(platform::kTolvadKey);
}

// Hexadecimal text is parsed after "&H" and falls back above 32767, so "&H8000" gives the
// fallback. Any other text goes through RegNumber, bounded to the int16 range.
std::int16_t readNumber(const char* name, std::int16_t fallback) {
    QString text;
    if (!RegRead(HKEY_LOCAL_MACHINE, key(), QString::fromLatin1(name), text))
        return fallback;
    // A hexadecimal value ("&H10") reads as its number.
    if (text.trimmed().startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int v = text.trimmed().mid(2).toInt(&ok, 16);
        return ok && v <= std::numeric_limits<std::int16_t>::max() ? std::int16_t(v) : fallback;
    }
    const auto n =
        RegNumber(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    return n ? std::int16_t(*n) : fallback;
}

void writeNumber(const char* name, std::int16_t value) {
    RegWrite(HKEY_LOCAL_MACHINE, key(), QString::fromLatin1(name), QString::number(value));
}

} // namespace

std::int16_t RegGetPort() {
    return readNumber("Port", -1);
}

void RegSavePort(std::int16_t port) {
    writeNumber("Port", port);
}

std::int16_t RegGetLanguage() {
    return readNumber("Language", 0);
}

void RegSaveLanguage(std::int16_t lang) {
    writeNumber("Language", lang);
}

std::int16_t RegGetTemperature() {
    return readNumber("Temperature", 1);
}

void RegSaveTemperature(std::int16_t unit) {
    writeNumber("Temperature", unit);
}

std::int16_t RegGetSmoke() {
    return readNumber("Smoke", 1);
}

void RegSaveSmoke(std::int16_t unit) {
    writeNumber("Smoke", unit);
}

// Returned as stored, unchecked. The "0" for a missing value is shorter than five characters, so
// VersionSuffix turns it into nothing.
QString RegGetVersion() {
    QString text;
    if (!RegRead(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Version"), text))
        return QStringLiteral("0");
    return text;
}

// An empty path means nothing to report. Otherwise the box shows text number 520 of the current
// language (empty when the table lacks it), a blank line, then the path.
void ReportUnreadableSettingsFile() {
    const QString path = platform::UnreadableSettingsFileToName();
    if (path.isEmpty())
        return;
    const int id = EffectiveLanguage(gCurLanguage) * 1000 + kTextUnreadableSettings;
    platform::MsgBox(QuendaText(id).value_or(QString()) + QStringLiteral("\r\n\r\n") + path,
                     vbExclamation | vbOKOnly, gMsgTitle);
}
