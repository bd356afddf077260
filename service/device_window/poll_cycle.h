#pragma once
// PollCycle: the device window's request-and-answer loop with one device of number 10. It takes
// every answer in (DataDecoder), stores it in the value model, chooses the next block and asks
// for it 99 ms later; an answer that does not come within 888 ms of a request is asked for
// again. A write command takes the place of the next read request (SendCommand). No widgets: what it does to
// the windows goes through PollCycleWindow, which frmDisplay implements.
#include "link/bytes.h"
#include "platform/form_timer.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class clsQuendValues;

// The five compare timers of frmDisplay, each watching the editor of one write command.
enum class CompareTimer {
    None,
    tmrCompareSettings,
    tmrCompareAirFlowSet,
    tmrCompareLocalizeSet,
    tmrCompareSensorTempAlarmSet,
    tmrCompareRelaySet,
};

// One row of the write schedule: what a write command sends, which block the cycle reads next
// and which compare timer starts once it is out.
struct WriteCommand {
    std::int16_t code;
    Bytes (clsQuendValues::*stored)() const;
    std::int16_t nextBlock;
    CompareTimer compare;
};

// The row of code 129 to 139; null for any other code.
const WriteCommand* WriteCommandOf(std::int16_t code);

class PollCycleWindow {
public:
    virtual ~PollCycleWindow() = default;
    // The value model; null before the first telegram of device number 10.
    virtual clsQuendValues* values() = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual bool isVisible() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // tabDisplay's first tab.
    virtual void selectFirstTab() = 0;
    // lblSerialNo(0), the one that counts.
    virtual QString serialNoCaption() const = 0;
    // lblSerialNo(0), then 1 to 7.
    virtual void setSerialNoCaptions(const QString& serial) = 0;
    virtual void ReceiveLedOn() = 0;
    // frmDeviceSearch.AddDevice.
    virtual void AddDevice(double serial) = 0;
    // frmQuenda.MakeSendString.
    virtual void MakeSendString(const Bytes& payload, bool withCRC) = 0;
    // The block-5 actions that reach the other windows: the start form hidden if shown, the
    // connect box unloaded, the data saved, the data logger loaded hidden.
    virtual void HideStartForm() = 0;
    virtual void UnloadConnect() = 0;
    virtual void SaveData(double serial) = 0;
    virtual void LoadLoggerHidden() = 0;
    virtual void UpdateDisplay() = 0;
    // A write command went out: its compare timer starts (the window decides whether it may).
    virtual void StartCompareTimer(CompareTimer timer) = 0;
    // A write command is due but the line is lost: true, and the start form says so.
    virtual bool commandRefused() = 0;
};

class PollCycle {
public:
    static constexpr int kAutoSendMs = 99;
    static constexpr int kAutoSendAfterCommandMs = 299;
    static constexpr int kTimeoutMs = 888;

    explicit PollCycle(PollCycleWindow& window);

    // Code of the next request: 1 to 5 read that block, 129 to 139 send a stored command.
    std::int16_t RequestCode = 0;
    // A write command waits to be sent.
    bool CommandPending = false;
    // The time stamp of the last telegram given to DataDecoder.
    QDateTime ReceiveTime;

    platform::FormTimer tmrAutoSend;
    platform::FormTimer tmrTimeout;

    // Takes one stored telegram of device number 10.
    void DataDecoder(const Bytes& telegram);
    void tmrAutoSend_Timer();
    void tmrTimeout_Timer();
    // Schedules the stored write command of this code in place of the next read request; it
    // goes out 299 ms after this call or the last accepted answer, whichever is later.
    void SendCommand(std::int16_t code);
    // Both timers off, as the connect box's Cancel and the device search leave them.
    void StopRequests();

    // The serial number whose blocks are being collected.
    const QString& lastSerial() const { return LastSerial; }

private:
    bool decode(const Bytes& telegram);
    void sendReadRequest();
    void sendWriteCommand(const WriteCommand& command);

    PollCycleWindow& window_;
    QString LastSerial;
};

// The receive time of a stored telegram from its seven time bytes (century, year, month, day,
// hour, minute, second before the two sum bytes); invalid when they form no real date and time.
QDateTime TelegramTime(const Bytes& telegram);

// The read request's payload {10, code, serial as four bytes}; false when the serial text is
// no number from 0 to 4294967295.
bool ReadRequestPayload(std::int16_t code, const QString& serial, Bytes& payload);
