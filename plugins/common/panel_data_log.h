#pragma once
// The value and event logs of the two-module panels (Drelma, DrelmKesa): what a device window
// and its class hold at one telegram (PanelLogView, read by ReadPanelLogView), and the two
// logging steps that turn it into lines (PanelDataLog). Lines leave only through the plug-in's
// NotifyDataLog, which the caller raises for each line; the host appends them.
#include "plugins/common/data_log.h"
#include "plugins/common/data_log_steps.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/plugin_common_export.h"
#include "plugins/contract/plugin_contract.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class frmLogData;

// The watched message boxes in the order they are compared, and the group each is logged
// under: -1 the connection board (lblAPMeldungen(0)), else the module (lblDMMeldungen(n)). These
// are the model's 19; a family may watch others (DrelmKesQVB).
struct PanelLogLamp {
    int box;
    int group;
};
inline constexpr std::array<PanelLogLamp, 19> kPanelLogLamps{{
    {600, 0}, {601, 1}, {602, -1}, {603, -1}, {605, -1}, {612, 0}, {614, 1}, {613, 0}, {615, 1}, {32, 0},
    {33, 0},  {34, 0},  {35, 0},   {36, 0},   {72, 1},   {73, 1},  {74, 1},  {75, 1},  {76, 1},
}};

// What the logs read at one telegram.
struct PanelLogView {
    // Module 1's captions of the eight value columns (smoke level, sensitivity, detector state,
    // air flow, air-flow range, temperature, main alarm, fault), without their units.
    std::array<QString, 8> legends;
    // Each module's eight values as the class keeps them for the log.
    std::array<std::array<QString, 8>, 2> values;
    bool twoModules = false;
    // The watched boxes: active (yellow), their captions and their group titles.
    std::vector<bool> lampOn;
    std::vector<QString> lampText;
    std::vector<QString> lampGroup;
    // The main-alarm relays of both modules, with their group (lblDMMeldungen) and caption (lblHA).
    std::array<bool, 2> mainAlarm{};
    std::array<QString, 2> mainAlarmGroup;
    std::array<QString, 2> mainAlarmText;
};

class PLUGIN_COMMON_EXPORT PanelDataLog {
public:
    // Raises one line with its bare file name (the plug-in's NotifyDataLog). False when the
    // plug-in went away meanwhile: no further line then.
    using RaiseLine = std::function<bool(const QString& line, const QString& fileName)>;

    explicit PanelDataLog(QString productWord, std::span<const PanelLogLamp> lamps = kPanelLogLamps);

    // A family with two devices names its files after the device shown.
    void setProductWord(const QString& productWord) { product_ = productWord; }

    // The value log: a line on the first call and every fifth after it, or on every call with
    // "Fastest logging interval" ticked; the logging window shows it.
    void DataLogValues(double serial, frmLogData* log, const PanelLogView& view, const RaiseLine& raise);
    // The event log: while `active`, the start line of a logging run, then a line for each
    // watched state that changed since the last logged telegram. While not active nothing is
    // written and the kept states stay.
    void DataLogMessages(double serial, bool active, frmLogData* log, const PanelLogView& view,
                         const RaiseLine& raise);

    // What a two-module class hands over for one telegram's logging.
    struct Source {
        // The device window is still there (a raised line may have closed it): the steps below
        // do nothing without it.
        std::function<bool()> windowThere;
        // What the logs read now.
        std::function<PanelLogView()> view;
        // The class's NotifyDataLog for one line; false once the class or its window is gone.
        RaiseLine raise;
    };
    // One telegram's logging: with logging on (the logging window, read afresh for each step,
    // says so) the event log's active step and then the value log; with it off only the event
    // log's idle step. Returns whether logging was on.
    bool LogTelegram(double serial, const QPointer<frmLogData>& log, const Source& source);

private:
    bool raiseLine(const QPointer<frmLogData>& log, const QString& line, const QString& fileName,
                   const RaiseLine& raise);

    QString product_;
    std::span<const PanelLogLamp> lamps_;
    ValueLogCounter counter_;
    EventLogState events_;
};

// The source of a class whose device window is kept in `window` (a member of the class, read
// at each step): its lines leave through the class's NotifyDataLog.
template <class Window>
PanelDataLog::Source PanelLogSourceOf(DisplayPlugin* plugin, const QPointer<Window>& window,
                                      std::function<PanelLogView()> view) {
    PanelDataLog::Source source;
    source.windowThere = [&window] { return !window.isNull(); };
    source.view = std::move(view);
    source.raise = [plugin, &window](const QString& line, const QString& fileName) {
        const QPointer<DisplayPlugin> self(plugin);
        emit plugin->NotifyDataLog(line, fileName);
        return self && window;
    };
    return source;
}

// One telegram's logging of a two-module class whose device window is kept in `window`: while
// logging is off, the window offers its Start entry again (OfferLogDataAgain's argument).
template <class Window>
void LogPanelTelegram(PanelDataLog& log, double serial, const QPointer<frmLogData>& logWindow,
                      DisplayPlugin* plugin, const QPointer<Window>& window,
                      std::function<PanelLogView()> view, bool onlyWithLoggerMenu) {
    Window* w = window;
    if (!log.LogTelegram(serial, logWindow, PanelLogSourceOf(plugin, window, std::move(view))) && window)
        w->OfferLogDataAgain(onlyWithLoggerMenu);
}

// Opens the logging window for a run: caption "Logging data... " and the device title, the
// mark "1" (logging is on from here), centred over the device window's client area of size
// `inner`, shown modeless in front.
PLUGIN_COMMON_EXPORT void ShowLoggingWindow(frmLogData& log, const QWidget& device, const QSize& inner,
                                            const QString& deviceTitle);

// The class's log values, column by column as the value log writes them (smoke level,
// sensitivity, detector state, air flow, air-flow range, temperature, main alarm, fault), each
// member holding both modules.
using PanelLogColumns = std::array<const std::array<QString, 2>*, 8>;

// Reads the window's part of the view from any two-module device window (the family windows
// share the control names). The class adds the values, the module layout and the main alarms.
template <class Window>
void ReadPanelLogView(const Window& w, PanelLogView& v,
                      std::span<const PanelLogLamp> lamps = kPanelLogLamps) {
    v.legends = {w.lblRauchpegelAnzeige(0)->text(),
                 w.lblSW1_2(0)->text(),
                 w.lblKammer(0)->text(),
                 w.lblLuftstrom(0)->text(),
                 w.lblSW5_6(0)->text(),
                 w.lblTemperatur(0)->text(),
                 w.lblHA(0)->text(),
                 w.lblStoerung(0)->text()};
    v.lampOn.clear();
    v.lampText.clear();
    v.lampGroup.clear();
    for (const PanelLogLamp& lamp : lamps) {
        v.lampOn.push_back(w.picErrAkt(lamp.box)->BackColor() == vbYellow);
        v.lampText.push_back(w.lblErr(lamp.box)->text());
        v.lampGroup.push_back(lamp.group < 0 ? w.lblAPMeldungen(0)->text()
                                             : w.lblDMMeldungen(lamp.group)->text());
    }
    for (int n = 0; n < 2; ++n) {
        v.mainAlarmGroup[std::size_t(n)] = w.lblDMMeldungen(n)->text();
        v.mainAlarmText[std::size_t(n)] = w.lblHA(n)->text();
    }
}

// The whole view of a two-module class: the window's part, each module's values from the
// class's columns, its main alarm on while the main-alarm column says "1", and whether the
// second module is shown.
template <class Window>
PanelLogView PanelLogViewOf(const Window& w, const PanelLogColumns& columns, bool twoModules,
                            std::span<const PanelLogLamp> lamps = kPanelLogLamps) {
    PanelLogView v;
    ReadPanelLogView(w, v, lamps);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t k = 0; k < 8; ++k)
            v.values[i][k] = (*columns[k])[i];
        v.mainAlarm[i] = v.values[i][6] == QLatin1String("1");
    }
    v.twoModules = twoModules;
    return v;
}
