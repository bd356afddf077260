#pragma once
// Reads texts of the host's string table and builds numbered user errors from them.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <stdexcept>
#include <vector>

class clsResLoader {
public:
    // A run-time error raised with a numbered text.
    struct UserError : std::runtime_error {
        UserError(std::int32_t n, QString src, QString text)
            : std::runtime_error(text.toStdString()), number(n), source(std::move(src)),
              description(std::move(text)) {}
        std::int32_t number;
        QString source;
        QString description;
    };

    // The text of an id in the host's string table. Throws UserError when it is missing.
    QString LoadResString(std::int32_t id) const;

    // Raises the error ErrorID with the text of id ErrorID + 2147221504, each "%<i+1>" token's
    // first two characters replaced by Params[i] (i counted from firstIndex).
    [[noreturn]] void RaiseUserError(const QString& sAppName, std::int32_t ErrorID,
                                     const std::vector<QVariant>& Params, int firstIndex = 0) const;
};

// The text with each "%<i+1>" token's first occurrence, first two characters only, replaced by
// Params[k] (i = firstIndex + k).
QString FillUserErrorParams(QString text, const std::vector<QVariant>& Params, int firstIndex);
