#pragma once
// What the windows of the detector-module families share beyond DeviceWindowBase.
//
// LoggingWindowBase: the data logger's Start entry (mnuLogData), guarded by the access-code
// prompt. The family gives the prompt's caption.
//
// TwoModuleWindowBase: the resets of the two-module families (Drelma, DrelmKesa, DrelmNet,
// DrelmKesQVB). An alarm reset sends {N, 1, module} and, one tick of tmrResetAlarm later, the
// closing {N, 1, 0}; a fault reset sends {N, 2, index}; "reset all messages" steps through the
// three fault resets on tmrResetAllMessages. N is the window's device number.
#include "platform/form_timer.h"
#include "plugins/common/device_window_base.h"
#include "plugins/common/plugin_common_export.h"

#include <QAction>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

class PLUGIN_COMMON_EXPORT LoggingWindowBase : public DeviceWindowBase {
    Q_OBJECT
public:
    using DeviceWindowBase::DeviceWindowBase;

    QAction* mnuLogger = nullptr;
    QAction* mnuLogData = nullptr; // checkable; null in a family without a logger

signals:
    void NotifyShowLogData();

public slots:
    // The menu has already toggled its check mark: a new check asks for the access code.
    void mnuLogData_Click();

    // While logging is off, a Start entry that logging disabled is offered again, unticked;
    // with onlyWithLoggerMenu only when the logger menu itself is offered: the entries of a
    // hidden menu stay disabled, so nothing can start logging behind the technician's back.
    void OfferLogDataAgain(bool onlyWithLoggerMenu);

protected:
    // Adds the checkable Start entry to the logger menu.
    void addLogDataEntry(QMenu* logger);
    bool AskAccessCode(const QString& strCaption);
    // The caption of the access-code prompt.
    virtual QString accessCodeCaption() const = 0;
};

class PLUGIN_COMMON_EXPORT TwoModuleWindowBase : public LoggingWindowBase {
    Q_OBJECT
public:
    using LoggingWindowBase::LoggingWindowBase;

    // The message tab: the message boxes and their labels by message number, the module and
    // connection-board groups, the legend and the reset buttons.
    ControlArray<FormPicture> picErrAkt;
    ControlArray<FormLabel> lblErr;
    ControlArray<FormFrame> fraSammelFehlerDM;
    ControlArray<FormLabel> lblDMMeldungen;
    FormFrame* fraSammelFehlerAP = nullptr;
    ControlArray<FormLabel> lblAPMeldungen;
    ControlArray<FormPicture> picLegende;
    ControlArray<FormLabel> lblLegende;
    ControlArray<QPushButton> cmdResetAlarm;  // 1, 2 visible; 0 parked
    ControlArray<QPushButton> cmdResetFehler; // 0..2
    QPushButton* cmdResetAllMessages = nullptr;
    // The settings tabs' connection-board software and the module's diagnosis lamp.
    ControlArray<FormFrame> fraEinstell;
    ControlArray<FormFrame> fraAPSoftware;
    ControlArray<FormLabel> lblBezAPSoftware;
    ControlArray<FormLabel> lblAPSoftware;
    ControlArray<FormPicture> picDiagnoseLED;
    ControlArray<FormLabel> lblLuftDyn;
    // The developer menu and its entries (hidden).
    QAction* mnuDevelop = nullptr;
    QAction* mnuDevA = nullptr;
    QAction* mnuDevB = nullptr;
    QAction* mnuHEX = nullptr;
    // Form timers, so tests step them on the one test clock (platform/form_timer.h).
    std::unique_ptr<platform::FormTimer> tmrResetAlarm; // 500 ms, the closing telegram of an alarm reset
    std::unique_ptr<platform::FormTimer> tmrResetAllMessages; // 500 ms, the three fault-reset steps

public slots:
    void cmdResetAlarm_Click(int Index);
    void cmdResetFehler_Click(int Index);
    void cmdResetAllMessages_Click();
    void tmrResetAlarm_Timer();
    void tmrResetAllMessages_Timer();

public:
    // The help topic of a message box index (n - 599, n - 15, n - 47, else n).
    static int MessageBoxHelpTopic(int n);

protected:
    // Message box n of the message tab and its label, at their rectangles (pixels): window
    // background, the black dot of a stored message, the caption, the box's help topic.
    FormPicture* placeMessageBox(int n, QWidget* parent, const QRect& box, const QRect& text,
                                 const QString& caption);
    // A shared detail window already loaded (so that the refresh fills it): the refresh, then,
    // unless the refresh unloaded it, the window shown in front.
    void ShowRefreshed(QWidget* window);
    // Creates both reset timers, stopped.
    void buildResetTimers();
    // The window's load stops both, whatever ran before.
    void stopResetTimers();
    void raiseCommand(std::uint8_t command, std::uint8_t operand);

    // The reset step of the fault reset: 0..2.
    std::int16_t mintResetStep = 0;
};
