// The device-12 telegram from named fields.
#include "tools/devsim/drelma_telegram.h"

#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "tools/devsim/tests/frame_checks.h"

#include <gtest/gtest.h>

using namespace devsim;

TEST(DrelmaTelegram, FrameIsOneTheHostAccepts) {
    const Bytes frame = DrelmaFrame(DrelmaDevice{});
    // 279 bytes starting 02 FF 01 11 and the device number 12; the stored form adds a seven-byte
    // stamp, 286 bytes.
    ASSERT_EQ(frame.size(), 279u);
    devsimtest::ExpectWholeFrame(frame, {0x02, 0xFF, 0x01, 0x11, 12});
    EXPECT_TRUE(IsAcceptedFrameSize(12, 279));
    devsimtest::ExpectStoredWithStamp(
        DrelmaStoredTelegram(DrelmaDevice{}, QDateTime(QDate(2024, 7, 4), QTime(12, 30, 45))), 286u,
        {20, 24, 7, 4, 12, 30, 45});
}

TEST(DrelmaTelegram, FieldsLandAtTheirBytes) {
    DrelmaDevice d;
    QString error;
    std::vector<std::pair<QString, QString>> fields;
    // Parsing and setting are separate steps here; commas separate fields as spaces do.
    ASSERT_TRUE(ParseDrelmaFields(QStringLiteral("modules=1, relays=0x00 leds=0x0003 m2.serial=123456789 "
                                                 "m1.smoke=-5 m1.temperature=-0.5 m2.range=4 m1.active=0x04"),
                                  fields, error))
        << error.toStdString();
    for (const auto& [name, value] : fields)
        ASSERT_TRUE(SetDrelmaField(d, name, value, error)) << error.toStdString();
    const Bytes t = DrelmaStoredTelegram(d, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // modules at byte 9, the lamps' low byte at 17 (leds=0x0003), relays at 18.
    EXPECT_EQ(t[9], 1);
    EXPECT_EQ(t[18], 0x00);
    EXPECT_EQ(t[17], 0x03);
    // Module 2's serial 123456789 is 07 5B CD 15, high byte first, from byte 160; module 1's
    // fields count from 43.
    EXPECT_EQ((Bytes{t[160], t[161], t[162], t[163]}), (Bytes{0x07, 0x5B, 0xCD, 0x15}));
    // m1.smoke=-5 as a 16-bit two's complement word: FF FB.
    EXPECT_EQ(t[43 + 37], 0xFF);
    EXPECT_EQ(t[43 + 38], 0xFB);
    EXPECT_EQ(t[43 + 65], 99); // -0.5 degrees: 99 whole + 128/256
    EXPECT_EQ(t[43 + 66], 128);
    // m2.range=4 sets both bits 0x30 of module 2's byte 30.
    EXPECT_EQ(t[160 + 30] & 0x30, 0x30);
    // m1.active=0x04 lands in module 1's byte 11.
    EXPECT_EQ(t[43 + 11], 0x04);
}

TEST(DrelmaTelegram, BadFieldsAreRefusedWhole) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"nonsense=1", "unknown field nonsense"},        {"m3.smoke=1", "unknown field m3.smoke"},
        {"modules=256", "bad value 256 for modules"},    {"m1.smoke=40000", "bad value 40000 for m1.smoke"},
        {"m1.range=5", "bad value 5 for m1.range"},      {"m1.delvari=2", "bad value 2 for m1.delvari"},
        {"modules", "expected name=value, got modules"},
    };
    for (const auto& c : cases) {
        // A fresh player for each case, so a refused line is checked against the defaults; the
        // relays=0x00 in front must not be taken either.
        DrelmaPlayer player(false);
        QString error;
        EXPECT_FALSE(player.set(QStringLiteral("relays=0x00 ") + QString::fromLatin1(c.text), error))
            << c.text;
        EXPECT_EQ(error, QString::fromLatin1(c.error));
        EXPECT_EQ(player.device().relays, DrelmaDevice{}.relays) << "nothing taken from a refused line";
    }
}

TEST(DrelmaTelegram, LivelyDeviceMovesAndKeepsItsOverrides) {
    DrelmaPlayer player(true);
    QString error;
    // The overrides go in before the first frame and must show in every one: modules at 9, module
    // 2's serial low byte at 163.
    ASSERT_TRUE(player.set(QStringLiteral("modules=1 m2.serial=7"), error));
    std::vector<Bytes> frames;
    for (int i = 0; i < 12; ++i)
        frames.push_back(player.nextFrame());
    // Neighbouring frames differ, and every one keeps a good sum.
    EXPECT_NE(frames[0], frames[1]);
    for (const Bytes& f : frames) {
        EXPECT_TRUE(SumCheck(f));
        EXPECT_EQ(f[9], 1);
        EXPECT_EQ(f[163], 7);
    }
    // The steady device sends the same telegram every time.
    DrelmaPlayer steady(false);
    EXPECT_EQ(steady.nextFrame(), steady.nextFrame());
}

TEST(DrelmKesaTelegram, SameFieldsInTheDevice6Frame) {
    DrelmaDevice d;
    QString error;
    for (const char* field : {"modules=1", "m2.serial=123456789", "m1.smoke=500", "m2.range=4",
                              "m1.active=0x04", "m2.stored=0x10"})
        ASSERT_TRUE(SetDrelmaField(d, QString::fromLatin1(field).section(u'=', 0, 0),
                                   QString::fromLatin1(field).section(u'=', 1), error));
    // Device 6's frame is 275 bytes, starting 02 FF 01 0D and number 6; stored with the stamp it
    // is 282 bytes, the stamp at 273 to 279 ahead of the sum.
    const Bytes frame = DrelmKesaFrame(d);
    ASSERT_EQ(frame.size(), 275u);
    EXPECT_EQ((Bytes{frame[0], frame[1], frame[2], frame[3], frame[4]}), (Bytes{0x02, 0xFF, 0x01, 0x0D, 6}));
    EXPECT_TRUE(SumCheck(frame));
    EXPECT_TRUE(IsAcceptedFrameSize(6, 275));

    const Bytes t = DrelmKesaStoredTelegram(d, QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)));
    ASSERT_EQ(t.size(), 282u);
    EXPECT_TRUE(SumCheck(t));
    EXPECT_EQ((Bytes(t.begin() + 273, t.begin() + 280)), (Bytes{20, 24, 5, 3, 10, 20, 30}));
    EXPECT_EQ(t[9], 1);
    // Module 2 starts two bytes earlier than in device 12's form, its serial at 158.
    EXPECT_EQ((Bytes{t[158], t[159], t[160], t[161]}), (Bytes{0x07, 0x5B, 0xCD, 0x15}));
    EXPECT_EQ((Bytes{t[43 + 37], t[43 + 38]}), (Bytes{0x01, 0xF4}));
    EXPECT_EQ(t[158 + 30] & 0x30, 0x30);
    // The detector messages at their fixed places 54/55 and 169/170.
    EXPECT_EQ(t[54], 0x04);
    EXPECT_EQ(t[170], 0x10);
}

TEST(DrelmNetTelegram, Device5PlaysDevice6sFrameWithItsOwnNumber) {
    // Device 5 has a layout, 6 and 12 map to kDrelmKesaLayout and kDrelmaLayout, and 7 has none.
    ASSERT_NE(FieldLayoutOf(5), nullptr);
    EXPECT_EQ(FieldLayoutOf(6), &kDrelmKesaLayout);
    EXPECT_EQ(FieldLayoutOf(12), &kDrelmaLayout);
    EXPECT_EQ(FieldLayoutOf(7), nullptr);
    DrelmaPlayer net(false, *FieldLayoutOf(5));
    QString error;
    ASSERT_TRUE(net.set(QStringLiteral("relays=0xFF m1.serial=100000"), error)) << error.toStdString();
    const Bytes frame = net.nextFrame();
    ASSERT_EQ(frame.size(), 275u);
    EXPECT_EQ((Bytes{frame[0], frame[1], frame[2], frame[3], frame[4]}), (Bytes{0x02, 0xFF, 0x01, 0x0D, 5}));
    EXPECT_TRUE(SumCheck(frame));
    EXPECT_TRUE(IsAcceptedFrameSize(5, 275));
    // Byte for byte device 6's frame but for the device number and the sum.
    DrelmaPlayer kesa(false, kDrelmKesaLayout);
    ASSERT_TRUE(kesa.set(QStringLiteral("relays=0xFF m1.serial=100000"), error));
    Bytes six = kesa.nextFrame();
    // Device 6's frame given number 5 matches device 5's in every byte but the last two, the sum
    // that the changed number alters.
    six[4] = 5;
    EXPECT_EQ(Bytes(six.begin(), six.end() - 2), Bytes(frame.begin(), frame.end() - 2));
}

TEST(DrelmKesQvbTelegram, SameFieldsInTheQvbFrameOfDevices8And9) {
    DrelmaDevice d;
    QString error;
    for (const char* field :
         {"modules=1", "m2.serial=123456789", "m1.smoke=500", "m2.range=4", "leds=0x8203", "relays=0x08",
          "board.active=0x0480", "m1.active=0x04", "m2.stored=0x10", "m1.level.main=60", "m1.level.pre=40",
          "m1.level.info=20", "m2.latching=1", "m2.filter=0"})
        ASSERT_TRUE(SetDrelmaField(d, QString::fromLatin1(field).section(u'=', 0, 0),
                                   QString::fromLatin1(field).section(u'=', 1), error));
    // The QVB form of device 8 is 297 bytes, starting 02 FF 01 23 and number 8; layout 9 differs
    // in the device number.
    const Bytes frame = DrelmaFrame(d, kDrelmKesQvbLayout8);
    ASSERT_EQ(frame.size(), 297u);
    EXPECT_EQ((Bytes{frame[0], frame[1], frame[2], frame[3], frame[4]}), (Bytes{0x02, 0xFF, 0x01, 0x23, 8}));
    EXPECT_TRUE(SumCheck(frame));
    EXPECT_TRUE(IsAcceptedFrameSize(8, 297));
    EXPECT_EQ(DrelmaFrame(d, kDrelmKesQvbLayout9)[4], 9);

    const Bytes t =
        DrelmaStoredTelegram(d, QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)), kDrelmKesQvbLayout8);
    // Stored, 304 bytes with the stamp at 295 to 301.
    ASSERT_EQ(t.size(), 304u);
    EXPECT_TRUE(SumCheck(t));
    EXPECT_EQ((Bytes(t.begin() + 295, t.begin() + 302)), (Bytes{20, 24, 5, 3, 10, 20, 30}));
    // The board two bytes further on: count at 11, lamps at 18 (high) and 19, relays at 20,
    // active messages 8..15 at 21 and 0..7 at 22.
    EXPECT_EQ(t[11], 1);
    // For example leds=0x8203 splits into 82 and 03, and board.active=0x0480 into 04 and 80.
    EXPECT_EQ((Bytes{t[18], t[19], t[20], t[21], t[22]}), (Bytes{0x82, 0x03, 0x08, 0x04, 0x80}));
    // Module 1 now counts from 45 and module 2 from 170.
    EXPECT_EQ((Bytes{t[170], t[171], t[172], t[173]}), (Bytes{0x07, 0x5B, 0xCD, 0x15}));
    EXPECT_EQ((Bytes{t[45 + 37], t[45 + 38]}), (Bytes{0x01, 0xF4}));
    // The module tail: functions, range code, levels.
    EXPECT_EQ(t[170 + 115], 0x02);
    // m2.range=4 comes out as range code 4 at module 2's byte 116.
    EXPECT_EQ(t[170 + 116], 4);
    // The three levels main, pre and info sit at module 1's bytes 117 to 119.
    EXPECT_EQ((Bytes{t[45 + 117], t[45 + 118], t[45 + 119]}), (Bytes{60, 40, 20}));
    // The detector messages at their fixed places 56/57 and 181/182.
    EXPECT_EQ(t[56], 0x04);
    EXPECT_EQ(t[182], 0x10);

    // A device-8 line switched to 9 by a field.
    ASSERT_TRUE(SetDrelmaField(d, QStringLiteral("device"), QStringLiteral("9"), error));
    EXPECT_EQ(DrelmaFrame(d, kDrelmKesQvbLayout8)[4], 9);
    // Each QVB device number finds its own layout.
    EXPECT_EQ(FieldLayoutOf(8), &kDrelmKesQvbLayout8);
    EXPECT_EQ(FieldLayoutOf(9), &kDrelmKesQvbLayout9);
    EXPECT_EQ(FieldLayoutOf(12), &kDrelmaLayout);
    EXPECT_EQ(FieldLayoutOf(7), nullptr);
}
