// clsOstrel: the command builders and the send handler.
#include "plugins/ostrel/cls_ostrel.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_commands.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/ostrel_telegram.h"
#include "plugins/ostrel/window/frm_ostrel.h"

using namespace ostrel;

// Gives the serial text on the device window's first tab, or an empty text once the window is
// gone.
QString clsOstrel::shownSerialText() const {
    return mfrmOstrel ? mfrmOstrel->lblSerialNo(0)->text() : QString();
}

// Gives the builders their common tail: the shown serial is turned into four bytes and back into a
// number, so a text that does not convert (ULong2Byte not 0) queues nothing.
void clsOstrel::queueCommand(std::int16_t c) {
    // The serial as the window shows it; while it shows none there is no device to address.
    std::uint8_t b[4]{};
    if (!mfrmOstrel || valuemodel::ULong2Byte(shownSerialText(), b[0], b[1], b[2], b[3]) != 0)
        return;
    // Keeps RequestNext from putting a read into the slot over this command; the send handler's
    // followUp clears it again.
    mblnCommandPending = true;
    frmOstrel* w = mfrmOstrel;
    // The slot is closed while the code and serial are written and opened again afterwards;
    // queueRead does the same.
    w->ReadyToSend(false);
    w->ResetTimeout(true);
    w->SendCommand(c, double(Byte2ULong(b[0], b[1], b[2], b[3])));
    w->ReadyToSend(true);
}

// Puts a plain block read into the send slot; unlike queueCommand it checks no serial and leaves
// the pending flag alone.
void clsOstrel::queueRead(std::int16_t block, double dblSerialNo) {
    frmOstrel* w = mfrmOstrel;
    w->ReadyToSend(false);
    w->ResetTimeout(true);
    w->SendCommand(block, dblSerialNo);
    w->ReadyToSend(true);
}

// --- Builders -------------------------------------------------------------------------------

void clsOstrel::BuildDeviceParameterCommand() {
    // Each builder follows the same path: its payload is first stored in the value model, and the
    // command is queued only when the builder gave one and the model returned 0. The send handler
    // later sends that stored copy.
    if (!mInputs || !mclsValues)
        return;
    const auto payload = DeviceParameterCommand(shownSerialText(), *mclsValues, *mInputs);
    if (payload && mclsValues->SetDeviceParameter(*payload) == 0)
        queueCommand(kCmdDeviceParameter);
}

void clsOstrel::BuildAirFlowInitCommand() {
    if (!mInputs || !mclsValues)
        return;
    const auto payload = AirFlowInitCommand(shownSerialText(), *mclsValues, *mInputs);
    if (payload && mclsValues->SetAirFlowInitParameter(*payload) == 0)
        queueCommand(kCmdAirFlowInit);
}

// The resets carry no payload: the send handler builds a plain request for them.
void clsOstrel::QueueResetMessages() {
    queueCommand(kCmdResetMessages);
}

void clsOstrel::QueueResetAlarmFault() {
    queueCommand(kCmdResetAlarmFault);
}

void clsOstrel::BuildLocalizationParameterCommand() {
    if (!mInputs || !mclsValues)
        return;
    const auto payload = LocalizationParameterCommand(shownSerialText(), *mclsValues, *mInputs);
    if (payload && mclsValues->SetLocalizationParameter(*payload) == 0)
        queueCommand(kCmdLocalizationParameter);
}

void clsOstrel::BuildLearnModeStartCommand() {
    if (!mInputs || !mclsValues)
        return;
    // Start and stop share one stored slot and one code; only the last flag differs.
    const auto payload = LearnModeCommand(shownSerialText(), *mclsValues, *mInputs, true);
    if (payload && mclsValues->SetLocalizationParameterLearnMode(*payload) == 0)
        queueCommand(kCmdLearnMode);
}

void clsOstrel::BuildLearnModeStopCommand() {
    if (!mInputs || !mclsValues)
        return;
    const auto payload = LearnModeCommand(shownSerialText(), *mclsValues, *mInputs, false);
    if (payload && mclsValues->SetLocalizationParameterLearnMode(*payload) == 0)
        queueCommand(kCmdLearnMode);
}

void clsOstrel::QueueAbortLearnMode() {
    queueCommand(kCmdAbortLearnMode);
}

void clsOstrel::BuildIndicatorTestCommand() {
    if (!mInputs || !mclsValues)
        return;
    const auto payload = IndicatorTestCommand(shownSerialText(), *mInputs);
    if (payload && mclsValues->SetIndicatorTestParameter(*payload) == 0)
        queueCommand(kCmdIndicatorTest);
}

// --- The send handler -----------------------------------------------------------------------

void clsOstrel::mfrmOstrel_notifySendCommand(std::int16_t intCmd, double dblSerialNo) {
    // Runs when the send slot fires: blocks 1 to 8 are plain reads, and each command sends its
    // payload, sets its sent flag and then queues a read of the block that shows its result.
    if (!mfrmOstrel)
        return;
    // While the line is gone only a command of the technician goes out, once: no read, no
    // repeat, and no follow-up read (which would ask after the line came back meanwhile).
    const bool paused = linePaused_;
    // No repeat while the line is gone; plain reads are dropped, commands still go out.
    if (paused) {
        mfrmOstrel->sendQueue()->tmrTimeout->stop();
        if (intCmd >= 1 && intCmd <= 8)
            return;
    }
    // A stored parameter telegram goes out unchanged; one never stored is not sent.
    auto sendStored = [this](const Bytes& payload) {
        if (!payload.empty())
            emit NotifySend(payload);
    };
    auto sendRequest = [this, intCmd, dblSerialNo] {
        const Bytes payload = BuildRequest(std::uint8_t(intCmd), dblSerialNo);
        if (!payload.empty())
            emit NotifySend(payload);
    };
    // The read that shows the command's result; it goes out with the next send tick.
    auto followUp = [this, dblSerialNo, paused](std::int16_t block) {
        if (!paused)
            queueRead(block, dblSerialNo);
        // Cleared even while paused, so polling can go on once the line is back.
        mblnCommandPending = false;
    };

    switch (intCmd) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        sendRequest();
        break;
    // Both resets are followed by a read of block 8, where the indicator LEDs are decoded.
    case kCmdResetAlarmFault:
    case kCmdResetMessages:
        sendRequest();
        followUp(8);
        break;
    case kCmdAbortLearnMode: {
        // Aborting learning puts the hole count back to 5 through the normal validation and shows
        // it before the request goes out.
        mfrmOstrel->txtLocNumberOfHoles->setText(QStringLiteral("5"));
        bool cancel = false;
        mfrmOstrel->txtLocNumberOfHoles_Validate(cancel);
        mfrmOstrel->DisplayLocalizationDeviceData();
        mblnLocParameterSent = false;
        sendRequest();
        followUp(6);
        break;
    }
    case kCmdDeviceParameter:
        if (mclsValues)
            sendStored(mclsValues->GetDeviceParameter());
        // Set even when nothing was stored; the display's confirmations end the edit mode once the
        // read of block 4 reports what was sent.
        mblnSettingsSent = true;
        followUp(4);
        break;
    case kCmdAirFlowInit:
        if (mclsValues)
            sendStored(mclsValues->GetAirFlowInitParameter());
        mblnAirFlowInitSent = true;
        followUp(4);
        break;
    case kCmdLocalizationParameter:
        if (mclsValues)
            sendStored(mclsValues->GetLocalizationParameter());
        mblnLocParameterSent = true;
        followUp(7);
        break;
    case kCmdLearnMode:
        if (mclsValues)
            sendStored(mclsValues->GetLocalizationParameterLearnMode());
        followUp(6);
        break;
    case kCmdIndicatorTest:
        if (mclsValues)
            sendStored(mclsValues->GetIndicatorTestParameter());
        followUp(6);
        break;
    // An unknown code sends nothing and leaves the pending flag as it was.
    default:
        break;
    }
}
