/*
 * Defines each host-wide value with its start value, plus a log created on first call.
 * ResetHostGlobals restores every start value and deletes the log, so the next gLog call builds a
 * fresh one.
 */
#include "host/globals.h"

#include "files/file_log.h"
#include "host/cls_log.h"
#include "platform/qt_language.h"

std::int16_t gPort = -1;
std::int16_t gTemperature = 1;
std::int16_t gSmoke = 1;
std::int32_t gLanguage = 0;
bool gMenuBusy = false;
bool gFileLoaded = false;
QString gCurrentFile;
bool gLinkOpen = false;
QString gMessage;
QString gFilterDataFiles;
QString gFilterAllFiles;
QString gInfoDevice;
QString gInfoVersion;
QString gInfoCompiled;

namespace {
clsLog*& logInstance() {
    // The log lives behind a function-local pointer, so it exists only once asked for and can be
    // deleted and rebuilt.
    static clsLog* log = nullptr;
    return log;
}
} // namespace

clsLog& gLog() {
    if (!logInstance()) {
        logInstance() = new clsLog();
        // The file writers report into the host log.
        files::SetLogWriter([](const QString& line) { gLog().Out(line); });
    }
    return *logInstance();
}

void ResetHostGlobals() {
    gPort = -1;
    gTemperature = 1;
    gSmoke = 1;
    gLanguage = 0;
    platform::SetQtLanguage(2); // Qt's own texts follow gLanguage
    gMenuBusy = false;
    gFileLoaded = false;
    gCurrentFile.clear();
    gLinkOpen = false;
    gMessage.clear();
    gFilterDataFiles.clear();
    gFilterAllFiles.clear();
    gInfoDevice.clear();
    gInfoVersion.clear();
    gInfoCompiled.clear();
    delete logInstance();
    logInstance() = nullptr;
}
