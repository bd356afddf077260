// The window in the four languages: every shown control inside its parent, every text inside
// its control and clear of its neighbours, no two siblings on top of each other; as designed,
// with a device that has every feature, and with each editor open.
#include "display_fixture.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/device_window/frm_device_search.h"
#include "service/device_window/tests/block_fixture.h"
#include "testsupport/layout_check.h"

using namespace displaytest;

namespace {

// Every optional part of the window shown: two detectors with pre-alarm and DELVARI, air flow,
// localisation, five temperature sensors, programmable relays, and ten extinguishing modules
// with all their inputs and outputs.
QString EveryFeature() {
    QString fields = QStringLiteral(
        "DET_GetHasFlow=1 DET_GetHasDynFlow=1 DET_GetHasDelvari(0)=1 DET_GetHasDelvari(1)=1 "
        "DET_GetHasSingleHoleDetection=1 GetHasTemperatureSensors=1 GetHasTwoDetectors=1 "
        "CTRL_GetHasBattery=1 GetHasPreAlarmDisplay=1 GetHasProgRel=1 DET_GetStaticFlowDevSetPoint=40 "
        "DET_GetAlarmThreshold(0)=100 DET_GetAlarmThreshold(1)=100 DET_GetPreAlarmThreshold(0)=50 "
        "DET_GetPreAlarmThreshold(1)=70 ");
    for (int s = 0; s < 5; ++s)
        fields += QStringLiteral("TEM_GetHasNTC(%1)=1 ").arg(s);
    for (int m = 0; m < 10; ++m)
        fields +=
            QStringLiteral("EXT_GetSerialNum(%1)=%2 EXT_GetHasIgnition(%1)=1 EXT_GetHasCutOffRelay(%1)=1 "
                           "EXT_GetHasManualActivationLine(%1)=1 EXT_GetHasEnableInput(%1)=1 ")
                .arg(m)
                .arg(4294967 + m);
    return fields;
}

} // namespace

TEST_F(DisplayTest, EveryTabHoldsItsControlsInEveryLanguage) {
    loadDisplay();
    frmDisplay& w = window();
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        EXPECT_EQ(testsupport::ShownLayoutProblems(w), "");
    }
}

TEST_F(DisplayTest, EveryFeatureAndEveryEditorFitsInEveryLanguage) {
    loadDisplay();
    frmDisplay& w = window();
    auto model = ModelWith(EveryFeature());
    ASSERT_FALSE(HasFatalFailure());
    gQuendValues = std::move(model);
    for (const auto& [i, label] : w.lblSerialNo)
        label->setText(QStringLiteral("12345678"));
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        w.UpdateDisplay();
        EXPECT_EQ(testsupport::ShownLayoutProblems(w, testsupport::AfterCheck::KeepShown), "") << "display";
        w.cmdSettings->click();
        w.cmdAirFlowSet->click();
        w.cmdRelaySet->click();
        w.cmdSensorTempAlarmSet->click();
        ASSERT_TRUE(w.SettingsEditMode() && w.AirFlowEditMode() && w.RelayEditMode() &&
                    w.SensorTempAlarmEditMode());
        EXPECT_EQ(testsupport::LayoutProblems(&w), "") << "editors open";
        w.cmdSettingsCancel->click();
        w.cmdAirFlowCancel->click();
        w.cmdRelayCancel->click();
        w.cmdSensorTempAlarmCancel->click();
        w.hide();
    }
}

// The device search takes its texts from the window's language.
TEST_F(DisplayTest, TheDeviceSearchFitsInEveryLanguage) {
    loadDisplay();
    frmDisplay& w = window();
    w.lblSerialNo(0)->setText(QStringLiteral("4294967295"));
    for (int language = 1; language <= 4; ++language) {
        SetLanguage(language);
        w.mnuDeviceSearch->trigger();
        frmDeviceSearch& search = form->DeviceSearchWindow();
        ASSERT_TRUE(search.isVisible());
        EXPECT_EQ(testsupport::LayoutProblems(&search), "") << "language " << language;
        search.cmdCancel_Click();
        w.hide();
    }
}

TEST_F(DisplayTest, TheCaptionPassReachesTheDeviceWindow) {
    loadDisplay();
    frmDisplay& w = window();
    SetLanguage(2);
    EXPECT_EQ(w.tabDisplay->tabText(1), QStringLiteral("Smoke level"));
    EXPECT_EQ(w.mnuFile->text(), QStringLiteral("File"));
    EXPECT_EQ(w.mnuDeviceSearch->text(), QStringLiteral("Device Search"));
    EXPECT_EQ(w.mnuExtinguishSettings->text(), QStringLiteral("Bus elements - More settings"));
    EXPECT_EQ(w.lblSerialNoLegend(7)->text(), w.lblSerialNoLegend(0)->text());
    EXPECT_EQ(w.lblReceiveLEDLegend(5)->text(), QStringLiteral("Reception"));
    EXPECT_EQ(w.lblRelais(14)->text(), QStringLiteral("Logical OR"));
    EXPECT_EQ(w.fraRelais(4)->title(), QStringLiteral("Relay 5"));
    EXPECT_EQ(w.lblExtinguishIsIntern(9)->text(), QStringLiteral("Internal"));
    // Every row of the table finds its control, except those of the report and the dialogs.
    QStringList missing;
    for (const CaptionRow* row : CaptionRowsOf(QStringLiteral("frmDisplay"))) {
        if (row->action != CaptionAction::Item && !w.Captions()->find(row->control, row->index))
            missing << row->control + QLatin1Char('(') + QString::number(row->index) + QLatin1Char(')');
    }
    EXPECT_EQ(missing.join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_EQ(ApplyCaptionRows(QStringLiteral("frmDisplay"), w.Captions(), CaptionContextFor(2)), 0);
    SetLanguage(3);
    EXPECT_EQ(w.cmdShowLocLearnMode(0)->text(), QStringLiteral("Apprentissage"));
}
