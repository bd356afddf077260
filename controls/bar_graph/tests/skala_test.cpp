/*
 * Tests the Skala property page against a ctlStavik control. SelectionChanged loads the control's
 * values into eight named text boxes, and any edit marks the page changed. ApplyChanges or the
 * apply button writes the values back. The helpers read and fill the boxes in one fixed order and
 * walk the keyboard focus chain, and a guard swaps the default locale for one test.
 */
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/bar_graph/skala.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using stavik::Skala;

namespace {

// Boxes and Fill both index this list, so a text list given to Fill needs at least this many
// entries, in this order.
const QStringList kOrder = {"SkFormat",       "SkEinheit",      "SkWerteAnz",     "SkAnfangsWert",
                            "SkWerteBereich", "SkUnterStriche", "SkHauptStriche", "SkStrichBreite"};

QStringList Boxes(const Skala& page) {
    QStringList out;
    for (const QString& name : kOrder)
        out << page.textBox(name)->text();
    return out;
}

void Fill(Skala& page, const QStringList& texts) {
    for (int i = 0; i < kOrder.size(); ++i)
        page.textBox(kOrder[i])->setText(texts[i]);
}

// The next widget that takes keyboard focus.
QWidget* NextTab(QWidget* w) {
    // Skips widgets without Tab focus and stops after one full loop back to w, giving nullptr when
    // none qualifies.
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if (n->focusPolicy() & Qt::TabFocus)
            return n;
    return nullptr;
}

struct LocaleGuard {
    // Default-constructed before the constructor body runs, so it captures the locale in force
    // before the new one is set, and the destructor restores it.
    QLocale saved;
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

} // namespace

TEST(Skala, OpensOnANewBarGraph) {
    ctlStavik c;
    Skala page;
    EXPECT_TRUE(page.SelectionChanged(&c));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Skala"));
    // A new control shows an empty format and unit, three values from 0 over a span of 10, two
    // minor ticks, ten major ticks and a tick width of 10.
    EXPECT_EQ(Boxes(page), (QStringList{"", "", "3", "0", "10", "2", "10", "10"}));
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(page.textBox("SkWerteBereich")->geometry().topLeft(), QPoint(112, 169));
    EXPECT_EQ(page.textBox("SkHauptStriche")->geometry().topLeft(), QPoint(14, 31));
    EXPECT_EQ(page.label("SkWerteAnz")->text(), QStringLiteral("SkWerteAnz:"));
    // Keyboard order: StrichBreite, HauptStriche, UnterStriche, WerteBereich, AnfangsWert, WerteAnz, ...
    EXPECT_EQ(NextTab(page.textBox("SkStrichBreite")), page.textBox("SkHauptStriche"));
    EXPECT_EQ(NextTab(page.textBox("SkUnterStriche")), page.textBox("SkWerteBereich"));
    EXPECT_EQ(NextTab(page.textBox("SkEinheit")), page.textBox("SkFormat"));

    page.textBox("SkEinheit")->setText(QStringLiteral(" %"));
    EXPECT_TRUE(page.Changed());
}

TEST(Skala, ApplyWritesAllAndTheSpanRefusesZero) {
    ctlStavik c;
    c.resize(60, 200);
    Skala page;
    page.SelectionChanged(&c);
    // Every text is valid, but the span of 0 is refused while the other seven values still land
    // and the apply reports success.
    Fill(page, {"0.0", " %", "11", "-5", "0", "4", "5", "12"});
    EXPECT_TRUE(page.ApplyChanges());
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(c.SkFormat(), QStringLiteral("0.0"));
    EXPECT_EQ(c.SkEinheit(), QStringLiteral(" %"));
    EXPECT_EQ(c.SkWerteAnz(), 11);
    EXPECT_FLOAT_EQ(c.SkAnfangsWert(), -5);
    EXPECT_FLOAT_EQ(c.SkWerteBereich(), 10); // refused silently
    EXPECT_EQ(c.SkUnterStriche(), 4);
    EXPECT_EQ(c.SkHauptStriche(), 5);
    EXPECT_EQ(c.SkStrichBreite(), 12);
}

TEST(Skala, ALetterStopsTheApply) {
    testsupport::DialogRecorder rec;
    ctlStavik c;
    Skala page;
    page.SelectionChanged(&c);
    // The letter in SkWerteAnz stops the apply with one box. Format and unit, which come before
    // it, reach the control, while every value from SkWerteAnz on keeps its default.
    Fill(page, {"0", " V", "x", "1", "20", "5", "4", "8"});
    page.cmdApply->click();
    EXPECT_TRUE(page.Changed());
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].prompt, QStringLiteral("Type mismatch"));
    EXPECT_EQ(c.SkFormat(), QStringLiteral("0"));
    EXPECT_EQ(c.SkEinheit(), QStringLiteral(" V"));
    EXPECT_EQ(c.SkWerteAnz(), 3);
    EXPECT_FLOAT_EQ(c.SkAnfangsWert(), 0);
    EXPECT_FLOAT_EQ(c.SkWerteBereich(), 10);
    EXPECT_EQ(c.SkUnterStriche(), 2);
    EXPECT_EQ(c.SkHauptStriche(), 10);
    EXPECT_EQ(c.SkStrichBreite(), 10);
}

TEST(Skala, UsesTheUserLocale) {
    LocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
    ctlStavik c;
    c.SetSkAnfangsWert(0.5f);
    Skala page;
    page.SelectionChanged(&c);
    EXPECT_EQ(page.textBox("SkAnfangsWert")->text(), QStringLiteral("0,5"));
    page.textBox("SkWerteBereich")->setText(QStringLiteral("2,5"));
    EXPECT_TRUE(page.ApplyChanges());
    EXPECT_FLOAT_EQ(c.SkWerteBereich(), 2.5f);
}

TEST(Skala, EveryLabelFitsAboveItsBox) {
    ctlStavik c;
    Skala page;
    page.SelectionChanged(&c);
    // The page must be shown and exposed so that the layout check sees real geometry.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(testsupport::LayoutProblems(&page), "");
}
