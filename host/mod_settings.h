#pragma once
// The host's settings under "SOFTWARE\Halvern\Tolvad3": port, language, version and path,
// units. Missing or unreadable values get their defaults and are not reported; only a settings
// file that cannot be read at all is named, once at start.
#include <QString>
#include <cstdint>

void GetPortSetting();
void SavePortSetting();
void SaveLanguageSetting();
// Reads Language into gLanguage; false when it is missing (the caller asks for one).
bool ReadLanguageSetting();
void SaveVersionAndPath(int major, int minor, int revision, const QString& programFolder);
void GetTemperatureAndSmoke();
void SaveTemperature(std::int16_t n);
void SaveSmoke(std::int16_t n);

// Names a settings file that cannot be read in one box (it is left as it is, the program runs
// on its defaults), unless the program that handed over to this one named it already.
void ReportUnreadableSettingsFile();

// "10007" for 1.0.7.
QString VersionText(int major, int minor, int revision);
