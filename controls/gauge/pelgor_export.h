#pragma once
// Symbols the Pelgor library offers to the forms that place the gauge.
#include <QtCore/qglobal.h>

#if defined(PELGOR_LIBRARY)
#define PELGOR_EXPORT Q_DECL_EXPORT
#else
#define PELGOR_EXPORT Q_DECL_IMPORT
#endif
