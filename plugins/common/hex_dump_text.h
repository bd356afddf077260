#pragma once
// Texts of the hex dump window and its telegram logger, apart from the window.
#include "plugins/common/plugin_common_export.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <vector>

using HexTelegram = std::vector<std::uint8_t>;

// Bytes a stored telegram lists: all but the seven time-stamp bytes and the two sum bytes.
PLUGIN_COMMON_EXPORT int HexDumpListedBytes(const HexTelegram& telegram);

// "005 : 0A"; a value outside 0..255 gives "005 : ###".
PLUGIN_COMMON_EXPORT QString HexDumpListLine(int index, int value);

// A watch slot: "012 : A5 hex = 165 dez" ("012 : A5 " without the decimal value), or in bits
// "012 : 1010.0101". Empty when nothing is watched (a negative index) or the index lies beyond
// the end of this telegram.
PLUGIN_COMMON_EXPORT QString HexDumpWatchText(int index, const HexTelegram& telegram, bool binary,
                                              bool decimal = true);

// The day's log file in `folder`: "<folder>/yymmdd.log", one '/' between.
PLUGIN_COMMON_EXPORT QString HexDumpLogFilePath(const QString& folder, const QDate& date);

// One log line: "hh:mm:ss", then " &HXX" for every byte of the stored telegram, then CR LF.
PLUGIN_COMMON_EXPORT QString HexDumpLogLine(const QTime& time, const HexTelegram& telegram);

// The change filter: compares the listed bytes with the same places of `previous` (a place
// never set counts as 0), stores them there, and says whether any differed.
PLUGIN_COMMON_EXPORT bool HexDumpTelegramChanged(HexTelegram& previous, const HexTelegram& telegram);

// Status texts of the logger, each after the date and time.
inline constexpr const char* kHexDumpUnchanged = "  Telegramm unverändert -> Warten";
inline constexpr const char* kHexDumpChanged = "  Telegramm verändert -> Schreiben";
inline constexpr const char* kHexDumpNew = "  Neues Telegramm -> Schreiben";
inline constexpr const char* kHexDumpWriteFailed = "  Fehler beim Schreiben der Log-Datei -> ";
