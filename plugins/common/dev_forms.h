#pragma once
// Filling the two detail windows from a stored telegram. The decoders are plain functions that
// say what each control gets; a telegram too short for a value stops the decoding there, and
// what was decoded before stays written (the windows show what could be read).
#include "plugins/common/plugin_common_export.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class frmDevA;
class frmDevB;

using DevTelegram = std::vector<std::uint8_t>;

// Where a family's telegram holds its two module blocks, and whether a block carries the bar
// graph's 100 % level at +115 (the model's 117-byte block does; a 115-byte block does not, and
// its label stays empty).
struct DevLayout {
    std::array<int, 2> moduleOffset{43, 160};
    bool barGraphLevel = true;
};
inline constexpr DevLayout kModelDevLayout{};

// What DevAForm writes into frmDevA; an empty optional is a control the decoding did not reach.
struct DevAView {
    std::optional<QString> lblGerKennung;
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

// Caption "<menu entry> - <device window caption>", then the whole window.
PLUGIN_COMMON_EXPORT void DevAForm(frmDevA& form, const DevTelegram& telegram, const DevLayout& layout,
                                   const QString& menuCaption, const QString& deviceCaption);

// Caption as above, then column `index` (0 or 1; any other index writes nothing more) from the
// module block at `offset` (43 or 160 in the model's telegram).
PLUGIN_COMMON_EXPORT void DevBForm(frmDevB& form, const DevTelegram& telegram, int index, int offset,
                                   const DevLayout& layout, const QString& menuCaption,
                                   const QString& deviceCaption);
