#pragma once
// Decoding of the QVB telegram (device numbers 8 and 9) into what the device window shows:
// texts, colours and values, with no widget in sight. clsDrelmKesQVB writes the result into
// frmDrelmKesQVB in the order its readers expect (cls_drelmkesqvb_decode.cpp).
//
// Telegram, 304 bytes: 02 FF 01 23, device number at 4, connection board at 4..44, detector
// module 1 at 45..169, module 2 at 170..294 (125 bytes each), time stamp at 295..301 (century,
// year, month, day, hour, minute, second), byte sum at 302..303. Multi-byte values are
// big-endian.
#include "link/bytes.h"
#include "plugins/common/panel_decode.h"
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace drelmkesqvb {

constexpr int kTelegramSize = 304;
constexpr int kModuleBlockSize = 125;
constexpr int kModuleOffset[2] = {45, 170};
constexpr int kTimeStampOffset = 295;
constexpr int kDeviceNumberOffset = 4;
// The connection board: module count at 11, bar graphs at 16 and 17, lamp codes at 18 (high)
// and 19 (low), relays at 20, the active, stored and valid words of the board messages at 21,
// 23 and 25 (messages 8..15 in the first byte of each word).
constexpr BoardLayout kBoardLayout{11, 16, 18, 20, 21};
// The detector messages (active, stored) of each module, read at their fixed places.
constexpr int kDetectorMessageOffset[2] = {56, 181};
// The board message that reports the QVB bus ready.
constexpr int kQvbBusMessage = 7;

// The telegram's time stamp, or nothing when it is no real date and time.
DRELMKESQVB_EXPORT std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// The title of a device number: "VESTRA BELTRO QVBi" for 8, "VESTRA ALMIRA QVBi" for 9; nothing
// for any other number (the window keeps what it shows).
DRELMKESQVB_EXPORT std::optional<QString> DeviceTitle(int device);

// The French captions carry the alarm level ("Alarme 3"); device 9 knows only the main alarm,
// so a caption ending in "3" loses it and the blanks before it. Any other caption is kept.
DRELMKESQVB_EXPORT QString WithoutLevelNumber(const QString& caption);

// The connection board: what every two-module family shows (BoardView), the raw lamp codes for
// the report and log marks, and the QVB bus lamp.
struct QvbBoardView : BoardView {
    std::array<int, 8> lampCodes{}; // by LampIndex, 0..3
    bool qvbBus = false;            // bus ready: message 7 active and valid
};
DRELMKESQVB_EXPORT QvbBoardView DecodeQvbBoard(const Bytes& telegram, const QDateTime& time,
                                               const PanelSettings& settings, int moduleCountBefore);

// The report mark of an alarm lamp's code: "-" for 0, "X" for 2; codes 1 and 3 keep the mark.
DRELMKESQVB_EXPORT std::optional<QString> AlarmMark(int code);
// The value-log mark of the main alarm: "0" for 0, "1" for 2; codes 1 and 3 keep it.
DRELMKESQVB_EXPORT std::optional<QString> AlarmLogMark(int code);

// A detector-module block: the fields the families lay out alike (ModulePanel), with this
// family's smoke level, detector state, air-flow threshold, module functions and alarm levels.
// Of the ModulePanel fields, logLuftBereich, stoerSchwelle, azBereich, speicher and filter are
// this family's own (the threshold code of +116 and the function bits of +115, not the DIL
// switches).
struct ModuleView : ModulePanel {
    std::optional<QString> logRauchpegel; // unchanged when empty (threshold not above 0)
    QString rauchpegel;
    double zustand = 0; // detector state in %
    QString melderZustand;
    QString logKammer;
    float kammerWert = 0;
    bool luftBereichKnown = false;             // +116 is 1..4: the log column is written
    int haLevel = 0, vaLevel = 0, iaLevel = 0; // alarm levels in % of the bar graph
};

// One detector-module block starting at offs (FrameZ). airFlowMaxBefore/MinBefore: the band
// the air-flow gauge holds before this telegram. The block must lie within the telegram.
DRELMKESQVB_EXPORT ModuleView DecodeModule(const Bytes& telegram, int offs, const PanelSettings& settings,
                                           float airFlowMaxBefore, float airFlowMinBefore);

// The detector messages of module (0 or 1), from their fixed places in the telegram.
DRELMKESQVB_EXPORT std::array<MessageMark, 8> DecodeDetectorMessages(const Bytes& telegram, int module);

} // namespace drelmkesqvb
