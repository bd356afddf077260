#pragma once
// Marks the classes the Relais library shows to its users.
#include <QtCore/qglobal.h>

#if defined(RELAIS_BUILD)
#define RELAIS_EXPORT Q_DECL_EXPORT
#else
#define RELAIS_EXPORT Q_DECL_IMPORT
#endif
