#pragma once
// modGlobal of the service program: applying a unit or a language and storing it, and the
// texts of the string table (resources/quenda.txt). SetComPort, which drives the start form's
// port, is the shell's (shell/set_com_port.h).
#include "service/base/caption_table.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The text of id = language * 1000 + number; nothing when the table has no such id.
std::optional<QString> QuendaText(int id);

// Text numbers of this program beyond the ones it shares with the other programs' tables.
constexpr int kTextBadDataFile = 500;        // "Data file cannot be read"
constexpr int kTextPassedOver = 501;         // the other program's records of a handed-over file
constexpr int kTextUnreadableSettings = 520; // the settings file cannot be read

// The language whose texts are shown: 1..4 as given, every other number German (1).
int EffectiveLanguage(int lang);

// Store the unit as given; the global takes it when it is 1 or 2, else 1.
void SetTemperatureUnit(int unit);
void SetSmokeUnit(int unit);

// Applies a language to every window and message text, stores it when the stored value
// differs, and records it in gCurLanguage. A step that fails is skipped alone.
void SetLanguage(int lang);

// What the caption pass composes its texts with for an effective language: the versions, and
// the texts of the start form's windows.
CaptionContext CaptionContextFor(int language);

// The host's stored version as the About box and start-up show it: "30105" gives ",  V3.01.05",
// anything shorter than five characters nothing.
QString VersionSuffix(const QString& version);

// The program's own version as its captions show it: "V1.00.07".
QString ProgramVersionText();

// The arguments as the start-up takes them: element 0 empty, then the first non-empty
// argument whole (a path with blanks stays one argument).
QStringList CommandLineArgs(const QStringList& arguments);

// True when the argument names a data file: more than four characters whose first three of
// the last four are ".tv" (case-sensitive).
bool IsDataFileArgument(const QString& argument);
