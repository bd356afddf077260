#pragma once
// The settings store that stands in for the machine-wide registry: one INI file shared by
// both programs. Keys are paths like "SOFTWARE\Halvern\Tolvad3"; each key is a group.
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

// The key of this suite: "SOFTWARE\Halvern\Tolvad3".
inline const char* const kTolvadKey = "SOFTWARE\\Halvern\\Tolvad3";

} // namespace platform
