#pragma once
// Names and lines of the value and event logs that a plug-in keeps while data logging runs.
// The plug-in only builds them: each line leaves through NotifyDataLog with its bare file name
// and the host appends it to that file.
//
//   value log  <product>_<serial>_<ccyymmdd>_Data.log    "hh:mm:ss<TAB>v1<TAB>...<TAB>vn"
//   event log  <product>_<serial>_<ccyymmdd>_Events.txt  "<date time> ->   LOG STARTED"
//                                                        "<date time> -> X <group>: <item>"
// The event log's date and time are in the general date form: at midnight the date alone.
#include "plugins/common/plugin_common_export.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The serial number as its plain decimal text (12345678, never 1.2345678E+07).
PLUGIN_COMMON_EXPORT QString DataLogSerialText(double serial);
// The date part of the names: four-digit year, month, day.
PLUGIN_COMMON_EXPORT QString DataLogDateText(const QDateTime& now);

PLUGIN_COMMON_EXPORT QString DataLogFileName(const QString& product, double serial, const QDateTime& now);
PLUGIN_COMMON_EXPORT QString EventLogFileName(const QString& product, double serial, const QDateTime& now);

// The time column of a value line: hh:mm:ss.
PLUGIN_COMMON_EXPORT QString DataLogTimeText(const QDateTime& now);
// The time text and the values, TAB-separated, no TAB at the end.
PLUGIN_COMMON_EXPORT QString DataLogValueLine(const QString& timeText, const QStringList& values);

PLUGIN_COMMON_EXPORT QString EventLogStartLine(const QDateTime& now);
// "X" when the state is now on, "-" when it is now off.
PLUGIN_COMMON_EXPORT QString EventLogChangeLine(const QDateTime& now, bool on, const QString& group,
                                                const QString& item);
// The same for a plug-in whose items have no group caption: "<date time> -> X <item>".
PLUGIN_COMMON_EXPORT QString EventLogChangeLine(const QDateTime& now, bool on, const QString& item);

// The value log writes a line on the first logged telegram and every fifth after it (or every
// `period`-th, as the family says), or on every telegram with the fastest interval. The count
// lives as long as the plug-in object.
class PLUGIN_COMMON_EXPORT ValueLogCounter {
public:
    explicit ValueLogCounter(int period = 5) : period_(period < 1 ? 1 : period) {}

    // True when this telegram writes a line. The fastest interval sets the count back first.
    bool due(bool fastest);
    // Advances the count after the telegram (0, 1, 2, 3, 4, 0, ... for a period of 5).
    void advance();
    int count() const { return count_; }

private:
    int period_;
    int count_ = 0;
};

// The event log's memory: whether the start line of the current logging period is written,
// and the states of the items as last logged. The states outlive a logging period.
class PLUGIN_COMMON_EXPORT EventLogState {
public:
    struct Change {
        int index;
        bool on;
    };

    explicit EventLogState(int itemCount);

    // One telegram while logging is on: whether the start line is due (it is marked written),
    // then the items whose state differs from the kept one, in item order. Every kept state
    // takes the current one.
    bool startDue();
    // The same for a family whose items start every logging period off: when the start line is
    // due, the kept states are all off again, so the items active now are logged once more.
    bool restartDue();
    std::vector<Change> compare(const std::vector<bool>& current);
    // Logging is off: the next logging period writes a new start line.
    void stop() { started_ = false; }

    bool started() const { return started_; }

private:
    bool started_ = false;
    std::vector<bool> kept_;
};
