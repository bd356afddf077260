/*
 * Looks up localised texts in one string table, applies the user's choices of port, units and
 * language, and formats the version and start-argument texts. A text's id is language * 1000 +
 * text number. The setters check the value, write it to the stored settings and update the globals
 * the program reads. SetLanguage refreshes the captions and the shared message texts for the
 * chosen language. A text missing from the table leaves the old value of its global in place.
 */
#include "service/shell/mod_global.h"

#include "platform/string_table.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/globals.h"
#include "service/shell/mod_reg_settings.h"

#include <limits>

// A missing id gives nullopt rather than an empty string, so callers can tell the two apart; e.g.
// language 2, text 419 looks up 2419.
std::optional<QString> QuendaText(int id) {
    const platform::StringTable& table = platform::StringTable::get(QStringLiteral(":/strings/quenda.txt"));
    if (!table.contains(id))
        return std::nullopt;
    return table.text(id);
}

// Only 1 to 4 are kept; 0, negatives or 5 fall back to 1.
int EffectiveLanguage(int lang) {
    return (lang >= 1 && lang <= 4) ? lang : 1;
}

namespace {

// Guards the std::int16_t casts in the setters: 40000 fails, and the setter returns without a
// change.
bool fitsInt16(int v) {
    return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// Sets target to the text when every piece exists; otherwise leaves it (the step is skipped).
void setText(QString& target, int language, std::initializer_list<int> numbers, const QString& glue = {}) {
    // The glue goes only between pieces, never before the first: {355, 356} with "\r\n" gives
    // text355 + "\r\n" + text356.
    QString joined;
    bool first = true;
    for (int n : numbers) {
        const auto t = QuendaText(language * 1000 + n);
        if (!t)
            return;
        if (!first)
            joined += glue;
        joined += *t;
        first = false;
    }
    target = joined;
}

} // namespace

// A missing form or a number outside 16 bits ends the call with nothing changed; the settings are
// written only when the number differs.
void SetComPort(int port) {
    frmQuenda* form = QuendaForm();
    if (!form || !fitsInt16(port))
        return;
    serial::SerialPort& com = form->comMSComm1();
    if (com.isOpen())
        form->ClosePort();
    std::int16_t p = std::int16_t(port);
    if (p >= 1 && p <= 16) {
        com.setPortNumber(p);
        if (!form->OpenPort())
            return;
    } else {
        p = 0;
    }
    if (p != RegGetPort())
        RegSavePort(p);
}

// The raw unit is stored even outside 1..2, while the global falls back to 1; e.g. 3 is saved but
// gTempUnit becomes 1.
void SetTemperatureUnit(int unit) {
    if (!fitsInt16(unit))
        return;
    RegSaveTemperature(std::int16_t(unit));
    gTempUnit = (unit == 1 || unit == 2) ? std::int16_t(unit) : std::int16_t(1);
}

// Same rule as the temperature unit: stored as given, global clamped to 1 or 2.
void SetSmokeUnit(int unit) {
    if (!fitsInt16(unit))
        return;
    RegSaveSmoke(std::int16_t(unit));
    gSmokeUnit = (unit == 1 || unit == 2) ? std::int16_t(unit) : std::int16_t(1);
}

// Every caption and text uses the effective language L, and L, not the raw value, is the one
// stored and kept in gCurLanguage.
void SetLanguage(int lang) {
    const int L = EffectiveLanguage(lang);
    frmQuenda* form = QuendaForm();
    if (form)
        form->ApplyCaptions(L);
    setText(gTitle, L, {0});
    setText(gFileFilter, L, {100});
    setText(gFileFilterAll, L, {101});
    setText(gSaveMessages[0], L, {104});
    setText(gSaveMessages[1], L, {105});
    // Every other window, loading those not loaded yet.
    if (form)
        form->CaptionOtherWindows(L);

    const QString crlf = QStringLiteral("\r\n");
    setText(gMsgTitle, L, {0});
    // gMsgNormalMode is rebuilt only when texts 0, 350, 351 and 352 all exist; otherwise it keeps
    // its old value.
    if (auto t0 = QuendaText(L * 1000 + 0)) {
        const auto t350 = QuendaText(L * 1000 + 350);
        const auto t351 = QuendaText(L * 1000 + 351);
        const auto t352 = QuendaText(L * 1000 + 352);
        if (t350 && t351 && t352)
            gMsgNormalMode = *t0 + QLatin1Char(' ') + *t350 + crlf + *t351 + crlf + crlf + *t352;
    }
    setText(gMsgNotPossible, L, {360});
    setText(gMsgCheckStandard, L, {355, 356}, crlf);
    setText(gMsgEnableLocalization, L, {360, 361}, crlf);
    setText(gMsgFileNotFound, L, {419});
    setText(gMsgReaderNotFound, L, {420});
    setText(gMsgBuzzerOff, L, {421});
    setText(gMsgReallyExit, L, {422});

    if (RegGetLanguage() != L)
        RegSaveLanguage(std::int16_t(L));
    gCurLanguage = std::int16_t(L);
}

// The last four characters give two two-digit groups after trimming; e.g. "2 7 3" gives ",
// V2.07.03". Groups that are not numbers stay as they are, and a version shorter than 5 characters
// gives an empty string.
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

// The minor and patch numbers are padded to two digits: 3, 4, 5 gives "V3.04.05".
QString ProgramVersionText() {
    return QStringLiteral("V%1.%2.%3")
        .arg(TOLVAD_VERSION_MAJOR)
        .arg(TOLVAD_VERSION_MINOR, 2, 10, QLatin1Char('0'))
        .arg(TOLVAD_VERSION_PATCH, 2, 10, QLatin1Char('0'));
}

// The list always starts with one empty element, followed by at most the first non-empty argument;
// {"", "a.tv3", "b"} gives {"", "a.tv3"}.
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

// The character after ".tv" may be any one character: "x.tv3" passes, while "x.tv" and ".tv3" are
// too short.
bool IsDataFileArgument(const QString& argument) {
    return argument.size() > 4 && argument.mid(argument.size() - 4, 3) == QStringLiteral(".tv");
}
