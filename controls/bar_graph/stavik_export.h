#pragma once
// Marks the classes the Stavik library shows to its users.
#include <QtCore/qglobal.h>

#if defined(STAVIK_BUILD)
#define STAVIK_EXPORT Q_DECL_EXPORT
#else
#define STAVIK_EXPORT Q_DECL_IMPORT
#endif
