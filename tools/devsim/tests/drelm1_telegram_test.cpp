// The device-1 telegram from named fields.
#include "tools/devsim/drelm1_telegram.h"

#include "link/device_families.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "tools/devsim/tests/frame_checks.h"

#include <gtest/gtest.h>

using namespace devsim;

TEST(Drelm1Telegram, FrameIsOneTheHostAccepts) {
    const Bytes frame = Drelm1Frame(Drelm1Device{});
    // 52 bytes in all, beginning 02, 48 and the device number 1.
    ASSERT_EQ(frame.size(), 52u);
    devsimtest::ExpectWholeFrame(frame, {0x02, 48, 1});
    EXPECT_TRUE(IsAcceptedFrameSize(1, 52));
    // The stored form is seven bytes longer: the stamp, with the year split into 20 and 24.
    devsimtest::ExpectStoredWithStamp(
        Drelm1StoredTelegram(Drelm1Device{}, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30))), 59u,
        {20, 24, 3, 5, 10, 20, 30});
}

TEST(Drelm1Telegram, FieldsLandAtTheirBytes) {
    Drelm1Player player(false);
    QString error;
    // The comma after main=1000 is taken as a separator, not as part of the value.
    ASSERT_TRUE(
        player.set(QStringLiteral("serial=0x4D2 smoke=500 main=1000, sensitivity=2000 operation=0 "
                                  "faultlamp=3 faultrelay=0 alarmrelay=1 cleaning=1 active=0x00410000 "
                                  "stored=0x40000001 airflow=-125 temperature=25.5 range=4 latching=0 "
                                  "delvari=1 faultdelay=120 chamber.low=0x12C"),
                   error))
        << error.toStdString();
    const Bytes p = Drelm1Payload(player.device());
    // Serial 0x4D2 sits in payload bytes 1 to 4, high byte first.
    EXPECT_EQ(Bytes(p.begin() + 1, p.begin() + 5), (Bytes{0x00, 0x00, 0x04, 0xD2}));
    // Stored offsets with their bytes: smoke 500 is 01 F4 at 10/11, airflow -125 is FF 83 at
    // 25/26, and temperature 25.5 is 125 whole (25 plus 100) and 128/256 at 33/34.
    const devsimtest::StoredByte bytes[] = {
        {10, 0x01}, {11, 0xF4}, {14, 0x07}, {15, 0xD0}, {16, 0x2E}, {18, 0x41}, {17, 0x00}, {21, 0x40},
        {24, 0x01}, {25, 0xFF}, {26, 0x83}, {33, 125},  {34, 128},  {43, 0x01}, {44, 0x2C}, {45, 0x02}};
    devsimtest::ExpectPayloadBytes(p, bytes);
    // Stored offsets run two ahead of payload indexes.
    auto at = [&p](int storedOffset) { return p[std::size_t(storedOffset - 2)]; };
    EXPECT_EQ(at(46) & 0x30, 0x30);
    EXPECT_EQ(at(48), 0);
    EXPECT_EQ(at(49), 120);

    // All or nothing: a bad field leaves the earlier ones.
    EXPECT_FALSE(player.set(QStringLiteral("smoke=1 faultlamp=4"), error));
    EXPECT_NE(error.indexOf(QStringLiteral("faultlamp")), -1);
    EXPECT_FALSE(player.set(QStringLiteral("nosuch=1"), error));
    // Byte 11 still holds 500's low byte, so the refused smoke=1 was not taken.
    EXPECT_EQ(Drelm1Payload(player.device())[std::size_t(11 - 2)], 0xF4);
}

TEST(Drelm1Telegram, ALivelyDetectorMoves) {
    Drelm1Player player(true);
    // Six frames in, the lively detector has changed something but keeps a good sum.
    const Bytes first = player.nextFrame();
    Bytes later;
    for (int i = 0; i < 5; ++i)
        later = player.nextFrame();
    EXPECT_NE(first, later);
    EXPECT_TRUE(SumCheck(later));
}
