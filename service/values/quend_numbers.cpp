/*
 * Writes numbers for display and reads them back through one locale: the user's, with group
 * separators neither written nor accepted. As a result, text from NumberText and DecimalsText
 * parses again with ReadNumberText. ReadPointNumber instead checks the text by hand and parses it
 * in the C locale, where "." is always the decimal point.
 */
#include "service/values/quend_numbers.h"

#include "plugins/common/format_pattern.h"

QLocale NumberLocale() {
    QLocale locale;
    // So in a locale that groups with ".", the text "1.000" fails to parse instead of reading as
    // 1000.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString NumberText(double value, QStringView pattern) {
    return FormatPattern(value, pattern, NumberLocale());
}

QString DecimalsText(double value, int decimals) {
    if (decimals < 0 || decimals > 5)
        return NumberLocale().toString(value, 'f', QLocale::FloatingPointShortest);
    QString pattern = QStringLiteral("#0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return NumberText(value, pattern);
}

std::optional<double> ReadNumberText(const QString& text) {
    bool ok = false;
    const double value = NumberLocale().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> ReadPointNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // A lone sign or a lone "." has no digit and is refused here.
    if (!digits)
        return std::nullopt;
    // Too many digits for a double read as an infinity, which no range holds.
    return QLocale::c().toDouble(t.startsWith(QLatin1Char('+')) ? t.mid(1) : t);
}
