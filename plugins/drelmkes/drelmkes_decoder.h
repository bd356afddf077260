#pragma once
// Decoding of the compact telegram of device number 2 (VESTRA BELTRO, up to two detector
// modules) into what the device window shows, with no widget in sight. clsDrelmKes writes the
// result into frmDrelmKes (cls_drelmkes_decode.cpp).
//
// Telegram, 182 bytes as stored: 02, length byte 173 (the frame carries 171 payload bytes),
// device 2, board data 3..10, module count 11 (2 = two modules), board data 12..15, smoke-level
// bars 16 and 17 (tenths), board data 18, lamp codes 19 (bits 0-1 operation, 2-3 fault), relay
// bits 20, status 21 (bit 7: the device is initialising), board data 22..36, the module blocks
// of 68 bytes at 37 and 105, time stamp 173..179, byte sum 180..181.
//
// Module block (+k from its start, multi-byte values big-endian): serial number +0..+3,
// software number +4..+7, DIL switches 9 and 10 at +8, 1..8 at +9, alarm delay +10, fault
// delay +11..+12, smoke level +16, main-, pre- and info-alarm thresholds +18, +20, +22,
// sensitivity +24 (0.001 %/m), detector state +26 with its 0 %, +100 % and -100 % values
// +28, +30, +32, air flow +41 with its set point +43, lower limit +45 and upper limit +47,
// temperature +49 (whole degrees + 100) and +50 (1/256 degree).
#include "link/bytes.h"
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkes/drelmkes_export.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace drelmkes {

constexpr int kTelegramSize = 182;
constexpr int kTimeStampOffset = 173;
constexpr int kModuleBlockSize = 68;
// Where the module blocks start, module 1 and module 2.
constexpr std::array<int, 2> kModuleOffsets = {37, 105};

// The telegram's time stamp, or nothing when it is no real date and time.
DRELMKES_EXPORT std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// One two-bit lamp code of byte 19: 0 off, 1 and 2 blinking, 3 on.
DRELMKES_EXPORT LEDModus BoardLamp(int code);

// The board part of DataDisp.
struct CompactBoard {
    QString caption;           // "<title> - [<short date> <long time>]"
    bool initialising = false; // byte 21 bit 7: yellow reception lamps and the init label
    bool module2 = false;      // byte 11 = 2: the module-2 tabs are usable
    LEDModus betrieb = LED_AUS;
    LEDModus stoerung = LED_AUS;
    std::array<float, 2> rauchpegel{}; // the two bars, byte / 10
};

// The board part of a 182-byte telegram.
DRELMKES_EXPORT CompactBoard DecodeCompactBoard(const Bytes& telegram, const QDateTime& time,
                                                const QString& title);

// The relays of one module, in the order the relay byte holds them.
enum Relay { kRelayHA = 0, kRelayIA, kRelayVA, kRelayST };

// What FrameZ writes for one module.
struct CompactModule {
    std::array<bool, 4> relay{}; // by Relay: the contact closed (REL_ON)
    LEDModus ia = LED_AUS;
    LEDModus va = LED_AUS;
    LEDModus ha = LED_AUS;
    QString rauchpegel;
    // Air flow: the gauge takes the band only when it is enabled; its old values stay else.
    bool luftEnabled = false;
    GaugeBand luft;
    QString luftText; // empty while disabled
    QString luftTemperatur;
    QString melderZustand;
    float kammerWert = 0;       // the detector-state gauge's value (per cent x 100)
    std::array<bool, 10> dil{}; // [k] switch k + 1
    QString empfindlichkeit;
    QString alarmVerzZeit;
    QString stoerVerzZeit;
    QString stoerSchwelle;
    float azBereich = 0;
    QString speicher;
    QString filter;
    std::uint32_t serialNumber = 0;
    QString serNr;
    QString softwareNr;
};

// The block of module index (0 or 1) at offs, and its four bits of the relay byte.
// airFlowMaxBefore/MinBefore: the band the module's air-flow gauge holds before this telegram.
// The telegram must reach offs + 68 and byte 20.
DRELMKES_EXPORT CompactModule DecodeCompactModule(const Bytes& telegram, int index, int offs,
                                                  const PanelSettings& settings, float airFlowMaxBefore,
                                                  float airFlowMinBefore);

} // namespace drelmkes
