#pragma once
// Decoding of the Drelma telegram (device number 12) into what the device window shows:
// texts, colours and values, with no widget in sight. clsDrelma writes the result into
// frmDrelma in the same order (cls_drelma_decode.cpp).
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

// How far right of the main-alarm marker the pre-alarm marker sits when both are equal
// (twips; the markers' upper edges are AlarmMarkerTop's).
constexpr int kMarkerSideStep = 245; // pre-alarm beside the main alarm when both are equal

// A detector-module block: the fields the families share (ModulePanel), the alarm levels and
// the smoke level against the bar graph's full scale, the detector state and messages.
struct ModuleView : ModulePanel {
    QString haLevel, vaLevel, iaLevel;
    // The level texts as whole numbers, as the markers take them (an empty text is 0).
    std::int64_t haPercent = 0, vaPercent = 0, iaPercent = 0;
    std::optional<QString> logRauchpegel; // unchanged when empty
    QString rauchpegel;
    double zustand = 0; // detector state in %
    QString melderZustand;
    QString logZustand;
    float kammerWert = 0;
    std::array<MessageMark, 8> messages;
};

// The telegram's time stamp, or nothing when it is no real date and time.
std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// The board part is every two-module family's (DecodeBoard, panel_decode.h).

// One detector-module block starting at offs (FrameZ). airFlowBefore: the limits the air-flow
// gauge holds before this telegram. The block must lie within the telegram.
ModuleView DecodeModule(const Bytes& telegram, int offs, const PanelSettings& settings,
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

} // namespace drelma
