#pragma once
// The device window of the DrelmNet plug-in (device 5): DrelmKesa's window built for the
// DrelmNet variant. Same controls, names, indices and handlers; commands and help requests
// carry device number 5; no data-logger and no detail-window menus; the smoke-level frame
// shows the main-alarm row only and the relay frame main alarm and fault, while the pre- and
// info-alarm rows and their relay boxes lie below the visible area.
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmnet/drelmnet_export.h"

class DRELMNET_EXPORT frmDrelmNet : public frmDrelmKesa {
    Q_OBJECT
public:
    explicit frmDrelmNet(QWidget* parent = nullptr);
    ~frmDrelmNet() override;
};
