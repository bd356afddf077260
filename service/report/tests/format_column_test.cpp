// FormatColumn and the page grid of both report sections.
#include "service/base/globals.h"
#include "service/report/protocol_report.h"
#include "testsupport/test_support.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using report::FormatColumn;

// Message boxes from FormatColumn use gTitle as their title.
class FormatColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuendaGlobals();
        gTitle = QStringLiteral("VESTRA TARVEN");
    }
    testsupport::DialogRecorder dialogs;
};

// Align 1 pads on the right and 2 on the left; any other value (0, 7) returns the text unchanged.
// Longer text is cut to the width whatever the align. A width over 84 shows the width box and
// returns "". A fill that is not exactly one character shows the fill box, and that check wins
// even when the width is also too large.
TEST_F(FormatColumnTest, CutsPadsAndRefuses) {
    struct Case {
        const char* text;
        int width;
        std::int16_t align;
        const char* fill;
        const char* result;
        const char* message; // the box it shows, or nullptr
    };
    const char* const fillMessage = "Anzahl Füllzeichen ungleich 1";
    const char* const widthMessage = "Spaltenbreite überschreitet Druckbereich";
    const Case cases[] = {
        {"abc", 5, 1, " ", "abc  ", nullptr},
        {"abc", 5, 2, "*", "**abc", nullptr},
        {"abc", 5, 0, " ", "abc", nullptr},
        {"abc", 5, 7, " ", "abc", nullptr},
        {"abcdef", 3, 1, " ", "abc", nullptr},
        {"abcdef", 3, 2, " ", "abc", nullptr},
        {"", 4, 1, "-", "----", nullptr},
        {"abc", 0, 1, " ", "", nullptr},
        {"", 84, 1, "-",
         "------------------------------------------------------------------------------------", nullptr},
        {"abc", 85, 1, " ", "", widthMessage},
        {"abc", 5, 1, "", "", fillMessage},
        {"abc", 5, 1, "ab", "", fillMessage},
        {"abc", 85, 1, "ab", "", fillMessage},
        {"Störung", 9, 1, "·", "Störung··", nullptr},
    };
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        // Queues the OK answer for the one box this case is expected to show.
        if (c.message)
            dialogs.answers.push_back(vbOK);
        EXPECT_EQ(FormatColumn(QString::fromUtf8(c.text), c.width, c.align, QString::fromUtf8(c.fill)),
                  QString::fromUtf8(c.result))
            << c.text << " " << c.width << " " << c.align;
        if (c.message) {
            ASSERT_EQ(dialogs.boxes.size(), 1u) << c.text << " " << c.width;
            EXPECT_EQ(dialogs.boxes[0].prompt, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
            EXPECT_EQ(dialogs.boxes[0].style, int(vbOKOnly));
        } else {
            EXPECT_TRUE(dialogs.boxes.empty()) << c.text << " " << c.width;
        }
    }
}

// put(row, column, text) joins a row's pieces in column order. text() gives exactly 80 lines, each
// with the seven-blank margin and ended by CR LF, the last line included.
TEST_F(FormatColumnTest, EverySectionIsEightyLinesWithMarginAndCrLf) {
    report::ProtocolReport grid;
    grid.put(0, 1, QStringLiteral("abc"));
    grid.put(0, 2, QStringLiteral("def"));
    grid.put(79, 9, QStringLiteral("end"));
    ASSERT_FALSE(grid.failed());
    const QString text = grid.text();
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // The final CR LF is removed before splitting, so the split yields 80 items and no empty 81st.
    const QStringList lines = text.left(text.size() - 2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 80);
    EXPECT_EQ(lines[0], QStringLiteral("       abcdef"));
    for (int i = 1; i < 79; ++i)
        EXPECT_EQ(lines[i], QStringLiteral("       ")) << i;
    EXPECT_EQ(lines[79], QStringLiteral("       end"));
    // Exactly 80 LF and 80 CR: every line ends in a pair, and there are no bare line ends.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 80);
    EXPECT_EQ(text.count(QLatin1Char('\r')), 80);

    // Beyond the page the build fails.
    grid.put(80, 1, QStringLiteral("x"));
    EXPECT_TRUE(grid.failed());
}

// ChopLegend drops the last character, then trailing blanks. "Rauchpegel 1" becomes "Rauchpegel "
// and then "Rauchpegel". An empty legend returns false.
TEST_F(FormatColumnTest, LegendsLoseTheirLastCharacterAndTrailingBlanks) {
    QString legend;
    ASSERT_TRUE(report::ChopLegend(QStringLiteral("Rauchpegel "), legend));
    EXPECT_EQ(legend, QStringLiteral("Rauchpegel"));
    ASSERT_TRUE(report::ChopLegend(QStringLiteral("Rauchpegel 1"), legend));
    EXPECT_EQ(legend, QStringLiteral("Rauchpegel"));
    ASSERT_TRUE(report::ChopLegend(QStringLiteral("Buselemente A"), legend));
    EXPECT_EQ(legend, QStringLiteral("Buselemente"));
    EXPECT_FALSE(report::ChopLegend(QString(), legend));
    // Only state 3 marks "X"; 0, 1 and 2 all give "-".
    EXPECT_EQ(report::LedMark(3), QStringLiteral("X"));
    for (int state : {0, 1, 2})
        EXPECT_EQ(report::LedMark(state), QStringLiteral("-")) << state;
}

} // namespace
