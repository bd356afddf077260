#pragma once
// The settings store that stands in for the machine-wide registry: one INI file shared by
// both programs. Keys are paths like "SOFTWARE\Halvern\Tolvad3"; each key is a group. The
// file is read afresh for every value; a write replaces it whole, only when the value really
// changes, and keeps every other line as it was (ini_text.h).
#include <QString>
#include <optional>

namespace platform {

// $TOLVAD_REGISTRY if set, else ~/.config/Halvern/registry.ini.
QString SettingsFilePath();

// The group path for a registry-style key path ("A\B\C" -> "A/B/C").
QString SettingsGroup(const QString& keyPath);

// Reads one text value. Empty optional when the file, key or value is missing.
std::optional<QString> ReadSettingText(const QString& keyPath, const QString& valueName);

// True when the key exists (has any value).
bool SettingsKeyExists(const QString& keyPath);

// Writes one text value and flushes it to disk. False when it could not be stored.
bool WriteSettingText(const QString& keyPath, const QString& valueName, const QString& text);

// The settings file when it exists but cannot be read as one: not a regular file, not
// readable, larger than 1 MiB, not UTF-8 text, or text without a single group or value. Such a
// file is left as it is: every value reads as missing and no write touches it. Empty when
// the file is missing or readable.
QString UnreadableSettingsFile();

// The file a program names in the one message of its start: the unreadable settings file,
// unless the program that started this one (a hand-over) has named it already. The programs
// this one starts learn that it has been named.
QString UnreadableSettingsFileToName();

// The key of this suite: "SOFTWARE\Halvern\Tolvad3".
inline const char* const kTolvadKey = "SOFTWARE\\Halvern\\Tolvad3";

} // namespace platform
