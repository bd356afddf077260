#pragma once
// The design captions of the message boxes of the two-module windows (picErrAkt / lblErr: 600 + k
// board message k, 32 + k and 72 + k detector message k of module 1 and 2). The language routine
// replaces the visible ones; parked boxes keep them.
#include "plugins/common/plugin_common_export.h"

#include <QString>

// withIdentityMessages: the family reports wrong module identity and sensitivity (608..611);
// elsewhere those boxes carry "n.a." like every unassigned message.
PLUGIN_COMMON_EXPORT QString MessageDesignCaption(int n, bool withIdentityMessages);
