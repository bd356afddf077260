#pragma once
// Marks what the DrelmNet library shows to the host.
#include <QtCore/qglobal.h>

#if defined(DRELMNET_BUILD)
#define DRELMNET_EXPORT Q_DECL_EXPORT
#else
#define DRELMNET_EXPORT Q_DECL_IMPORT
#endif
