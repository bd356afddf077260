// clsOstrel: the command builders and the send handler.
#include "plugins/ostrel/cls_ostrel.h"

#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/window/frm_ostrel.h"

void clsOstrel::mfrmOstrel_notifySendCommand(std::int16_t, double) {}
void clsOstrel::BuildDeviceParameterCommand() {}
void clsOstrel::BuildAirFlowInitCommand() {}
void clsOstrel::QueueResetMessages() {}
void clsOstrel::QueueResetAlarmFault() {}
void clsOstrel::BuildLocalizationParameterCommand() {}
void clsOstrel::BuildLearnModeStartCommand() {}
void clsOstrel::BuildLearnModeStopCommand() {}
void clsOstrel::QueueAbortLearnMode() {}
void clsOstrel::BuildIndicatorTestCommand() {}
void clsOstrel::queueCommand(std::int16_t) {}
void clsOstrel::queueRead(std::int16_t, double) {}
QString clsOstrel::shownSerialText() const {
    return QString();
}
