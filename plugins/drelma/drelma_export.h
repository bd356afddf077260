#pragma once
// Marks what the Drelma library shows to the host.
#include <QtCore/qglobal.h>

#if defined(DRELMA_BUILD)
#define DRELMA_EXPORT Q_DECL_EXPORT
#else
#define DRELMA_EXPORT Q_DECL_IMPORT
#endif
