// The detail windows of the DrelmKesa plug-in (detailed messages, raw values, hex dump), opened
// from their entries (hidden by the class, offered here): each decodes the kept telegram again
// and shows its window filled from it.
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/tests/plugin_fixtures.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "plugins/drelmkesa/tests/drelmkesa_telegram_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using drelmkesa_test::kModule1;
using drelmkesa_test::kModule2;
using drelmkesa_test::Telegram;

class DrelmKesaDetail : public plugintest::FedPluginTest<clsDrelmKesa, frmDrelmKesa> {
protected:
    DrelmKesaDetail() { offerDevelopMenu({w->mnuDevA, w->mnuDevB, w->mnuHEX}); }
    ~DrelmKesaDetail() override {
        frmDevA::Unload();
        frmDevB::Unload();
        frmHexDump::Unload();
    }
};

Telegram detailTelegram() {
    Telegram t;
    t.set(9, 2);
    t.set(12, 3).set(13, 255).set(10, 0).set(11, 0); // fan 1023 of 16.16 V, pressure 0
    t.set(19, 0x01).set(23, 0x00);                   // board message 8 active, not valid
    t.set(20, 0x01).set(24, 0x01);                   // board message 0 active and valid
    t.set(kModule2 + 11, 0x80).set(kModule2 + 24, 0x01).set(kModule2 + 28, 0x80);
    t.set(kModule1 + 35, 255).set(kModule1 + 36, 255); // unfiltered -1
    t.set(kModule1 + 61, 0x42).set(kModule1 + 62, 0x48).set(kModule1 + 63, 0).set(kModule1 + 64, 0); // 50.0
    t.set16(kModule2 + 39, 1234);
    return t.sum();
}

} // namespace

TEST_F(DrelmKesaDetail, DetailedMessagesFromTheKeptTelegram) {
    plugin.DataDisp(detailTelegram());
    EXPECT_FALSE(frmDevA::IsLoaded());
    w->mnuDevA->trigger();
    ASSERT_TRUE(frmDevA::IsLoaded());
    frmDevA* a = frmDevA::Default();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowTitle(), w->mnuDevA->text() + QStringLiteral(" - ") + w->windowTitle());
    EXPECT_EQ(a->lblGerKennung->text(), QStringLiteral("6"));
    EXPECT_EQ(a->lblAnzDetModule->text(), QStringLiteral("2"));
    EXPECT_EQ(a->lblLuefterspannung->text(), QStringLiteral("16.16 V"));
    EXPECT_EQ(a->lblDruckspannung->text(), QStringLiteral("0.00 V"));

    // Message 8 from bit 0 of byte 19: active, not valid: unticked valid box on yellow.
    EXPECT_TRUE(a->chkMeldung[8]->isChecked());
    EXPECT_FALSE(a->chkMeldung[32 + 8]->isChecked());
    EXPECT_EQ(a->MeldungBackColor(32 + 8), vbYellow);
    EXPECT_TRUE(a->chkMeldung[0]->isChecked());
    EXPECT_TRUE(a->chkMeldung[32]->isChecked());
    EXPECT_EQ(a->MeldungBackColor(33), vbButtonFace);

    // Module 2's block starts at 158: its messages at 169 and 170, its details at 179..186.
    EXPECT_TRUE(a->chkMeldung[167]->isChecked());
    EXPECT_EQ(a->MeldungBackColor(175), vbYellow);
    EXPECT_TRUE(a->chkMeldung[240]->isChecked());
    EXPECT_TRUE(a->chkMeldung[272 + 7]->isChecked());
    EXPECT_FALSE(a->chkMeldung[160]->isChecked());
}

TEST_F(DrelmKesaDetail, RawValuesOfBothModules) {
    plugin.DataDisp(detailTelegram());
    w->mnuDevB->trigger();
    ASSERT_TRUE(frmDevB::IsLoaded());
    frmDevB* b = frmDevB::Default();
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->windowTitle(), w->mnuDevB->text() + QStringLiteral(" - ") + w->windowTitle());
    EXPECT_EQ(b->lblRPungefiltert[0]->text(), QStringLiteral("-1"));
    EXPECT_EQ(b->lblLuftDyn[0]->text(), QStringLiteral("50 %"));
    EXPECT_EQ(b->lblSchwelleHA[1]->text(), QStringLiteral("1234"));
    EXPECT_EQ(b->lblLuftDyn[1]->text(), QStringLiteral("0 %"));
    // The block carries no bar-graph 100 % level: nothing is read beyond it.
    EXPECT_EQ(b->lblSchwelleBG100[0]->text(), QString());
    EXPECT_EQ(b->lblSchwelleBG100[1]->text(), QString());
}

TEST_F(DrelmKesaDetail, AnEntryClickedAgainDecodesTheKeptTelegramAgain) {
    plugin.DataDisp(detailTelegram());
    w->mnuDevA->trigger();
    w->mnuDevB->trigger();
    frmDevA* a = frmDevA::Default();
    frmDevB* b = frmDevB::Default();

    // Telegrams alone leave the detail windows as they are.
    Telegram next = detailTelegram();
    next.set(20, 0x00).set(kModule1 + 35, 0).set(kModule1 + 36, 7).time(20, 24, 5, 3, 10, 21, 0);
    plugin.DataDisp(next);
    EXPECT_TRUE(a->chkMeldung[0]->isChecked());
    EXPECT_EQ(b->lblRPungefiltert[0]->text(), QStringLiteral("-1"));

    w->mnuDevA->trigger();
    EXPECT_EQ(frmDevA::Default(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->chkMeldung[0]->isChecked());
    EXPECT_TRUE(a->windowTitle().endsWith(w->windowTitle()));
    // An open window is refreshed with the other one.
    EXPECT_EQ(b->lblRPungefiltert[0]->text(), QStringLiteral("7"));
}

// The windows keep their German texts in every language; their captions follow the device
// window's. With DRELMKESA_SCREENSHOT_DIR set, a picture of each is saved per language.
TEST_F(DrelmKesaDetail, CaptionsFollowTheDeviceWindowInEveryLanguage) {
    const QString shots = qEnvironmentVariable("DRELMKESA_SCREENSHOT_DIR");
    for (int language : {1, 2}) {
        plugin.FormLanguage(language);
        plugin.DataDisp(detailTelegram());
        w->mnuDevA->trigger();
        w->mnuDevB->trigger();
        frmDevA* a = frmDevA::Default();
        frmDevB* b = frmDevB::Default();
        EXPECT_EQ(a->windowTitle(), QStringLiteral("Ausführliche Meldungen - ") + w->windowTitle());
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Rohdaten - ") + w->windowTitle());
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            a->grab().save(QStringLiteral("%1/devA_lang%2.png").arg(shots).arg(language));
            b->grab().save(QStringLiteral("%1/devB_lang%2.png").arg(shots).arg(language));
        }
    }
}

TEST_F(DrelmKesaDetail, HexDumpOpensAndEndsWithThePlugIn) {
    plugin.DataDisp(detailTelegram());
    w->mnuHEX->trigger();
    ASSERT_TRUE(frmHexDump::IsLoaded());
    EXPECT_TRUE(frmHexDump::Default()->isVisible());
    { clsDrelmKesa other; }
    // The shared windows go with a plug-in object.
    EXPECT_FALSE(frmHexDump::IsLoaded());
}
