/*
 * Picks the system-information tool: the SysInfo setting under the suite key decides whenever it
 * holds more than blanks, and only when it is empty or cannot be read are the common tools looked
 * up on the search path.
 */
#include "platform/sys_info.h"

#include "platform/process_start.h"
#include "platform/registry.h"
#include "platform/settings_store.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
const char* const kCommonTools[] = {"hardinfo2", "hardinfo",         "kinfocenter", "gnome-system-monitor",
                                    "ksysguard", "xfce4-taskmanager"};
} // namespace

QString FindSysInfoTool() {
    QString configured;
    if (RegRead(HKEY_LOCAL_MACHINE, QString::fromLatin1(kTolvadKey), QStringLiteral("SysInfo"), configured) &&
        !configured.trimmed().isEmpty()) {
        configured = configured.trimmed();
        const QFileInfo file(configured);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
        // A name without a folder is looked up on the search path.
        if (!configured.contains(QLatin1Char('/')))
            return QStandardPaths::findExecutable(configured);
        // A path with a slash that is no executable file ends the search empty; the common tools
        // are not tried.
        return QString();
    }
    // In list order, so the first tool found wins.
    for (const char* tool : kCommonTools) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool StartSysInfoTool() {
    const QString tool = FindSysInfoTool();
    // StartDetached runs only when a tool was found.
    return !tool.isEmpty() && StartDetached(tool, {});
}

} // namespace platform
