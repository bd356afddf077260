#pragma once
// The bar graph's scale page "Skala": edits eight scale properties of the selected control by
// name (not the gauge's page of the same name).
#include "controls/bar_graph/stavik_export.h"
#include "controls/offscreen/property_page.h"

namespace stavik {

class STAVIK_EXPORT Skala : public PropertyPage {
    Q_OBJECT
public:
    explicit Skala(QWidget* parent = nullptr);
};

} // namespace stavik
