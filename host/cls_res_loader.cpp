/*
 * Turns numbered host texts into thrown UserError exceptions. LoadResString looks an id up in the
 * host's string table. RaiseUserError maps an error number to such an id and fills the text's
 * parameters through FillUserErrorParams.
 */
#include "host/cls_res_loader.h"

#include "host/mod_language.h"

#include <limits>

namespace {
constexpr std::int64_t kObjectErrorBase = -2147221504LL;
constexpr std::int32_t kResourceNotFound = 326; // "Resource with identifier not found"
} // namespace

QString clsResLoader::LoadResString(std::int32_t id) const {
    if (auto t = FindHostText(id))
        return *t;
    throw UserError(kResourceNotFound, QStringLiteral("Tolvad3"),
                    QStringLiteral("Resource with identifier '%1' not found").arg(id));
}

void clsResLoader::RaiseUserError(const QString& sAppName, std::int32_t ErrorID,
                                  const std::vector<QVariant>& Params, int firstIndex) const {
    // The id is computed in 64 bits because ErrorID minus the negative base can leave the int32
    // range; for example, ErrorID -2147221504 + 5 gives id 5.
    const std::int64_t id = std::int64_t(ErrorID) - kObjectErrorBase;
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        throw UserError(kResourceNotFound, QStringLiteral("Tolvad3"),
                        QStringLiteral("Resource with identifier '%1' not found").arg(id));
    // A missing id makes LoadResString throw its own not-found error before this one is built.
    throw UserError(ErrorID, sAppName,
                    FillUserErrorParams(LoadResString(std::int32_t(id)), Params, firstIndex));
}

QString FillUserErrorParams(QString text, const std::vector<QVariant>& Params, int firstIndex) {
    for (std::size_t k = 0; k < Params.size(); ++k) {
        // With firstIndex 1, Params[0] fills "%2", and only the token's first occurrence is
        // replaced.
        const int i = firstIndex + int(k);
        const QString token = QLatin1Char('%') + QString::number(i + 1);
        const qsizetype at = text.indexOf(token);
        if (at >= 0)
            text.replace(at, 2, Params[k].toString());
    }
    return text;
}
