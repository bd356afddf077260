#include "platform/date_text.h"

#include <QRegularExpression>

namespace platform {

QString ShortDateText(const QDate& date, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

QString LongTimeText(const QTime& time, const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Drop the time-zone name and the blank or bracket around it.
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    format.remove(zone);
    return locale.toString(time, format.trimmed());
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
