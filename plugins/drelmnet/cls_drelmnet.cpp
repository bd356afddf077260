// clsDrelmNet: the DrelmNet variant, the library's instance counter and its start procedure.
#include "plugins/drelmnet/cls_drelmnet.h"

#include "plugins/drelmnet/drelmnet_variant.h"

namespace {

// The library's instance counter.
InstanceCounter gInstanceCounter;

// The start procedure runs before the first object takes its number or builds its window,
// whichever of the two comes first.
std::int32_t nextInstance() {
    drelmnet::StartValues();
    return gInstanceCounter.next();
}

frmDrelmNet* newWindow() {
    drelmnet::StartValues();
    return new frmDrelmNet;
}

} // namespace

namespace drelmnet {

const drelmkesa::Variant& NetVariant() {
    static const drelmkesa::Variant variant{5,
                                            "VESTRA ALMIRA",
                                            "Info über Anzeige VESTRA ALMIRA...",
                                            kStringTable,
                                            6975,
                                            false,
                                            true,
                                            vbActiveBorder,
                                            false,
                                            DRELMNET_VERSION_MAJOR,
                                            DRELMNET_VERSION_MINOR,
                                            DRELMNET_VERSION_PATCH};
    return variant;
}

const modStartup::StartValues& StartValues() {
    static const modStartup::StartValues values = modStartup::Main();
    return values;
}

} // namespace drelmnet

clsDrelmNet::clsDrelmNet() : clsDrelmKesa(drelmnet::NetVariant(), nextInstance(), newWindow()) {}

clsDrelmNet::~clsDrelmNet() = default;

frmDrelmNet* clsDrelmNet::DeviceWindow() const {
    return static_cast<frmDrelmNet*>(clsDrelmKesa::DeviceWindow());
}

std::int32_t clsDrelmNet::InstanceCount() {
    return gInstanceCounter.count();
}
