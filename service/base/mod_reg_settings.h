#pragma once
// The service program's values under the host's key "SOFTWARE\Halvern\Tolvad3", shared with
// the host: port, language, units, and the host's version. A missing value gives its default;
// a stored number that does not fit 16 bits counts as missing.
#include <QString>
#include <cstdint>

std::int16_t RegGetPort(); // -1 when missing
void RegSavePort(std::int16_t port);
std::int16_t RegGetLanguage(); // 0 when missing
void RegSaveLanguage(std::int16_t lang);
std::int16_t RegGetTemperature(); // 1 when missing
void RegSaveTemperature(std::int16_t unit);
std::int16_t RegGetSmoke(); // 1 when missing
void RegSaveSmoke(std::int16_t unit);
QString RegGetVersion(); // "0" when missing

// Names a settings file that cannot be read in one box (it is left as it is, the program runs
// on its defaults), unless the program that handed over to this one named it already.
void ReportUnreadableSettingsFile();
