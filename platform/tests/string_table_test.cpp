#include "platform/string_table.h"

#include <gtest/gtest.h>

TEST(StringTable, ParsesIdsAndEscapes) {
    const auto t = platform::StringTable::parse(QStringLiteral(
        "# comment\r\n1001\tDatei\r\n2001\tFile\n2002\tA\\tB\\nC\\\\D\n\nbad line\nx\tnope\n2003\t\n"));
    EXPECT_EQ(t.text(1001), QStringLiteral("Datei"));
    EXPECT_EQ(t.text(2001), QStringLiteral("File"));
    EXPECT_EQ(t.text(2002), QStringLiteral("A\tB\nC\\D"));
    EXPECT_TRUE(t.contains(2003));
    EXPECT_EQ(t.text(2003), QString());
    EXPECT_FALSE(t.contains(9999));
    // Four entries: the malformed lines add none, and 2003 counts with its empty text.
    EXPECT_EQ(t.all().size(), 4);
}

TEST(StringTable, KeepsAnUnknownEscapeAndReadsALastLineWithoutItsEnd) {
    const auto t = platform::StringTable::parse(QStringLiteral("1001\tC:\\x\\\n 1002 \tend\\"));
    EXPECT_EQ(t.text(1001), QStringLiteral("C:\\x\\"));
    EXPECT_EQ(t.text(1002), QStringLiteral("end\\"));
}
