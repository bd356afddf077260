#include "controls/bar_graph/ctl_stavik.h"
#include "controls/bar_graph/skala.h"
#include "testsupport/test_support.h"

#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

using stavik::Skala;

namespace {

QStringList Boxes(const Skala& page) {
    return {page.txtSkFormat->text(),     page.txtSkEinheit->text(),      page.txtSkWerteAnz->text(),
            page.txtSkAnfangsWert->text(), page.txtSkWerteBereich->text(), page.txtSkUnterStriche->text(),
            page.txtSkHauptStriche->text(), page.txtSkStrichBreite->text()};
}

// The next widget that takes keyboard focus.
QWidget* NextTab(QWidget* w) {
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if (n->focusPolicy() & Qt::TabFocus)
            return n;
    return nullptr;
}

struct LocaleGuard {
    QLocale saved;
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

} // namespace

TEST(Skala, OpensOnANewBarGraph) {
    ctlStavik c;
    Skala page(&c);
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Skala"));
    EXPECT_EQ(Boxes(page), (QStringList{"", "", "3", "0", "10", "2", "10", "10"}));
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(page.txtSkWerteBereich->geometry(), QRect(112, 170, 75, 22));
    EXPECT_EQ(page.txtSkHauptStriche->geometry(), QRect(14, 32, 75, 22));
    EXPECT_EQ(page.findChild<QWidget*>("lblSkWerteAnz")->property("text").toString(), QStringLiteral("SkWerteAnz:"));
    // Keyboard order: StrichBreite, HauptStriche, UnterStriche, WerteBereich, AnfangsWert, WerteAnz, ...
    EXPECT_EQ(NextTab(page.txtSkStrichBreite), page.txtSkHauptStriche);
    EXPECT_EQ(NextTab(page.txtSkUnterStriche), page.txtSkWerteBereich);
    EXPECT_EQ(NextTab(page.txtSkEinheit), page.txtSkFormat);

    page.txtSkEinheit->setText(QStringLiteral(" %"));
    EXPECT_TRUE(page.Changed());
}

TEST(Skala, ApplyWritesAllAndTheSpanRefusesZero) {
    testsupport::DialogRecorder rec;
    ctlStavik c;
    c.resize(60, 200);
    Skala page(&c);
    page.txtSkFormat->setText(QStringLiteral("0.0"));
    page.txtSkEinheit->setText(QStringLiteral(" %"));
    page.txtSkWerteAnz->setText(QStringLiteral("11"));
    page.txtSkAnfangsWert->setText(QStringLiteral("-5"));
    page.txtSkWerteBereich->setText(QStringLiteral("0"));
    page.txtSkUnterStriche->setText(QStringLiteral("4"));
    page.txtSkHauptStriche->setText(QStringLiteral("5"));
    page.txtSkStrichBreite->setText(QStringLiteral("12"));
    EXPECT_TRUE(page.Apply());
    EXPECT_TRUE(rec.boxes.empty());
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
    Skala page(&c);
    page.txtSkFormat->setText(QStringLiteral("0"));
    page.txtSkEinheit->setText(QStringLiteral(" V"));
    page.txtSkWerteAnz->setText(QStringLiteral("x"));
    page.txtSkAnfangsWert->setText(QStringLiteral("1"));
    page.txtSkWerteBereich->setText(QStringLiteral("20"));
    page.txtSkUnterStriche->setText(QStringLiteral("5"));
    page.txtSkHauptStriche->setText(QStringLiteral("4"));
    page.txtSkStrichBreite->setText(QStringLiteral("8"));
    EXPECT_FALSE(page.Apply());
    EXPECT_TRUE(page.Changed());
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].prompt, QStringLiteral("Error 13: Type mismatch"));
    EXPECT_EQ(c.SkFormat(), QStringLiteral("0"));
    EXPECT_EQ(c.SkEinheit(), QStringLiteral(" V"));
    EXPECT_EQ(c.SkWerteAnz(), 3);
    EXPECT_FLOAT_EQ(c.SkAnfangsWert(), 0);
    EXPECT_FLOAT_EQ(c.SkWerteBereich(), 10);
    EXPECT_EQ(c.SkUnterStriche(), 2);
    EXPECT_EQ(c.SkHauptStriche(), 10);
    EXPECT_EQ(c.SkStrichBreite(), 10);

    // A whole number too large for 16 bits overflows.
    page.txtSkWerteAnz->setText(QStringLiteral("40000"));
    EXPECT_FALSE(page.Apply());
    EXPECT_EQ(rec.boxes.back().prompt, QStringLiteral("Error 6: Overflow"));
}

TEST(Skala, UsesTheUserLocale) {
    LocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
    testsupport::DialogRecorder rec;
    ctlStavik c;
    c.setSkAnfangsWert(0.5f);
    Skala page(&c);
    EXPECT_EQ(page.txtSkAnfangsWert->text(), QStringLiteral("0,5"));
    page.txtSkWerteBereich->setText(QStringLiteral("2,5"));
    page.txtSkWerteAnz->setText(QStringLiteral("2,5")); // whole numbers round half to even
    EXPECT_TRUE(page.Apply());
    EXPECT_FLOAT_EQ(c.SkWerteBereich(), 2.5f);
    EXPECT_EQ(c.SkWerteAnz(), 2);
}

TEST(Skala, EditsAnyObjectWithThesePropertyNames) {
    testsupport::DialogRecorder rec;
    QObject other;
    const QVariantMap values = {{"SkFormat", QString()},      {"SkEinheit", QString()},   {"SkWerteAnz", 3},
                                {"SkAnfangsWert", 0.0},       {"SkWerteBereich", 10.0},   {"SkUnterStriche", 2},
                                {"SkHauptStriche", 10},       {"SkStrichBreite", 10}};
    for (auto it = values.begin(); it != values.end(); ++it)
        other.setProperty(it.key().toLatin1().constData(), it.value());
    Skala page(&other);
    EXPECT_EQ(page.txtSkWerteAnz->text(), QStringLiteral("3"));
    page.txtSkStrichBreite->setText(QStringLiteral("7"));
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(other.property("SkStrichBreite").toInt(), 7);

    // An object without these properties: the first read fails and the boxes stay.
    QObject bare;
    EXPECT_FALSE(page.SelectionChanged(&bare));
    EXPECT_EQ(page.txtSkStrichBreite->text(), QStringLiteral("7"));
}
