#pragma once
// Decoding of the Drelma telegram (device number 12) into what the device window shows:
// texts, colours and values, with no widget in sight. clsDrelma writes the result into
// frmDrelma in the same order (drelma_apply.cpp).
//
// Telegram, 286 bytes: 02 FF 01 11, connection board at 4..42, detector module 1 at 43..159,
// module 2 at 160..276, time stamp at 277..283 (century, year, month, day, hour, minute,
// second), byte sum at 284..285. Multi-byte values are big-endian.
#include "link/bytes.h"
#include "plugins/common/panel_decode.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace drelma {

constexpr int kTelegramSize = 286;
constexpr int kModuleBlockSize = 117;
constexpr int kModuleOffset[2] = {43, 160};
constexpr int kTimeStampOffset = 277;

// Design position of the alarm-level markers (twips within the bar-graph frame) and the step
// per per cent of the bar.
constexpr int kMarkerZeroTop = 4430;
constexpr double kMarkerTwipsPerPercent = 39.6;
constexpr int kMarkerSideStep = 245; // pre-alarm beside the main alarm when both are equal

// What the decoders take from the language and the units of the object.
struct DecodeSettings {
    QString title;                      // mstrTitle
    std::array<QString, 4> luftBereich; // mstrLuftBereich(1..4)
    QString ein;                        // mstrEin
    QString aus;                        // mstrAus
    std::int16_t temp = 1;              // mintTemp: 2 = degrees Fahrenheit
    std::int16_t smoke = 1;             // mintSmoke: 2 = per cent per foot
};

enum class Module2Tabs { Unchanged, Available, Unavailable };

// Everything DataDisp writes except the two module blocks.
struct BoardView {
    QDateTime time;  // mdteData
    QString caption; // window caption
    Module2Tabs module2Tabs = Module2Tabs::Unchanged;
    int moduleCount = -1; // mintModuleCount afterwards
    QString apSoftware;
    std::array<LEDModus, 8> leds{}; // by LampIndex
    std::array<float, 2> rauchpegel{};
    std::array<RelayView, 2> relays;
    std::array<MessageMark, 16> boardMessages;
    OLE_COLOR abschaltungLabel = vbGrayText;       // lblAbschaltung(0), (1) text colour
    OLE_COLOR abschaltungBox = vbWindowBackground; // picAbschaltung(0), (1)
};

struct ModuleView {
    bool delvari = false;        // feature bit 0
    bool airFlowMonitor = false; // feature bit 1
    QString haLevel, vaLevel, iaLevel;
    // The level texts as whole numbers, as the markers take them (an empty text is 0).
    std::int64_t haPercent = 0, vaPercent = 0, iaPercent = 0;
    std::optional<QString> logRauchpegel; // unchanged when empty
    QString rauchpegel;
    GaugeBand luft;
    QString luftText;
    std::optional<QString> logLuftstrom; // unchanged when empty
    QString logTemperatur;
    QString luftTemperatur;
    double zustand = 0; // detector state in %
    QString melderZustand;
    QString logZustand;
    float kammerWert = 0;
    std::array<MessageMark, 8> messages;
    std::array<bool, 10> dil{}; // [k] switch k + 1 (k = 0..9)
    QString logSensibilitaet;
    QString empfindlichkeit;
    QString alarmVerzZeit;
    QString stoerVerzZeit;
    // Only with air-flow monitoring:
    QString logLuftBereich;
    QString stoerSchwelle;
    float azBereich = 0;
    QString speicher;
    QString filter; // only with DELVARI
    std::uint32_t serialNumber = 0;
    QString serNr;
    QString softwareNr;
};

// The telegram's time stamp, or nothing when it is no real date and time.
std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// The board part of DataDisp. The telegram must be 286 bytes with a valid time stamp.
BoardView DecodeBoard(const Bytes& telegram, const QDateTime& time, const DecodeSettings& settings,
                      int moduleCountBefore);

// One detector-module block starting at offs (FrameZ). airFlowBefore: the limits the air-flow
// gauge holds before this telegram. The block must lie within the telegram.
ModuleView DecodeModule(const Bytes& telegram, int offs, const DecodeSettings& settings,
                        float airFlowMaxBefore, float airFlowMinBefore);

// Where PlaceAlarmMarkers puts the markers: upper edges in twips within the bar-graph frame,
// and how far right of the main-alarm marker the pre-alarm marker sits.
struct MarkerPlacement {
    std::int64_t fireTop = 0;
    std::int64_t actionTop = 0;
    std::int64_t infoTop = 0;
    int actionLeftOffset = 0;
};
MarkerPlacement PlaceMarkers(std::int64_t HA, std::int64_t VA, std::int64_t IA);
// Marker top in twips for a level in per cent: 0 % at 4430, 100 % at 470.
std::int64_t MarkerTop(std::int64_t percent);

} // namespace drelma
