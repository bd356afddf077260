// ValidateNumberInput and the number texts it writes and the builders read back.
#include "service/values/mod_comands.h"
#include "service/values/quend_numbers.h"
#include "service/values/tests/fake_inputs.h"

#include <gtest/gtest.h>

namespace {

// Pins the user's locale for one test and puts the tests' default back afterwards.
class ScopedLocale {
public:
    // Sets the default locale for the test's scope. The destructor restores English (United
    // States) whatever was default before, so that locale is the baseline every test assumes.
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// invalid is the expected return of ValidateNumberInput, which is true when the box is refused.
struct Case {
    const char* typed;
    double min;
    double max;
    std::int16_t decimals;
    bool invalid;
    const char* english; // the box afterwards in an English locale
    const char* german;  // and in a German one
};

// Read together, the rows show several rules. Comma and period each work as the decimal separator
// in either locale, but not both in one entry. A refused entry keeps its text as typed. The range
// is checked before rounding, so 4.6 passes a maximum of 5 and becomes 5, while 5.4 fails.
// Surrounding spaces and a leading plus are dropped, while exponents, &H prefixes and inner spaces
// are refused. An accepted entry is rewritten with the locale's separator.
const Case kCases[] = {
    {"1,5", 0, 10, 1, false, "1.5", "1,5"},
    {"1.5", 0, 10, 1, false, "1.5", "1,5"},
    {"1.2.3", 0, 10, 1, true, "1.2.3", "1.2.3"},
    {"1,2.3", 0, 10, 1, true, "1,2.3", "1,2.3"},
    {"12abc", 0, 100, 0, true, "12abc", "12abc"},
    {"-5", 0, 60, 0, true, "-5", "-5"},
    {"-5", -10, 60, 0, false, "-5", "-5"},
    {"", 0, 60, 0, true, "", ""},
    {"4.6", 0, 5, 0, false, "5", "5"},
    {"5.4", 0, 5, 0, true, "5.4", "5.4"},
    {"60", 0, 60, 0, false, "60", "60"},
    {"0", 0, 60, 0, false, "0", "0"},
    {"2.5", 0, 10, 7, false, "2.5", "2,5"},
    {"1,5", 0.5, 10, 3, false, "1.500", "1,500"},
    {"13.5", 9, 13.5, 1, false, "13.5", "13,5"},
    {"13.6", 9, 13.5, 1, true, "13.6", "13.6"},
    {"100.1", 0, 100, 1, true, "100.1", "100.1"},
    {"  42 ", 0, 60, 0, false, "42", "42"},
    {"+7", 0, 60, 0, false, "7", "7"},
    {".5", 0, 1, 2, false, "0.50", "0,50"},
    {"5.", 0, 10, 0, false, "5", "5"},
    {"-", 0, 10, 0, true, "-", "-"},
    {".", 0, 10, 0, true, ".", "."},
    {"1e3", 0, 5000, 0, true, "1e3", "1e3"},
    {"&H10", 0, 50, 0, true, "&H10", "&H10"},
    {"1 000", 0, 5000, 0, true, "1 000", "1 000"},
    {"50000000", 0, 50000000, 0, false, "50000000", "50000000"},
    {"50000001", 0, 50000000, 0, true, "50000001", "50000001"},
    {"99999999999999999999999999999999999999999999999999", 0, 1e9, 0, true,
     "99999999999999999999999999999999999999999999999999",
     "99999999999999999999999999999999999999999999999999"},
};

} // namespace

TEST(ValidateNumberInput, TableInEnglishAndGerman) {
    for (const QLocale& locale : {kEnglish, kGerman}) {
        ScopedLocale pinned(locale);
        const bool german = locale.language() == QLocale::German;
        for (const Case& c : kCases) {
            FakeTextBox box{QString::fromLatin1(c.typed)};
            // Each row runs in both locales and checks the returned flag, the rewritten or kept
            // text, and the background colour.
            EXPECT_EQ(ValidateNumberInput(box, c.min, c.max, c.decimals), c.invalid)
                << c.typed << (german ? " (German)" : " (English)");
            EXPECT_EQ(box.value, QString::fromLatin1(german ? c.german : c.english))
                << c.typed << (german ? " (German)" : " (English)");
            EXPECT_EQ(box.color, c.invalid ? vbYellow : vbWindowBackground) << c.typed;
        }
    }
}

TEST(ValidateNumberInput, RewrittenTextPassesAgainAndReadsBackInBothLocales) {
    for (const QLocale& locale : {kEnglish, kGerman}) {
        ScopedLocale pinned(locale);
        // Rewritten text must pass a second validation unchanged, and ReadNumberText must read it
        // back as the rounded value: 13.45 at one decimal gives 13.5, and 0.0049 at two decimals
        // gives 0.
        for (const auto& [typed, decimals, value] :
             {std::tuple{"1,5", 3, 1.5}, {"13.45", 1, 13.5}, {"0.0049", 2, 0.0}, {"3950", 0, 3950.0}}) {
            FakeTextBox box{QString::fromLatin1(typed)};
            ASSERT_FALSE(ValidateNumberInput(box, 0, 5000, std::int16_t(decimals))) << typed;
            const QString once = box.value;
            ASSERT_FALSE(ValidateNumberInput(box, 0, 5000, std::int16_t(decimals))) << typed;
            EXPECT_EQ(box.value, once) << typed;
            EXPECT_EQ(ReadNumberText(box.value), std::optional<double>(value)) << typed;
        }
    }
}

// A box that failed gets its window background back once a later call accepts it.
TEST(ValidateNumberInput, AYellowBoxTurnsBackWhenCorrected) {
    FakeTextBox box{QStringLiteral("61")};
    EXPECT_TRUE(ValidateNumberInput(box, 0, 60, 0));
    EXPECT_TRUE(box.yellow());
    box.value = QStringLiteral("59");
    EXPECT_FALSE(ValidateNumberInput(box, 0, 60, 0));
    EXPECT_TRUE(box.window());
}

TEST(QuendNumbers, LabelsAndReadBackShareOneLocaleWithoutGroupSeparators) {
    {
        ScopedLocale pinned(kGerman);
        // Formats follow the default locale: "#0.0" turns 45.25 into 45,3 in German, and large
        // values get no group separators.
        EXPECT_EQ(NumberText(45.25, u"#0.0"), QStringLiteral("45,3"));
        EXPECT_EQ(NumberText(1234567.0, u"#0"), QStringLiteral("1234567"));
        EXPECT_EQ(DecimalsText(50000000.0, 9), QStringLiteral("50000000"));
        EXPECT_EQ(ReadNumberText(QStringLiteral("1,5")), std::optional<double>(1.5));
        // In German a period can only be a group separator, so ReadNumberText refuses the text
        // rather than reading it as 1500.
        EXPECT_EQ(ReadNumberText(QStringLiteral("1.500")), std::nullopt) << "a group separator";
    }
    // After the scope ends the English default is back, and "1,500" is refused for the same
    // reason.
    EXPECT_EQ(DecimalsText(1234567.5, 8), QStringLiteral("1234567.5"));
    EXPECT_EQ(ReadNumberText(QStringLiteral("1,500")), std::nullopt);
    EXPECT_EQ(ReadNumberText(QStringLiteral("abc")), std::nullopt);
}
