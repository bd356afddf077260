/*
 * Checks PropertyPage against a small QObject whose three properties it reaches by name. The page
 * builds a label and a text box for each listed property, fills the boxes from the selected object
 * and marks itself changed when a box is edited. ApplyChanges parses each text in the user's
 * locale and writes it back through the property's setter, walking the properties in a fixed order
 * and stopping at the first text that does not convert. The error is kept for LastError, and the
 * Apply button shows it in a message box.
 */
#include "controls/offscreen/property_page.h"

#include "testsupport/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// A stand-in control with properties of the kinds the pages edit.
class Sample : public QObject {
    Q_OBJECT
    Q_PROPERTY(short Count READ Count WRITE SetCount)
    Q_PROPERTY(float Factor READ Factor WRITE SetFactor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    short Count() const { return count; }
    // Each setter logs its property name in writes, so a test can tell which properties Apply
    // reached and in what order.
    void SetCount(short v) { count = v, writes << QStringLiteral("Count"); }
    float Factor() const { return factor; }
    void SetFactor(float v) { factor = v, writes << QStringLiteral("Factor"); }
    QString Caption() const { return caption; }
    void SetCaption(const QString& v) { caption = v, writes << QStringLiteral("Caption"); }

    short count = 10;
    float factor = 1.6f;
    QString caption = QStringLiteral("Max");
    QStringList writes;
};

// The text box figures 90, 360 and 1125 divide by 15 into the 6, 24 and 75 pixels checked below;
// the last list is the order ApplyChanges writes in, Caption first.
PropertyPage* makePage() {
    return new PropertyPage(QStringLiteral("Sample"), 1500, 2200,
                            {{QStringLiteral("Count"), 90, 120, 90, 360, 1125},
                             {QStringLiteral("Factor"), 90, 765, 90, 1020, 1125},
                             {QStringLiteral("Caption"), 90, 1425, 90, 1670, 1125}},
                            {QStringLiteral("Caption"), QStringLiteral("Count"), QStringLiteral("Factor")});
}
} // namespace

TEST(PropertyPage, ShowsThePropertiesOfTheSelectedControl) {
    Sample sample;
    std::unique_ptr<PropertyPage> page(makePage());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(page->label(QStringLiteral("Count"))->text(), QStringLiteral("Count:"));
    EXPECT_EQ(page->textBox(QStringLiteral("Count"))->geometry(), QRect(6, 24, 75, 22));
    ASSERT_TRUE(page->SelectionChanged(&sample));
    EXPECT_EQ(page->textBox(QStringLiteral("Count"))->text(), QStringLiteral("10"));
    EXPECT_EQ(page->textBox(QStringLiteral("Factor"))->text(), QStringLiteral("1.6"));
    EXPECT_EQ(page->textBox(QStringLiteral("Caption"))->text(), QStringLiteral("Max"));
    EXPECT_FALSE(page->Changed());
    page->textBox(QStringLiteral("Count"))->setText(QStringLiteral("12"));
    EXPECT_TRUE(page->Changed());
    EXPECT_TRUE(page->cmdApply->isEnabled());
}

TEST(PropertyPage, NumbersFollowTheUsersLocale) {
    // The default locale is process-wide, so it is set back at the end for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Sample sample;
    std::unique_ptr<PropertyPage> page(makePage());
    page->SelectionChanged(&sample);
    EXPECT_EQ(page->textBox(QStringLiteral("Factor"))->text(), QStringLiteral("1,6"));
    page->textBox(QStringLiteral("Factor"))->setText(QStringLiteral("1,25"));
    EXPECT_TRUE(page->ApplyChanges());
    EXPECT_EQ(sample.factor, 1.25f);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(PropertyPage, ApplyWritesInOrderAndStopsAtTheFirstBadText) {
    Sample sample;
    std::unique_ptr<PropertyPage> page(makePage());
    page->SelectionChanged(&sample);
    page->textBox(QStringLiteral("Caption"))->setText(QStringLiteral("Oben"));
    page->textBox(QStringLiteral("Count"))->setText(QStringLiteral("x"));
    page->textBox(QStringLiteral("Factor"))->setText(QStringLiteral("2"));
    // Caption comes first and is written; Count's "x" fails, so Factor's "2" is never reached.
    EXPECT_FALSE(page->ApplyChanges());
    EXPECT_EQ(page->LastError(), QStringLiteral("Type mismatch"));
    EXPECT_EQ(sample.writes, QStringList{QStringLiteral("Caption")});
    EXPECT_EQ(sample.caption, QStringLiteral("Oben"));
    EXPECT_EQ(sample.factor, 1.6f);
    EXPECT_TRUE(page->Changed());

    // 40000 parses as a number but exceeds the short range, which gives a different error from
    // text that does not parse.
    page->textBox(QStringLiteral("Count"))->setText(QStringLiteral("40000"));
    EXPECT_FALSE(page->ApplyChanges());
    EXPECT_EQ(page->LastError(), QStringLiteral("Overflow"));

    page->textBox(QStringLiteral("Count"))->setText(QStringLiteral("12.5"));
    EXPECT_TRUE(page->ApplyChanges());
    EXPECT_EQ(sample.count, 12); // halves to even
    EXPECT_EQ(sample.factor, 2.0f);
    // Changed clears only after an apply in which every write succeeded.
    EXPECT_FALSE(page->Changed());
}

TEST(PropertyPage, ApplyButtonReportsAFailureInABox) {
    testsupport::DialogRecorder dialogs;
    Sample sample;
    std::unique_ptr<PropertyPage> page(makePage());
    page->SelectionChanged(&sample);
    page->textBox(QStringLiteral("Factor"))->setText(QStringLiteral("abc"));
    // The click runs ApplyChanges; its failure reaches the user as one box whose prompt is the
    // LastError text.
    page->cmdApply->click();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Type mismatch"));
}

#include "property_page_test.moc"
