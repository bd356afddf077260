#pragma once
// Export macro of the PluginCommon shared library.
#include <QtCore/qglobal.h>

#if defined(PLUGIN_COMMON_LIBRARY)
#define PLUGIN_COMMON_EXPORT Q_DECL_EXPORT
#else
#define PLUGIN_COMMON_EXPORT Q_DECL_IMPORT
#endif
