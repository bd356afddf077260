#include "host/globals.h"

#include "host/cls_log.h"

std::int16_t gPort = -1;
std::int16_t gTemperature = 1;
std::int16_t gSmoke = 1;
std::int32_t gLanguage = 0;

namespace {
clsLog*& logInstance() {
    static clsLog* log = nullptr;
    return log;
}
} // namespace

clsLog& gLog() {
    if (!logInstance())
        logInstance() = new clsLog();
    return *logInstance();
}

void ResetHostGlobals() {
    gPort = -1;
    gTemperature = 1;
    gSmoke = 1;
    gLanguage = 0;
    delete logInstance();
    logInstance() = nullptr;
}
