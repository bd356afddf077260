/*
 * Looks up host texts by id = 1000 × language + number, showing any language outside 1..4 in
 * English. LocaliseForm refreshes the two file filters, then either passes the block to the form's
 * ApplyTexts or sets gMessage. AskLanguage and GetLanguageSetting choose and store the language
 * and keep Qt's own texts in step with it.
 */
#include "host/mod_language.h"

#include "host/dlg_schnittstelle.h"
#include "host/frm_about_tolvad2.h"
#include "host/frm_main.h"
#include "host/frm_sprachauswahl.h"
#include "host/globals.h"
#include "host/mod_settings.h"
#include "platform/dialogs.h"
#include "platform/qt_language.h"
#include "platform/string_table.h"

namespace {
const platform::StringTable& table() {
    return platform::StringTable::get(QStringLiteral(":/strings/host.txt"));
}

// Qt's own texts (box buttons, file dialogs) follow the host's language; the plug-ins' boxes
// are the host's boxes.
void applyQtLanguage() {
    platform::SetQtLanguage(EffectiveLanguage(gLanguage));
}
} // namespace

// The contains check lets a missing id give nothing, while HostText gives an empty text.
std::optional<QString> FindHostText(int id) {
    if (!table().contains(id))
        return std::nullopt;
    return table().text(id);
}

QString HostText(int id) {
    return table().text(id);
}

int EffectiveLanguage(std::int32_t language) {
    // For example, 0 or 7 gives 2.
    return (language >= 1 && language <= 4) ? int(language) : 2;
}

QString UnsupportedLanguageText() {
    return QStringLiteral("Selected language in main program not supported !\r\n ");
}

void LocaliseForm(std::int32_t language, std::int16_t formNumber, QWidget* form) {
    // The warning only appears for the main window, and only outside 0..4; 0 passes silently but
    // is still shown in English.
    if (formNumber == kFormMain && (language < 0 || language > 4))
        platform::MsgBox(UnsupportedLanguageText(), vbExclamation | vbOKOnly, QStringLiteral("TOLVAD 3"));
    const int block = 1000 * EffectiveLanguage(language);

    if (auto t = FindHostText(block + 24))
        gFilterDataFiles = *t;
    if (auto t = FindHostText(block + 25))
        gFilterAllFiles = *t;

    switch (formNumber) {
    case kFormMain:
        // qobject_cast yields null for a missing form or one of another class, so a mismatched
        // form is skipped.
        if (auto* w = qobject_cast<frmMain*>(form))
            w->ApplyTexts(block);
        break;
    case kFormPort:
        if (auto* w = qobject_cast<dlgSchnittstelle*>(form))
            w->ApplyTexts(block);
        break;
    case kFormAbout:
        if (auto* w = qobject_cast<frmAboutTolvad2*>(form))
            w->ApplyTexts(block);
        break;
    case kFormLanguage:
        if (auto* w = qobject_cast<frmSprachauswahl*>(form))
            w->ApplyTexts(block);
        break;
    case kMessageOverwrite:
    case kMessageSaved:
    case kMessageHelpMissing:
    case kMessageReaderMissing: {
        // Numbers 5..8 map to texts 251..254; for example, kMessageHelpMissing (7) in English
        // reads id 2253.
        const int number = 251 + (formNumber - kMessageOverwrite);
        if (auto t = FindHostText(block + number))
            gMessage = *t;
        break;
    }
    default:
        break;
    }
}

void AskLanguage() {
    frmSprachauswahl dialog;
    dialog.Form_Load();
    platform::ExecModal(dialog);
    // The language is saved however the dialog ended.
    dialog.Form_Unload();
    SaveLanguageSetting();
    applyQtLanguage();
}

void GetLanguageSetting() {
    if (ReadLanguageSetting()) {
        applyQtLanguage();
        return;
    }
    // Starting from 0 checks the hidden Default entry, so OK without a choice stores 0, which is
    // shown in English.
    gLanguage = 0;
    AskLanguage();
}
