#pragma once
// Host-wide state, one instance each. Tests call ResetHostGlobals() between cases.
#include <QString>
#include <cstdint>

class clsLog;

extern std::int16_t gPort;        // -1 no number yet, 0 no port, 1..16 the port
extern std::int16_t gTemperature; // 1 °C, 2 °F
extern std::int16_t gSmoke;       // 1 %/m, 2 %/ft
extern std::int32_t gLanguage;    // 1 German, 2 English, 3 French, 4 Dutch

extern bool gMenuBusy;       // a host menu action or dialog runs: telegrams are dropped
extern bool gFileLoaded;     // the telegrams come from a data file
extern QString gCurrentFile; // the data file read last
extern bool gLinkOpen;       // the help viewer link is open

// Texts filled by LocaliseForm.
extern QString gMessage;
extern QString gFilterDataFiles;
extern QString gFilterAllFiles;

// The plug-in line of the About box, kept by ShowInfo.
extern QString gInfoDevice;
extern QString gInfoVersion;
extern QString gInfoCompiled;

// The host log, created on first use.
clsLog& gLog();

void ResetHostGlobals();
