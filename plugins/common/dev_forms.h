#pragma once
// Filling the two detail windows from a stored telegram. The decoders are plain functions that
// say what each control gets; a telegram too short for a value stops the decoding there, and
// what was decoded before stays written (the windows show what could be read).
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/plugin_common_export.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

using DevTelegram = std::vector<std::uint8_t>;

// Where a family's telegram holds its two module blocks, and whether a block carries the bar
// graph's 100 % level at +115 (the model's 117-byte block does; a 115-byte block does not, and
// its label stays empty).
struct DevLayout {
    std::array<int, 2> moduleOffset{43, 160};
    bool barGraphLevel = true;
    // The QVB telegram (devices 8 and 9): the board's fields two bytes further on, with the OEM
    // identifier and board configuration before them; per module its settings and reserve bytes.
    bool qvbBoard = false;
};
inline constexpr DevLayout kModelDevLayout{};

// What DevAForm writes into frmDevA; an empty optional is a control the decoding did not reach.
struct DevAView {
    std::optional<QString> lblGerKennung;
    std::optional<QString> lblOEMKennung; // QVB only
    std::optional<QString> lblConfigAP;   // QVB only
    std::optional<QString> lblAnzDetModule;
    std::optional<QString> lblLuefterspannung;
    std::optional<QString> lblDruckspannung;
    std::array<std::optional<bool>, 304> checked{};
    std::array<std::optional<std::uint32_t>, 304> backColor{};
};

PLUGIN_COMMON_EXPORT DevAView DecodeDevA(const DevTelegram& telegram, const DevLayout& layout,
                                         const QLocale& locale = QLocale());

// The raw values of one module block in the order DevBForm writes them.
enum class DevBValue {
    RPungefiltert,
    RPgefiltert,
    SchwelleHA,
    SchwelleVA,
    SchwelleIA,
    SchwelleBG100,
    LuftDyn,
    LuftRohwert,
    LuftAkt,
    LuftKal,
    LuftMin,
    LuftMax,
    KammerAkt,
    KammerKal,
    KammerMax,
    KammerMin,
};
inline constexpr int kDevBValueCount = 16;

// The texts of the values that could be read, in DevBValue order, for the block at `offset`.
PLUGIN_COMMON_EXPORT std::vector<QString> DecodeDevB(const DevTelegram& telegram, int offset,
                                                     const DevLayout& layout,
                                                     const QLocale& locale = QLocale());

// The QVB block's settings at `offset` in the order DevBForm writes them: module
// configuration, detector status and module functions in two hex digits, the air-flow
// threshold and the five reserve bytes in decimal; as far as the telegram reaches.
PLUGIN_COMMON_EXPORT std::vector<QString> DecodeDevBSettings(const DevTelegram& telegram, int offset);

// The OEM identifier's text: 0 "HALVERN", 1 "KORVANT", any other its decimal number.
PLUGIN_COMMON_EXPORT QString OemIdentifierText(std::uint8_t value);

// Caption "<menu entry> - <device window caption>", then the whole window.
PLUGIN_COMMON_EXPORT void DevAForm(frmDevA& form, const DevTelegram& telegram, const DevLayout& layout,
                                   const QString& menuCaption, const QString& deviceCaption);

// Caption as above, then column `index` (0 or 1; any other index writes nothing more) from the
// module block at `offset` (43 or 160 in the model's telegram).
PLUGIN_COMMON_EXPORT void DevBForm(frmDevB& form, const DevTelegram& telegram, int index, int offset,
                                   const DevLayout& layout, const QString& menuCaption,
                                   const QString& deviceCaption);

// The same for a family's device window `w`, in the library's shared detail windows, captioned
// from the window's menu entry and its caption; nothing while the device window is gone.
template <class Window>
void DevAFormFor(const Window* w, const DevTelegram& telegram, const DevLayout& layout) {
    if (w)
        DevAForm(*frmDevA::Default(), telegram, layout, w->mnuDevA->text(), w->windowTitle());
}
template <class Window>
void DevBFormFor(const Window* w, const DevTelegram& telegram, int index, int offset,
                 const DevLayout& layout) {
    if (w)
        DevBForm(*frmDevB::Default(), telegram, index, offset, layout, w->mnuDevB->text(), w->windowTitle());
}
