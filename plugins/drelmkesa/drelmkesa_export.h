#pragma once
// Marks what the DrelmKesa library shows to the host.
#include <QtCore/qglobal.h>

#if defined(DRELMKESA_BUILD)
#define DRELMKESA_EXPORT Q_DECL_EXPORT
#else
#define DRELMKESA_EXPORT Q_DECL_IMPORT
#endif
