#pragma once
// The PDF help of the device windows (file names and the viewer: platform/help_opener.h).
#include <cstdint>

// Mode 1 opens the help file at the destination in the PDF viewer; mode 2 shows which file
// and destination a request would open; other modes do nothing.
void ShowHelp(std::int16_t helpNumber, std::int16_t mode, std::int16_t destination);
