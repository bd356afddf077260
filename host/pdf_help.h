#pragma once
// The PDF help of the device windows: TolvadHelp_<nnn>_<lll>.pdf in the program folder,
// opened at a named destination "<ddd>".
#include <QString>
#include <cstdint>

// "TolvadHelp_012_002.pdf" for help number 12 and language 2.
QString HelpFileName(std::int16_t helpNumber, std::int32_t language);

// The named destination: the number as three digits ("005").
QString HelpDestination(std::int16_t destination);

// Mode 1 opens the help file at the destination in the PDF viewer; mode 2 shows which file
// and destination a request would open; other modes do nothing.
void ShowHelp(std::int16_t helpNumber, std::int16_t mode, std::int16_t destination);
