#pragma once
// The two contact pictures of the relay control: 72 x 31 pixels, one bit per pixel, black
// lines on white. Drawn from a few segments and discs so that every pixel is fixed.
#include "controls/relay/relais_export.h"

#include <QImage>

namespace relais {

constexpr int kPictureWidth = 72;
constexpr int kPictureHeight = 31;

// Open contact (imgRelOff): the lever rises from the left terminal and ends in the air above
// the right one.
RELAIS_EXPORT QImage OpenContactPicture();
// Closed contact (imgRelOn): both terminals on one straight line from edge to edge.
RELAIS_EXPORT QImage ClosedContactPicture();

} // namespace relais
