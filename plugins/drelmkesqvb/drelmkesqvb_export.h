#pragma once
// Marks what the DrelmKesQVB library shows to the host.
#include <QtCore/qglobal.h>

#if defined(DRELMKESQVB_BUILD)
#define DRELMKESQVB_EXPORT Q_DECL_EXPORT
#else
#define DRELMKESQVB_EXPORT Q_DECL_IMPORT
#endif
