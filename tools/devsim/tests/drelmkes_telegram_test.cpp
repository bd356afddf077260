// The device-2 telegram from named fields.
#include "tools/devsim/drelmkes_telegram.h"

#include "link/device_families.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "tools/devsim/tests/frame_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace devsim;

// The second head byte, 173, is the length the frame announces, two less than its 175 bytes. The
// stored telegram adds seven stamp bytes to reach 182, and the year 2024 goes into them as 20 and
// 24.
TEST(DrelmKesTelegram, FrameAnnouncesItsOwnLengthAndIsFoundOnlyAlone) {
    const Bytes frame = DrelmKesFrame(DrelmKesDevice{});
    ASSERT_EQ(frame.size(), 175u);
    devsimtest::ExpectWholeFrame(frame, {0x02, 173, 2});
    // Two builds from the same default device give the same bytes, so the frame holds nothing that
    // varies between calls.
    EXPECT_EQ(frame, Bytes(DrelmKesFrame(DrelmKesDevice{})));
    std::int32_t first = -1, last = -1;
    // Behind another byte the announced length no longer fits: no frame.
    Bytes behind(frame.size() + 1, 0x00);
    std::copy(frame.begin(), frame.end(), behind.begin() + 1);
    EXPECT_LT(TelegramScan(behind, first, last), 0);

    devsimtest::ExpectStoredWithStamp(
        DrelmKesStoredTelegram(DrelmKesDevice{}, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), 182u,
        {20, 24, 12, 31, 23, 59, 59});
}

TEST(DrelmKesTelegram, FieldsLandAtTheirBytes) {
    DrelmKesPlayer player(false);
    QString error;
    ASSERT_TRUE(player.set(QStringLiteral("modules=1 operation=2 faultlamp=1 relays=0x5A init=1 "
                                          "m1.serial=0x2A m2.smoke=-5 m1.main=1000 m1.smoke=500 "
                                          "m2.airflow.high=0x1234 m1.temperature=25.5 m2.switches=0x30 "
                                          "m2.dil9=2 m1.faultdelay=61"),
                           error))
        << error.toStdString();
    const Bytes p = DrelmKesPayload(player.device());
    ASSERT_EQ(p.size(), 171u);
    // Byte 16 is half the main-alarm threshold: bar 5.0.
    const devsimtest::StoredByte bytes[] = {
        {2, 2},    {11, 1},   {16, 50},    {19, 0x06},  {20, 0x5A}, {21, 0x80},  {48, 0},     {49, 61},
        {86, 125}, {87, 128}, {121, 0xFF}, {122, 0xFB}, {113, 2},   {114, 0x30}, {152, 0x12}, {153, 0x34}};
    // Offsets in the table are stored offsets, two above payload indices. Worked examples:
    // m2.smoke=-5 lands as 0xFF, 0xFB, the 16-bit two's complement of -5, and
    // m2.airflow.high=0x1234 lands high byte first at 152, 153.
    devsimtest::ExpectPayloadBytes(p, bytes);
    // These are payload indices, which are stored offsets 37 to 40. The serial 0x2A fills four
    // bytes with its lowest byte last.
    EXPECT_EQ(Bytes(p.begin() + 35, p.begin() + 39), (Bytes{0, 0, 0, 0x2A}));

    // Each line is refused: a third module's field, a smoke value too large for its field, and
    // init=2 where init=1 was taken above.
    EXPECT_FALSE(player.set(QStringLiteral("m3.smoke=1"), error));
    EXPECT_FALSE(player.set(QStringLiteral("m1.smoke=40000"), error));
    EXPECT_FALSE(player.set(QStringLiteral("init=2"), error));
}

TEST(DrelmKesTelegram, TheLivelyDeviceInitialisesThenClimbsThroughItsThresholds) {
    EXPECT_TRUE(LivelyDrelmKes(0).initialising);
    EXPECT_FALSE(LivelyDrelmKes(3).initialising);
    bool infoRelay = false, mainRelay = false;
    // Over sixty ticks, bits 0x80 and 0x08 of the relays must be set at every tick, while bits
    // 0x02 and 0x01 need only be set at some tick.
    for (int tick = 0; tick < 60; ++tick) {
        const DrelmKesDevice d = LivelyDrelmKes(tick);
        infoRelay = infoRelay || (d.relays & 0x02);
        mainRelay = mainRelay || (d.relays & 0x01);
        EXPECT_EQ(d.relays & 0x88, 0x88);
    }
    EXPECT_TRUE(infoRelay);
    EXPECT_TRUE(mainRelay);
}
