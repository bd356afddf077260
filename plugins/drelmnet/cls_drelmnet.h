#pragma once
// clsDrelmNet: the display plug-in of device number 5 ("VESTRA ALMIRA"). It is clsDrelmKesa
// configured by the DrelmNet variant (drelmnet_variant.h): its own instance counter, window,
// string table and grey; no logging window, no data logger, no detail windows; its release
// leaves an open report viewer open. The host calls FormLanguage, DLLSettings and DataDisp per
// telegram, exactly as for DrelmKesa.
#include "plugins/common/mod_startup.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmnet/drelmnet_export.h"
#include "plugins/drelmnet/frm_drelmnet.h"

#include <cstdint>

class DRELMNET_EXPORT clsDrelmNet : public clsDrelmKesa {
    Q_OBJECT
public:
    clsDrelmNet();
    ~clsDrelmNet() override;

    frmDrelmNet* DeviceWindow() const;

    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();
};

namespace drelmnet {

// The library's start procedure: run once per process, before the first clsDrelmNet. The
// values have no reader in the plug-in.
DRELMNET_EXPORT const modStartup::StartValues& StartValues();

} // namespace drelmnet
