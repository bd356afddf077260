// frmExtinguishDetails: the module list, the failure lamps, the online lamp, the help clicks and
// the refresh's life, on the real device window.
#include "platform/settings_store.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_details.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/dialogs/tests/dialogs_fixture.h"
#include "testsupport/program_process.h"

#include <QFile>
#include <QTest>

namespace {

using dialogstest::DialogsTest;

class ExtinguishDetails : public DialogsTest {
protected:
    frmExtinguishDetails& details() { return ExtinguishDetailsOf(window()); }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

TEST_F(ExtinguishDetails, FailureLampsShowActiveStoredAndValidBits) {
    // Bit 1 active and stored, bit 4 stored only, bit 3 active but not valid for the module.
    deviceWith(QStringLiteral("EXT_GetSerialNum(2)=5001 EXT_GetIsOnline(2)=1 "
                              "EXT_GetSoftwareNum(2)=1234.05.007 EXT_GetParameterID(2)=0123.005.009 "
                              "EXT_GetActualFailures(2,1)=1 EXT_GetSavedFailures(2,1)=1 "
                              "EXT_GetSavedFailures(2,4)=1 EXT_GetActualFailures(2,3)=1 "
                              "EXT_GetValidFailureMask(2,1)=1 EXT_GetValidFailureMask(2,4)=1"));
    frmExtinguishDetails& d = details();
    d.ShowExtDetails(2);
    EXPECT_EQ(d.SelectedModule, 2);
    EXPECT_EQ(d.cboSerialNumber->currentText(), QStringLiteral("5001"));
    EXPECT_EQ(d.lblSerialNo->text(), QStringLiteral("5001"));
    EXPECT_EQ(d.lblSoftwareNo->text(), QStringLiteral("1234.05.007"));
    EXPECT_EQ(d.lblParameterNo->text(), QStringLiteral("0123.005.009"));
    EXPECT_EQ(d.picExtOnline->BackColor(), vbGreen);

    EXPECT_EQ(d.picErr(1)->BackColor(), vbYellow);
    EXPECT_FALSE(d.picErr(1)->HasDot()) << "an active failure shows no circle";
    EXPECT_EQ(d.picErr(4)->BackColor(), vbWindowBackground);
    EXPECT_TRUE(d.picErr(4)->HasDot());
    for (int bit = 0; bit < 8; ++bit) {
        const bool valid = bit == 1 || bit == 4;
        EXPECT_EQ(shown(d.picErr(bit)), valid) << bit;
        EXPECT_EQ(shown(d.lblErr(bit)), valid) << bit;
    }

    // No longer active: a circle on the window colour; the stored bit clears: no circle.
    deviceWith(QStringLiteral("EXT_GetSerialNum(2)=5001 EXT_GetSavedFailures(2,1)=1 "
                              "EXT_GetValidFailureMask(2,1)=1 EXT_GetValidFailureMask(2,4)=1"));
    timers.advanceMs(234);
    EXPECT_EQ(d.picErr(1)->BackColor(), vbWindowBackground);
    EXPECT_TRUE(d.picErr(1)->HasDot());
    EXPECT_FALSE(d.picErr(4)->HasDot());
    EXPECT_EQ(d.picExtOnline->BackColor(), vbWindowBackground);
    deviceWith(QStringLiteral("EXT_GetSerialNum(2)=5001 EXT_GetValidFailureMask(2,1)=1"));
    timers.advanceMs(234);
    EXPECT_FALSE(d.picErr(1)->HasDot());
}

TEST_F(ExtinguishDetails, TheModuleListFollowsTheSerialNumbers) {
    deviceWith(QStringLiteral("EXT_GetSerialNum(0)=4711 EXT_GetSerialNum(9)=4294967295"));
    frmExtinguishDetails& d = details();
    ASSERT_EQ(d.cboSerialNumber->count(), 10);
    d.ShowExtDetails(0);
    EXPECT_EQ(d.cboSerialNumber->itemText(0), QStringLiteral("4711"));
    EXPECT_EQ(d.cboSerialNumber->itemText(1), QStringLiteral("0"));
    EXPECT_EQ(d.cboSerialNumber->itemText(9), QStringLiteral("4294967295"));

    // The module goes: its entry and number read "0" at the next refresh, not before.
    deviceWith(QStringLiteral("EXT_GetSerialNum(9)=4294967295"));
    EXPECT_EQ(d.cboSerialNumber->itemText(0), QStringLiteral("4711"));
    timers.advanceMs(234);
    EXPECT_EQ(d.cboSerialNumber->itemText(0), QStringLiteral("0"));
    EXPECT_EQ(d.lblSerialNo->text(), QStringLiteral("0"));

    // Picking another module in the list shows it at once.
    d.cboSerialNumber->setCurrentIndex(9);
    emit d.cboSerialNumber->activated(9);
    EXPECT_EQ(d.SelectedModule, 9);
    EXPECT_EQ(d.lblSerialNo->text(), QStringLiteral("4294967295"));
}

TEST_F(ExtinguishDetails, ClicksOnAFailureOpenItsHelp) {
    deviceWith(QStringLiteral("EXT_GetSerialNum(0)=4711 EXT_GetValidFailureMask(0,6)=1"));
    frmExtinguishDetails& d = details();
    d.ShowExtDetails(0);
    d.show();
    ASSERT_EQ(d.lblErr(6)->text(), QStringLiteral("Löschmittelverlust"));
    EXPECT_EQ(d.picErr(6)->cursor().shape(), Qt::WhatsThisCursor);

    // Shift alone: the reference of topic 57 with the failure's caption as remark.
    QTest::mouseClick(d.picErr(6), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].prompt.startsWith(QStringLiteral("Helptext No. :         57\r\n")));
    EXPECT_TRUE(
        dialogs.boxes[0].prompt.endsWith(QStringLiteral("Remark :                 Löschmittelverlust")));

    // Without Shift, any button: the help file at topic 57.
    // A stand-in viewer that is there (it is never run: the start is recorded).
    const QString viewer = programs.filePath(QStringLiteral("viewers/evince"));
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteScript(viewer, "exit 0"));
    platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("PdfReader"),
                               viewer);
    QFile pdf(programs.filePath(QStringLiteral("TolvadHelp_010_001.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    QTest::mouseClick(d.picErr(6), Qt::RightButton);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].join(QLatin1Char(' ')).contains(QStringLiteral("--named-dest=057")));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(ExtinguishDetails, CloseStopsTheRefreshAndKeepsTheSelection) {
    deviceWith(QStringLiteral("EXT_GetSerialNum(3)=300"));
    frmExtinguishDetails& d = details();
    d.ShowExtDetails(3);
    d.show();
    EXPECT_TRUE(d.tmrRefresh.isEnabled());
    d.cmdClose->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.tmrRefresh.isEnabled());
    EXPECT_EQ(d.cboSerialNumber->currentIndex(), 3);
    EXPECT_EQ(&ExtinguishDetailsOf(window()), &d) << "one instance, still loaded";

    // Without a value model nothing is read and nothing fails.
    gQuendValues.reset();
    d.ShowExtDetails(5);
    timers.advanceMs(1000);
    EXPECT_EQ(d.SelectedModule, 5);
    EXPECT_EQ(d.cboSerialNumber->itemText(3), QStringLiteral("300"));

    // A module index outside the list selects nothing and reads no module.
    deviceWith(QStringLiteral("EXT_GetSerialNum(3)=300"));
    d.ShowExtDetails(10);
    timers.advanceMs(234);
    EXPECT_EQ(d.SelectedModule, -1);
    EXPECT_EQ(d.cboSerialNumber->itemText(3), QStringLiteral("300")) << "the list still follows the device";
}

TEST_F(ExtinguishDetails, TheLanguagePassCaptionsAllThreeDialogs) {
    SetLanguage(2);
    frmExtinguishDetails& d = details();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Bus element - Events"));
    EXPECT_EQ(d.lblErr(7)->text(), QStringLiteral("Program error"));
    EXPECT_EQ(d.picLegend(0)->BackColor(), vbYellow);
    EXPECT_TRUE(d.picLegend(1)->HasDot());
    EXPECT_EQ(ExtinguishSettingsOf(window()).windowTitle(), QStringLiteral("Bus elements - More settings"));
    EXPECT_EQ(ExtinguishSettingsOf(window()).lblParameterUnit(1)->text(), QStringLiteral("Ohms"));
    EXPECT_EQ(DeviceSettingsOf(window()).windowTitle(), QStringLiteral("VESTRA TARVEN - More settings"));
    EXPECT_EQ(DeviceSettingsOf(window()).lblBetaFactorName(4)->text(),
              QStringLiteral("Temperature Sensor 5"));
}

} // namespace
