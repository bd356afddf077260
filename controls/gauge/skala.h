#pragma once
// The gauge's property page "Skala": edits its properties of the selected control by name.
#include "controls/gauge/pelgor_export.h"
#include "controls/offscreen/property_page.h"

namespace pelgor {

class PELGOR_EXPORT Skala : public PropertyPage {
    Q_OBJECT
public:
    explicit Skala(QWidget* parent = nullptr);
};

} // namespace pelgor
