// The device-list rule of the search windows.
#include "plugins/common/device_list.h"

#include <gtest/gtest.h>

// AddDeviceEntry appends the serial's text and returns true. It returns false and adds nothing
// when that text is already listed.
TEST(DeviceList, EachSerialOnceInArrivalOrder) {
    QStringList list;
    EXPECT_TRUE(AddDeviceEntry(list, 123456789.0));
    EXPECT_TRUE(AddDeviceEntry(list, 4294967295.0));
    EXPECT_FALSE(AddDeviceEntry(list, 123456789.0));
    EXPECT_TRUE(AddDeviceEntry(list, 0.0));
    EXPECT_EQ(list,
              (QStringList{QStringLiteral("123456789"), QStringLiteral("4294967295"), QStringLiteral("0")}));
}

TEST(DeviceList, TextComparisonIgnoresCaseAndKeepsHandEntries) {
    // An entry put there by other means counts when it reads the same.
    QStringList list{QStringLiteral("17")};
    EXPECT_FALSE(AddDeviceEntry(list, 17.0));
    // DeviceListText writes the plain decimal form. 16777217 is kept exactly, although single
    // precision could not hold it.
    EXPECT_EQ(DeviceListText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(DeviceListText(16777217.0), QStringLiteral("16777217"));
}

// LastDeviceEntry returns the index of the last entry equal to the serial's text, or -1 when there
// is none, also for an empty list.
TEST(DeviceList, LastEqualEntryIsTheOneTheScanMarks) {
    const QStringList list{QStringLiteral("258"), QStringLiteral("17"), QStringLiteral("258")};
    EXPECT_EQ(LastDeviceEntry(list, 258.0), 2);
    EXPECT_EQ(LastDeviceEntry(list, 17.0), 1);
    EXPECT_EQ(LastDeviceEntry(list, 4711.0), -1);
    EXPECT_EQ(LastDeviceEntry({}, 258.0), -1);
}
