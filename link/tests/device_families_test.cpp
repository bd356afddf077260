// The device-family table holds together: what the scanner accepts, what the checks demand and
// which plug-in variable serves a family follow from one row each.
#include "link/device_families.h"
#include "link/telegram_frame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Checks each table row on its own: its device number is unique and looks up to that same row, it
// has exactly one of an exact and a minimum frame size, and the open-ended rows are the CRC ones.
// A row without a service program must name a plugin slot whose row points to itself and uses the
// same library.
TEST(DeviceFamilies, RowsAreConsistent) {
    std::set<int> numbers;
    for (const DeviceFamily& f : DeviceFamilies()) {
        SCOPED_TRACE(int(f.deviceNumber));
        EXPECT_TRUE(numbers.insert(f.deviceNumber).second) << "one row per device number";
        EXPECT_EQ(FindDeviceFamily(f.deviceNumber), &f);
        EXPECT_NE(f.frameSize == 0, f.minFrameSize == 0) << "either an exact or a minimum frame size";
        EXPECT_EQ(f.crcTrailer, f.frameSize == 0) << "the open-ended families carry the CRC-16";
        ASSERT_NE(f.library, nullptr);
        if (f.serviceProgram) {
            EXPECT_FALSE(f.hasPlugin());
        } else {
            ASSERT_TRUE(f.hasPlugin());
            const DeviceFamily* slot = FindDeviceFamily(f.pluginSlot);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->pluginSlot, f.pluginSlot) << "a shared variable is its own family's";
            EXPECT_EQ(std::string(slot->library), std::string(f.library));
        }
        if (f.frameSize != 0) {
            // An exact size admits only that size, not one byte more or less.
            EXPECT_TRUE(IsAcceptedFrameSize(f.deviceNumber, f.frameSize));
            EXPECT_FALSE(IsAcceptedFrameSize(f.deviceNumber, f.frameSize + 1));
            EXPECT_FALSE(IsAcceptedFrameSize(f.deviceNumber, f.frameSize - 1));
        } else {
            EXPECT_TRUE(IsAcceptedFrameSize(f.deviceNumber, f.minFrameSize));
            // An open-ended family takes any size from its minimum up, 5000 included, but not one
            // byte under it.
            EXPECT_TRUE(IsAcceptedFrameSize(f.deviceNumber, 5000));
            EXPECT_FALSE(IsAcceptedFrameSize(f.deviceNumber, f.minFrameSize - 1));
        }
    }
}

TEST(DeviceFamilies, PayloadLengthsFollowTheFrameForm) {
    // Device 1's 48 payload bytes give the 52-byte frame (2 header + 48 + 2 sum) that the scan
    // table finds, and device 12's 273 give 279 with the four-byte long header.
    const std::pair<int, int> lengths[] = {{1, 48},  {2, 171}, {5, 269}, {6, 269},
                                           {8, 291}, {9, 291}, {12, 273}};
    for (auto [device, payload] : lengths)
        EXPECT_EQ(FindDeviceFamily(device)->payloadLength(), payload) << device;
    for (int device : {0, 3, 4, 11, 13, 255})
        EXPECT_EQ(FindDeviceFamily(device), nullptr) << device;
}
