/*
 * Reads and writes host settings under one machine-wide key: port, language, units, version and
 * program folder. Every read goes through readNumber, which yields nothing for a missing or
 * out-of-range value. The callers then fall back: port to -1, units to 1, and language is reported
 * as absent. Writes store the decimal text, and SaveTemperature and SaveSmoke also set their
 * global.
 */
#include "host/mod_settings.h"

#include "host/globals.h"
#include "host/mod_language.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/settings_store.h"

#include <limits>

namespace {
const QString key() {
    return QString::fromLatin1(platform::kTolvadKey);
}

// A stored number, or nothing when the value is missing or does not fit.
std::optional<long long> readNumber(const char* name, long long minValue, long long maxValue) {
    QString text;
    if (!RegRead(HKEY_LOCAL_MACHINE, key(), QString::fromLatin1(name), text))
        return std::nullopt;
    return RegNumber(text, minValue, maxValue);
}

constexpr int kTextUnreadableSettings = 280;

constexpr long long kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr long long kInt16Max = std::numeric_limits<std::int16_t>::max();
} // namespace

void GetPortSetting() {
    const auto n = readNumber("Port", kInt16Min, kInt16Max);
    // -1 marks that no port number has been stored yet.
    gPort = n ? std::int16_t(*n) : std::int16_t(-1);
}

void SavePortSetting() {
    RegWrite(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Port"), QString::number(gPort));
}

bool ReadLanguageSetting() {
    const auto n = readNumber("Language", std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
    if (!n)
        return false;
    // Any 32-bit number is accepted here; numbers outside 1..4 are later shown in English.
    gLanguage = std::int32_t(*n);
    return true;
}

void SaveLanguageSetting() {
    RegWrite(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Language"), QString::number(gLanguage));
}

QString VersionText(int major, int minor, int revision) {
    // Minor and revision are zero-padded to two digits, so 3, 1, 7 gives "30107".
    return QString::number(major) + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(revision, 2, 10, QLatin1Char('0'));
}

void SaveVersionAndPath(int major, int minor, int revision, const QString& programFolder) {
    RegWrite(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Version"), VersionText(major, minor, revision));
    RegWrite(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Path"), programFolder);
}

void GetTemperatureAndSmoke() {
    const auto t = readNumber("Temperature", kInt16Min, kInt16Max);
    gTemperature = t ? std::int16_t(*t) : std::int16_t(1);
    const auto s = readNumber("Smoke", kInt16Min, kInt16Max);
    gSmoke = s ? std::int16_t(*s) : std::int16_t(1);
}

void SaveTemperature(std::int16_t n) {
    gTemperature = n;
    RegWrite(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Temperature"), QString::number(n));
}

void SaveSmoke(std::int16_t n) {
    gSmoke = n;
    RegWrite(HKEY_LOCAL_MACHINE, key(), QStringLiteral("Smoke"), QString::number(n));
}

void ReportUnreadableSettingsFile() {
    const QString path = platform::UnreadableSettingsFileToName();
    // Without a path there is nothing to report.
    if (path.isEmpty())
        return;
    // The box uses the effective language, so an unsupported stored number still produces English
    // text.
    const int block = EffectiveLanguage(gLanguage) * 1000;
    platform::MsgBox(HostText(block + kTextUnreadableSettings) + QStringLiteral("\r\n\r\n") + path,
                     vbExclamation | vbOKOnly, QStringLiteral("TOLVAD 3"));
}
