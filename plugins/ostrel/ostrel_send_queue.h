#pragma once
// The one-slot send queue of the device window: one pending command code with the serial it
// is for, a ready flag, the send timer tmrAutoSend (100 ms) that raises the pending code, and
// the repeat timer tmrTimeout (800 ms) that raises the last raised code again and again until
// an answer brings the next request. Read requests (codes 1 to 8) and commands (129 and up)
// share the slot; a code not yet sent is overwritten by the next one.
//
// No widgets: frmOstrel owns one and forwards SendCommand, ReadyToSend and ResetTimeout to it.
#include "plugins/ostrel/ostrel_export.h"

#include <QObject>
#include <QTimer>
#include <cstdint>

class OSTREL_EXPORT OstrelSendQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int kAutoSendMs = 100;
    static constexpr int kTimeoutMs = 800;

    explicit OstrelSendQueue(QObject* parent = nullptr);

    QTimer* tmrAutoSend;
    QTimer* tmrTimeout;

    // The window's load: the send timer runs, the repeat timer is set and stopped.
    void Load();

    // Stores the code and serial in the slot; an unsent code is overwritten.
    void SendCommand(std::int16_t intCmd, double dblSerialNo);
    // The next send tick raises the slot when ready.
    void ReadyToSend(bool blnReady);
    // True clears the timeout mark; nothing reads it.
    void ResetTimeout(bool blnReset);

    // Both timers running; a timer already running keeps its count.
    void RunTimers();
    // Both timers stopped: polling rests until something runs them again.
    void StopTimers();

    // What the slot holds, for the class and for tests.
    std::int16_t pendingCommand() const { return mintCmd; }
    double slotSerial() const { return mdblSerialNo; }
    std::int16_t lastCommand() const { return mintLastCmd; }
    bool ready() const { return mblnReady; }

signals:
    void NotifySendCommand(std::int16_t intCmd, double dblSerialNo);

public slots:
    void tmrAutoSend_Timer();
    void tmrTimeout_Timer();

private:
    std::int16_t mintCmd = 0;
    double mdblSerialNo = 0;
    std::int16_t mintLastCmd = 0;
    bool mblnReady = false;
    bool mblnTimeout = false;
};
