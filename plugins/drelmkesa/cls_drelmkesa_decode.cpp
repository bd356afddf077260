// clsDrelmKesa: taking a telegram in. DataDisp and FrameZ decode with the widget-free decoder
// (drelmkesa_decoder.h) and write the result into the device window step by step: later steps
// and the report read back what earlier ones wrote (gauge limits, switch tags).
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/module_apply.h"
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include <algorithm>
#include <array>

namespace {

// Module 1's block draws the detector messages of both modules.
constexpr ModuleApplyLayout kModuleApply{
    .moduleOffsets = std::to_array(drelmkesa::kModuleOffset),
    .blockSize = drelmkesa::kModuleBlockSize,
    .messagesOfBoth = std::to_array(drelmkesa::kDetectorMessageOffset),
    .switchTags = true,
    .hideModule2Tabs = true,
};

} // namespace

PanelSettings clsDrelmKesa::decodeSettings() const {
    PanelSettings s{strTitle, {}, strEin, strAus, intTempUnit, intSmokeUnit};
    std::copy(strLuftBereich.begin() + 1, strLuftBereich.end(), s.luftBereich.begin()); // 1..4
    return s;
}

void clsDrelmKesa::DataDisp(const Telegram& vaData) {
    // Another size or a time stamp that is no real date and time drops the telegram before
    // anything changes. The refresh relay hands in vaTelegram itself: the update reads its own
    // copy.
    const std::optional<TakenTelegram> taken =
        KeepTelegram(vaData, drelmkesa::kTelegramSize, drelmkesa::TelegramTime, vaTelegram, &datTelegram);
    if (!taken || !mfrmDrelmKesa)
        return;
    const RelayMarkTargets relays{strRelaisHA, strRelaisVA,      strRelaisIA,
                                  strRelaisST, strLogHauptalarm, strLogStoerung};
    ShowBoardAndModules(this, mfrmDrelmKesa.data(), *taken, decodeSettings(), kModuleApply,
                        {intModulesShown, ledBetrieb, ledStoerung, ledIA, ledVA, ledHA, relays});
}

void clsDrelmKesa::FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    // Outside the contract (module index, block beyond the telegram, message bytes missing):
    // nothing is read.
    frmDrelmKesa* w = mfrmDrelmKesa;
    if (!w || !ModuleBlockInside(vaData, Index, offs, kModuleApply))
        return;
    const int i = Index;
    ctlPelgor* luft = w->ctlLuft(i);
    const drelmkesa::ModuleView v =
        drelmkesa::DecodeModule(vaData, offs, decodeSettings(), luft->AzLimitMax(), luft->AzLimitMin());

    // Without air-flow monitoring the area is greyed and its values emptied; the range code
    // and the gauge's range keep what an earlier telegram gave them. Fault latching and the
    // filter show switches 9 and 10, as their tags say.
    const ModuleLogTargets logs{strLogRauchpegel,      strLogLuft,
                                strLogTemperatur,      strLogMelderZustand,
                                strLogEmpfindlichkeit, strLogLuftBereich};
    ShowModuleValues(w, vaData, i, offs, v, v.logMelderZustand, kModuleApply, logs);
    ShowModuleFeatures(w, this, i, v, logs);
    serialNumber[std::size_t(i)] = v.serialNumber;

    // A family without the data logger has no hand-off.
    if (i == 1 && variant_.loggerAndDetails)
        DataLogHandOff();
}
