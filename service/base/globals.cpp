/*
 * Defines the program-wide state declared in globals.h with its start values: no language applied
 * yet (0), both units 1, every text empty and no value model. ResetQuendaGlobals puts each of them
 * back, so every test case starts from the same state.
 */
#include "service/base/globals.h"

#include "platform/qt_language.h"
#include "service/base/value_model.h"

std::int16_t gCurLanguage = 0;
std::int16_t gTempUnit = 1;
std::int16_t gSmokeUnit = 1;
QString gVersionSuffix;
QStringList gCmdArgs;
bool gClosing = false;
bool gSearchMode = false;
QString gTitle;
QString gFileFilter;
QString gFileFilterAll;
std::array<QString, 2> gSaveMessages;
QString gMsgTitle;
QString gMsgNormalMode;
QString gMsgNotPossible;
QString gMsgCheckStandard;
QString gMsgEnableLocalization;
QString gMsgFileNotFound;
QString gMsgReaderNotFound;
QString gMsgBuzzerOff;
QString gMsgReallyExit;
QString gMsgBadDataFile;
QString gMsgPassedOver;
std::unique_ptr<ValueModel> gQuendValues;

void ResetQuendaGlobals() {
    gCurLanguage = 0;
    platform::SetQtLanguage(2); // as a program starts, before its first SetLanguage
    gTempUnit = 1;
    gSmokeUnit = 1;
    gVersionSuffix.clear();
    gCmdArgs.clear();
    gClosing = false;
    gSearchMode = false;
    // Every text SetLanguage fills is emptied, so a case that reads a message before its own
    // SetLanguage sees an empty string, not the language of the case before.
    for (QString* s :
         {&gTitle, &gFileFilter, &gFileFilterAll, &gSaveMessages[0], &gSaveMessages[1], &gMsgTitle,
          &gMsgNormalMode, &gMsgNotPossible, &gMsgCheckStandard, &gMsgEnableLocalization, &gMsgFileNotFound,
          &gMsgReaderNotFound, &gMsgBuzzerOff, &gMsgReallyExit, &gMsgBadDataFile, &gMsgPassedOver})
        s->clear();
    // Drops the value model; the next telegram of device number 10 makes a new one.
    gQuendValues.reset();
}
