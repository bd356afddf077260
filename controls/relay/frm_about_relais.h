#pragma once
// The About box of the Relais library.
#include "controls/offscreen/control_about_box.h"
#include "controls/relay/relais_export.h"

class RELAIS_EXPORT frmAboutRelais : public ControlAboutBox {
    Q_OBJECT
public:
    explicit frmAboutRelais(QWidget* parent = nullptr);

    static ControlAboutInfo Info();
    // Creates the box, shows it modally and releases it when it closes.
    static void ShowModal(QWidget* parent = nullptr);
};
