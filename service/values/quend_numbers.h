#pragma once
// The one way the service program writes and reads the numbers a technician sees and types.
// The device window's labels, the boxes the validator rewrites and the builders' read-back of
// those boxes all go through here, so a number written on one side reads back on the other in
// the same locale: the user's, without group separators.
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// The user's locale (QLocale()) that neither writes nor accepts group separators.
QLocale NumberLocale();

// A value by format pattern ("#0.0", "0.000", ...), halves away from zero.
QString NumberText(double value, QStringView pattern);

// A value with a fixed number of decimals 0 to 5 ("#0" to "#0.00000"); any other count writes
// the value's plain text, as many digits as it needs, with the locale's decimal sign.
QString DecimalsText(double value, int decimals);

// A number text as NumberText and DecimalsText write it; no value for anything else.
std::optional<double> ReadNumberText(const QString& text);

// A typed number with "." as its decimal point, whatever the locale: blanks around it, one
// sign, digits with at most one point. No exponent, no group separators, no hexadecimal form.
// No value for any other text.
std::optional<double> ReadPointNumber(const QString& text);
