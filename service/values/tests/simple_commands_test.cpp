// The commands without typed input: 0x83 and 0x84 reset masks, 0x87 and 0x8B; the common head
// and the store-then-send rule.
#include "link/telegram_frame.h"
#include "service/values/mod_comands.h"
#include "service/values/tests/fake_inputs.h"

#include <gtest/gtest.h>

TEST(ResetCommands, MaskBitsGoLowByteFirst) {
    struct Case {
        std::int16_t bitNo;
        std::uint8_t low;
        std::uint8_t high;
    };
    // Bits 0 to 7 set one bit in the low byte and bits 8 to 15 one bit in the high byte. 16 sets
    // every bit, while 17 and -1 leave the mask zero.
    const Case cases[] = {{0, 0x01, 0x00},  {4, 0x10, 0x00},  {7, 0x80, 0x00},  {8, 0x00, 0x01},
                          {15, 0x00, 0x80}, {16, 0xFF, 0xFF}, {17, 0x00, 0x00}, {-1, 0x00, 0x00}};
    for (const Case& c : cases) {
        clsQuendValues v;
        FakeDisplay display;
        // 16909060 is 0x01020304, which makes the serial bytes easy to spot in the payload.
        display.serial = QStringLiteral("16909060"); // 01 02 03 04
        BuildResetAlarmAndFaultCommand(v, display, c.bitNo);
        // The payload is device 0x0A, the command code, the four serial bytes most significant
        // first, then the mask low byte first.
        EXPECT_EQ(v.GetResetAlarmAndFault(), (Bytes{0x0A, 0x83, 1, 2, 3, 4, c.low, c.high})) << c.bitNo;
        EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x83}) << "an empty mask is still sent";
        // Building the 0x83 command leaves the 0x84 store untouched.
        EXPECT_EQ(v.GetResetMessages(), Bytes()) << "only its own store";
    }
}

TEST(ResetCommands, SerialCaptionBecomesBytesTwoToFive) {
    clsQuendValues v;
    FakeDisplay display;
    display.serial = QStringLiteral("258");
    BuildResetMessagesCommand(v, display, 16);
    // Caption 258 becomes 00 00 01 02, and bit number 16 fills both mask bytes.
    EXPECT_EQ(v.GetResetMessages(), (Bytes{0x0A, 0x84, 0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF}));
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x84});
}

TEST(ResetCommands, ResetMessagesForSerialOneOnTheLine) {
    clsQuendValues v;
    FakeDisplay display;
    display.serial = QStringLiteral("1");
    BuildResetMessagesCommand(v, display, 16);
    Bytes frame;
    // BuildSendFrame wraps the stored payload and the whole frame is compared, so a change to
    // either the payload or the framing shows up here.
    ASSERT_TRUE(BuildSendFrame(v.GetResetMessages(), true, frame));
    EXPECT_EQ(frame,
              (Bytes{0x02, 0x0A, 0x0A, 0x84, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xD1, 0x7C, 0x03, 0xE6}));
}

TEST(SimpleCommands, NoSerialNumberStoresAndSendsNothing) {
    // An empty caption, letters, a negative number and 2 to the 32 all fail to give a 32-bit
    // serial. None of the four builders stores or sends anything, even with a valid module serial
    // present.
    for (const char* caption : {"", "abc", "-1", "4294967296"}) {
        clsQuendValues v;
        FakeDisplay display;
        display.serial = QString::fromLatin1(caption);
        display.extSerials[0] = QStringLiteral("123456");
        BuildResetAlarmAndFaultCommand(v, display, 16);
        BuildResetMessagesCommand(v, display, 16);
        BuildLocalizationAbortCommand(v, display);
        BuildExtinguisherIdentCommand(v, display, 0);
        EXPECT_EQ(v.GetResetAlarmAndFault(), Bytes()) << caption;
        EXPECT_EQ(v.GetResetMessages(), Bytes()) << caption;
        EXPECT_EQ(v.GetLocalizationAbortLearnMode(), Bytes()) << caption;
        EXPECT_EQ(v.GetExtinguisherIdent(), Bytes()) << caption;
        EXPECT_TRUE(display.sent.empty()) << caption;
    }
}

TEST(SimpleCommands, AbortLearnModeCarriesOnlyTheHead) {
    clsQuendValues v;
    FakeDisplay display;
    BuildLocalizationAbortCommand(v, display);
    // 16 bytes, all zero except the device, the command and the default serial 258 at bytes 2 to
    // 5.
    Bytes expected(16, 0);
    expected[0] = 0x0A;
    expected[1] = 0x87;
    expected[4] = 0x01;
    expected[5] = 0x02;
    EXPECT_EQ(v.GetLocalizationAbortLearnMode(), expected);
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x87});
}

TEST(SimpleCommands, ExtinguisherIdentNeedsBothSerialNumbers) {
    clsQuendValues v;
    FakeDisplay display;
    display.extSerials[3] = QStringLiteral("123456");
    display.extSerials[4] = QString();
    BuildExtinguisherIdentCommand(v, display, 3);
    // The module serial 123456 = 0x0001E240 follows the main serial, most significant byte first.
    EXPECT_EQ(v.GetExtinguisherIdent(), (Bytes{0x0A, 0x8B, 0, 0, 1, 2, 0x00, 0x01, 0xE2, 0x40}));
    EXPECT_EQ(display.sent, std::vector<std::int16_t>{0x8B});

    clsQuendValues empty;
    display.sent.clear();
    BuildExtinguisherIdentCommand(empty, display, 4);  // the module's caption is empty
    BuildExtinguisherIdentCommand(empty, display, 11); // there is no such module label
    EXPECT_EQ(empty.GetExtinguisherIdent(), Bytes());
    EXPECT_TRUE(display.sent.empty());
}

TEST(SimpleCommands, ABuildReplacesOnlyItsOwnStoredPayload) {
    clsQuendValues v;
    FakeDisplay display;
    BuildResetAlarmAndFaultCommand(v, display, 16);
    // The second build replaces the first payload; bit 4 gives the mask bytes 0x10, 0x00.
    BuildResetAlarmAndFaultCommand(v, display, 4);
    EXPECT_EQ(v.GetResetAlarmAndFault(), (Bytes{0x0A, 0x83, 0, 0, 1, 2, 0x10, 0x00}));
    display.serial.clear();
    BuildResetAlarmAndFaultCommand(v, display, 16); // refused: the earlier payload stays
    EXPECT_EQ(v.GetResetAlarmAndFault(), (Bytes{0x0A, 0x83, 0, 0, 1, 2, 0x10, 0x00}));
    // There are two sends for the two accepted builds; the refused build added none.
    EXPECT_EQ(display.sent, (std::vector<std::int16_t>{0x83, 0x83}));
}
