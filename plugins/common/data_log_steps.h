#pragma once
// The steps of one telegram's logging that every family takes alike, around what differs: its
// product word, its value rows and the items of its event log. The lines and names themselves
// are data_log.h's; the two-module panels build on these steps in panel_data_log.h.
#include "plugins/common/data_log.h"
#include "plugins/common/plugin_common_export.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class DisplayPlugin;
class frmLogData;

// Raises one line with its bare file name through the plug-in's NotifyDataLog, then shows the
// writing sign of the logging window, if it is (still) there.
PLUGIN_COMMON_EXPORT void RaiseLogLine(DisplayPlugin& plugin, const QPointer<frmLogData>& log,
                                       const QString& line, const QString& fileName);

// While logging is on, the logging window shows the event log's file name.
PLUGIN_COMMON_EXPORT void ShowEventLogName(frmLogData* log, const QString& fileName);

// The value log's step of one telegram. When a line is due (the fastest interval ticked, or the
// count at 0), one reading of the clock names the file and the time column, the logging window
// shows both, `fillRows` writes the window's value rows and gives the line's values as they now
// stand there, and the line is raised. Then the count advances; not when `raise` says the
// plug-in went away (false), so that nothing more happens.
using LogLineRaise = std::function<bool(const QString& line, const QString& fileName)>;
PLUGIN_COMMON_EXPORT bool DataLogValueStep(ValueLogCounter& counter, frmLogData& log, const QString& product,
                                           double serial, const std::function<QStringList()>& fillRows,
                                           const LogLineRaise& raise);

// The rows of a logging window with a unit column: legend, value and unit of each row. Gives
// the values as the window shows them.
PLUGIN_COMMON_EXPORT QStringList ShowLogRows(frmLogData& log, std::span<const QString> legends,
                                             std::span<const QString> values, std::span<const QString> units);

// What the event log of a family of single items (Drelm1's message groups, Ostrel's lamps)
// reads at one telegram.
struct ItemEventSource {
    // The device window is still there: without it the step ends.
    std::function<bool()> windowThere;
    // The items' states now, in item order.
    std::function<std::vector<bool>()> states;
    // Whether item i's lamp is shown: a change of a hidden one is kept but never logged.
    std::function<bool(int)> shown;
    // Item i's caption in the device window.
    std::function<QString(int)> text;
    std::function<void(const QString& line, const QString& fileName)> raise;
};

// The event log's step for such a family, up to its own further items (a main alarm): the file
// name of the step; while not active, the next logging period is armed and the step ends.
// Otherwise, with the device window there, a new period's start line (its items start off
// again), then a line for each changed item whose lamp is shown. Gives the file name for the
// family's further lines, or nothing when the step ended (not active, or no device window).
PLUGIN_COMMON_EXPORT std::optional<QString> LogItemEvents(EventLogState& state, const QString& product,
                                                          double serial, bool active,
                                                          const ItemEventSource& items);
