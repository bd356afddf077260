#include "platform/date_text.h"

namespace platform {

namespace {

// The format without its time-zone name ("t" .. "tttt") and the blanks and bracket around it.
// By hand rather than by a regular expression: this runs for every log line, and the pattern
// engine alone costs the program's start some hundred kilobytes.
QString withoutZoneName(const QString& format) {
    QString kept;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype k = i;
        while (k < n && format[k].isSpace())
            ++k;
        if (k < n && format[k] == u'(')
            ++k;
        if (k < n && format[k] == u't') {
            while (k < n && format[k] == u't')
                ++k;
            if (k < n && format[k] == u')')
                ++k;
            i = k;
            continue;
        }
        kept += format[i++];
    }
    return kept;
}

} // namespace

QString ShortDateText(const QDate& date, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString LongTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, withoutZoneName(locale.timeFormat(QLocale::LongFormat)).trimmed());
}

QString DateTimeText(const QDateTime& when, const QLocale& locale) {
    return ShortDateText(when.date(), locale) + QLatin1Char(' ') + LongTimeText(when.time(), locale);
}

QString GeneralDateText(const QDateTime& when, const QLocale& locale) {
    // To the second, as the text shows it: 00:00:00.4 is midnight too.
    const QTime t = when.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return ShortDateText(when.date(), locale);
    return DateTimeText(when, locale);
}

} // namespace platform
