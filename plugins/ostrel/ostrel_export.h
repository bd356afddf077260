#pragma once
// Marks what the Ostrel library shows to its users.
#include <QtCore/qglobal.h>

#if defined(OSTREL_BUILD)
#define OSTREL_EXPORT Q_DECL_EXPORT
#else
#define OSTREL_EXPORT Q_DECL_IMPORT
#endif
