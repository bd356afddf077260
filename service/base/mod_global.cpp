/*
 * Applies numbers the caller gives to program state. A unit is stored as given and enters its
 * global only as 1 or 2. A language is mapped to 1..4, every window's captions are written in
 * CaptionFormOrder, then Qt's texts follow, the stored value and gCurLanguage. Texts come from
 * quenda.txt by id language * 1000 + number. The file also formats the host's and the program's
 * versions for captions and picks the start-up arguments.
 */
#include "service/base/mod_global.h"

#include "platform/qt_language.h"
#include "platform/string_table.h"
#include "service/base/caption_pass.h"
#include "service/base/globals.h"
#include "service/base/mod_reg_settings.h"

#include <limits>

// A missing id gives nothing, so each caller picks its own fallback; ReportUnreadableSettingsFile
// uses an empty text.
std::optional<QString> QuendaText(int id) {
    const platform::StringTable& table = platform::StringTable::get(QStringLiteral(":/strings/quenda.txt"));
    if (!table.contains(id))
        return std::nullopt;
    return table.text(id);
}

// For example, 3 stays 3, while 0 (nothing stored) and 7 both give 1.
int EffectiveLanguage(int lang) {
    return (lang >= 1 && lang <= 4) ? lang : 1;
}

namespace {

bool fitsInt16(int v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

// A number outside 16 bits is neither stored nor applied. Within that range, 5 is stored as 5
// while gTempUnit becomes 1.
void SetTemperatureUnit(int unit) {
    if (!fitsInt16(unit))
        return;
    RegSaveTemperature(std::int16_t(unit));
    gTempUnit = (unit == 1 || unit == 2) ? std::int16_t(unit) : std::int16_t(1);
}

void SetSmokeUnit(int unit) {
    if (!fitsInt16(unit))
        return;
    RegSaveSmoke(std::int16_t(unit));
    gSmokeUnit = (unit == 1 || unit == 2) ? std::int16_t(unit) : std::int16_t(1);
}

CaptionContext CaptionContextFor(int language) {
    CaptionContext context;
    context.language = language;
    context.programVersion = ProgramVersionText();
    context.hostVersion = gVersionSuffix;
    // The lookup runs on each call, so a row reads the control's text at the moment it is
    // composed, after earlier rows of the pass may have changed it. A window not registered or a
    // control not found gives nothing.
    context.controlText = [](const QString& form, const QString& control) -> std::optional<QString> {
        const CaptionTargets* targets = CaptionFormTargets(form);
        const QObject* target = targets ? targets->find(control) : nullptr;
        return target ? CaptionOf(target) : std::nullopt;
    };
    return context;
}

void SetLanguage(int lang) {
    const int L = EffectiveLanguage(lang);
    // Every window in the table's order, loading those not loaded yet; without the start
    // form only the program-wide texts.
    const CaptionContext context = CaptionContextFor(L);
    for (const QString& name : CaptionFormOrder())
        ApplyCaptionRows(name, CaptionFormTargets(name), context);

    // Qt's own texts (box buttons, file dialogs) in the same language.
    platform::SetQtLanguage(L);
    // Written only when it differs, so applying the stored language again writes nothing.
    if (RegGetLanguage() != L)
        RegSaveLanguage(std::int16_t(L));
    // Set last, after the windows and Qt's texts have taken the language.
    gCurLanguage = std::int16_t(L);
}

// The last four characters are two two-digit fields and the rest is the major number, so "30105"
// splits into "3", "01" and "05". A field that reads as a number is padded to two digits (" 5"
// gives "05"); any other field is kept as it is.
QString VersionSuffix(const QString& version) {
    if (version.size() < 5)
        return QString();
    auto twoDigits = [](const QString& s) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        return ok ? QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')) : s;
    };
    return QStringLiteral(",  V") + version.left(version.size() - 4) + QLatin1Char('.') +
           twoDigits(version.mid(version.size() - 4, 2)) + QLatin1Char('.') + twoDigits(version.right(2));
}

// Minor and patch are padded to two digits, so 1, 0 and 7 give "V1.00.07".
QString ProgramVersionText() {
    return QStringLiteral("V%1.%2.%3")
        .arg(TOLVAD_VERSION_MAJOR)
        .arg(TOLVAD_VERSION_MINOR, 2, 10, QLatin1Char('0'))
        .arg(TOLVAD_VERSION_PATCH, 2, 10, QLatin1Char('0'));
}

// Only the first non-empty argument is kept and later ones are dropped. With none, the list holds
// just the empty element 0.
QStringList CommandLineArgs(const QStringList& arguments) {
    QStringList args{QString()};
    for (const QString& a : arguments) {
        if (!a.isEmpty()) {
            args << a;
            break;
        }
    }
    return args;
}

// For example, "log.tvq" passes: its last four characters are ".tvq". "x.tv" fails, since it has
// only four characters.
bool IsDataFileArgument(const QString& argument) {
    return argument.size() > 4 && argument.mid(argument.size() - 4, 3) == QStringLiteral(".tv");
}
