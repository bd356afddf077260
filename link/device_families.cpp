/*
 * Holds the family table as a constexpr array of nine rows in device-number order, and hands it
 * out as a span or by linear lookup. The rows are static, so the pointers returned stay valid.
 * Device 2's payloadLength gives 175−4=171, while its announced length is 173.
 */
#include "link/device_families.h"

#include <array>

namespace {

// The event bits most rows take. Rows add their own bits to it, and devices 2 and 10 take none.
constexpr std::uint32_t kOrdinaryEvents = kEventUnits | kEventDataLog;

// clang-format off
constexpr std::array<DeviceFamily, 9> kFamilies = {{
    // dev size  min ann.  crc   slot  library        program dllSet decoder sendCrc events                          word        ownProbe
    {  1,   52,  0,  0,   false, 1,   "Drelm1",       false,  true,  false,  false,  kOrdinaryEvents | kEventShowDetector, "Almira",   false},
    {  2,  175,  0,  173, false, 2,   "DrelmKes",     false,  false, false,  false,  0,                               "Beltro",   false},
    {  5,  275,  0,  0,   false, 5,   "DrelmNet",     false,  true,  false,  false,  kEventUnits,                     "Almira",   false},
    {  6,  275,  0,  0,   false, 6,   "DrelmKesa",    false,  true,  false,  false,  kOrdinaryEvents,                 "Beltro_a", false},
    {  7,    0, 12,  0,   true,  7,   "Ostrel",       false,  true,  true,   true,
       kOrdinaryEvents | kEventStoreSerial | kEventDeviceSelected | kEventKillDisplay,                                "Mirdan",   true},
    {  8,  297,  0,  0,   false, 8,   "DrelmKesQVB",  false,  true,  false,  false,  kOrdinaryEvents,                 "QVBi_RAS", false},
    {  9,  297,  0,  0,   false, 8,   "DrelmKesQVB",  false,  true,  false,  false,  kOrdinaryEvents,                 "",         false},
    { 10,    0, 12,  0,   true,  0,   "Quenda",       true,   false, false,  false,  0,                               "Tarven",   true},
    { 12,  279,  0,  0,   false, 12,  "Drelma",       false,  true,  false,  false,  kOrdinaryEvents,                 "Almira",   false},
}};
// clang-format on

} // namespace

std::span<const DeviceFamily> DeviceFamilies() {
    return kFamilies;
}

// Returns the first row with the number. Numbers between the rows, such as 3, 4 or 11, give null.
const DeviceFamily* FindDeviceFamily(int deviceNumber) {
    for (const DeviceFamily& f : kFamilies) {
        if (f.deviceNumber == deviceNumber)
            return &f;
    }
    return nullptr;
}
