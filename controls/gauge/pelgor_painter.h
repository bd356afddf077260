#pragma once
// Draws a gauge picture (pelgor_layout.h) into an off-screen bitmap.
#include "controls/gauge/pelgor_export.h"
#include "controls/gauge/pelgor_layout.h"

class OffScreenDC;

// Translates each colour right before use (a colour that does not translate draws in the
// colour translated last, or black) and draws the picture in order. False when a drawing
// call fails: the caller then leaves the screen as it was.
PELGOR_EXPORT bool DrawPelgorPicture(OffScreenDC& dc, const PelgorPicture& picture, const QFont& markFont);
