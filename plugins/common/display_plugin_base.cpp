/*
 * Implements the shared plug-in base. A language number chooses a block of the library's string
 * table, a text is read as block plus text number, and the library's comment dialog and report
 * viewer are found by library name. A report calls AskProtocolComments and then ShowProtocolPage.
 * On release, the derived class calls ReleaseDeviceWindow, and then this destructor unloads the
 * family's shared windows unless KeepSharedWindowsOnRelease was called. RelayWindowEvents forwards
 * the window's plain signals to DisplayPlugin's host signals.
 */
#include "plugins/common/display_plugin_base.h"

#include "platform/dialogs.h"
#include "platform/string_table.h"
#include "plugins/common/device_window_base.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

LanguageChoice ChooseLanguageBlock(std::int32_t lngID, std::int32_t lastLanguage, int fallbackBlock) {
    // For example, 3 gives block 3000 with no warning and 0 gives the fallback silently. A 7 after
    // a previous 7 gives the fallback silently; after any other number it also warns. Negative
    // numbers fall to the last case.
    if (lngID >= 1 && lngID <= 4)
        return {lngID * 1000, false};
    if (lngID == 0)
        return {fallbackBlock, false};
    return {fallbackBlock, lngID != lastLanguage};
}

QString UnsupportedLanguageWarning() {
    return QStringLiteral("Selected language in diagnosis module not supported!\n ");
}

QString PluginText(const char* stringTable, int id) {
    // Looks the table up by its path on each call, then reads text id from it.
    return platform::StringTable::get(QString::fromLatin1(stringTable)).text(id);
}

DisplayPluginBase::DisplayPluginBase(std::int32_t debugId, Languages languages)
    : DisplayPlugin(debugId), mintTextBlock(languages.fallbackBlock), languages_(std::move(languages)) {}

DisplayPluginBase::~DisplayPluginBase() {
    // The shared windows of the family go with the plug-in; one that is not loaded is skipped.
    if (!releaseSharedWindows_)
        return;
    frmDevA::Unload();
    frmDevB::Unload();
    frmHexDump::Unload();
    frmKommentar::Unload(Library());
    frmProtokoll::Unload(Library());
}

frmKommentar* DisplayPluginBase::Kommentar() const {
    return frmKommentar::Default(Library());
}

frmProtokoll* DisplayPluginBase::Protokoll() const {
    return frmProtokoll::Default(Library());
}

QString DisplayPluginBase::TextOf(int block, int k) const {
    return PluginText(languages_.stringTable, block + k);
}

captions::Lookup DisplayPluginBase::CaptionLookup(int block) const {
    const platform::StringTable& table =
        platform::StringTable::get(QString::fromLatin1(languages_.stringTable));
    // Answers nullopt for a number the table lacks, so the caption pass can tell a missing text
    // from an empty one.
    return [&table, block](int k) -> std::optional<QString> {
        if (!table.contains(block + k))
            return std::nullopt;
        return table.text(block + k);
    };
}

int DisplayPluginBase::SelectLanguage(std::int32_t lngID) {
    // Keeps the number as asked, even when it is unsupported and the fallback block is used.
    mintLanguage = lngID;
    const LanguageChoice choice = ChooseLanguageBlock(lngID, mintLastLanguage, languages_.fallbackBlock);
    // Remembered before the box: it runs the event loop, and a call that comes meanwhile with
    // the same number must not warn again.
    mintLastLanguage = lngID;
    mintTextBlock = choice.block;
    if (choice.warn)
        platform::MsgBox(languages_.unsupportedText, vbExclamation | vbOKOnly, languages_.unsupportedTitle);
    return choice.block;
}

void DisplayPluginBase::CaptionSharedDialogs(int block, const SharedDialogTexts& texts) const {
    // Put on when each dialog is loaded: a window that never writes a report builds neither.
    frmKommentar::ApplyWhenLoaded(
        Library(), [title = TextOf(block, texts.kommentarTitle), frame = TextOf(block, texts.kommentarFrame),
                    ok = TextOf(block, texts.kommentarOk)](frmKommentar* kommentar) {
            kommentar->setWindowTitle(title);
            kommentar->fraKommentar->setTitle(frame);
            kommentar->cmdOK->setText(ok);
        });
    frmProtokoll::ApplyWhenLoaded(
        Library(),
        [title = TextOf(block, texts.protokollTitle), save = TextOf(block, texts.protokollSave),
         print = TextOf(block, texts.protokollPrint), savePrint = TextOf(block, texts.protokollSavePrint),
         cancel = TextOf(block, texts.protokollCancel)](frmProtokoll* protokoll) {
            protokoll->setWindowTitle(title);
            protokoll->cmdSpeichern->setText(save);
            protokoll->cmdDrucken->setText(print);
            protokoll->cmdSpeichernDrucken->setText(savePrint);
            protokoll->cmdAbbrechen->setText(cancel);
        });
}

bool DisplayPluginBase::AskProtocolComments(int width, QString& line1, QString& line2) {
    // Both lines are cleared first, so any return without acceptance leaves them empty.
    line1.clear();
    line2.clear();
    frmKommentar* comments = Kommentar();
    // Both limits are set on each call, since the same dialog serves every report of the library.
    comments->txtKommentar1->setMaxLength(width);
    comments->txtKommentar2->setMaxLength(width);
    // The host may release the plug-in while the dialog is open (another device family).
    const QPointer<DisplayPluginBase> self(this);
    const QPointer<frmKommentar> dialog(comments);
    const int result = platform::ExecModal(*comments);
    // This object is gone, so no member may be touched; the method returns at once.
    if (!self)
        return false;
    // A dialog destroyed while open gives empty lines, but the result is still true.
    if (result == QDialog::Accepted && dialog) {
        line1 = comments->txtKommentar1->text();
        line2 = comments->txtKommentar2->text();
    }
    return true;
}

void DisplayPluginBase::ShowProtocolPage(const QString& page) const {
    frmKommentar::Unload(Library());
    frmProtokoll* viewer = Protokoll();
    viewer->show();
    viewer->raise();
    viewer->setText(QString());
    viewer->setText(page);
}

void DisplayPluginBase::ReleaseDeviceWindow(DeviceWindowBase* w, std::initializer_list<QWidget*> ownDialogs) {
    // The own dialogs go first, in the order given. Then every connection from the window to this
    // plug-in is removed, so nothing the window emits while being destroyed reaches it.
    for (QWidget* dialog : ownDialogs)
        delete dialog;
    if (!w)
        return;
    w->disconnect(this);
    // Unload sets the flag that closeEvent checks, so the close is accepted without
    // NotifyFormClosed.
    w->Unload();
    delete w;
}

void DisplayPluginBase::TakeUnits(DeviceWindowBase* window, std::int16_t intTemp, std::int16_t intSmoke,
                                  std::int16_t& temp, std::int16_t& smoke, bool& menusSet) {
    temp = intTemp;
    smoke = intSmoke;
    // Units are stored on every call, but the marks are set once and only when a window exists. A
    // call before the window is built leaves menusSet false for the next call.
    if (menusSet || !window)
        return;
    menusSet = true;
    CheckUnitMenus(window, intTemp, intSmoke);
}

void DisplayPluginBase::CheckUnitMenus(DeviceWindowBase* w, std::int16_t intTemp, std::int16_t intSmoke) {
    // Only 2 selects Fahrenheit or per foot; 0, 1 or any other value selects Celsius and per
    // metre, so exactly one entry of each pair is checked.
    w->mnuFahrenheit->setChecked(intTemp == 2);
    w->mnuCelsius->setChecked(intTemp != 2);
    w->mnuProzentFuss->setChecked(intSmoke == 2);
    w->mnuProzentMeter->setChecked(intSmoke != 2);
}

void DisplayPluginBase::RelayWindowEvents(DeviceWindowBase* w) {
    connect(w, &DeviceWindowBase::NotifySend, this, &DisplayPlugin::NotifySend);
    connect(w, &DeviceWindowBase::NotifyFormClosed, this, &DisplayPlugin::NotifyFormClosed);
    connect(w, &DeviceWindowBase::NotifyLoad, this, &DisplayPlugin::NotifyLoad);
    connect(w, &DeviceWindowBase::NotifySchnittstelle, this, &DisplayPlugin::NotifySchnittstelle);
    connect(w, &DeviceWindowBase::NotifySprache, this, &DisplayPlugin::NotifySprache);
    connect(w, &DeviceWindowBase::NotifyHelp, this, &DisplayPlugin::NotifyHelp);
    connect(w, &DeviceWindowBase::NotifyInfo, this, &DisplayPlugin::NotifyInfo);
    connect(w, &DeviceWindowBase::NotifyTemperatur, this, &DisplayPlugin::NotifyTemperatur);
    connect(w, &DeviceWindowBase::Notifyrauchpegel, this, &DisplayPlugin::NotifyRauchpegel);
}
