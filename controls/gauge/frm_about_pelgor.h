#pragma once
// The About box of the Pelgor library.
#include "controls/gauge/pelgor_export.h"
#include "controls/offscreen/control_about_box.h"

class PELGOR_EXPORT frmAboutPelgor : public ControlAboutBox {
    Q_OBJECT
public:
    explicit frmAboutPelgor(QWidget* parent = nullptr);

    static ControlAboutInfo Info();
    // Creates the box, shows it modally and releases it when it closes.
    static void ShowModal(QWidget* parent = nullptr);
};
