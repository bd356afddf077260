#pragma once
// Qt's own texts (the buttons of message boxes and input boxes, the file dialogs) in the
// language the program shows, from Qt's translations (Debian: qt6-translations-l10n,
// qtbase_de.qm, qtbase_fr.qm, qtbase_nl.qm). One language at a time for the whole program.
#include <QString>

namespace platform {

// The Debian package that brings Qt's translations.
inline constexpr const char* kQtTranslationsPackage = "qt6-translations-l10n";

// Where Qt's translations are installed.
QString QtTranslationsFolder();

// The file of a language number (1 German, 3 French, 4 Dutch) in folder; empty for English and
// for every other number, which need none.
QString QtTranslationFile(int language, const QString& folder = QtTranslationsFolder());

// Puts Qt's own texts into the language number (1 German, 2 English, 3 French, 4 Dutch; the
// programs map their other numbers first) and takes out the previous language's. A missing or
// unreadable file leaves Qt speaking English without a word; the result says whether the
// language's texts are in (true for English).
bool SetQtLanguage(int language, const QString& folder = QtTranslationsFolder());

// The language number whose texts Qt speaks now (2 until a call puts another in).
int QtLanguage();

} // namespace platform
