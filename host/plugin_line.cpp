/*
 * Tells each filled plug-in variable whether the serial line is open, and skips empty ones. Each
 * call runs under a PluginCallGuard, so a plug-in that releases itself is not deleted while the
 * call is running. Only a true answer writes a log line.
 */
#include "host/plugin_line.h"

#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"

void TellPluginsLine(frmMain& host, bool open) {
    for (const frmMain::PluginVariableEntry& v : host.PluginVariables()) {
        DisplayPlugin* plugin = v.variable->get();
        if (!plugin)
            continue;
        PluginCallGuard guard(plugin);
        if (plugin->lineChanged(open))
            gLog().Out(LogTimePrefix() + QStringLiteral(" -> display ") + QString::number(v.deviceNumber) +
                       QStringLiteral(" (") + QString::number(host.mintDisplayCount) +
                       (open ? QStringLiteral(") polling resumed") : QStringLiteral(") polling paused")));
    }
}
