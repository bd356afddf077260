/*
 * Checks the protocol page helpers that lay a report out in fixed character columns. FormatCell
 * cuts or pads one text to a column width by an alignment code and a single fill character; it
 * shows a box and returns an empty string when refused. ProtocolPage holds rows of cells and joins
 * its written rows, each behind a left margin, into one CRLF text. ProtocolHexCell places a range
 * of telegram bytes into four-character hex columns. A DialogRecorder in each test catches the
 * boxes, so their number, text, style and title can be checked.
 */
#include "plugins/common/protocol_page.h"

#include "testsupport/test_support.h"

#include <gtest/gtest.h>

#include <vector>

// The cases trace the rules: alignment 2 pads on the left ("**ABC"), 1 pads on the right, and 0 or
// 7 leave the text as it is. Text longer than the width is cut to the width whatever the
// alignment, and width 0 gives an empty string. "Störung" counts as 7 characters, so 3 dots fill
// it to 10.
TEST(FormatCell, CutsAndPads) {
    struct Case {
        const char* text;
        int width;
        int alignment;
        const char* fill;
        const char* expected;
    };
    const Case cases[] = {
        {"ABC", 5, 2, "*", "**ABC"},    {"ABC", 5, 1, "*", "ABC**"},
        {"ABC", 5, 0, "*", "ABC"},      {"ABC", 5, 7, "*", "ABC"},
        {"ABCDEF", 5, 1, "*", "ABCDE"}, {"ABCDEF", 5, 2, "*", "ABCDE"},
        {"ABC", 3, 1, "*", "ABC"},      {"", 3, 1, " ", "   "},
        {"ABC", 0, 1, " ", ""},         {"Störung", 10, 1, ".", "Störung..."},
    };
    testsupport::DialogRecorder dialogs;
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCell(QString::fromUtf8(c.text), std::int16_t(c.width), std::int16_t(c.alignment),
                             QString::fromUtf8(c.fill)),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.width << " " << c.alignment;
    }
    // 86 is the widest width taken; the next test shows that 87 is refused.
    EXPECT_EQ(FormatCell(QStringLiteral("x"), 86, 1, QStringLiteral(" ")).size(), 86);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(FormatCell, RefusesABadFillOrAWidthBeyondThePrintArea) {
    testsupport::DialogRecorder dialogs;
    EXPECT_EQ(FormatCell(QStringLiteral("ABC"), 87, 1, QStringLiteral(" "), QStringLiteral("Drelma")),
              QString());
    EXPECT_EQ(FormatCell(QStringLiteral("ABC"), 5, 1, QString(), QStringLiteral("Drelma")), QString());
    EXPECT_EQ(FormatCell(QStringLiteral("ABC"), 5, 1, QStringLiteral("**"), QStringLiteral("Drelma")),
              QString());
    // The fill is checked before the width.
    EXPECT_EQ(FormatCell(QStringLiteral("ABC"), 200, 1, QStringLiteral("ab")), QString());
    // Four boxes: one for the width of 87, and three for the fill (a null string, "**", and "ab"
    // with width 200, which reports only the fill).
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Spaltenbreite überschreitet Druckbereich"));
    EXPECT_EQ(dialogs.boxes[1].prompt, QStringLiteral("Anzahl Füllzeichen ungleich 1"));
    EXPECT_EQ(dialogs.boxes[2].prompt, QStringLiteral("Anzahl Füllzeichen ungleich 1"));
    EXPECT_EQ(dialogs.boxes[3].prompt, QStringLiteral("Anzahl Füllzeichen ungleich 1"));
    // The box shows only an OK button and takes its title from FormatCell's fifth argument.
    EXPECT_EQ(dialogs.boxes[0].style, int(vbOKOnly));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Drelma"));
}

// Rows count from 0 and cells from 1. Each written row gets a margin of five spaces, but an empty
// line set with setEmptyLine gets none, and row 2, never written, gives no line at all.
// padded("a", 3) gives "a  " and blanks(2) gives two spaces, so row 3 reads "a    b". Passing
// false for row 73 leaves its line without a line end, so the text stops at the dashes.
TEST(ProtocolPage, OnlyWrittenRowsMakeLines) {
    ProtocolPage page;
    EXPECT_EQ(page.text(), QString());
    page.setRow(0, {QStringLiteral("first")});
    page.setEmptyLine(1);
    page.setRow(3, {page.padded(QStringLiteral("a"), 3), page.blanks(2), QStringLiteral("b")});
    page.setRow(73, {QString(5, QLatin1Char('-'))}, false);
    EXPECT_EQ(page.text(), QStringLiteral("     first\r\n\r\n     a    b\r\n     -----"));

    // Clearing cells leaves the rest of the row; clearing the row drops its line.
    page.clearCell(3, 2);
    page.clearCell(3, 3);
    // The first cell keeps the trailing spaces it was padded with.
    EXPECT_EQ(page.cell(3, 1), QStringLiteral("a  "));
    EXPECT_EQ(page.text(), QStringLiteral("     first\r\n\r\n     a  \r\n     -----"));
    // Clearing a row removes its line, including an empty line set with setEmptyLine.
    page.clearRow(1);
    page.clearRow(3);
    EXPECT_EQ(page.text(), QStringLiteral("     first\r\n     -----"));

    // Places outside the table are ignored.
    page.setCell(74, 1, QStringLiteral("x"));
    page.setCell(0, 11, QStringLiteral("x"));
    // Row 74 and column 11 lie outside the table, so nothing is stored and reading there gives an
    // empty string.
    EXPECT_EQ(page.cell(74, 1), QString());
}

TEST(ProtocolPage, EmptyCommentLinesKeepTheirMargin) {
    ProtocolPage page;
    // Cutting empty text still writes the row, so its line is the bare margin; 200 characters are
    // cut to 86. Row 1 was written with the default, so it ends with a line end.
    page.setRow(0, {page.cut(QString(), 86)});
    page.setRow(1, {page.cut(QString(200, QLatin1Char('c')), 86)});
    EXPECT_EQ(page.text(),
              QStringLiteral("     \r\n     ") + QString(86, QLatin1Char('c')) + QStringLiteral("\r\n"));
}

// Each byte holds its own index, so position 21 shows 15. Positions 19 and 20 are overwritten to
// tell them apart.
TEST(ProtocolHexCell, ShowsTheChosenBytesInTheirColumns) {
    std::vector<std::uint8_t> data(286);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint8_t(i);
    data[19] = 0x05;
    data[20] = 0xAB;

    // Row from 16 showing positions 19 to 31: 16 cells of "  XX" make 64 characters, and the three
    // blank cells before position 19 plus the two spaces of its own cell give 14 spaces before
    // "05".
    const QString row1 = ProtocolHexCell(data, 16, 19, 31);
    EXPECT_EQ(row1.size(), 64);
    EXPECT_EQ(row1, QStringLiteral("              05  AB  15  16  17  18  19  1A  1B  1C  1D  1E  1F"));

    // Positions 54 and 55 (0x36, 0x37) come after six blank cells (24 spaces plus 2), and the
    // eight cells after them stay blank (32 spaces).
    const QString row3 = ProtocolHexCell(data, 48, 54, 55);
    EXPECT_EQ(row3, QStringLiteral("                          36  37") + QString(32, QLatin1Char(' ')));

    // Positions past the end of a short telegram stay blank.
    const std::vector<std::uint8_t> shortData(20, 0xFF);
    // Only position 19 exists in a 20-byte telegram; positions 20 and 21 and the rest of the row
    // fill 48 spaces.
    EXPECT_EQ(ProtocolHexCell(shortData, 16, 19, 21),
              QStringLiteral("              FF") + QString(48, QLatin1Char(' ')));
}

TEST(ProtocolPage, AFamilyGivesItsOwnMarginAndPrintArea) {
    testsupport::DialogRecorder dialogs;
    // A page made with its own title, a margin of 7 and a print area of 82.
    ProtocolPage page(QStringLiteral("Ostrel"), 7, 82);
    page.setRow(0, {page.padded(QStringLiteral("ab"), 4), page.cut(QStringLiteral("cd"), 82)});
    EXPECT_EQ(page.text(), QStringLiteral("       ab  cd\r\n"));
    EXPECT_TRUE(dialogs.boxes.empty());
    // One column beyond its print area is refused, with the family's title.
    EXPECT_EQ(page.padded(QStringLiteral("x"), 83), QString());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("Ostrel"));
    // The page's narrower area leaves FormatCell's own limit of 86 as it was.
    EXPECT_EQ(FormatCell(QStringLiteral("x"), 86, 1, QStringLiteral(" ")).size(), 86);
}
