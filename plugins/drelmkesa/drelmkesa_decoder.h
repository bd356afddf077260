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

// A detector-module block: the fields the families share (ModulePanel), and the smoke level
// against the main-alarm threshold and the detector state, which this family reckons in single
// precision. Its detector messages stand at fixed places (DecodeDetectorMessages).
struct ModuleView : ModulePanel {
    std::optional<QString> logRauchpegel; // unchanged when empty (threshold not above 0)
    QString rauchpegel;
    float zustand = 0; // detector state in %
    QString melderZustand;
    QString logMelderZustand;
    float kammerWert = 0;
};

// The telegram's time stamp, or nothing when it is no real date and time.
std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// The board part is every two-module family's (DecodeBoard, panel_decode.h).

// One detector-module block starting at offs (FrameZ). airFlowMaxBefore/MinBefore: the band
// the air-flow gauge holds before this telegram. The block must lie within the telegram.
ModuleView DecodeModule(const Bytes& telegram, int offs, const PanelSettings& settings,
                        float airFlowMaxBefore, float airFlowMinBefore);

// The detector messages of module (0 or 1), from their fixed places in the telegram.
std::array<MessageMark, 8> DecodeDetectorMessages(const Bytes& telegram, int module);

} // namespace drelmkesa
