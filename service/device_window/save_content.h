#pragma once
// What the device window saves of a device: the five data blocks of the value model as one
// telegram list (00, 5, the five lengths high byte first, the blocks one after the other). A
// block that has not arrived is saved as zeros of its size. The shell writes it as a data file.
#include "link/bytes.h"

class clsQuendValues;

Bytes SaveContent(const clsQuendValues& values);
