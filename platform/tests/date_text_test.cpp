/*
 * Tests GeneralDateText against German and US-English locales and LongTimeText against every
 * locale Qt knows.
 */
#include "platform/date_text.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(GeneralDateText, MidnightIsTheDateAloneAnyOtherTimeHasTheTime) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The 400-millisecond case shows milliseconds are ignored: 00:00:00.400 still prints the date
    // alone, while one whole second prints the time.
    struct Case {
        QTime time;
        const char* german;
        const char* english;
    } cases[] = {
        {QTime(0, 0, 0), "04.07.2007", "7/4/2007"},
        {QTime(0, 0, 1), "04.07.2007 00:00:01", "7/4/2007 12:00:01 AM"},
        {QTime(0, 0, 0, 400), "04.07.2007", "7/4/2007"},
        {QTime(12, 0, 0), "04.07.2007 12:00:00", "7/4/2007 12:00:00 PM"},
        {QTime(23, 59, 59), "04.07.2007 23:59:59", "7/4/2007 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        const QDateTime when(QDate(2007, 7, 4), c.time);
        EXPECT_EQ(platform::GeneralDateText(when, german).toStdString(), c.german);
        EXPECT_EQ(platform::GeneralDateText(when, english).toStdString(), c.english);
    }
}

// The long time never shows a time-zone name, in any locale: the same text as dropping
// "blanks, an optional bracket, t..t, an optional bracket" from the locale's format.
TEST(LongTimeText, EveryLocaleDropsTheZoneNameAsThePatternDoes) {
    // Blanks, an optional "(", one or more t and an optional ")": "HH:mm:ss t" becomes "HH:mm:ss".
    const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    const QTime time(13, 4, 5);
    int locales = 0;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(zone);
        // Trimmed because removing the zone can leave blanks at either end.
        const QString expected = locale.toString(time, format.trimmed());
        // ASSERT stops at the first locale that differs; its name and long format are printed.
        ASSERT_EQ(platform::LongTimeText(time, locale).toStdString(), expected.toStdString())
            << locale.name().toStdString() << " " << locale.timeFormat(QLocale::LongFormat).toStdString();
        ++locales;
    }
    // Over 100 locales proves the loop really went through Qt's locale list.
    EXPECT_GT(locales, 100);
}
