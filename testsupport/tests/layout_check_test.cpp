// The layout check's room rules on small windows: each case builds one arrangement and either
// passes or names the problem it must find.
#include "controls/gauge/ctl_pelgor.h"
#include "testsupport/layout_check.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every window here uses this font and advance() measures with it, so widths built from advance
// fit the text exactly.
QFont designFont() {
    QFont f;
    f.setPointSizeF(8.25);
    return f;
}

// A label of the given text and width, 18 px high, left-aligned.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int width) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, width, 18);
    return l;
}

QLabel* valueBox(QWidget* parent, const QString& text, int x, int y, int width) {
    QLabel* l = label(parent, text, x, y, width);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QFrame* frame(QWidget* parent, int x, int y, int width, int height) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(x, y, width, height);
    return f;
}

int advance(const QString& text) {
    return QFontMetrics(designFont()).horizontalAdvance(text);
}

struct Case {
    const char* name;
    std::function<void(QWidget&)> build;
    const char* expected; // a part of the problems, or nullptr when the layout holds
    // Empty by default; copied into the LayoutCheck so a case can let a pair of widgets overlap.
    std::function<bool(const QWidget*, const QWidget*)> mayOverlap = {};
};

} // namespace

TEST(LayoutCheck, TextsKeepTwoPixelsFromBordersNeighboursAndEachOther) {
    const QString word = QStringLiteral("Dérangement");
    // w is the word's exact pixel width, so each width below is the room a case leaves: w + 1
    // leaves one pixel, w + 10 leaves ten.
    const int w = advance(word);
    const Case cases[] = {
        {"a text with room", [&](QWidget& p) { label(&p, word, 10, 10, w + 10); }, nullptr},
        {"a boxed text that fills its box", [&](QWidget& p) { valueBox(&p, word, 10, 10, w + 4); },
         "of its own border"},
        {"a boxed text with room", [&](QWidget& p) { valueBox(&p, word, 10, 10, w + 12); }, nullptr},
        {"a blank before a coloured box's text keeps it off the edge",
         [&](QWidget& p) {
             // Expected to pass: the leading blank is part of the text, so on the filled
             // background the letters start a blank's width in.
             QLabel* l = label(&p, QStringLiteral(" ") + word, 10, 10, w + 12);
             l->setAutoFillBackground(true);
         },
         nullptr},
        {"a text up to the next control",
         [&](QWidget& p) {
             // The label ends at 10 + w + 1, exactly where the check box starts, leaving one pixel
             // after the text instead of two.
             label(&p, word, 10, 10, w + 1);
             (new QCheckBox(&p))->setGeometry(10 + w + 1, 10, 18, 18);
         },
         "comes within"},
        {"two texts side by side",
         [&](QWidget& p) {
             label(&p, word, 10, 10, w + 1);
             label(&p, word, 10 + w + 1, 10, w + 10);
         },
         "comes within"},
        {"a text on a frame's border",
         [&](QWidget& p) {
             // The frame is w + 6 wide and the label starts at x 2 inside it, so the text lies in
             // the frame's border.
             QFrame* f = frame(&p, 5, 5, w + 6, 30);
             label(f, word, 2, 6, w + 2);
         },
         "of the border it sits in"},
        {"a text well inside its frame",
         [&](QWidget& p) {
             // The label ends at 8 + w + 4 = w + 12, eight pixels short of the frame's width w +
             // 20, so it clears the border.
             QFrame* f = frame(&p, 5, 5, w + 20, 30);
             label(f, word, 8, 6, w + 4);
         },
         nullptr},
        {"an etched line right under a box",
         [&](QWidget& p) {
             // The box covers rows 10 to 27, and the two-pixel line at 29 leaves just row 28 free
             // beneath it.
             valueBox(&p, QStringLiteral("1"), 10, 10, 60);
             QFrame* line = frame(&p, 10, 29, 60, 2);
             line->setFrameShape(QFrame::HLine);
         },
         "the line of"},
    };
    // A fresh window per case keeps one case's widgets out of the next; a failed exposure ASSERT
    // ends the whole test.
    for (const Case& c : cases) {
        QWidget window;
        window.setFont(designFont());
        window.resize(400, 120);
        c.build(window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testsupport::LayoutCheck check;
        check.mayOverlap = c.mayOverlap;
        const std::string problems = testsupport::LayoutProblems(&window, check);
        if (c.expected)
            EXPECT_NE(problems.find(c.expected), std::string::npos) << c.name << ": " << problems;
        else
            EXPECT_EQ(problems, "") << c.name;
    }
}

TEST(LayoutCheck, ATextLaidOnAPictureByDesignLiesWellInsideIt) {
    const QString word = QStringLiteral("Connexion électrique");
    // At x 2 the label starts left of the picture, which begins at 10, so its text crosses the
    // picture's edge; at x 16 it starts six pixels inside.
    for (const int x : {2, 16}) {
        QWidget window;
        window.setFont(designFont());
        window.resize(300, 100);
        auto* picture = new QWidget(&window);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setGeometry(10, 10, 200, 60);
        picture->setAutoFillBackground(true);
        QLabel* name = label(&window, word, x, 30, advance(word) + 4);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testsupport::LayoutCheck check;
        // The pair may overlap by design, yet the check still reports text reaching the picture's
        // edge, as the x 2 run expects.
        check.mayOverlap = [&](const QWidget* a, const QWidget* b) { return a == picture && b == name; };
        const std::string problems = testsupport::LayoutProblems(&window, check);
        if (x == 2)
            EXPECT_NE(problems.find("runs into QWidget picture"), std::string::npos) << problems;
        else
            EXPECT_EQ(problems, "");
    }
}

TEST(LayoutCheck, GaugeMarkTextsMustReadWhole) {
    QWidget window;
    window.setFont(designFont());
    window.resize(300, 250);
    auto* gauge = new ctlPelgor(&window);
    gauge->setGeometry(10, 10, 100, 200);
    gauge->SetMarkenTxtSoll(QStringLiteral("Consigne"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(testsupport::LayoutProblems(&window), "");
    // Too narrow for the set point's text, whichever row it stands on.
    gauge->resize(80, 200);
    const std::string problems = testsupport::LayoutProblems(&window);
    EXPECT_NE(problems.find("mark text \"Consigne\""), std::string::npos) << problems;
    EXPECT_NE(problems.find("(set point on the maximum)"), std::string::npos) << problems;
}
