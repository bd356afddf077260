#pragma once
// Decoding of the DrelmKesa telegram (device number 6) into what the device window shows:
// texts, colours and values, with no widget in sight. clsDrelmKesa writes the result into
// frmDrelmKesa in the order its readers expect (cls_drelmkesa_decode.cpp).
//
// Telegram, 282 bytes: 02 FF 01 0D, connection board at 4..42, detector module 1 at 43..157,
// module 2 at 158..272 (115 bytes each), time stamp at 273..279 (century, year, month, day,
// hour, minute, second), byte sum at 280..281. Multi-byte values are big-endian.
#include "link/bytes.h"
#include "plugins/common/panel_decode.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace drelmkesa {

constexpr int kTelegramSize = 282;
constexpr int kModuleBlockSize = 115;
constexpr int kModuleOffset[2] = {43, 158};
constexpr int kTimeStampOffset = 273;
// The detector-message bytes (active, stored) of each module at their fixed places.
constexpr int kDetectorMessageOffset[2] = {54, 169};

// What the decoders take from the language and the units of the object.
struct DecodeSettings {
    QString title;                      // strTitle
    std::array<QString, 4> luftBereich; // air-flow ranges 1..4 (texts 48..51)
    QString ein;                        // text 52
    QString aus;                        // text 53
    std::int16_t temp = 0;              // intTempUnit: 2 = degrees Fahrenheit
    std::int16_t smoke = 0;             // intSmokeUnit: 2 = per cent per foot
};

enum class Module2 { Unchanged, Shown, Hidden };

// Everything DataDisp writes except the two module blocks.
struct BoardView {
    QString caption;
    Module2 module2 = Module2::Unchanged;
    int modulesShown = -1; // intModulesShown afterwards
    QString apSoftware;
    std::array<LEDModus, 8> leds{}; // by LampIndex
    std::array<float, 2> rauchpegel{};
    std::array<RelayView, 2> relays;
    std::array<MessageMark, 16> boardMessages;
    OLE_COLOR abschaltungLabel = vbGrayText;       // lblAbschaltung(0), (1) text colour
    OLE_COLOR abschaltungBox = vbWindowBackground; // picAbschaltung(0), (1)
};

struct ModuleView {
    bool delvari = false;                 // feature bit 0
    bool airFlow = false;                 // feature bit 1
    std::optional<QString> logRauchpegel; // unchanged when empty (threshold not above 0)
    QString rauchpegel;
    GaugeBand luft;
    QString luftText;               // from the planned band; the window reads its gauge back
    std::optional<QString> logLuft; // unchanged when empty (minimum = maximum)
    QString logTemperatur;
    QString luftTemperatur;
    float zustand = 0; // detector state in %
    QString melderZustand;
    QString logMelderZustand;
    float kammerWert = 0;
    std::array<bool, 10> dil{}; // [k] switch k + 1
    QString logEmpfindlichkeit;
    QString empfindlichkeit;
    QString alarmVerzZeit;
    QString stoerVerzZeit;
    // Written only with the air-flow feature:
    QString logLuftBereich;
    QString stoerSchwelle;
    float azBereich = 0;
    QString speicher;
    QString filter; // written only with the DELVARI feature
    QString serNr;
    QString softwareNr;
};

// The telegram's time stamp, or nothing when it is no real date and time.
std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// The board part of DataDisp. The telegram must be 282 bytes.
BoardView DecodeBoard(const Bytes& telegram, const QDateTime& time, const DecodeSettings& settings,
                      int modulesShownBefore);

// One detector-module block starting at offs (FrameZ). airFlowMaxBefore/MinBefore: the band
// the air-flow gauge holds before this telegram. The block must lie within the telegram.
ModuleView DecodeModule(const Bytes& telegram, int offs, const DecodeSettings& settings,
                        float airFlowMaxBefore, float airFlowMinBefore);

// The detector messages of module (0 or 1), from their fixed places in the telegram.
std::array<MessageMark, 8> DecodeDetectorMessages(const Bytes& telegram, int module);

} // namespace drelmkesa
