#pragma once
// The system-information tool the About boxes start: the setting SysInfo (a path, or a
// name on the search path), else the first common tool found.
#include <QString>

namespace platform {

// The tool that would be started, or an empty text when there is none.
QString FindSysInfoTool();

// Starts it detached; false when there is none or it would not start.
bool StartSysInfoTool();

} // namespace platform
