/*
 * Tests for the Anzeige, Skala and Marken property pages against a ctlPelgor. SelectionChanged
 * loads the gauge's values into text boxes found by property name, and ApplyChanges writes them
 * back one property at a time in each page's own order. The tests cover the loaded defaults and
 * box geometry, the write order and its notices, how a refused or unparseable entry affects the
 * entries after it, and that every label fits.
 */
#include "controls/gauge/anzeige.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/gauge/marken.h"
#include "controls/gauge/skala.h"
#include "testsupport/layout_check.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// These helpers read and write a page's text box by property name, as a user would type into it.
QString box(const PropertyPage& page, const char* property) {
    return page.textBox(QString::fromLatin1(property))->text();
}
void type(PropertyPage& page, const char* property, const char* text) {
    page.textBox(QString::fromLatin1(property))->setText(QString::fromLatin1(text));
}
} // namespace

TEST(PelgorPages, AnzeigeShowsTheDefaults) {
    ctlPelgor gauge;
    pelgor::Anzeige page;
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Anzeige"));
    ASSERT_TRUE(page.SelectionChanged(&gauge));
    EXPECT_EQ(box(page, "AzBalkenBreite"), QStringLiteral("12"));
    EXPECT_EQ(box(page, "AzWert"), QStringLiteral("0"));
    EXPECT_EQ(box(page, "AzBereich"), QStringLiteral("1.6"));
    EXPECT_EQ(box(page, "AzLimitMin"), QStringLiteral("-100"));
    EXPECT_EQ(box(page, "AzSollWert"), QStringLiteral("0"));
    EXPECT_EQ(box(page, "AzLimitMax"), QStringLiteral("100"));
    EXPECT_EQ(page.label(QStringLiteral("AzLimitMax"))->text(), QStringLiteral("AzLimitMax:"));
    EXPECT_EQ(page.textBox(QStringLiteral("AzLimitMax"))->geometry(), QRect(104, 65, 76, 22));
    EXPECT_EQ(page.textBox(QStringLiteral("AzWert"))->geometry(), QRect(8, 64, 75, 22));
}

TEST(PelgorPages, CrossingLimitsNeedASecondApply) {
    ctlPelgor gauge;
    pelgor::Anzeige page;
    page.SelectionChanged(&gauge);
    type(page, "AzLimitMin", "150");
    type(page, "AzLimitMax", "200");
    // Anzeige writes AzLimitMin before AzLimitMax, so the first apply refuses 150 against the old
    // maximum 100 and only then sets 200; the second apply finds 150 below 200.
    ASSERT_TRUE(page.ApplyChanges()); // refused limits are no error
    EXPECT_EQ(gauge.AzLimitMin(), -100.0f);
    EXPECT_EQ(gauge.AzLimitMax(), 200.0f);
    ASSERT_TRUE(page.ApplyChanges());
    EXPECT_EQ(gauge.AzLimitMin(), 150.0f);
    EXPECT_EQ(gauge.AzLimitMax(), 200.0f);
}

TEST(PelgorPages, AnzeigeAppliesInItsOrder) {
    ctlPelgor gauge;
    pelgor::Anzeige page;
    page.SelectionChanged(&gauge);
    // The spy records every PropertyChanged, and each record's first argument is the property
    // name.
    QSignalSpy notices(&gauge, &ctlPelgor::PropertyChanged);
    type(page, "AzBereich", "1.25");
    ASSERT_TRUE(page.ApplyChanges());
    QStringList order;
    for (const auto& n : notices)
        order << n[0].toString();
    // All six properties are written and announced in this fixed order, not just the one that was
    // edited.
    EXPECT_EQ(order, (QStringList{"AzWert", "AzBereich", "AzBalkenBreite", "AzLimitMin", "AzSollWert",
                                  "AzLimitMax"}));
    EXPECT_EQ(gauge.AzBereich(), 1.25f);
}

TEST(PelgorPages, SkalaStopsAtTheFirstTextThatIsNoNumber) {
    ctlPelgor gauge;
    pelgor::Skala page;
    page.SelectionChanged(&gauge);
    // The entry before the unparseable one is written, and the failure stops the apply, so the
    // width typed after it is never written and keeps its default of 10.
    type(page, "SkUnterStriche", "4");
    type(page, "SkHauptStriche", "x");
    type(page, "SkStrichBreite", "7");
    EXPECT_FALSE(page.ApplyChanges());
    EXPECT_EQ(page.LastError(), QStringLiteral("Type mismatch"));
    EXPECT_EQ(gauge.SkUnterStriche(), 4);
    EXPECT_EQ(gauge.SkHauptStriche(), 10);
    EXPECT_EQ(gauge.SkStrichBreite(), 10);
}

TEST(PelgorPages, MarkenEditsTheTexts) {
    ctlPelgor gauge;
    pelgor::Marken page;
    page.SelectionChanged(&gauge);
    EXPECT_EQ(box(page, "MarkenTxtMin"), QStringLiteral("Min"));
    EXPECT_EQ(box(page, "MarkenTxtSoll"), QStringLiteral("Soll"));
    EXPECT_EQ(box(page, "MarkenTxtMax"), QStringLiteral("Max"));
    type(page, "MarkenTxtSoll", "Ziel 1");
    // Typing into a box marks the page changed before any apply.
    EXPECT_TRUE(page.Changed());
    ASSERT_TRUE(page.ApplyChanges());
    EXPECT_EQ(gauge.MarkenTxtSoll(), QStringLiteral("Ziel 1"));
    EXPECT_EQ(page.textBox(QStringLiteral("MarkenTxtMax"))->geometry(), QRect(8, 75, 76, 22));
}

TEST(PelgorPages, EveryLabelFitsAboveItsBox) {
    ctlPelgor gauge;
    pelgor::Anzeige anzeige;
    pelgor::Marken marken;
    pelgor::Skala skala;
    for (PropertyPage* page : {static_cast<PropertyPage*>(&anzeige), static_cast<PropertyPage*>(&marken),
                               static_cast<PropertyPage*>(&skala)}) {
        // Each page is loaded, shown and exposed before LayoutProblems checks it, and an empty
        // result means it found no problem.
        page->SelectionChanged(&gauge);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
        EXPECT_EQ(testsupport::LayoutProblems(page), "") << page->windowTitle().toStdString();
    }
}
