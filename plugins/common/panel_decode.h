#pragma once
// What the telegram decoders of the device windows share, with no widget in sight: the marks
// of a message box, the relay boxes, the two-bit lamp codes and the colour of a lamp in its
// blink phase, the host's time stamp and the window caption built from it, software numbers,
// the way a gauge takes a new limit band, and the connection board and the detector-module
// fields that the two-module families lay out alike. The forms apply these (panel_apply.h).
#include "controls/offscreen/ole_color.h"
#include "link/bytes.h"
#include "plugins/common/plugin_common_export.h"
#include "plugins/contract/plugin_contract.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// %/m per %/ft.
inline constexpr double kFeetPerMetre = 3.28094753764887;

// How one message box and its label look.
struct MessageMark {
    std::optional<OLE_COLOR> labelColour; // left alone when empty (detector messages)
    OLE_COLOR boxBackground = vbWindowBackground;
    bool dot = false; // stored but not active: a filled circle in the box
};

// A message reported as three bits: valid messages show yellow while active and a dot while
// only stored; invalid ones are greyed and never marked.
PLUGIN_COMMON_EXPORT MessageMark MessageTriple(bool active, bool stored, bool valid);
// A detector message, which has no valid bit and leaves its label alone.
PLUGIN_COMMON_EXPORT MessageMark DetectorMessage(bool active, bool stored);
// The eight detector messages of one module: the active bits at `offset`, the stored bits in the
// byte after it. Both bytes must lie within the telegram.
PLUGIN_COMMON_EXPORT std::array<MessageMark, 8> DetectorMessages(const Bytes& telegram, int offset);

struct RelayLabel {
    OLE_COLOR background = vbWindowBackground;
    std::optional<OLE_COLOR> text; // left alone when empty (fault relay)
};

struct RelayView {
    RelayLabel ha, va, ia, st;
    QString strHA, strVA, strIA, strST; // "X"/"-" for the report
    QString logHA, logST;               // "1"/"0" for the value log
};

// The relay byte: bits 0..3 main alarm, pre-alarm, info alarm and fault relay of module 1,
// bits 4..7 those of module 2. The fault relay is energised while there is no fault.
PLUGIN_COMMON_EXPORT std::array<RelayView, 2> DecodeRelays(std::uint8_t relays);

// Index of each lamp in the result of DecodeLampCodes.
enum LampIndex {
    kLampBetrieb = 0,
    kLampStoerung,
    kLampIA0,
    kLampVA0,
    kLampHA0,
    kLampIA1,
    kLampVA1,
    kLampHA1
};

// One two-bit lamp code: 0 off, 1 blinking, 2 on; 3 lights only the operation lamp.
PLUGIN_COMMON_EXPORT LEDModus LampOfCode(int code, bool operation);
// The eight lamp codes of a 16-bit word (high byte first in the telegram), two bits each from
// bit 0: operation, fault, info, pre and main alarm of module 1, info, pre and main of module 2.
PLUGIN_COMMON_EXPORT std::array<LEDModus, 8> DecodeLampCodes(std::uint16_t codes);

// The back colour of a lamp in state for the blink phase; lit in on, inactive in inactive.
PLUGIN_COMMON_EXPORT OLE_COLOR LampColour(LEDModus state, bool blnPhase, OLE_COLOR on,
                                          OLE_COLOR inactive = vbButtonFace);

// The host's time stamp at offset (century, year, month, day, hour, minute, second), or
// nothing when it is missing or no real date and time.
PLUGIN_COMMON_EXPORT std::optional<QDateTime> StoredTelegramTime(const Bytes& telegram, int offset);

// The time stamp of a telegram a display update takes: one of the family's size whose time
// stamp is a real date and time. Nothing for any other, which is dropped before anything
// changes.
template <class TimeOf>
std::optional<QDateTime> AcceptedTelegramTime(const Bytes& telegram, int size, TimeOf timeOf) {
    if (telegram.size() != std::size_t(size))
        return std::nullopt;
    return timeOf(telegram);
}

// A telegram a display update has taken: its own copy, as a caller may hand in the class's kept
// copy itself, and its time stamp.
struct TakenTelegram {
    Bytes telegram;
    QDateTime time;
};
// The first steps of a display update: an accepted telegram (AcceptedTelegramTime) replaces the
// class's kept copy, and its time stamp the kept time where the class keeps one; any other
// telegram is dropped and nothing changes.
template <class TimeOf>
std::optional<TakenTelegram> KeepTelegram(const Bytes& telegram, int size, TimeOf timeOf, Bytes& kept,
                                          QDateTime* keptTime = nullptr) {
    const std::optional<QDateTime> time = AcceptedTelegramTime(telegram, size, timeOf);
    if (!time)
        return std::nullopt;
    TakenTelegram taken{telegram, *time};
    kept = taken.telegram;
    if (keptTime)
        *keptTime = *time;
    return taken;
}

// The caption of a shown device window: "<title> - [<short date> <long time>]".
PLUGIN_COMMON_EXPORT QString DeviceWindowCaption(const QString& title, const QDateTime& time);

// A software number "0018.01.001": the 16-bit first group, then the second and third.
PLUGIN_COMMON_EXPORT QString SoftwareNumberText(std::uint16_t first, std::uint8_t second, std::uint8_t third);

// A new band for a set-point gauge, and what the gauge will hold once it is written. The gauge
// refuses a maximum not above its minimum and a minimum not below its maximum; when the new
// band lies wholly below the one it holds, the minimum goes first so that the gauge ends up
// holding the telegram's band.
struct GaugeBand {
    float limitMax = 100;
    float sollWert = 0;
    float limitMin = -100;
    float wert = 0;
    float heldMax = 100;
    float heldMin = -100;
    bool minimumFirst = false; // write AzLimitMin before AzLimitMax
    bool limitsDiffer = false; // the telegram's limits differ: the deviation is shown
};
PLUGIN_COMMON_EXPORT GaugeBand PlanGaugeBand(float limitMax, float sollWert, float limitMin, float wert,
                                             float heldMaxBefore, float heldMinBefore);

// The deviation from the set point in per cent of half the band: 200 / (max - min) *
// (value - set point), so +-100 % lies at a limit when the set point is midway.
PLUGIN_COMMON_EXPORT float AirFlowPercent(float limitMax, float limitMin, float wert, float sollWert);

// Bit k of value.
inline bool Bit(std::uint32_t value, int k) {
    return ((value >> k) & 1u) != 0;
}
// The big-endian word at i and i + 1, unsigned and signed.
PLUGIN_COMMON_EXPORT std::uint16_t WordAt(const Bytes& telegram, int i);
PLUGIN_COMMON_EXPORT std::int16_t SignedWordAt(const Bytes& telegram, int i);

// The small value texts every family writes alike: the shown text in the chosen unit and the
// log text in %/m or degrees Celsius.
struct ValueTexts {
    QString log;
    QString shown;
};
// The main-alarm sensitivity in thousandths of %/m ("0.000" logged, "0.0##" shown).
PLUGIN_COMMON_EXPORT ValueTexts SensitivityTexts(std::uint16_t thousandths, std::int16_t smokeUnit);
// The air temperature: whole degrees + 100 and 1/256 degree ("0.0", degrees Fahrenheit for 2).
PLUGIN_COMMON_EXPORT ValueTexts TemperatureTexts(std::uint8_t whole, std::uint8_t fraction,
                                                 std::int16_t tempUnit);
// "10 s"; a fault delay above 60 s in whole minutes ("2 min").
PLUGIN_COMMON_EXPORT QString AlarmDelayText(int seconds);
PLUGIN_COMMON_EXPORT QString FaultDelayText(int seconds);

// The air-flow range of DIL switches 5 and 6 (bits 4-5 of the byte of switches 1..8):
// 01 small (1), 10 medium (2), 00 large (3), 11 very large (4), and the air-flow gauge's range.
struct AirFlowRange {
    int code;        // 1..4, the index + 1 of PanelSettings::luftBereich
    float azBereich; // 5.0, 2.5, 1.67, 1.25
};
PLUGIN_COMMON_EXPORT AirFlowRange AirFlowRangeOf(std::uint8_t switches1to8);

// What the decoders take from the language and the units of the plug-in object.
struct PanelSettings {
    QString title;                      // window caption before the time stamp
    std::array<QString, 4> luftBereich; // air-flow ranges 1..4
    QString ein;                        // a switch on
    QString aus;                        // a switch off
    std::int16_t temp = 1;              // 2 = degrees Fahrenheit
    std::int16_t smoke = 1;             // 2 = per cent per foot
};

enum class Module2Tabs { Unchanged, Available, Unavailable };

// The connection board of a two-module device, as DataDisp writes it.
struct BoardView {
    QDateTime time;
    QString caption; // window caption
    Module2Tabs module2Tabs = Module2Tabs::Unchanged;
    int moduleCount = -1; // the module count kept afterwards
    QString apSoftware;
    std::array<LEDModus, 8> leds{}; // by LampIndex
    std::array<float, 2> rauchpegel{};
    std::array<RelayView, 2> relays;
    std::array<MessageMark, 16> boardMessages;
    OLE_COLOR abschaltungLabel = vbGrayText;       // lblAbschaltung(0), (1) text colour
    OLE_COLOR abschaltungBox = vbWindowBackground; // picAbschaltung(0), (1)
};

// Where the fields of the connection board stand in a family's telegram. The software number
// is at 5..8 in every family; the lamp codes, message bits and relays are laid out alike.
struct BoardLayout {
    int moduleCount; // the number of detector modules
    int bars;        // bar-graph level of module 1, module 2 in the next byte
    int lamps;       // the 16-bit lamp-code word, high byte first
    int relays;      // the relay byte
    int messages;    // the active, stored and valid words of the 16 board messages, in this order
};
// The board of devices 5, 6 and 12 (bytes 4..42).
inline constexpr BoardLayout kCommonBoardLayout{9, 14, 16, 18, 19};

// The board part of DataDisp. The telegram must reach the last message word. moduleCountBefore:
// what the window kept from the last telegram (-1 for a new window).
PLUGIN_COMMON_EXPORT BoardView DecodeBoard(const Bytes& telegram, const BoardLayout& layout,
                                           const QDateTime& time, const PanelSettings& settings,
                                           int moduleCountBefore);
// The same for the board of devices 5, 6 and 12.
PLUGIN_COMMON_EXPORT BoardView DecodeBoard(const Bytes& telegram, const QDateTime& time,
                                           const PanelSettings& settings, int moduleCountBefore);

// The upper edge of an alarm-level marker beside a bar graph, in twips within the bar-graph
// frame, for a level in per cent of the bar: 0 % at 4430, 100 % at 470, rounded to a twip.
inline constexpr int kMarkerZeroTop = 4430;
inline constexpr double kMarkerTwipsPerPercent = 39.6;
PLUGIN_COMMON_EXPORT std::int64_t AlarmMarkerTop(std::int64_t percent);

// The fields of a detector-module block that the two-module families lay out alike. A family's
// own view derives from this and adds what differs (smoke level, detector state, messages).
struct ModulePanel {
    bool delvari = false;        // feature bit 0
    bool airFlowMonitor = false; // feature bit 1
    GaugeBand luft;
    QString luftText;                    // from the planned band
    std::optional<QString> logLuftstrom; // unchanged when empty (no band)
    QString logTemperatur;
    QString luftTemperatur;
    std::array<bool, 10> dil{}; // [k] switch k + 1 (k = 0..9)
    QString logSensibilitaet;
    QString empfindlichkeit;
    QString alarmVerzZeit;
    QString stoerVerzZeit;
    // Written only with air-flow monitoring:
    QString logLuftBereich;
    QString stoerSchwelle;
    float azBereich = 0;
    QString speicher;
    QString filter; // written only with DELVARI
    std::uint32_t serialNumber = 0;
    QString serNr;
    QString softwareNr;
};

// The detector state in per cent: the chamber value against its calibration, in per cent of the
// distance to the limit on its side (maximum above, minimum below); 0 when that distance is 0.
PLUGIN_COMMON_EXPORT double DetectorStatePercent(int current, int calibration, int maximum, int minimum);

// Those fields of the block starting at offs. airFlowMaxBefore/MinBefore: the band the air-flow
// gauge holds before this telegram. The block must reach offs + 72.
PLUGIN_COMMON_EXPORT ModulePanel DecodeModulePanel(const Bytes& telegram, int offs,
                                                   const PanelSettings& settings, float airFlowMaxBefore,
                                                   float airFlowMinBefore);

// The detector messages of a module block: the active byte at +11, the stored one at +12.
inline constexpr int kDetectorMessagesInBlock = 11;

// How a two-module family's DataDisp and FrameZ differ from their siblings'.
struct ModuleApplyLayout {
    std::array<int, 2> moduleOffsets; // where the detector-module blocks start
    int blockSize;                    // a detector-module block, which must lie within the telegram
    // Both modules' detector messages at these telegram offsets (the active byte; the stored one
    // follows), drawn with module 1's block. Without them each module's stand in its own block
    // (kDetectorMessagesInBlock) and are drawn with it.
    std::optional<std::array<int, 2>> messagesOfBoth;
    bool switchTags;      // the DIL images also take the Tag "1" or "0" that later steps read back
    bool hideModule2Tabs; // module 2's tabs are hidden as well as disabled while it is missing
};

// Whether FrameZ reads module index's block at offs: module 0 or 1, a block within the telegram,
// and where module 1 draws both modules' detector messages, those bytes too.
PLUGIN_COMMON_EXPORT bool ModuleBlockInside(const Bytes& telegram, int index, int offs,
                                            const ModuleApplyLayout& layout);
