#pragma once
// RegRead / RegWrite / RegGetString over the settings store. Both programs use these.
#include <QString>

enum RegRoot : int { HKEY_LOCAL_MACHINE = 1, HKEY_CURRENT_USER = 2 };

// Reads a text value. False (and an empty text) when the key or value is missing or the
// value needs more than 1024 bytes with its terminating NUL.
bool RegRead(RegRoot root, const QString& keyPath, const QString& valueName, QString& text);

// Writes a text value and flushes it at once. True when stored.
bool RegWrite(RegRoot root, const QString& keyPath, const QString& valueName, const QString& text);

// Reads a text of any key: "" when the key is missing, "--Not String--" when the key exists
// but the value is missing or longer than 255 bytes.
QString RegGetString(RegRoot root, const QString& keyPath, const QString& valueName);

// The lenient number reading of stored values: leading blanks skipped, the number at the
// start taken (a text without one gives 0), rounded to the nearest whole number with halves
// to even. Empty optional when the number does not fit into [minValue, maxValue].
#include <optional>
std::optional<long long> RegNumber(const QString& text, long long minValue, long long maxValue);
