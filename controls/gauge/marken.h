#pragma once
// The gauge's property page "Marken": edits its properties of the selected control by name.
#include "controls/gauge/pelgor_export.h"
#include "controls/offscreen/property_page.h"

namespace pelgor {

class PELGOR_EXPORT Marken : public PropertyPage {
    Q_OBJECT
public:
    explicit Marken(QWidget* parent = nullptr);
};

} // namespace pelgor
