/*
 * Builds DrelmKesa's device window from the DrelmNet variant; nothing else differs.
 */
#include "plugins/drelmnet/frm_drelmnet.h"

#include "plugins/drelmnet/drelmnet_variant.h"

frmDrelmNet::frmDrelmNet(QWidget* parent) : frmDrelmKesa(drelmnet::NetVariant(), parent) {}

frmDrelmNet::~frmDrelmNet() = default;
