// The 300 field getters: their table against the block layout (data positions, reserved
// bytes, counts, order), what each reads, and the decoded values of single fields.
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/tests/ostrel_blocks.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace ostrel;
using ostreltest::Block;

namespace {

// --- The layout of the blocks, written out here on its own so the table is checked against it.

struct DataBytes {
    // The first and last data byte of a block, both inclusive.
    int first, last;
};
// Data starts at byte 10 in block 2 and at byte 8 in blocks 3 to 8.
const std::map<int, DataBytes> kData = {{2, {10, 376}}, {3, {8, 48}}, {4, {8, 54}}, {5, {8, 78}},
                                        {6, {8, 57}},   {7, {8, 53}}, {8, {8, 72}}};
struct Reserved {
    int block, first, last;
};
// Inclusive byte ranges that no field may read.
const Reserved kReserved[] = {{2, 357, 371}, {4, 35, 54}, {5, 59, 78}, {6, 38, 57}, {7, 34, 53}, {8, 53, 72}};
// Bits of a byte that no getter reads, as a mask.
struct ReservedBits {
    int block, position;
    std::uint8_t mask;
};
// Bytes that are only partly read. The mask marks the bits no field reads; byte 356 of block 2,
// for example, uses only bits 0, 1 and 7.
const ReservedBits kReservedBits[] = {{2, 356, 0x7C}, {3, 48, 0xF0}, {5, 58, 0xF0},
                                      {6, 37, 0xFC},  {8, 50, 0xC0}, {8, 52, 0xFC}};

// The bits of its byte a field reads.
std::uint8_t maskOf(const FieldSpec& f) {
    // A bit field claims one bit, and an LED field claims two adjacent bits starting at its bit
    // number. Every other kind claims all bits of each of its bytes.
    switch (f.kind) {
    case FieldKind::Bit:
        return std::uint8_t(1u << f.bit);
    case FieldKind::Led:
        return std::uint8_t(3u << f.bit);
    default:
        return 0xFF;
    }
}

// --- Every getter, called by name through the one field list, its result as text.

QString text(std::uint8_t v) {
    return QStringLiteral("byte %1").arg(v);
}
QString text(float v) {
    // Ten significant digits print whole counts of up to ten digits in full, such as 4294967296.
    return QStringLiteral("single %1").arg(double(v), 0, 'g', 10);
}
QString text(const std::optional<float>& v) {
    // An empty optional prints as "overflow", so a value with no value differs from zero.
    return v ? text(*v) : QStringLiteral("overflow");
}
QString text(std::int16_t v) {
    return QStringLiteral("bit %1").arg(v);
}
QString text(LEDMode v) {
    return QStringLiteral("led %1").arg(int(v));
}
QString text(const QString& v) {
    return v;
}

std::vector<QString> allFields(const clsOstrelValues& v) {
    std::vector<QString> out;
// The tests compare entry i with kFields[i], so this list must run in kFields order, one entry per
// field.
#define OSTREL_FIELD_TEXT(name, block, position, kind, bit) out.push_back(text(v.name()));
    OSTREL_FIELDS(OSTREL_FIELD_TEXT)
#undef OSTREL_FIELD_TEXT
    return out;
}

// A model whose block holds these bytes at a position (the rest of it zeros).
clsOstrelValues withBytes(int block, int position, const Bytes& bytes) {
    clsOstrelValues v;
    // Serial 1 with all other bytes zero; the block must be accepted.
    EXPECT_EQ(v.SetDataArray(Block(block, 1, {{position, bytes}}), std::int16_t(block)), 0);
    return v;
}

} // namespace

TEST(OstrelFieldTable, CountsPerBlockAndInterfaceOrder) {
    std::map<int, int> perBlock;
    QSet<QString> names;
    // Names must be unique and the per-block counts sum to 300. Fields run by block and then by
    // position, with equal positions allowed for the bits of one byte.
    for (const FieldSpec& f : kFields) {
        ++perBlock[f.block];
        names.insert(QLatin1String(f.name));
    }
    EXPECT_EQ(kFieldCount, 300u);
    EXPECT_EQ(names.size(), 300);
    const std::map<int, int> expected = {{2, 161}, {3, 14}, {4, 24}, {5, 20}, {6, 19}, {7, 13}, {8, 49}};
    EXPECT_EQ(perBlock, expected);
    for (std::size_t i = 1; i < kFieldCount; ++i) {
        const FieldSpec& a = kFields[i - 1];
        const FieldSpec& b = kFields[i];
        EXPECT_TRUE(a.block < b.block || (a.block == b.block && a.position <= b.position)) << b.name;
    }
    EXPECT_STREQ(kFields[0].name, "GetFactor_U_Shunt");
    EXPECT_STREQ(kFields[160].name, "GetParameterNum");
    EXPECT_STREQ(kFields[161].name, "GetSoftwareNum");
    EXPECT_STREQ(kFields[299].name, "FAN_Low");
}

TEST(OstrelFieldTable, EveryDataByteOutsideTheReservedOnesIsReadByExactlyOneFieldPerBit) {
    // Who reads which bit of which byte: a gap or an overlap is a position written wrongly.
    std::map<std::pair<int, int>, std::uint8_t> read;
    for (const FieldSpec& f : kFields) {
        const DataBytes data = kData.at(f.block);
        // The field's last byte follows from the width of its kind.
        const int last = f.position + FieldWidth(f.kind) - 1;
        EXPECT_GE(f.position, data.first) << f.name;
        EXPECT_LE(last, data.last) << f.name;
        for (const Reserved& r : kReserved) {
            if (r.block == f.block) {
                EXPECT_TRUE(last < r.first || f.position > r.last) << f.name << " reads reserved bytes";
            }
        }
        for (int p = f.position; p <= last; ++p) {
            // The masks of fields that share a byte must not overlap.
            std::uint8_t& bits = read[{f.block, p}];
            EXPECT_EQ(bits & maskOf(f), 0) << f.name << " reads a bit another field reads, position " << p;
            bits |= maskOf(f);
        }
    }
    for (const auto& [block, data] : kData) {
        // Then every data byte is checked: a byte outside the reserved ranges must be read in all
        // 8 bits, and a reserved byte in none. A partly reserved byte must be read in exactly the
        // bits outside its mask.
        for (int p = data.first; p <= data.last; ++p) {
            bool reserved = false;
            for (const Reserved& r : kReserved)
                reserved = reserved || (r.block == block && p >= r.first && p <= r.last);
            std::uint8_t expected = reserved ? 0x00 : 0xFF;
            for (const ReservedBits& r : kReservedBits) {
                if (r.block == block && r.position == p)
                    expected = std::uint8_t(~r.mask);
            }
            const auto it = read.find({block, p});
            EXPECT_EQ(it == read.end() ? 0 : it->second, expected) << "block " << block << " position " << p;
        }
    }
}

TEST(OstrelFields, NothingReceivedReadsAsZeros) {
    const clsOstrelValues v;
    const std::vector<QString> values = allFields(v);
    ASSERT_EQ(values.size(), kFieldCount);
    // A model with no blocks reads as zeros: numbers as 0, bit texts as zero digits, and the two
    // version numbers padded as shown.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        QString expected;
        switch (kFields[i].kind) {
        case FieldKind::Byte:
            expected = QStringLiteral("byte 0");
            break;
        case FieldKind::Bit:
            expected = QStringLiteral("bit 0");
            break;
        case FieldKind::Led:
            expected = QStringLiteral("led 0");
            break;
        case FieldKind::BitText:
            expected = QStringLiteral("00000000");
            break;
        case FieldKind::BitText16:
            expected = QStringLiteral("00000000.00000000");
            break;
        case FieldKind::SoftwareNum:
            expected = QStringLiteral("0000.00.000");
            break;
        case FieldKind::ParameterNum:
            expected = QStringLiteral("0000.000.000");
            break;
        default:
            expected = QStringLiteral("single 0");
        }
        EXPECT_EQ(values[i].toStdString(), expected.toStdString()) << kFields[i].name;
    }
}

TEST(OstrelFields, EachGetterReadsItsOwnBytesAndNoOthers) {
    // Every block full of FF but one field's bytes, which are zero: only that field reads as
    // nothing received. Then the other way round: only that field's bytes set.
    const std::vector<QString> zeros = allFields(clsOstrelValues());
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldSpec& f = kFields[i];
        clsOstrelValues onlyThisZero;
        clsOstrelValues onlyThisSet;
        for (std::int16_t k = 1; k <= 8; ++k) {
            Bytes full;
            // GetDataArray sizes full to the block and still holds zeros, so its copy into empty
            // is an all-zero block. full is then set to FF throughout.
            onlyThisZero.GetDataArray(full, k);
            Bytes empty = full;
            std::fill(full.begin(), full.end(), 0xFF);
            if (k == f.block) {
                for (int p = f.position; p < f.position + FieldWidth(f.kind); ++p) {
                    // The field's bits are cleared in full and set in empty. Bit and LED kinds get
                    // their mask; other kinds get 0x41 in each byte, a nonzero value.
                    full[std::size_t(p)] &= std::uint8_t(~maskOf(f));
                    const bool bits = f.kind == FieldKind::Bit || f.kind == FieldKind::Led;
                    empty[std::size_t(p)] = bits ? maskOf(f) : 0x41;
                }
            }
            ASSERT_EQ(onlyThisZero.SetDataArray(full, k), 0);
            ASSERT_EQ(onlyThisSet.SetDataArray(empty, k), 0);
        }
        // If the getter read any byte or bit outside its own, an FF would reach it and its text
        // would differ from the empty model's.
        EXPECT_EQ(allFields(onlyThisZero)[i], zeros[i]) << f.name << " reads a byte of another field";
        const std::vector<QString> set = allFields(onlyThisSet);
        // Only fields of the same block need checking, because every other block of onlyThisSet
        // stays zero.
        for (std::size_t j = 0; j < kFieldCount; ++j) {
            if (j != i && kFields[j].block == f.block) {
                EXPECT_EQ(set[j], zeros[j]) << kFields[j].name << " reads a byte of " << f.name;
            }
        }
        // The field must also change when its own bytes are set.
        EXPECT_NE(set[i], zeros[i]) << f.name << " misses its own bytes";
    }
}

TEST(OstrelFields, DecodedValues) {
    struct Case {
        const char* getter;
        int block, position;
        Bytes bytes;
        QString expected;
    };
    using S = QString;
    // Multi-byte values are read high byte first. 0x04D2 = 1234 gives "1234.05.007", all-FF widens
    // to "65535.255.255", and 0x007B = 123 pads to "0123". 0xE4 holds the pairs 0, 1, 2, 3 from
    // the lowest bits up. 0xFF9C, 0xF6 and 0x80 read signed as −100, −10 and −128, while 0xC8
    // stays 200. 0x01000001 and 0xFFFFFFFF don't fit a float and round to 16777216 and 4294967296.
    const Case cases[] = {
        {"GetSoftwareNum", 3, 8, {0x04, 0xD2, 0x05, 0x07}, S("1234.05.007")},
        {"GetSoftwareNum", 3, 8, {0xFF, 0xFF, 0xFF, 0xFF}, S("65535.255.255")},
        {"GetParameterNum", 2, 372, {0x00, 0x7B, 0x00, 0x05, 0x09}, S("0123.005.009")},
        {"GetParameterNum", 2, 372, {0x27, 0x10, 0x00, 0x00, 0x00}, S("10000.000.000")},
        {"GetFailureDelayMax", 2, 148, {0x0E, 0x10}, S("single 3600")},
        {"io_GetOpLED", 8, 46, {0xE4}, S("led 0")},
        {"io_GetFailLED", 8, 46, {0xE4}, S("led 1")},
        {"io_GetPreAlarmLED", 8, 46, {0xE4}, S("led 2")},
        {"io_GetAlarmLED", 8, 46, {0xE4}, S("led 3")},
        {"io_GetFirePlaceLED5", 8, 50, {0x30}, S("led 3")},
        {"CTRL_GetFailures", 8, 39, {0x80, 0x01}, S("10000000.00000001")},
        {"PAR_GetSavedMessages", 8, 35, {0x12, 0x34}, S("00010010.00110100")},
        {"GetNumberOfResets", 8, 19, {0x01, 0x00, 0x00, 0x01}, S("single 16777216")},
        {"GetNumberOfMsgWrites", 8, 27, {0xFF, 0xFF, 0xFF, 0xFF}, S("single 4294967296")},
        {"GetAltitude", 4, 17, {0xFF, 0x9C}, S("single -100")},
        {"GetDelvariIsOn", 4, 34, {0x02}, S("bit 1")},
        {"GetDelvariIsOn", 4, 34, {0xFD}, S("bit 0")},
        {"GetNoFlowInitAfterFirstPowerOn", 4, 34, {0x80}, S("bit 1")},
        {"TEM_GetTemperatureDEZ", 5, 14, {0xF6}, S("single -10")},
        {"TEM_GetTemperature", 5, 8, {0x41, 0xC8, 0x00, 0x00}, S("single 25")},
        {"TEM_GetState", 5, 19, {0xA5}, S("10100101")},
        {"SM_GetChamberValueRatio", 6, 19, {0xFF, 0xF6}, S("single -10")},
        {"GetTemperatureMin", 2, 253, {0x80}, S("single -128")},
        {"GetStaticFlowDevMax", 2, 227, {0xC8}, S("byte 200")},
        {"GetHasPreAlarm", 2, 355, {0x80}, S("bit 1")},
        {"GetHasLocalizeOnPreAlarm", 2, 356, {0x7F}, S("bit 0")},
        {"GetSuckFanLocVoltage", 7, 32, {0x2E, 0xE0}, S("single 12000")},
        {"FAN_Low", 8, 52, {0x02}, S("bit 1")},
        {"GetFactor_U_Shunt", 2, 10, {0x7F, 0x80, 0x00, 0x00}, S("overflow")},
        {"GetFactor_U_Shunt", 2, 10, {0xC0, 0x20, 0x00, 0x00}, S("single -2.5")},
    };
    for (const Case& c : cases) {
        std::size_t index = kFieldCount;
        // Without a break the last match wins, and names are unique, so there is at most one.
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (QLatin1String(kFields[i].name) == QLatin1String(c.getter))
                index = i;
        }
        ASSERT_LT(index, kFieldCount) << c.getter;
        EXPECT_EQ(allFields(withBytes(c.block, c.position, c.bytes))[index].toStdString(),
                  c.expected.toStdString())
            << c.getter;
    }
}

TEST(OstrelFields, GettersAreNamedMembersWithTheirResultTypes) {
    // The names callers write, with the types they get.
    const clsOstrelValues v = withBytes(8, 46, {0xE4});
    // Assigning each result to a declared type checks the member names and result types at compile
    // time. 0xE4 gives the alarm LED the raw 3, which is LED_ON, and 0x03E8 gives the setpoint
    // 1000.
    const LEDMode alarm = v.io_GetAlarmLED();
    EXPECT_EQ(alarm, LED_ON);
    const std::int16_t relay = v.io_GetFailRelState();
    EXPECT_EQ(relay, 0);
    const std::optional<float> temperature = withBytes(5, 8, {0x41, 0xC8, 0, 0}).TEM_GetTemperature();
    EXPECT_EQ(temperature, 25.0f);
    const std::uint8_t delay = withBytes(4, 23, {30}).GetAlarmDelaySetPoint();
    EXPECT_EQ(delay, 30);
    const float sensitivity = withBytes(4, 21, {0x03, 0xE8}).GetSmokeValue10SetPoint();
    EXPECT_EQ(sensitivity, 1000.0f);
}
