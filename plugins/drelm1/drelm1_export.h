#pragma once
// Marks what the Drelm1 library shows to the host.
#include <QtCore/qglobal.h>

#if defined(DRELM1_BUILD)
#define DRELM1_EXPORT Q_DECL_EXPORT
#else
#define DRELM1_EXPORT Q_DECL_IMPORT
#endif
