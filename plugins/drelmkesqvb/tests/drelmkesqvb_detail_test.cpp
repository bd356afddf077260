// The detail windows of the DrelmKesQVB plug-in (detailed messages, raw values), opened from
// their entries (hidden by the class, offered here): each decodes the kept telegram again and
// shows its window filled from it; an open window follows every refresh.
#include "plugins/common/dev_forms.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "plugins/drelmkesqvb/tests/drelmkesqvb_report_telegrams.h"
#include "testsupport/layout_check.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using drelmkesqvb_test::kModule1;
using drelmkesqvb_test::kModule2;
using drelmkesqvb_test::Telegram;

class DrelmKesQvbDetail : public plugintest::FedPluginTest<clsDrelmKesQVB, frmDrelmKesQVB> {
protected:
    DrelmKesQvbDetail() { offerDevelopMenu({w->mnuDevA, w->mnuDevB}); }
    ~DrelmKesQvbDetail() override {
        frmDevA::Unload();
        frmDevB::Unload();
    }
};

Telegram detailTelegram() {
    Telegram t(9);
    t.set(9, 7).set(10, 5).set(11, 2);
    t.set(14, 0x02).set(15, 0x00);                       // fan 512 of 16.16 V
    t.set(12, 0x03).set(13, 0xFF);                       // pressure 1023 of 2.5 V
    t.set(22, 0x08).set(24, 0x00).set(26, 0x08);         // board message 3 active and valid, not stored
    t.set(21, 0x01).set(23, 0x01);                       // board message 8 active and stored, not valid
    t.set(30, 0x01).set(38, 0x01).set(27, 0x80);         // detailed board message 0 active, valid; 31 active
    t.set(kModule1 + 11, 0x00).set(kModule1 + 12, 0x04); // module 1 message 2 stored only
    t.set(kModule2 + 11, 0x01).set(kModule2 + 12, 0x00); // module 2 message 0 active only
    t.set(kModule2 + 24, 0x02).set(kModule2 + 25, 0x80); // detailed 1 active, detailed 31 stored
    t.set(kModule1 + 8, 0x05).set(kModule1 + 9, 0x00).set(kModule1 + 115, 0x03).set(kModule1 + 116, 3);
    t.set(kModule2 + 8, 0xAB);
    for (int k = 0; k < 5; ++k)
        t.set(kModule1 + 120 + k, std::uint8_t(200 + k));
    t.set(kModule1 + 35, 0xFF).set(kModule1 + 36, 0x85); // unfiltered -123
    t.set(kModule1 + 61, 0x42).set(kModule1 + 62, 0x48).set(kModule1 + 63, 0).set(kModule1 + 64, 0); // 50.0
    t.set16(kModule2 + 71, 1234);
    return t.sum();
}

} // namespace

TEST(DrelmKesQvbDevForms, OemIdentifierTexts) {
    EXPECT_EQ(OemIdentifierText(0), QStringLiteral("HALVERN"));
    EXPECT_EQ(OemIdentifierText(1), QStringLiteral("KORVANT"));
    EXPECT_EQ(OemIdentifierText(2), QStringLiteral("2"));
    EXPECT_EQ(OemIdentifierText(7), QStringLiteral("7"));
}

TEST_F(DrelmKesQvbDetail, DetailedMessagesFromTheKeptTelegram) {
    plugin.DataDisp(detailTelegram());
    EXPECT_FALSE(frmDevA::IsLoaded());
    w->mnuDevA->trigger();
    ASSERT_TRUE(frmDevA::IsLoaded());
    frmDevA* a = frmDevA::Default();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), w->mnuDevA->text() + QStringLiteral(" - ") + w->windowTitle());
    EXPECT_EQ(a->lblGerKennung->text(), QStringLiteral("9"));
    EXPECT_EQ(a->lblOEMKennung->text(), QStringLiteral("7"));
    EXPECT_EQ(a->lblConfigAP->text(), QStringLiteral("5"));
    EXPECT_EQ(a->lblAnzDetModule->text(), QStringLiteral("2"));
    EXPECT_EQ(a->lblLuefterspannung->text(), QStringLiteral("8.09 V"));
    EXPECT_EQ(a->lblDruckspannung->text(), QStringLiteral("2.50 V"));
    EXPECT_TRUE(a->lblOEMKennung->isVisible());

    // The QVB board names its messages.
    EXPECT_EQ(a->chkMeldung[32 + 7]->text(), QStringLiteral("QVB-Bus betriebsbereit"));
    EXPECT_EQ(a->chkMeldung[32 + 8]->text(), QStringLiteral("Detekt. 1, falsche Modulkennung"));
    EXPECT_EQ(a->chkMeldung[32 + 11]->text(), QStringLiteral("Detekt. 2, falsche Sensibilität"));
    EXPECT_EQ(a->chkMeldung[112 + 19]->text(), QStringLiteral("frei"));

    // Board message 3: active, not stored, valid; its captioned box yellow.
    EXPECT_TRUE(a->chkMeldung[3]->isChecked());
    EXPECT_FALSE(a->chkMeldung[16 + 3]->isChecked());
    EXPECT_TRUE(a->chkMeldung[32 + 3]->isChecked());
    EXPECT_EQ(a->MeldungBackColor(32 + 3), vbYellow);
    // Board message 8: active and stored, not valid (byte 25 clear).
    EXPECT_TRUE(a->chkMeldung[8]->isChecked());
    EXPECT_TRUE(a->chkMeldung[16 + 8]->isChecked());
    EXPECT_FALSE(a->chkMeldung[32 + 8]->isChecked());
    // Detailed board messages: 0 active and valid (bytes 30, 38), 31 active (byte 27).
    EXPECT_TRUE(a->chkMeldung[48]->isChecked());
    EXPECT_TRUE(a->chkMeldung[112]->isChecked());
    EXPECT_TRUE(a->chkMeldung[48 + 31]->isChecked());
    EXPECT_FALSE(a->chkMeldung[112 + 31]->isChecked());
    // Detector messages: stored but not active is ticked on button face; active is yellow.
    EXPECT_TRUE(a->chkMeldung[152 + 2]->isChecked());
    EXPECT_EQ(a->MeldungBackColor(152 + 2), vbButtonFace);
    EXPECT_TRUE(a->chkMeldung[160]->isChecked());
    EXPECT_FALSE(a->chkMeldung[168]->isChecked());
    EXPECT_EQ(a->MeldungBackColor(168), vbYellow);
    // Detailed detector messages of module 2 (bytes 191..198).
    EXPECT_TRUE(a->chkMeldung[240 + 1]->isChecked());
    EXPECT_TRUE(a->chkMeldung[272 + 31]->isChecked());
    EXPECT_FALSE(a->chkMeldung[272 + 1]->isChecked());

    // An open window follows the next refresh.
    Telegram t = detailTelegram();
    plugin.DataDisp(t.set(9, 0).set(11, 1).sum());
    emit w->NotifyRefreshData();
    EXPECT_EQ(a->lblOEMKennung->text(), QStringLiteral("HALVERN"));
    EXPECT_EQ(a->lblAnzDetModule->text(), QStringLiteral("1"));
    plugin.DataDisp(t.set(9, 1).sum());
    emit w->NotifyRefreshData();
    EXPECT_EQ(a->lblOEMKennung->text(), QStringLiteral("KORVANT"));
}

TEST_F(DrelmKesQvbDetail, RawValuesOfBothModules) {
    plugin.DataDisp(detailTelegram());
    w->mnuDevB->trigger();
    ASSERT_TRUE(frmDevB::IsLoaded());
    frmDevB* b = frmDevB::Default();
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->windowTitle(), w->mnuDevB->text() + QStringLiteral(" - ") + w->windowTitle());
    EXPECT_EQ(b->lblRPungefiltert[0]->text(), QStringLiteral("-123"));
    EXPECT_EQ(b->lblLuftDyn[0]->text(), QStringLiteral("50 %"));
    EXPECT_EQ(b->lblLuftMax[1]->text(), QStringLiteral("1234"));
    EXPECT_EQ(b->lblModulkonfiguration[0]->text(), QStringLiteral("05"));
    EXPECT_EQ(b->lblModulkonfiguration[1]->text(), QStringLiteral("AB"));
    EXPECT_EQ(b->lblDetektorstatus[0]->text(), QStringLiteral("00"));
    EXPECT_EQ(b->lblModulfunktionen[0]->text(), QStringLiteral("03"));
    EXPECT_EQ(b->lblLuftstromschwelle[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(b->lblReservebyte01[0]->text(), QStringLiteral("200"));
    EXPECT_EQ(b->lblReservebyte05[0]->text(), QStringLiteral("204"));
    EXPECT_TRUE(b->fraEinstellungen[1]->isVisible());
    EXPECT_FALSE(b->lblSchwelleBG100[0]->isVisible());
}

// The windows keep their German texts in every language and show them whole; their captions
// follow the device window's. With DRELMKESQVB_SCREENSHOT_DIR set, a picture of each is saved.
TEST_F(DrelmKesQvbDetail, WindowsLaidOutWholeInEveryLanguage) {
    const QString shots = qEnvironmentVariable("DRELMKESQVB_SCREENSHOT_DIR");
    for (int language : {1, 2, 3, 4}) {
        plugin.FormLanguage(language);
        plugin.DataDisp(detailTelegram());
        w->mnuDevA->trigger();
        w->mnuDevB->trigger();
        frmDevA* a = frmDevA::Default();
        frmDevB* b = frmDevB::Default();
        EXPECT_EQ(a->windowTitle(), w->mnuDevA->text() + QStringLiteral(" - ") + w->windowTitle());
        EXPECT_EQ(testsupport::ShownLayoutProblems(*a, testsupport::AfterCheck::KeepShown), "") << language;
        EXPECT_EQ(testsupport::ShownLayoutProblems(*b, testsupport::AfterCheck::KeepShown), "") << language;
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            a->grab().save(QStringLiteral("%1/qvb_devA_lang%2.png").arg(shots).arg(language));
            b->grab().save(QStringLiteral("%1/qvb_devB_lang%2.png").arg(shots).arg(language));
        }
    }
}

TEST(DrelmKesQvbDevForms, SharedWindowsGoBackToTheModelLayout) {
    // A model-family fill after a QVB one: no QVB frames, the model's message texts.
    Telegram t = detailTelegram();
    const DevLayout qvb{{kModule1, kModule2}, false, true};
    DevAForm(*frmDevA::Default(), t, qvb, QStringLiteral("A"), QStringLiteral("B"));
    const int qvbHeight = frmDevA::Default()->height();
    DevAForm(*frmDevA::Default(), t, DevLayout{}, QStringLiteral("A"), QStringLiteral("B"));
    frmDevA* a = frmDevA::Default();
    EXPECT_FALSE(a->QvbLayout());
    EXPECT_LT(a->height(), qvbHeight);
    EXPECT_NE(a->chkMeldung[32 + 8]->text(), QStringLiteral("Detekt. 1, falsche Modulkennung"));
    DevBForm(*frmDevB::Default(), t, 0, kModule1, qvb, QStringLiteral("A"), QStringLiteral("B"));
    DevBForm(*frmDevB::Default(), t, 0, 43, DevLayout{}, QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_FALSE(frmDevB::Default()->QvbLayout());
    EXPECT_TRUE(frmDevB::Default()->fraEinstellungen[0]->isHidden());
    frmDevA::Unload();
    frmDevB::Unload();
}
