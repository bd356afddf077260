#pragma once
// What every display plug-in class of the family shares: its library's instance counter, the
// language choice with its one-time warning, the string lookup per language block, the
// library's comment dialog and report viewer with their captions, the release of the family's
// shared windows, and the relays of the device window's plain events to the host.
#include "plugins/common/caption_table.h"
#include "plugins/common/plugin_common_export.h"
#include "plugins/contract/plugin_contract.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

class DeviceWindowBase;
class QWidget;
class frmKommentar;
class frmProtokoll;

// The instance counter of one plug-in library: 0 when the library is loaded, never given back.
class PLUGIN_COMMON_EXPORT InstanceCounter {
public:
    // The next instance number; the first object of a process gets 1.
    std::int32_t next() { return ++count_; }
    std::int32_t count() const { return count_; }

private:
    std::int32_t count_ = 0;
};

struct LanguageChoice {
    int block; // 1000 German, 2000 English, 3000 French, 4000 Dutch
    bool warn; // show the "not supported" box
};

// 1 to 4 select their block; 0 the fallback block silently; any other number the fallback
// block with a warning, but only when it differs from the number of the previous call.
PLUGIN_COMMON_EXPORT LanguageChoice ChooseLanguageBlock(std::int32_t lngID, std::int32_t lastLanguage,
                                                        int fallbackBlock);

// The warning of an unsupported language number, the same in every module family: the
// sentence, a line break and one blank.
PLUGIN_COMMON_EXPORT QString UnsupportedLanguageWarning();

// Text `id` (block + text number) of a plug-in's string table, a resource path such as
// ":/strings/drelma.txt"; empty when the table lacks it.
PLUGIN_COMMON_EXPORT QString PluginText(const char* stringTable, int id);

class PLUGIN_COMMON_EXPORT DisplayPluginBase : public DisplayPlugin {
    Q_OBJECT
public:
    ~DisplayPluginBase() override;

    // The text of the current language block (text number k of the plug-in's string table).
    QString LanguageText(int k) const { return TextOf(mintTextBlock, k); }
    // Text k of a given block.
    QString TextOf(int block, int k) const;
    // The texts of a block for the caption pass: nothing for a number the table lacks.
    captions::Lookup CaptionLookup(int block) const;

    // The name of the plug-in library, which its comment dialog and report viewer are kept
    // under: each library has its own pair. It is the library's string table, one per library.
    QString Library() const { return QString::fromLatin1(languages_.stringTable); }
    // The library's comment dialog and report viewer, created on first use.
    frmKommentar* Kommentar() const;
    frmProtokoll* Protokoll() const;

protected:
    struct Languages {
        const char* stringTable;  // resource path, e.g. ":/strings/drelma.txt"
        int fallbackBlock;        // the block of 0 and of unsupported numbers
        QString unsupportedText;  // the warning for an unsupported number
        QString unsupportedTitle; // its box title
    };
    DisplayPluginBase(std::int32_t debugId, Languages languages);

    // Keeps lngID, chooses the block (warning once for an unsupported number) and returns it.
    int SelectLanguage(std::int32_t lngID);

    // Text numbers of the shared dialogs' captions in the plug-in's string table.
    struct SharedDialogTexts {
        int kommentarTitle, kommentarFrame, kommentarOk;
        int protokollTitle, protokollSave, protokollPrint, protokollSavePrint, protokollCancel;
    };
    // Captions the comment dialog and the report viewer in the given block.
    void CaptionSharedDialogs(int block, const SharedDialogTexts& texts) const;

    // Asks for the two comment lines of a report in the library's comment dialog, at most
    // `width` characters each. Closing the dialog by its close box gives empty lines. False
    // when the host released this plug-in while the dialog was open: then there is no report.
    bool AskProtocolComments(int width, QString& line1, QString& line2);
    // Unloads the comment dialog, so the next report starts with empty lines, and shows the page
    // in the library's report viewer, replacing whatever text it showed.
    void ShowProtocolPage(const QString& page) const;

    // The device window's events that go to the host unchanged, relayed signal to signal:
    // send, form closed, load, port, language, help, info and the two unit events (the
    // window's Notifyrauchpegel becomes NotifyRauchpegel). The others (store, report, blink,
    // refresh and the family's own) the class handles itself.
    void RelayWindowEvents(DeviceWindowBase* window);

    // The class's destructor: deletes the class's own dialogs (the alarm-threshold editor, the
    // logging window), in the order given, then unloads and deletes the device window. Unloading
    // from code raises no NotifyFormClosed; a window already gone (nullptr) is skipped. The
    // family's shared windows go with this base.
    void ReleaseDeviceWindow(DeviceWindowBase* window, std::initializer_list<QWidget*> ownDialogs = {});

    // The check marks of the unit menus for the units the host hands over (DLLSettings):
    // 2 degrees Fahrenheit and per cent per foot, anything else Celsius and per cent per metre.
    static void CheckUnitMenus(DeviceWindowBase* window, std::int16_t intTemp, std::int16_t intSmoke);
    // DLLSettings of a family with unit menus: the units kept in temp and smoke; the first call
    // that finds the device window also sets the menus' check marks (menusSet), later the menu
    // handlers keep them.
    static void TakeUnits(DeviceWindowBase* window, std::int16_t intTemp, std::int16_t intSmoke,
                          std::int16_t& temp, std::int16_t& smoke, bool& menusSet);

    // For a family whose release leaves the shared windows alone: its report viewer, if open,
    // then stays open with its text.
    void KeepSharedWindowsOnRelease() { releaseSharedWindows_ = false; }

    // The language number of the last FormLanguage call and the previous one.
    std::int32_t mintLanguage = 0;
    std::int32_t mintLastLanguage = 0;
    int mintTextBlock;

private:
    Languages languages_;
    bool releaseSharedWindows_ = true;
};
