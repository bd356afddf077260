// frmOstrel: the window's texts in the chosen language, in the order the language routine
// writes them. Unit captions and the message title are the same in every language.
#include "plugins/ostrel/window/frm_ostrel.h"

#include "controls/gauge/ctl_pelgor.h"

void frmOstrel::SetLanguageTexts(const std::function<QString(int)>& text) {
    const QString crlf = QStringLiteral("\r\n");

    // Menus.
    const std::vector<std::pair<QAction*, int>> menus = {
        {mnuDatei, 1},         {mnuSpeichern, 2},           {mnuLaden, 3},         {mnuBeenden, 4},
        {mnuProtokoll, 66},    {mnuProtokollErstellen, 67}, {mnuEinstellungen, 5}, {mnuSchnittstelle, 6},
        {mnuSprache, 7},       {mnuTemperatur, 26},         {mnuRauchpegel, 14},   {mnuDeviceSelect, 12},
        {mnuDeviceSearch, 13}, {mnuDeviceAutoScan, 65},     {mnuHilfe, 8},         {mnuPDFHilfe, 68},
        {mnuInfo, 9}};
    for (const auto& [menu, n] : menus)
        menu->setText(text(n));

    // Tabs.
    static const int tabTexts[4] = {10, 58, 11, 24};
    for (int t = 0; t < 4; ++t)
        tabDisplay->setTabText(t, text(tabTexts[t]));

    // States tab and the strip every tab repeats.
    for (int t = 0; t < 4; ++t)
        lblDataLEDLegend(t)->setText(text(54));
    const std::vector<std::pair<FormLabel*, int>> states = {
        {lblSmokeLevelLegend, 14},     {lblFireAlarmLegend, 15},      {lblActionAlarmLegend, 16},
        {lblStatusLegend, 18},         {lblOperatingLegend, 19},      {lblFaultLegend, 20},
        {lblRelayLegend, 21},          {lblRelayFireAlarm, 22},       {lblRelayFault, 25},
        {lblTemperatureLegend(0), 26}, {lblTemperatureLegend(1), 28}, {lblAirFlowLegend, 28}};
    for (const auto& [label, n] : states)
        label->setText(text(n));
    ctlChamber->SetMarkenTxtSoll(text(35));
    ctlChamber->SetMarkenTxtMax(text(33));
    ctlChamber->SetMarkenTxtMin(text(34));
    lblChamberLegend->setText(text(32));
    lblFirePlaceLegend(5)->setText(text(24));
    lblResetAlarmLegend->setText(text(23));
    cmdAlarmReset->setText(text(60));
    lblSoftwareNoLegend(0)->setText(text(46));
    lblSoftwareNoLegend(1)->setText(text(96));
    for (int t = 0; t < 4; ++t)
        lblSerialNoLegend(t)->setText(text(47));

    // Messages tab.
    static const int lampTexts[10] = {250, 253, 255, 262, 263, 332, 333, 334, 335, 265};
    for (int i = 0; i < 10; ++i)
        lblErr(i)->setText(text(lampTexts[i]));
    lblLegend(0)->setText(text(62));
    lblLegend(1)->setText(text(63));
    cmdErrReset->setText(text(336));

    // Settings tab.
    lblSensitivityLegend->setText(text(40));
    lblSensitivityUnit->setText(QStringLiteral("%/m"));
    lblPreAlarmThresholdLegend->setText(text(95));
    lblPreAlarmThresholdUnit->setText(QStringLiteral("%"));
    lblAlarmDelayLegend->setText(text(41));
    lblAlarmDelayUnit->setText(QStringLiteral("s"));
    lblAirFlowRangeLegend->setText(text(42));
    lblAirFlowRangeUnit->setText(QStringLiteral("%"));
    lblFaultDelayLegend->setText(text(43));
    lblFaultDelayMinutesUnit->setText(QStringLiteral("min"));
    lblFaultDelaySecondsUnit->setText(QStringLiteral("s"));
    lblFaultStoreLegend->setText(text(44));
    lblDynamicAirflowLegend->setText(text(36));
    lblLocalizationLegend->setText(text(24));
    lblDelvariLegend->setText(text(45));
    lblAlarmAfterLocLegend->setText(text(97) + QLatin1Char(' ') + text(24));
    cmdSettings->setText(text(48));
    cmdSettingsCancel->setText(text(49));
    cmdSettingsStandard->setText(text(50));
    cmdSettingsAssume->setText(text(51));
    lblAltitudeLegend->setText(text(37));
    lblAltitudeUnit->setText(QStringLiteral("m"));
    lblAirPressureLegend->setText(text(38));
    lblAirPressureUnit->setText(QStringLiteral("hPa"));
    lblFanVoltageNormalLegend->setText(text(39));
    lblFanVoltageNormalUnit->setText(QStringLiteral("V"));
    lblAirFlowInitLEDLegend->setText(text(55));
    cmdAirFlowSet->setText(text(48));
    cmdAirFlowCancel->setText(text(49));
    cmdAirFlowStandard->setText(text(50));
    cmdAirFlowInit->setText(text(56));

    // Localisation tab.
    lblLocSmokeLevelLegend->setText(text(14));
    lblLocNumberOfHolesLegend->setText(text(77));
    lblBlowTimeLegend->setText(text(78));
    lblBlowTimeUnit->setText(QStringLiteral("s"));
    lblSuckFanVoltageLegend->setText(text(79));
    lblSuckFanVoltageUnit->setText(QStringLiteral("V"));
    lblBlowFanVoltageLegend->setText(text(94));
    lblBlowFanVoltageUnit->setText(QStringLiteral("V"));
    lblLocTemporaryBlowTimeLegend->setText(text(59));
    lblLocTemporaryBlowTimeMinutesUnit->setText(QStringLiteral("min"));
    lblLocTemporaryBlowTimeSecondsUnit->setText(QStringLiteral("s"));
    lblLocSingleHoleLearningLegend->setText(text(80));
    lblLocSingleHoleTestLegend->setText(text(81));
    cmdLocSingleHoleLearningStart->setText(text(57));
    cmdLocSingleHoleLearningAbort->setText(text(49));
    lblLocLearnModeLEDLegend->setText(text(82));
    lblLocTestModeLEDLegend->setText(text(83));
    lblLocLearnActivLEDLegend->setText(text(84));
    for (int i = 0; i < 5; ++i)
        lblLocTimeUnit(i)->setText(QStringLiteral("s"));
    cmdLocParameterAssume->setText(text(51));
    cmdLocParameterAbort->setText(text(49));
    cmdShowLocLearnMode->setText(text(61));
    cmdLocShowTestMode->setText(text(64));
    picLocLearnMode(0)->setBackColor(vbWindowBackground);
    lblLocLearnModeLegend(0)->setText(text(85));
    picLocLearnMode(1)->setBackColor(vbGreen);
    lblLocLearnModeLegend(1)->setText(text(86));
    picLocLearnMode(2)->setBackColor(vbYellow);
    lblLocLearnModeLegend(2)->setText(text(87));
    picLocTestMode(0)->setBackColor(vbWindowBackground);
    lblLocTestModeLegend(0)->setText(text(88));
    picLocTestMode(1)->setBackColor(vbRed);
    lblLocTestModeLegend(1)->setText(text(89));

    // The message texts of the editors.
    strMsgTitle = QStringLiteral("VESTRA MIRDAN");
    strMsgLeaveLearnMode =
        QStringLiteral("VESTRA MIRDAN ") + text(350) + crlf + text(351) + crlf + crlf + text(352);
    strMsgCheckStandard = text(355) + crlf + text(356);
    strMsgLocNotPossible = text(360) + crlf + text(361);

    // The indicator test.
    lblIndicatorTest->setText(text(90));
    lblIndicatorTestLegend->setText(text(91) + QLatin1Char(':'));
    lblIndicatorStateLegend->setText(text(93) + QLatin1Char(':'));
    strIndicatorOff = text(53);
}
