// The editors' arithmetic without a window: the check of typed numbers, the number texts
// written back, the labels' numbers and the suction-time windows.
#include "plugins/ostrel/ostrel_editors.h"

#include <QLocale>
#include <gtest/gtest.h>

using ostrel::CheckInputValue;

TEST(OstrelEditors, CheckInputValueTakesCommaOrPointAndRoundsByThePattern) {
    struct Case {
        const char* text;
        double min, max;
        int decimals;
        int error;
        double result;
    };
    // Error 0 accepts the text. Error 2 is unreadable text: empty, letters, or two separators of
    // either kind. Error 1 is above the maximum and -1 below the minimum, and any error writes the
    // result as 0. Both limits count as inside. The value is rounded to the given decimals, halves
    // away from zero (0.25 → 0.3, 59.6 → 60); with six decimals or with -1 it stays unrounded.
    const Case cases[] = {
        {"0,15", 0, 100, 3, 0, 0.15},
        {"0.15", 0, 100, 3, 0, 0.15},
        {" 7 ", 0, 100, 0, 0, 7},
        {"1.2.3", 0, 100, 3, 2, 0},
        {"1,2.3", 0, 100, 3, 2, 0},
        {"", 0, 100, 3, 2, 0},
        {"abc", 0, 100, 0, 2, 0},
        {"12a", 0, 100, 0, 2, 0},
        {"100.0005", 0, 100, 3, 1, 0},
        {"100", 0, 100, 3, 0, 100}, // both limits are allowed
        {"0", 0, 100, 3, 0, 0},
        {"-0.1", 0, 100, 1, -1, 0},
        {"59.6", 0, 1000, 0, 0, 60},
        {"12,34", 0, 100, 1, 0, 12.3},
        {"0.25", 0, 1, 1, 0, 0.3}, // the pattern rounds halves away from zero
        {"1.23456789", 0, 10, 5, 0, 1.23457},
        {"1.23456789", 0, 10, 6, 0, 1.23456789}, // beyond five decimals: unrounded
        {"2.5", 2, 5, -1, 0, 2.5},
    };
    for (const Case& c : cases) {
        // Both start at 99, so the checks see that every path writes them.
        std::int16_t error = 99;
        double result = 99;
        CheckInputValue(QString::fromLatin1(c.text), c.min, c.max, std::int16_t(c.decimals), error, result);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_DOUBLE_EQ(result, c.result) << c.text;
    }
}

TEST(OstrelEditors, NumbersAreWrittenAndReadInTheLocale) {
    EXPECT_EQ(ostrel::PlainNumberText(0.15), QStringLiteral("0.15"));
    EXPECT_EQ(ostrel::PlainNumberText(60), QStringLiteral("60"));
    EXPECT_EQ(ostrel::PlainNumberText(1013), QStringLiteral("1013"));
    EXPECT_EQ(ostrel::PlainNumberText(12.3), QStringLiteral("12.3"));
    EXPECT_EQ(ostrel::PlainNumberText(9), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(ostrel::LabelNumber(QStringLiteral("0.150")), 0.15);
    EXPECT_DOUBLE_EQ(ostrel::LabelNumber(QString()), 0); // a label before any data
    EXPECT_DOUBLE_EQ(ostrel::LabelNumber(QStringLiteral("???")), 0);

    // A default-built QLocale is the current default, kept here and put back at the end.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ostrel::PlainNumberText(0.15), QStringLiteral("0,15"));
    EXPECT_EQ(ostrel::PlainNumberText(1013), QStringLiteral("1013")); // no grouping
    EXPECT_DOUBLE_EQ(ostrel::LabelNumber(QStringLiteral("9,0")), 9.0);
    std::int16_t error = 0;
    double result = 0;
    CheckInputValue(QStringLiteral("0,15"), 0, 100, 3, error, result);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ostrel::PlainNumberText(result), QStringLiteral("0,15"));
    QLocale::setDefault(previous);
}

TEST(OstrelEditors, WindowsLieHalfwayBetweenTheTransportTimes) {
    // In hundredths of a second, each window ends halfway to the next time (500/800 → 650,
    // 800/1250 → 1025), and the next window starts one above. The first starts at half the first
    // time (250). The last ends as far past its time as the half gap before it (1250 + 225 =
    // 1475). Unused holes get 0/0.
    const auto three = ostrel::LocalizationWindows({5.0, 8.0, 12.5, 0, 0}, 3);
    ASSERT_TRUE(three);
    const char* const lo[5] = {"250", "651", "1026", "0", "0"};
    const char* const hi[5] = {"650", "1025", "1475", "0", "0"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(three->min[std::size_t(k)], QString::fromLatin1(lo[k])) << k;
        EXPECT_EQ(three->max[std::size_t(k)], QString::fromLatin1(hi[k])) << k;
    }
    // Five holes, times with tenths that a double holds inexactly.
    const auto five = ostrel::LocalizationWindows({2.1, 4.3, 6.7, 9.9, 12.1}, 5);
    // 2.1 s gives 105, and halfway from 2.1 to 4.3 gives 320. 9.9/12.1 gives 1100, and 1210 +
    // (1210 − 990) / 2 = 1320, with no drift from the inexact doubles.
    ASSERT_TRUE(five);
    EXPECT_EQ(five->min[0], QStringLiteral("105"));
    EXPECT_EQ(five->max[0], QStringLiteral("320"));
    EXPECT_EQ(five->min[1], QStringLiteral("321"));
    EXPECT_EQ(five->max[3], QStringLiteral("1100"));
    EXPECT_EQ(five->max[4], QStringLiteral("1320"));
    // One hole or six give no windows.
    EXPECT_FALSE(ostrel::LocalizationWindows({5, 8, 0, 0, 0}, 1));
    EXPECT_FALSE(ostrel::LocalizationWindows({5, 8, 0, 0, 0}, 6));
}
