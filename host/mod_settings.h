#pragma once
// The host's settings under "SOFTWARE\Halvern\Tolvad3": port, language, version and path,
// units. Missing or unreadable values get their defaults; nothing is ever reported.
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

// "10007" for 1.0.7.
QString VersionText(int major, int minor, int revision);
