// The window in the four languages: every shown control inside its parent, every text inside
// its control, no two siblings on top of each other.
#include "display_fixture.h"
#include "service/shell/mod_global.h"
#include "testsupport/layout_check.h"

using namespace displaytest;

TEST_F(DisplayTest, EveryTabHoldsItsControlsInEveryLanguage) {
    loadDisplay();
    frmDisplay& w = window();
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        EXPECT_EQ(testsupport::ShownLayoutProblems(w), "");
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
