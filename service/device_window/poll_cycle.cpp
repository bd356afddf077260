#include "service/device_window/poll_cycle.h"

#include "platform/date_text.h"
#include "service/base/globals.h"
#include "service/values/cls_quend_values.h"

#include <QLoggingCategory>

// Developer diagnostics, off by default (QT_LOGGING_RULES="quenda.cycle.debug=true").
Q_LOGGING_CATEGORY(lcQuendaCycle, "quenda.cycle", QtWarningMsg)

namespace {
// The seven time bytes and the two sum bytes end every stored telegram.
constexpr std::size_t kTrailer = 9;
// Device number, block and serial number after the length field.
constexpr std::size_t kHeaderBytes = 6;
} // namespace

QDateTime TelegramTime(const Bytes& telegram) {
    if (telegram.size() < kTrailer)
        return {};
    const std::size_t t = telegram.size() - kTrailer;
    const int year = telegram[t] * 100 + telegram[t + 1];
    const QDate date(year, telegram[t + 2], telegram[t + 3]);
    const QTime time(telegram[t + 4], telegram[t + 5], telegram[t + 6]);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

bool ReadRequestPayload(std::int16_t code, const QString& serial, Bytes& payload) {
    std::uint8_t b[4] = {};
    if (clsQuendValues::ULong2Byte(serial, b[0], b[1], b[2], b[3]) != 0)
        return false;
    payload = {10, std::uint8_t(code), b[0], b[1], b[2], b[3]};
    return true;
}

const WriteCommand* WriteCommandOf(std::int16_t code) {
    using C = CompareTimer;
    using V = clsQuendValues;
    static const WriteCommand kSchedule[] = {
        {0x81, &V::GetDeviceParameter, 2, C::tmrCompareSettings},
        {0x82, &V::GetAirFlowInitParameter, 2, C::tmrCompareAirFlowSet},
        {0x83, &V::GetResetAlarmAndFault, 2, C::None},
        {0x84, &V::GetResetMessages, 3, C::None},
        {0x85, &V::GetLocalizationParameter, 2, C::tmrCompareLocalizeSet},
        {0x86, &V::GetLocalizationParameterLearnMode, 2, C::None},
        {0x87, &V::GetLocalizationAbortLearnMode, 2, C::None},
        // The extinguishing-module dialog compares with a timer of its own.
        {0x88, &V::GetExtinguisherParameter, 5, C::None},
        {0x89, &V::GetTemperatureParameter, 3, C::tmrCompareSensorTempAlarmSet},
        {0x8A, &V::GetRelayParameter, 3, C::tmrCompareRelaySet},
        {0x8B, &V::GetExtinguisherIdent, 2, C::None},
    };
    for (const WriteCommand& c : kSchedule) {
        if (c.code == code)
            return &c;
    }
    return nullptr;
}

PollCycle::PollCycle(PollCycleWindow& window) : window_(window) {
    tmrAutoSend.setHandler([this] { tmrAutoSend_Timer(); });
    tmrTimeout.setHandler([this] { tmrTimeout_Timer(); });
    tmrAutoSend.setInterval(kAutoSendMs);
    tmrTimeout.setInterval(kTimeoutMs);
}

void PollCycle::DataDecoder(const Bytes& telegram) {
    if (!decode(telegram))
        return;
    // 9. The next request goes out one interval after this answer.
    tmrAutoSend.restart();
    // 10.
    if (window_.isVisible())
        window_.UpdateDisplay();
}

// Steps 1 to 8; false when the telegram is dropped, which leaves the timers as they are.
bool PollCycle::decode(const Bytes& telegram) {
    // 1. An answer whose time stamp is no real time is dropped whole (caption included).
    const QDateTime when = TelegramTime(telegram);
    if (!when.isValid()) {
        qCDebug(lcQuendaCycle) << "dropped: no valid time stamp";
        return false;
    }
    ReceiveTime = when;
    window_.setCaption(gTitle + QStringLiteral(" - [") + platform::DateTimeText(ReceiveTime) +
                       QStringLiteral("]"));

    // 2.
    if (telegram.size() < 2)
        return false;
    const std::size_t p = telegram[1] == 255 ? 4 : 2;
    if (telegram.size() < p + kHeaderBytes + kTrailer)
        return false;
    const double serialNumber =
        clsQuendValues::Byte2ULong(telegram[p + 2], telegram[p + 3], telegram[p + 4], telegram[p + 5]);
    const QString serial = QString::number(static_cast<qulonglong>(serialNumber));

    // 3.
    if (gSearchMode) {
        window_.AddDevice(serialNumber);
        return false;
    }

    // 4.
    const int block = telegram[p + 1];
    if (block < 1 || block > 5) {
        qCDebug(lcQuendaCycle) << "dropped: block" << block;
        return false;
    }

    clsQuendValues* values = window_.values();
    if (!values)
        return false;

    // 5. Another device is taken up only with its block 1.
    if (serial != LastSerial) {
        if (block != 1) {
            qCDebug(lcQuendaCycle) << "dropped: block" << block << "of device" << serial;
            return false;
        }
        if (window_.isVisible())
            window_.hide();
        window_.selectFirstTab();
        values->DeleteDataArrays();
        LastSerial = serial;
    }

    // 6.
    if (const std::int16_t status = values->SetDataArray(telegram, std::int16_t(block)); status != 0) {
        qCDebug(lcQuendaCycle) << "dropped: block" << block << "status" << status;
        return false;
    }

    qCDebug(lcQuendaCycle).noquote() << "block" << block << "of" << serial << "taken";
    // 7.
    window_.ReceiveLedOn();
    window_.setSerialNoCaptions(serial);

    // 8.
    if (!CommandPending) {
        switch (block) {
        case 1:
            RequestCode = 2;
            break;
        case 2:
            RequestCode = 3;
            break;
        case 3:
        case 4:
            RequestCode = 5;
            break;
        case 5:
            RequestCode = 2;
            if (!window_.isVisible())
                window_.show();
            window_.HideStartForm();
            window_.UnloadConnect();
            window_.SaveData(serialNumber);
            window_.LoadLoggerHidden();
            qCDebug(lcQuendaCycle).noquote() << "cycle of" << serial << "complete: window shown, data saved";
            break;
        }
    }
    return true;
}

void PollCycle::tmrAutoSend_Timer() {
    if (RequestCode >= 1 && RequestCode <= 5) {
        sendReadRequest();
    } else if (const WriteCommand* command = WriteCommandOf(RequestCode)) {
        if (window_.commandRefused()) {
            // Not sent, and its editor is not compared. The device is not asked anything more
            // until it answers on the line again.
            qCDebug(lcQuendaCycle) << "command" << command->code << "refused: the line is lost";
            RequestCode = command->nextBlock;
            CommandPending = false;
            StopRequests();
            tmrAutoSend.setInterval(kAutoSendMs);
            return;
        }
        sendWriteCommand(*command);
    } else {
        RequestCode = 2;
    }
    CommandPending = false;
    tmrTimeout.restart();
    tmrAutoSend.setEnabled(false);
    tmrAutoSend.setInterval(kAutoSendMs);
}

void PollCycle::sendReadRequest() {
    Bytes payload;
    // An empty or non-numeric serial label asks nothing; the time-out goes on all the same.
    if (ReadRequestPayload(RequestCode, window_.serialNoCaption(), payload))
        window_.MakeSendString(payload, true);
}

void PollCycle::sendWriteCommand(const WriteCommand& command) {
    // The telegram as its builder stored it last, read now; it carries its own serial number.
    // A command never stored has nothing to send, but the cycle goes on all the same.
    const clsQuendValues* values = window_.values();
    const Bytes payload = values ? (values->*command.stored)() : Bytes();
    if (!payload.empty())
        window_.MakeSendString(payload, true);
    qCDebug(lcQuendaCycle) << "command" << command.code << (payload.empty() ? "not stored" : "sent");
    RequestCode = command.nextBlock;
    if (command.compare != CompareTimer::None)
        window_.StartCompareTimer(command.compare);
}

void PollCycle::SendCommand(std::int16_t code) {
    tmrTimeout.setEnabled(false);
    tmrAutoSend.setEnabled(false);
    tmrAutoSend.setInterval(kAutoSendAfterCommandMs);
    CommandPending = true;
    RequestCode = code;
    tmrAutoSend.setEnabled(true);
}

void PollCycle::tmrTimeout_Timer() {
    tmrAutoSend.restart();
    tmrTimeout.setEnabled(false);
}

void PollCycle::StopRequests() {
    tmrAutoSend.setEnabled(false);
    tmrTimeout.setEnabled(false);
}
