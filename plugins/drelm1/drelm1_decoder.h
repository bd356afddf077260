#pragma once
// Decoding of the single-detector telegram (device number 1) into what the device window shows:
// texts, colours, switches and values, with no widget in sight. clsDrelm1x writes the result
// into frmDrelm1x in the order its readers expect (cls_drelm1x_decode.cpp).
//
// Telegram, 59 bytes: 02, length 48, device 1, serial 3..6, software 7..9, smoke value 10..11,
// main-alarm threshold 12..13, sensitivity 14..15 (0.001 %/m), status 16, active messages
// 17..20 and stored messages 21..24 (byte 20 and 24 hold bits 0..7), air flow 25..32 (value,
// set point, lower, upper limit; signed), temperature 33..34, cleanings 35..36, detector state
// 37..44 (value, set point, upper, lower limit), DIL switches 45..46, alarm delay 47, fault
// delay 48..49, time stamp 50..56, byte sum 57..58. Multi-byte values are big-endian.
#include "link/bytes.h"
#include "plugins/common/panel_decode.h"
#include "plugins/drelm1/drelm1_export.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace drelm1 {

constexpr int kTelegramSize = 59;
constexpr int kTimeStampOffset = 50;

// The telegram's time stamp, or nothing when it is no real date and time.
DRELM1_EXPORT std::optional<QDateTime> TelegramTime(const Bytes& telegram);

// The 32 message bits of one set: bit k is bit k mod 8 of byte last - k / 8.
DRELM1_EXPORT std::uint32_t MessageBits(const Bytes& telegram, int last);

// The five message groups folded from one set of 32 message bits:
// 0 program fault, 1 detector module defective, 2 dusty, 3 air-flow controller at its limit,
// 4 pressure out of range. Bits 1, 5, 6, 19, 27, 28 and 29 belong to no group.
DRELM1_EXPORT std::array<bool, 5> MessageGroups(std::uint32_t bits);

// The deviation from the set point in per cent of the distance to the limit on its side; nothing
// when that distance is 0 (the window shows "###").
DRELM1_EXPORT std::optional<double> SideDeviation(double value, double setPoint, double upper, double lower);

// The display switches of a telegram.
struct Switches {
    bool reinigung = false;          // cleaning of the air-flow sensor under way (status bit 1)
    bool keinLuftstrom = false;      // all three air-flow limit words are 0
    bool keineSensibilitaet = false; // sensitivity 0: no smoke-level data
    bool keinKammerwert = false;     // detector-state set point and limits sum to 0
};

// Everything DataDisp writes, in the order of its steps.
struct TelegramView {
    QString caption; // "<title> - [<date> <time>] - <serial>"
    Switches sw;
    std::array<bool, 10> dil{}; // imgDIL(k): switch k + 1
    QString logSensibilitaet;
    QString empfindlichkeit;
    QString alarmVerzZeit;
    QString stoerVerzZeit;
    QString logLuftBereich;
    QString stoerSchwelle;
    float azBereich = 0;
    QString speicher;
    QString filter;
    QString anzReinigungen;
    double serialNo = 0;
    QString serNr;
    QString softwareNr;
    QString reinigenCaption;
    bool reinigenEnabled = false;
    std::uint32_t activeBits = 0;
    std::uint32_t storedBits = 0;
    std::array<bool, 10> meldung{}; // g active, g + 5 stored
    std::array<MessageMark, 5> marks;
    LEDModus betrieb = LED_AUS;
    LEDModus stoerung = LED_AUS;
    // Fault relay (status bit 4, energised while there is no fault) and alarm relay (bit 5).
    bool faultRelayOn = false;
    QString relaisStoerung; // "X" fault, "-" none
    QString logStoerung;    // "1" fault, "0" none
    bool alarmRelayOn = false;
    QString relaisHA;
    QString logHA;
    // Air flow: written to the gauge only while it is enabled.
    bool luftEnabled = false;
    GaugeBand luft;
    std::optional<QString> luftText; // "###", or the deviation; empty while disabled
    std::optional<QString> logLuftstrom;
    QString logTemperatur;
    QString luftTemperatur;
    // Smoke level (only without cleaning and with a sensitivity).
    std::optional<float> bar;             // the bar graph's value; nothing when the threshold is 0
    std::optional<QString> rauchpegel;    // with the bar
    std::optional<QString> logRauchpegel; // with the bar
    std::optional<LEDModus> ha;           // with the bar
    // Detector state (only with chamber data).
    bool kammerEnabled = true;
    QString melderZustand;
    std::optional<QString> logKammer;
    float kammerWert = 0;
};

// One telegram of 59 bytes with a real time stamp. airFlowMaxBefore/MinBefore: the band the
// air-flow gauge holds before it; barRange: the bar graph's scale range (10 on this window).
DRELM1_EXPORT TelegramView DecodeTelegram(const Bytes& telegram, const QDateTime& time,
                                          const PanelSettings& settings, float airFlowMaxBefore,
                                          float airFlowMinBefore, float barRange);

} // namespace drelm1
