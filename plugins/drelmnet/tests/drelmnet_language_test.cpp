// DrelmNet's string table and FormLanguage: DrelmKesa's texts but for the title and the French
// main alarm, applied by DrelmKesa's FormLanguage to the DrelmNet window.
#include "platform/string_table.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/drelmkesa/drelmkesa_language.h"
#include "plugins/drelmnet/cls_drelmnet.h"
#include "plugins/drelmnet/drelmnet_variant.h"
#include "testsupport/language_checks.h"
#include "testsupport/test_support.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmnet.txt");

const platform::StringTable& table(const char* path) {
    return platform::StringTable::get(QString::fromLatin1(path));
}

} // namespace

// The whole table against DrelmKesa's: every id of the 87 numbers in four blocks, equal except
// for the listed ones.
TEST(DrelmNetStringTable, DrelmKesasTextsButTheTitleAndTheFrenchMainAlarm) {
    const std::map<int, QString> differs = {
        {1000, QStringLiteral("VESTRA ALMIRA")}, {2000, QStringLiteral("VESTRA ALMIRA")},
        {3000, QStringLiteral("VESTRA ALMIRA")}, {4000, QStringLiteral("VESTRA ALMIRA")},
        {3015, QStringLiteral("Alarme")},        {3022, QStringLiteral("Alarme")},
    };
    const platform::StringTable& net = table(drelmnet::kStringTable);
    const platform::StringTable& kesa = table(drelmkesa::kStringTable);
    int compared = 0;
    for (int block = 1000; block <= 4000; block += 1000) {
        for (int k : drelmkesa::kTextNumbers) {
            const int id = block + k;
            ASSERT_FALSE(net.text(id).isEmpty()) << id;
            const auto d = differs.find(id);
            EXPECT_EQ(net.text(id), d == differs.end() ? kesa.text(id) : d->second) << id;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 348);
    // The pre- and info-alarm texts keep DrelmKesa's French numbering.
    EXPECT_EQ(net.text(3016), QStringLiteral("Alarme 2"));
    EXPECT_EQ(net.text(3024), QStringLiteral("Alarme 1"));
}

TEST(DrelmNetFormLanguage, FrenchMainAlarmAndTheTitleInEveryLanguage) {
    testsupport::DialogRecorder dialogs;
    clsDrelmNet plugin;
    frmDrelmNet* w = plugin.DeviceWindow();
    plugin.FormLanguage(3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblHA(i)->text(), QStringLiteral("Alarme"));
        EXPECT_EQ(w->lblRelaisHA(i)->text(), QStringLiteral(" Alarme"));
        // Still written, though below the visible area.
        EXPECT_EQ(w->lblVA(i)->text(), QStringLiteral("Alarme 2"));
        EXPECT_EQ(w->lblRelaisIA(i)->text(), QStringLiteral(" Alarme 1"));
    }
    for (int language = 1; language <= 4; ++language) {
        plugin.FormLanguage(language);
        EXPECT_EQ(plugin.LanguageText(0), QStringLiteral("VESTRA ALMIRA")) << language;
        EXPECT_EQ(w->mnuInfo->text(), QStringLiteral("Info")) << language;
    }
    EXPECT_EQ(w->lblHA(0)->text(), QStringLiteral("Hoofdalarm"));
    plugin.FormLanguage(1);
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protokoll"));
    EXPECT_TRUE(dialogs.boxes.empty());
    frmProtokoll::Unload(kReportLibrary);
}

TEST(DrelmNetFormLanguage, AnUnsupportedNumberIsEnglishWithTheWarningOnce) {
    testsupport::DialogRecorder dialogs;
    clsDrelmNet plugin;
    plugin.FormLanguage(9);
    plugin.FormLanguage(9);
    EXPECT_EQ(plugin.DeviceWindow()->lblHA(0)->text(), QStringLiteral("Fire alarm"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    testsupport::ExpectOnlyLanguageWarnings(dialogs);
}
