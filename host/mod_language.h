#pragma once
// The host's texts in four languages (resources/host.txt, id = language * 1000 + number),
// the captions of the host windows, and the choice of the language.
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// Form numbers of LocaliseForm.
enum HostForm : std::int16_t {
    kFormMain = 1,
    kFormPort = 2,
    kFormAbout = 3,
    kFormLanguage = 4,
    kMessageOverwrite = 5,
    kMessageSaved = 6,
    kMessageHelpMissing = 7,
    kMessageReaderMissing = 8,
};

// The text of an id; empty when the id is missing.
QString HostText(int id);
// The text of an id, or nothing when the id is missing.
std::optional<QString> FindHostText(int id);

// The language whose texts the host shows: 1..4 as given, every other number English (2).
int EffectiveLanguage(std::int32_t language);

// Puts the texts of the language onto the host window of that form number (form is the window
// itself for 1..4), refreshes the two file filters and, for 5..8, sets gMessage. An
// unsupported language shows a warning box when the main window is texted.
void LocaliseForm(std::int32_t language, std::int16_t formNumber, QWidget* form = nullptr);

// Reads the language; when none is stored, asks for one (language dialog) and stores it.
void GetLanguageSetting();
// Shows the language dialog modally, then stores the language (even when closed without OK).
void AskLanguage();

// The warning for an unsupported language number.
QString UnsupportedLanguageText();
