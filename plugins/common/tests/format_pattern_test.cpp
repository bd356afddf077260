/*
 * Checks FormatPattern, which writes a number into a pattern of '#' and '0' digit places, optional
 * decimals such as '0.0##', a ',' group mark and literal text, in a given locale or in QLocale's
 * default. The cases show several behaviours. '0' places pad with zeros, while a lone '#' leaves a
 * zero result empty. Halves round away from zero on the decimal value unless Rounding::HalfEven is
 * passed. A float is rounded as the decimal it prints as, and NaN or infinity gives an empty
 * QString.
 */
#include "plugins/common/format_pattern.h"

#include <gtest/gtest.h>

namespace {
// Fixed locales keep the expected texts the same on every machine the tests run on.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
} // namespace

TEST(FormatPattern, PatternsOfTheDeviceWindows) {
    struct Case {
        double value;
        const char16_t* pattern;
        const char* english;
    };
    const Case cases[] = {
        {1.2512218, u"##0.00", "1.25"},
        {0.004, u"##0.00", "0.00"},
        {123.456, u"##0.00", "123.46"},
        {12345.0, u"##0.00", "12345.00"},
        {0.0, u"#", ""},
        {0.4, u"#", ""},
        {0.5, u"#", "1"},
        {70.0, u"#", "70"},
        {12.5, u"#", "13"},
        {-12.5, u"#", "-13"},
        {2.5, u"0", "3"},
        {-2.5, u"0", "-3"},
        {-0.4, u"0", "0"}, // no minus sign on a zero
        {0.0, u"#0.000", "0.000"},
        {1.0005, u"#0.000", "1.001"},
        {1.005, u"0.00", "1.01"}, // the decimal value, not its binary neighbour
        {-99.95, u"0.0", "-100.0"},
        {-100.0, u"0.0", "-100.0"},
        {0.5, u"0.0##", "0.5"},
        {0.123, u"0.0##", "0.123"},
        {0.12345, u"0.0##", "0.123"},
        {2.0, u"0.0##", "2.0"},
        {123456789.0, u"#######0", "123456789"},
        {0.0, u"#######0", "0"},
        {7, u"0000", "0007"},
        {12345, u"0000", "12345"},
        {3, u"00", "03"},
        {3, u"000", "003"},
        {60, u"#0", "60"},
        {1.5, u"#0", "2"},
        {0.9999, u"0.000", "1.000"},
        {999.9996, u"0.000", "1000.000"},
        {12.0, u"0 %", "12 %"},
        {1234567.0, u"#,##0", "1,234,567"},
        {1e-9, u"0.00", "0.00"},
        {1e20, u"0", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        // The pattern is streamed with the value on failure, since several cases share the same
        // value.
        EXPECT_EQ(FormatPattern(c.value, QStringView(c.pattern), kEnglish), QString::fromLatin1(c.english))
            << c.value << " " << QString::fromUtf16(c.pattern).toStdString();
    }
}

TEST(FormatPattern, GermanDecimalComma) {
    EXPECT_EQ(FormatPattern(1.25, u"##0.00", kGerman), QStringLiteral("1,25"));
    EXPECT_EQ(FormatPattern(-100.0, u"0.0", kGerman), QStringLiteral("-100,0"));
    EXPECT_EQ(FormatPattern(1234567.0, u"#,##0", kGerman), QStringLiteral("1.234.567"));
}

TEST(FormatPattern, DefaultLocaleIsTheUsers) {
    // Captures the default in force before the test, so it can be put back and later tests see it
    // unchanged.
    const QLocale previous;
    QLocale::setDefault(kGerman);
    EXPECT_EQ(FormatPattern(0.5, u"0.0##"), QStringLiteral("0,5"));
    QLocale::setDefault(previous);
    EXPECT_EQ(FormatPattern(0.5, u"0.0##"), QStringLiteral("0.5"));
}

TEST(FormatPattern, SingleIsReadAsTheSingleItIs) {
    EXPECT_EQ(FormatPattern(2.675f, u"0.00", kEnglish), QStringLiteral("2.68"));
    // 0.125f is exact in binary, so this is a true tie, and it rounds up, away from zero.
    EXPECT_EQ(FormatPattern(0.125f, u"0.00", kEnglish), QStringLiteral("0.13"));
    // Single-precision temperature: 100 + 128/256 - 100.
    const float t = 100.0f + 128.0f / 256.0f - 100.0f;
    EXPECT_EQ(FormatPattern(t, u"0.0", kEnglish), QStringLiteral("0.5"));
}

TEST(FormatPattern, HalfEvenOnlyWhenAskedFor) {
    struct Case {
        double value;
        const char16_t* pattern;
        const char* awayFromZero;
        const char* halfEven;
    };
    // The two modes differ only on ties whose away-from-zero result ends in an odd digit: 3.5 and
    // 9.5 round alike either way, 0.1251 is no tie, and 0.05 counts as a tie although its double
    // lies just above it.
    const Case cases[] = {
        {2.5, u"0", "3", "2"},
        {3.5, u"0", "4", "4"},
        {-2.5, u"0", "-3", "-2"},
        {0.5, u"0", "1", "0"},
        {0.125, u"0.00", "0.13", "0.12"},
        {0.1251, u"0.00", "0.13", "0.13"},
        {9.5, u"0", "10", "10"},
        {0.05, u"0.0", "0.1", "0.0"},
    };
    for (const auto& c : cases) {
        const QStringView p(c.pattern);
        EXPECT_EQ(FormatPattern(c.value, p, kEnglish), QString::fromLatin1(c.awayFromZero)) << c.value;
        EXPECT_EQ(FormatPattern(c.value, p, kEnglish, Rounding::HalfEven), QString::fromLatin1(c.halfEven))
            << c.value;
    }
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    // The second argument is the number of decimal places; without it the value rounds to a whole
    // number.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(1234.0), 1234.0);
}

TEST(FormatPattern, NonFiniteGivesEmptyText) {
    EXPECT_EQ(FormatPattern(std::numeric_limits<double>::infinity(), u"0"), QString());
    EXPECT_EQ(FormatPattern(std::numeric_limits<double>::quiet_NaN(), u"0.0"), QString());
}
