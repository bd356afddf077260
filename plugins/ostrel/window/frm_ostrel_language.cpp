// frmOstrel: the window's texts in the chosen language, as a table in the order the language
// routine writes them. Unit captions and the message title are the same in every language.
#include "plugins/ostrel/window/frm_ostrel.h"

#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/caption_pass.h"

namespace {

using namespace captions;
using W = frmOstrel;

// Each entry pairs a control member, optionally with element indices, with a text number, a fixed
// piece or a list of pieces, and the entries stay in the order written here. Numbers repeat where
// controls show the same text: text 14 heads both smoke-level legends and the smoke-level menu,
// and text 49 labels every abort button.
CaptionTable<W> languageCaptions() {
    CaptionTable<W> f;
    // One line-break piece shared by the composed messages below; two in a row, as in the
    // learn-mode message, leave an empty line.
    const Piece crlf = L("\r\n");

    // Menus.
    f.t(&W::mnuDatei, 1);
    f.t(&W::mnuSpeichern, 2);
    f.t(&W::mnuLaden, 3);
    f.t(&W::mnuBeenden, 4);
    f.t(&W::mnuProtokoll, 66);
    f.t(&W::mnuProtokollErstellen, 67);
    f.t(&W::mnuEinstellungen, 5);
    f.t(&W::mnuSchnittstelle, 6);
    f.t(&W::mnuSprache, 7);
    f.t(&W::mnuTemperatur, 26);
    f.t(&W::mnuRauchpegel, 14);
    f.t(&W::mnuDeviceSelect, 12);
    f.t(&W::mnuDeviceSearch, 13);
    f.t(&W::mnuDeviceAutoScan, 65);
    f.t(&W::mnuHilfe, 8);
    f.t(&W::mnuPDFHilfe, 68);
    f.t(&W::mnuInfo, 9);

    // Tabs.
    f.tab(&W::tabDisplay, 0, 10);
    f.tab(&W::tabDisplay, 1, 58);
    f.tab(&W::tabDisplay, 2, 11);
    f.tab(&W::tabDisplay, 3, 24);

    // States tab and the strip every tab repeats.
    f.t(&W::lblDataLEDLegend, {0, 1, 2, 3}, 54);
    f.t(&W::lblSmokeLevelLegend, 14);
    f.t(&W::lblFireAlarmLegend, 15);
    f.t(&W::lblActionAlarmLegend, 16);
    f.t(&W::lblStatusLegend, 18);
    f.t(&W::lblOperatingLegend, 19);
    f.t(&W::lblFaultLegend, 20);
    f.t(&W::lblRelayLegend, 21);
    f.t(&W::lblRelayFireAlarm, 22);
    f.t(&W::lblRelayFault, 25);
    // Element 0 takes text 26, the temperature menu's number; element 1 takes 28, the airflow
    // legend's number, because both copies lie at one place and only one of them is shown.
    f.t(&W::lblTemperatureLegend, 0, 26);
    f.t(&W::lblTemperatureLegend, 1, 28);
    f.t(&W::lblAirFlowLegend, 28);
    // The gauge's three marker texts go through the same setters the layout used for its defaults,
    // in the order target, maximum, minimum.
    f.set(&W::ctlChamber, &ctlPelgor::SetMarkenTxtSoll, 35);
    f.set(&W::ctlChamber, &ctlPelgor::SetMarkenTxtMax, 33);
    f.set(&W::ctlChamber, &ctlPelgor::SetMarkenTxtMin, 34);
    f.t(&W::lblChamberLegend, 32);
    // Only element 5, the title, is translated here; elements 0 to 4 hold the hole letters and
    // keep them.
    f.t(&W::lblFirePlaceLegend, 5, 24);
    f.t(&W::lblResetAlarmLegend, 23);
    f.t(&W::cmdAlarmReset, 60);
    f.t(&W::lblSoftwareNoLegend, 0, 46);
    f.t(&W::lblSoftwareNoLegend, 1, 96);
    f.t(&W::lblSerialNoLegend, {0, 1, 2, 3}, 47);

    // Messages tab: the ten lamps.
    f.t(&W::lblErr, 0, 250);
    f.t(&W::lblErr, 1, 253);
    f.t(&W::lblErr, 2, 255);
    f.t(&W::lblErr, 3, 262);
    f.t(&W::lblErr, 4, 263);
    f.t(&W::lblErr, 5, 332);
    f.t(&W::lblErr, 6, 333);
    f.t(&W::lblErr, 7, 334);
    f.t(&W::lblErr, 8, 335);
    f.t(&W::lblErr, 9, 265);
    f.t(&W::lblLegend, 0, 62);
    f.t(&W::lblLegend, 1, 63);
    f.t(&W::cmdErrReset, 336);

    // Settings tab.
    f.t(&W::lblSensitivityLegend, 40);
    f.c(&W::lblSensitivityUnit, {L("%/m")});
    f.t(&W::lblPreAlarmThresholdLegend, 95);
    f.c(&W::lblPreAlarmThresholdUnit, {L("%")});
    f.t(&W::lblAlarmDelayLegend, 41);
    f.c(&W::lblAlarmDelayUnit, {L("s")});
    f.t(&W::lblAirFlowRangeLegend, 42);
    f.c(&W::lblAirFlowRangeUnit, {L("%")});
    f.t(&W::lblFaultDelayLegend, 43);
    f.c(&W::lblFaultDelayMinutesUnit, {L("min")});
    f.c(&W::lblFaultDelaySecondsUnit, {L("s")});
    f.t(&W::lblFaultStoreLegend, 44);
    f.t(&W::lblDynamicAirflowLegend, 36);
    f.t(&W::lblLocalizationLegend, 24);
    f.t(&W::lblDelvariLegend, 45);
    // Composed from text 97, a space and text 24, the same number that captions tab 3.
    f.c(&W::lblAlarmAfterLocLegend, {T(97), L(" "), T(24)});
    f.t(&W::cmdSettings, 48);
    f.t(&W::cmdSettingsCancel, 49);
    f.t(&W::cmdSettingsStandard, 50);
    f.t(&W::cmdSettingsAssume, 51);
    f.t(&W::lblAltitudeLegend, 37);
    f.c(&W::lblAltitudeUnit, {L("m")});
    f.t(&W::lblAirPressureLegend, 38);
    f.c(&W::lblAirPressureUnit, {L("hPa")});
    f.t(&W::lblFanVoltageNormalLegend, 39);
    f.c(&W::lblFanVoltageNormalUnit, {L("V")});
    f.t(&W::lblAirFlowInitLEDLegend, 55);
    f.t(&W::cmdAirFlowSet, 48);
    f.t(&W::cmdAirFlowCancel, 49);
    f.t(&W::cmdAirFlowStandard, 50);
    f.t(&W::cmdAirFlowInit, 56);

    // Localisation tab.
    f.t(&W::lblLocSmokeLevelLegend, 14);
    f.t(&W::lblLocNumberOfHolesLegend, 77);
    f.t(&W::lblBlowTimeLegend, 78);
    f.c(&W::lblBlowTimeUnit, {L("s")});
    f.t(&W::lblSuckFanVoltageLegend, 79);
    f.c(&W::lblSuckFanVoltageUnit, {L("V")});
    f.t(&W::lblBlowFanVoltageLegend, 94);
    f.c(&W::lblBlowFanVoltageUnit, {L("V")});
    f.t(&W::lblLocTemporaryBlowTimeLegend, 59);
    f.c(&W::lblLocTemporaryBlowTimeMinutesUnit, {L("min")});
    f.c(&W::lblLocTemporaryBlowTimeSecondsUnit, {L("s")});
    f.t(&W::lblLocSingleHoleLearningLegend, 80);
    f.t(&W::lblLocSingleHoleTestLegend, 81);
    f.t(&W::cmdLocSingleHoleLearningStart, 57);
    f.t(&W::cmdLocSingleHoleLearningAbort, 49);
    f.t(&W::lblLocLearnModeLEDLegend, 82);
    f.t(&W::lblLocTestModeLEDLegend, 83);
    f.t(&W::lblLocLearnActivLEDLegend, 84);
    f.c(&W::lblLocTimeUnit, {0, 1, 2, 3, 4}, {L("s")});
    f.t(&W::cmdLocParameterAssume, 51);
    f.t(&W::cmdLocParameterAbort, 49);
    f.t(&W::cmdShowLocLearnMode, 61);
    f.t(&W::cmdLocShowTestMode, 64);
    // Each key lamp's colour is written just before its legend and is the same in every language:
    // background, green and yellow for learning, then background and red for testing.
    f.backColor(&W::picLocLearnMode, 0, vbWindowBackground);
    f.t(&W::lblLocLearnModeLegend, 0, 85);
    f.backColor(&W::picLocLearnMode, 1, vbGreen);
    f.t(&W::lblLocLearnModeLegend, 1, 86);
    f.backColor(&W::picLocLearnMode, 2, vbYellow);
    f.t(&W::lblLocLearnModeLegend, 2, 87);
    f.backColor(&W::picLocTestMode, 0, vbWindowBackground);
    f.t(&W::lblLocTestModeLegend, 0, 88);
    f.backColor(&W::picLocTestMode, 1, vbRed);
    f.t(&W::lblLocTestModeLegend, 1, 89);

    // The message texts of the editors.
    f.c(&W::strMsgTitle, {L("VESTRA MIRDAN")});
    // The fixed device name and a space come first, then 350 and 351 on separate lines, an empty
    // line, and 352.
    f.c(&W::strMsgLeaveLearnMode, {L("VESTRA MIRDAN "), T(350), crlf, T(351), crlf, crlf, T(352)});
    f.c(&W::strMsgCheckStandard, {T(355), crlf, T(356)});
    f.c(&W::strMsgLocNotPossible, {T(360), crlf, T(361)});
    f.t(&W::strMsgOutOfRange, 375);

    // The indicator test.
    f.t(&W::lblIndicatorTest, 90);
    f.c(&W::lblIndicatorTestLegend, {T(91), L(":")});
    f.c(&W::lblIndicatorStateLegend, {T(93), L(":")});
    f.t(&W::strIndicatorOff, 53);
    return f;
}

} // namespace

void frmOstrel::SetLanguageTexts(const std::function<QString(int)>& text) {
    // Function-local static, so the table is built on the first call only and reused for every
    // later change of language.
    static const CaptionTable<W> table = languageCaptions();
    // The wrapper turns each looked-up text into a filled optional, so every number counts as
    // found, whatever text returns for it.
    ApplyCaptions(this, table, [&text](int n) -> std::optional<QString> { return text(n); });
}
