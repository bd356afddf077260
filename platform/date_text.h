#pragma once
// Date and time texts as the programs show and log them: the locale's short date with a
// four-digit year, and its long time without a time-zone name.
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {

QString ShortDateText(const QDate& date, const QLocale& locale = QLocale());
QString LongTimeText(const QTime& time, const QLocale& locale = QLocale());

// Short date, a blank, long time ("ddddd ttttt").
QString DateTimeText(const QDateTime& when, const QLocale& locale = QLocale());

// The general date form: as DateTimeText, but a time of exactly 00:00:00 (to the second) gives
// the short date alone.
QString GeneralDateText(const QDateTime& when, const QLocale& locale = QLocale());

} // namespace platform
