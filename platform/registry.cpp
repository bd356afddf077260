/*
 * Maps the registry-style calls onto the settings store and ignores the root. RegRead and
 * RegGetString reject values whose UTF-8 bytes plus one NUL exceed their buffer sizes. RegNumber
 * reads stored text leniently into a whole number within a range.
 */
#include "platform/registry.h"

#include "platform/settings_store.h"

#include <cmath>

namespace {
constexpr int kReadBuffer = 1024;
constexpr int kGetStringBuffer = 256;

int storedLength(const QString& text) {
    // The stored data is the text and one NUL.
    return int(text.toUtf8().size()) + 1;
}
} // namespace

bool RegRead(RegRoot, const QString& keyPath, const QString& valueName, QString& text) {
    text.clear();
    const auto value = platform::ReadSettingText(keyPath, valueName);
    if (!value)
        return false;
    if (storedLength(*value) > kReadBuffer)
        return false;
    text = *value;
    return true;
}

bool RegWrite(RegRoot, const QString& keyPath, const QString& valueName, const QString& text) {
    return platform::WriteSettingText(keyPath, valueName, text);
}

QString RegGetString(RegRoot, const QString& keyPath, const QString& valueName) {
    // The key check comes first, so a missing key gives "" while a missing value in an existing
    // key gives the marker text.
    if (!platform::SettingsKeyExists(keyPath))
        return QString();
    const auto value = platform::ReadSettingText(keyPath, valueName);
    if (!value || storedLength(*value) > kGetStringBuffer)
        return QStringLiteral("--Not String--");
    return *value;
}

std::optional<long long> RegNumber(const QString& text, long long minValue, long long maxValue) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        number += text[i++];
        digits = true;
    }
    // A point is taken with or without digits around it; "-." collects no digit, so value stays 0.
    if (i < n && text[i] == QLatin1Char('.')) {
        number += text[i++];
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            number += text[i++];
            digits = true;
        }
    }
    double value = 0.0;
    if (digits) {
        bool ok = false;
        value = number.toDouble(&ok);
        if (!ok)
            value = 0.0;
    }
    // Example: "2.5" gives 2, "3.5" gives 4 and "-0.5" gives 0; "12abc" gives 12 and "abc" gives
    // 0.
    const double rounded = std::nearbyint(value); // the default rounding mode is half to even
    // The range check uses the rounded value, so 10.4 passes a maximum of 10 but 10.6 does not.
    if (rounded < double(minValue) || rounded > double(maxValue))
        return std::nullopt;
    return static_cast<long long>(rounded);
}
