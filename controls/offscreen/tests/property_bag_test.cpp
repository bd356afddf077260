/*
 * Checks PropertyBag and its typed helpers: a read of a missing key gives the default, a write
 * equal to the default leaves the key out of the bag, and ReadBagValue converts the stored variant
 * into the field's type or reports failure and keeps the field as it was.
 */
#include "controls/offscreen/property_bag.h"

#include <gtest/gtest.h>

TEST(PropertyBag, MissingKeyYieldsTheDefaultAndDefaultsAreNotStored) {
    PropertyBag bag;
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("AzWert"), 0.5f).toFloat(), 0.5f);
    WriteBagValue<std::int16_t>(bag, QStringLiteral("SkHauptStriche"), 10, 10);
    EXPECT_FALSE(bag.contains(QStringLiteral("SkHauptStriche")));
    WriteBagValue<std::int16_t>(bag, QStringLiteral("SkHauptStriche"), 12, 10);
    EXPECT_TRUE(bag.contains(QStringLiteral("SkHauptStriche")));
    // Writing the default again removes the earlier value.
    WriteBagValue<std::int16_t>(bag, QStringLiteral("SkHauptStriche"), 10, 10);
    EXPECT_FALSE(bag.contains(QStringLiteral("SkHauptStriche")));
}

TEST(PropertyBag, ReadConvertsOrLeavesTheFieldAlone) {
    PropertyBag bag(QVariantMap{
        {QStringLiteral("a"), QStringLiteral("12.5")},
        {QStringLiteral("b"), QStringLiteral("x")},
        {QStringLiteral("c"), 40000},
        {QStringLiteral("d"), -2147483643LL}, // &H80000005 kept as a signed number
        {QStringLiteral("e"), QStringLiteral("False")},
    });
    std::int16_t i = 7;
    EXPECT_TRUE(ReadBagValue<std::int16_t>(bag, QStringLiteral("a"), 0, i));
    EXPECT_EQ(i, 12); // halves to even
    EXPECT_FALSE(ReadBagValue<std::int16_t>(bag, QStringLiteral("b"), 0, i));
    EXPECT_EQ(i, 12);
    // 40000 is above the int16 maximum of 32767, so the read fails instead of wrapping, and i
    // keeps 12.
    EXPECT_FALSE(ReadBagValue<std::int16_t>(bag, QStringLiteral("c"), 0, i));
    EXPECT_EQ(i, 12);
    std::uint32_t colour = 0;
    // The negative number is taken by its 32-bit pattern, so the unsigned field gets the value
    // with its high bit set.
    EXPECT_TRUE(ReadBagValue<std::uint32_t>(bag, QStringLiteral("d"), 0, colour));
    EXPECT_EQ(colour, 0x80000005u);
    bool flag = true;
    EXPECT_TRUE(ReadBagValue<bool>(bag, QStringLiteral("e"), true, flag));
    EXPECT_FALSE(flag);
    float f = 1.0f;
    // A missing key is not a failure: the default is written into the field and true is returned.
    EXPECT_TRUE(ReadBagValue<float>(bag, QStringLiteral("missing"), 1.6f, f));
    EXPECT_EQ(f, 1.6f);
    QString s;
    EXPECT_TRUE(ReadBagValue<QString>(bag, QStringLiteral("missing"), QStringLiteral("Max"), s));
    EXPECT_EQ(s, QStringLiteral("Max"));
}
