// FormLanguage: the same-language shortcut, the warning for unsupported numbers, the string
// table in all four languages and where its texts go.
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/drelmkes/cls_drelmkes.h"
#include "plugins/drelmkes/drelmkes_language.h"
#include "plugins/drelmkes/frm_drelmkes.h"
#include "plugins/drelmkes/tests/drelmkes_telegram_fixture.h"
#include "testsupport/language_checks.h"
#include "testsupport/test_support.h"

#include <gtest/gtest.h>

namespace {

// The members are built in the order they are declared. dialogs therefore exists before the plugin
// and records every message box it shows, and w is taken from the already built plugin.
class DrelmKesLanguageTest : public ::testing::Test {
protected:
    DrelmKesLanguageTest() : w(plugin.DeviceWindow()) {}
    testsupport::DialogRecorder dialogs;
    clsDrelmKes plugin;
    frmDrelmKes* w;
};

} // namespace

// Blocks 1000 to 4000 are the four languages, each holding kTextCount texts. Texts 0 and 45 are
// the same names in every language.
TEST(DrelmKesStrings, EveryLanguageHoldsEveryText) {
    for (int block : {1000, 2000, 3000, 4000}) {
        for (int k = 0; k < drelmkes::kTextCount; ++k)
            EXPECT_FALSE(drelmkes::Text(block, k).isEmpty()) << block + k;
        EXPECT_EQ(drelmkes::Text(block, 0), QStringLiteral("VESTRA BELTRO"));
        EXPECT_EQ(drelmkes::Text(block, 45), QStringLiteral("DELVARI"));
    }
}

// FormLanguage returns early when the number equals the current one, so a text changed by hand
// survives the second call with 1.
TEST_F(DrelmKesLanguageTest, TheSameNumberAgainChangesNothing) {
    plugin.FormLanguage(1);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("Datei"));
    w->mnuDatei->setText(QStringLiteral("marker"));
    plugin.FormLanguage(1);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("marker"));
    // Another number sets every text again.
    plugin.FormLanguage(2);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("File"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

// On a fresh object, 0 already loads English, and the later 2 is again English. Neither call
// warns.
TEST_F(DrelmKesLanguageTest, ZeroOnANewObjectLoadsEnglish) {
    plugin.FormLanguage(0);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("File"));
    EXPECT_EQ(w->lblStatus(1)->text(), QStringLiteral("Device status"));
    plugin.FormLanguage(2);
    EXPECT_EQ(w->mnuDatei->text(), QStringLiteral("File"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Each unsupported number warns once however often it is repeated: 5 twice and then 6 give two
// boxes. Each still falls back to English.
TEST_F(DrelmKesLanguageTest, UnsupportedNumbersWarnOnceEachAndGiveEnglish) {
    plugin.FormLanguage(5);
    plugin.FormLanguage(5);
    plugin.FormLanguage(6);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    testsupport::ExpectOnlyLanguageWarnings(dialogs);
    EXPECT_EQ(w->mnuSpeichern->text(), QStringLiteral("Save"));

    // Negative numbers and numbers beyond 16 bits are unsupported numbers too.
    plugin.FormLanguage(-1);
    plugin.FormLanguage(70000);
    EXPECT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_EQ(w->mnuSpeichern->text(), QStringLiteral("Save"));
}

// 1 is German, 2 English, 3 French and 4 Dutch. Both modules' labels, all four tab pages and the
// gauges' mark texts get their texts from the same call.
TEST_F(DrelmKesLanguageTest, TextsGoToBothModulesAndAllFourTabs) {
    plugin.FormLanguage(1);
    EXPECT_EQ(w->lblRelaisHA(0)->text(), QStringLiteral(" Hauptalarm"));
    EXPECT_EQ(w->lblRelaisST(1)->text(), QStringLiteral(" Störung"));
    EXPECT_EQ(w->lblEinstKopf(0)->text(), QStringLiteral("Detektormodul 1"));
    EXPECT_EQ(w->lblEinstKopf(1)->text(), QStringLiteral("Detektormodul 2"));
    EXPECT_EQ(w->SSTab1->tabText(2), QStringLiteral("Zustände 2"));
    EXPECT_EQ(w->ctlLuft(1)->MarkenTxtSoll(), QStringLiteral("Soll"));
    EXPECT_EQ(w->lblDataLEDnv(3)->text(), QStringLiteral("Empfang (Geräte-Initialisierung)"));

    plugin.FormLanguage(4);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(w->lblDataLED(j)->text(), QStringLiteral("Ontvangst"));
        EXPECT_EQ(w->lblDataLEDnv(j)->text(), QStringLiteral("Ontvangst (Systeem initialisatie)"));
    }

    plugin.FormLanguage(2);
    // Temperature labels 1 and 3 read "air flow" while label 2 reads "Temperature". The texts are
    // placed per index, not as one text for every label.
    EXPECT_EQ(w->lblTemperatur(1)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->lblTemperatur(3)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->lblTemperatur(2)->text(), QStringLiteral("Temperature"));
    EXPECT_EQ(w->lblLuftstrom(0)->text(), QStringLiteral("Air flow"));
    EXPECT_EQ(w->lblEinstKopf(1)->text(), QStringLiteral("Detector module 2"));
    EXPECT_EQ(w->ctlKammer(0)->MarkenTxtMax(), QStringLiteral("max."));
    EXPECT_EQ(w->mnuHilfe->text(), QStringLiteral("?"));

    plugin.FormLanguage(3);
    EXPECT_EQ(w->lblHA(1)->text(), QStringLiteral("Alarme 3"));
    EXPECT_EQ(w->SSTab1->tabText(3), QStringLiteral("Réglages 2"));
}

// The module words (threshold, memory, filter) are written by DataDisp from the current language.
// FormLanguage alone changes neither them nor the window title, so a telegram must be shown again
// to see the new words.
TEST_F(DrelmKesLanguageTest, TheModuleWordsFollowTheLanguageAndTheCaptionWaitsForDataDisp) {
    plugin.FormLanguage(1);
    plugin.DataDisp(drelmkes_test::Telegram().mod(0, 9, 0x30).mod(0, 8, 0x01));
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("sehr groß"));
    EXPECT_EQ(w->lblSpeicher(0)->text(), QStringLiteral("Ein"));
    EXPECT_EQ(w->lblFilter(0)->text(), QStringLiteral("Aus"));
    const QString caption = w->windowTitle();
    plugin.FormLanguage(3);
    EXPECT_EQ(w->windowTitle(), caption);
    plugin.DataDisp(drelmkes_test::Telegram().mod(0, 9, 0x30).mod(0, 8, 0x01));
    EXPECT_EQ(w->lblStoerSchwelle(0)->text(), QStringLiteral("très grand"));
    EXPECT_EQ(w->lblSpeicher(0)->text(), QStringLiteral("Oui"));
}
