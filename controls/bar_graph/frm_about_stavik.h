#pragma once
// The About box of the Stavik library.
#include "controls/bar_graph/stavik_export.h"
#include "controls/offscreen/control_about_box.h"

class STAVIK_EXPORT frmAboutStavik : public ControlAboutBox {
    Q_OBJECT
public:
    explicit frmAboutStavik(QWidget* parent = nullptr);

    static ControlAboutInfo Info();
    // Creates the box, shows it modally and releases it when it closes.
    static void ShowModal(QWidget* parent = nullptr);
};
