#pragma once
// Marks what the DrelmKes library shows to the host.
#include <QtCore/qglobal.h>

#if defined(DRELMKES_BUILD)
#define DRELMKES_EXPORT Q_DECL_EXPORT
#else
#define DRELMKES_EXPORT Q_DECL_IMPORT
#endif
