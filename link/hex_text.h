#pragma once
// Byte data as text: the data-file line ("&H02 &H08 ...") and the log's hex dump ("02 08 ...").
#include "link/bytes.h"

#include <QString>

// Every byte as two upper-case hex digits and a blank ("02 08 07 "); empty for no bytes.
QString StringToHex(const Bytes& data);
// The same for a text: each character's code (low byte) as two hex digits and a blank.
QString StringToHex(const QString& text);

// Every byte as "&H", two upper-case hex digits and a blank. Empty for arrays of two or
// fewer bytes, and for arrays too long for the 16-bit index (32768 bytes or more).
QString ByteArrayToHexText(const Bytes& data);
