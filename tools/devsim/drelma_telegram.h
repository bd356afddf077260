#pragma once
// The device-12 (Drelma) telegram built from named field values, so the simulator can play a
// lively detector. Values are in the device's own units; the comments say which. Device 6
// (DrelmKesa) sends the same board and module fields in a shorter frame: 115-byte module blocks
// without the bar graph's full-scale value (DrelmaLayout); device 5 (DrelmNet) sends device 6's
// frame with its own device number.
#include "link/bytes.h"
#include "tools/devsim/named_fields.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace devsim {

struct DrelmaModule {
    std::uint32_t serialNumber = 12345678;
    std::uint16_t softwareMain = 1203; // software number "1203.04.005"
    std::uint8_t softwareMinor = 4;
    std::uint8_t softwareRevision = 5;
    bool delvari = true;             // evaluation feature present
    bool airFlowMonitor = true;      // air-flow monitoring present
    std::uint8_t messagesActive = 0; // bit k: detector message k
    std::uint8_t messagesStored = 0;
    std::uint32_t detailActive = 0;
    std::uint32_t detailStored = 0;
    std::uint8_t dilSwitches1to8 = 0x05; // bit k: switch k + 1 (air-flow range is set below)
    int airFlowRange = 2;                // 1 small, 2 medium, 3 large, 4 very large
    bool faultLatching = true;           // switch 9
    bool filter = false;                 // switch 10
    std::uint8_t alarmDelay = 10;        // s
    std::uint16_t faultDelay = 60;       // s
    // Smoke values in raw units; barFullScale is the raw value of the bar graph's 100 % mark.
    std::int16_t barFullScale = 1000;
    std::int16_t smokeUnfiltered = 120;
    std::int16_t smokeFiltered = 120;
    std::int16_t mainAlarm = 800;
    std::int16_t preAlarm = 500;
    std::int16_t infoAlarm = 330;
    std::uint16_t sensitivity = 2500; // thousandths of %/m (main alarm)
    std::int16_t chamberCurrent = 520;
    std::int16_t chamberCalibration = 500;
    std::int16_t chamberUpper = 700;
    std::int16_t chamberLower = 300;
    std::int16_t airFlowRaw = 2048;
    std::int16_t airFlowCurrent = 105;
    float airFlowDynamics = 1.5f; // %
    double temperature = 23.5;    // degrees Celsius, -100 .. 155
    std::int16_t airFlowCalibration = 100;
    std::int16_t airFlowLower = 80;
    std::int16_t airFlowUpper = 120;
    // Devices 8 and 9 carry the alarm levels in % of the bar graph (main, pre, info).
    std::uint8_t mainLevel = 80;
    std::uint8_t preLevel = 50;
    std::uint8_t infoLevel = 33;
};

struct DrelmaDevice {
    std::uint16_t boardSoftwareMain = 2001; // "2001.02.003"
    std::uint8_t boardSoftwareMinor = 2;
    std::uint8_t boardSoftwareRevision = 3;
    // The device number sent; 0 sends the layout's own (devsim's --device). A QVB line may
    // switch between 8 and 9 ("set device=9").
    std::uint8_t deviceNumber = 0;
    std::uint8_t oemIdentifier = 0;      // devices 8 and 9
    std::uint8_t boardConfiguration = 0; // devices 8 and 9
    std::uint8_t moduleCount = 2;
    std::uint16_t pressureSensorRaw = 512;          // x 2.5 / 1023 V
    std::uint16_t fanRaw = 760;                     // x 16.16 / 1023 V
    std::array<std::uint8_t, 2> smokeBar = {12, 0}; // tenths of the bar graph scale
    std::uint16_t ledWord = 0x0002;                 // operation on
    std::uint8_t relays = 0x88;                     // both fault relays energised: no fault
    std::uint16_t boardActive = 0;
    std::uint16_t boardStored = 0;
    std::uint16_t boardValid = 0xF02F; // the messages with a visible label
    std::uint32_t detailActive = 0;
    std::uint32_t detailStored = 0;
    std::uint32_t detailValid = 0;
    std::array<DrelmaModule, 2> modules;
};

constexpr int kDrelmaPayloadSize = 273;

// Where a family of this build puts its fields.
struct DrelmaLayout {
    std::uint8_t deviceNumber;
    int payloadSize;     // device number to the last module byte
    int moduleOffset[2]; // in the payload
    bool fullScale;      // the module block ends with the bar graph's full-scale value
    // Devices 8 and 9 (QVB): the board fields two bytes further on (OEM identifier and board
    // configuration come first), and each 125-byte module block ends with the module functions
    // (fault latching, filter), the air-flow range code and the three alarm levels. The DIL
    // switches 9 and 10 are still sent.
    bool qvb;
};
inline constexpr DrelmaLayout kDrelmaLayout{12, kDrelmaPayloadSize, {39, 156}, true, false};
inline constexpr DrelmaLayout kDrelmKesaLayout{6, 269, {39, 154}, false, false};
inline constexpr DrelmaLayout kDrelmNetLayout{5, 269, {39, 154}, false, false};
inline constexpr DrelmaLayout kDrelmKesQvbLayout8{8, 291, {41, 166}, false, true};
inline constexpr DrelmaLayout kDrelmKesQvbLayout9{9, 291, {41, 166}, false, true};

// The layout of a device number whose telegrams are built from named fields (12, 6, 5, 8, 9);
// null for any other number.
const DrelmaLayout* FieldLayoutOf(int deviceNumber);

// The payload, device number first.
Bytes DrelmaPayload(const DrelmaDevice& device, const DrelmaLayout& layout = kDrelmaLayout);

// The frame as the device sends it: 02 FF, the payload's length (01 11 for device 12, 01 0D for
// device 6, 01 23 for devices 8 and 9), payload, 16-bit byte sum.
Bytes DrelmaFrame(const DrelmaDevice& device, const DrelmaLayout& layout = kDrelmaLayout);

// The telegram as the host stores it (286 bytes for device 12, 282 for device 6, 304 for devices
// 8 and 9), with the time stamp before the sum.
Bytes DrelmaStoredTelegram(const DrelmaDevice& device, const QDateTime& when,
                           const DrelmaLayout& layout = kDrelmaLayout);

// The device-6 frame and stored telegram from the same named fields.
inline Bytes DrelmKesaFrame(const DrelmaDevice& device) {
    return DrelmaFrame(device, kDrelmKesaLayout);
}
inline Bytes DrelmKesaStoredTelegram(const DrelmaDevice& device, const QDateTime& when) {
    return DrelmaStoredTelegram(device, when, kDrelmKesaLayout);
}

// A device whose smoke level, air flow, temperature and messages move with the tick, so a
// window fed by the simulator shows something alive.
DrelmaDevice LivelyDrelma(int tick);

// Named fields, for the command line and the simulator's "set" command:
//   device modules leds relays bar1 bar2 board.active board.stored board.valid
//   mN.serial mN.smoke mN.fullscale mN.main mN.pre mN.info mN.sensitivity mN.alarmdelay
//   mN.faultdelay mN.airflow mN.airflow.set mN.airflow.low mN.airflow.high mN.range
//   mN.temperature mN.chamber mN.chamber.cal mN.chamber.high mN.chamber.low mN.active mN.stored
//   mN.delvari mN.monitor mN.latching mN.filter
//   mN.level.main mN.level.pre mN.level.info (devices 8 and 9)   (N = 1 or 2)
// Whole numbers are decimal or 0x hex; mN.temperature takes decimals; flags take 0 or 1.
bool SetDrelmaField(DrelmaDevice& device, const QString& name, const QString& value, QString& error);

// "name=value name=value ..." (blanks or commas between): the pairs, or false with an error
// naming the first bad one. Nothing is checked against a device yet.
bool ParseDrelmaFields(const QString& text, std::vector<std::pair<QString, QString>>& fields, QString& error);

// What the simulator plays as device 12, 6, 5, 8 or 9: a steady or lively device with fields set
// on top, each telegram framed in the layout of its device number.
class DrelmaPlayer : public FieldSource<DrelmaDevice, LivelyDrelma, SetDrelmaField> {
public:
    explicit DrelmaPlayer(bool lively, const DrelmaLayout& layout = kDrelmaLayout)
        : FieldSource(lively), layout_(layout) {}
    // The next telegram's frame (advances the tick).
    Bytes nextFrame() { return DrelmaFrame(nextDevice(), layout_); }

private:
    DrelmaLayout layout_;
};

} // namespace devsim
