#pragma once
// Program-wide state of the service program Quenda, one instance each. Tests call
// ResetQuendaGlobals() between cases.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class ValueModel;

extern std::int16_t gCurLanguage; // the language SetLanguage applied last (before: as stored)
extern std::int16_t gTempUnit;    // 1 °C, 2 °F
extern std::int16_t gSmokeUnit;   // 1 %/m, 2 %/ft
extern QString gVersionSuffix;    // ",  V3.01.05" from the host's stored version, or empty
extern QStringList gCmdArgs;      // index 0 empty, index 1 the first argument
extern bool gClosing;             // set once by CloseApplication, never cleared
extern bool gSearchMode;          // the device window's device search runs

// Texts filled by SetLanguage.
extern QString gTitle;
extern QString gFileFilter;
extern QString gFileFilterAll;
extern std::array<QString, 2> gSaveMessages;
extern QString gMsgTitle;
extern QString gMsgNormalMode;
extern QString gMsgNotPossible;
extern QString gMsgCheckStandard;
extern QString gMsgEnableLocalization;
extern QString gMsgFileNotFound;
extern QString gMsgReaderNotFound;
extern QString gMsgBuzzerOff;
extern QString gMsgReallyExit;
extern QString gMsgBadDataFile; // a data file refused on loading
extern QString gMsgPassedOver;  // a handed-over file's records of the other program

// The value model; created by the dispatcher with the first telegram of device number 10.
extern std::unique_ptr<ValueModel> gQuendValues;

void ResetQuendaGlobals();
