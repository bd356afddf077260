// The device-10 value model fed arbitrary blocks, block numbers and getter indices. Every block
// keeps its stored size whatever arrives, every status is the one a plain model of the store
// predicts, and every getter, at any index, gives what a plain reading of its bytes gives with
// its own unit, or the index error without reading anything. So no getter reads outside its
// block.
//
// Input: steps, each an op byte (value % 5), at most kMaxSteps of them:
//   0 store      block, length, that many data bytes (fewer at the end of the input)
//   1 read       block
//   2 delete
//   3 check      a byte (bit 0 set: serial 0), else four serial bytes, first most significant
//   4 no array   block; SetDataArray with a value that holds no bytes
// block: one byte b; below 0x80 the block number b, else the next two bytes as a signed 16-bit
// number. length: one byte l; below 0x80 the stored size of block (l % 5) + 1, else the next
// two bytes, modulo 1024. After each step two signed 16-bit indices follow, with which every
// getter is called; at the end every getter is called at indices in range.
#include "fuzz/block_store_model.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"
#include "service/values/cls_quend_values.h"

#include <QVariant>
#include <array>
#include <bit>
#include <cstdio>

using namespace quend;

namespace {

constexpr int kMaxSteps = 16;
using Model = fuzz::BlockStoreModel<5>;
using Shadow = Model::Shadow;
using fuzz::ReadShort;
using fuzz::Word;
const std::array<std::size_t, 5> kSizes = {19, 202, 211, 54, 421};

// One getter call: the row, its indices, and whether they were in range.
struct Call {
    const FieldSpec& f;
    int index;
    int bitNo;
    bool inRange;
    const Shadow& shadow;
};

bool indicesInRange(const FieldSpec& f, int index, int bitNo) {
    const IndexRange r = RangeOf(f.family);
    return (r.count == 0 || (index >= 0 && index < r.count)) &&
           (r.secondCount == 0 || (bitNo >= 0 && bitNo < r.secondCount));
}

// The field's bytes and the bit of its lowest bit, found here on their own from the shadow.
const std::uint8_t* bytesOf(const Call& c, int& shift) {
    const int second = RangeOf(c.f.family).secondCount > 0 ? c.bitNo : 0;
    const int address = c.f.position * 8 + c.f.bit + c.f.step * c.index + second;
    const Bytes& block = c.shadow[std::size_t(c.f.block - 1)];
    const std::size_t first = std::size_t(address / 8);
    FUZZ_CHECK(address >= 0 && first + std::size_t((FieldBits(c.f.kind) + 7) / 8) <= block.size(),
               "a field lies outside its block");
    shift = address % 8;
    return block.data() + first;
}

void checkLabels(const clsQuendValues& v, const Call& c) {
    if (!c.inRange) {
        FUZZ_CHECK(v.strLabel == QStringLiteral("ERROR: Index out of range!") &&
                       v.strUnit == QStringLiteral("#"),
                   "an index out of range without the error label");
        return;
    }
    FUZZ_CHECK(v.strUnit == QString::fromUtf16(c.f.unit), "a getter set another unit");
    FUZZ_CHECK(v.strLabel.contains(QString::fromUtf16(c.f.label)) &&
                   !v.strLabel.startsWith(QStringLiteral("ERROR")),
               "a getter set another label");
}

void check(float value, const Call& c) {
    if (!c.inRange) {
        FUZZ_CHECK(value == 0, "an index out of range gave a number");
        return;
    }
    int shift = 0;
    const std::uint8_t* b = bytesOf(c, shift);
    float expected = 0;
    switch (c.f.kind) {
    case FieldKind::UInt16:
        expected = float(b[0] * 256 + b[1]);
        break;
    case FieldKind::Int16:
        expected = float(std::int16_t(std::uint16_t(b[0] * 256 + b[1])));
        break;
    case FieldKind::Byte:
        expected = float(b[0]);
        break;
    case FieldKind::SByte:
        expected = float(std::int8_t(b[0]));
        break;
    case FieldKind::Counter:
        expected = float(Word(b));
        break;
    default:
        FUZZ_CHECK(false, "a numeric getter of another kind");
    }
    FUZZ_CHECK(value == expected, "a numeric field differs");
}

void check(double value, const Call& c) {
    FUZZ_CHECK(c.f.kind == FieldKind::Serial, "a double getter of another kind");
    if (!c.inRange) {
        FUZZ_CHECK(value == 0, "an index out of range gave a serial number");
        return;
    }
    int shift = 0;
    FUZZ_CHECK(value == double(Word(bytesOf(c, shift))), "a serial number is not exact");
}

void check(const std::optional<float>& value, const Call& c) {
    FUZZ_CHECK(c.f.kind == FieldKind::Float, "a single getter of another kind");
    if (!c.inRange) {
        FUZZ_CHECK(value == 0.0f, "an index out of range gave a single");
        return;
    }
    int shift = 0;
    const std::uint32_t w = Word(bytesOf(c, shift));
    if (((w >> 23) & 0xFF) == 0xFF) {
        FUZZ_CHECK(!value.has_value(), "an infinity or NaN pattern gave a value");
        return;
    }
    FUZZ_CHECK(value.has_value() && std::bit_cast<std::uint32_t>(*value) == w,
               "a single field is not the IEEE single of its bytes");
}

void check(std::int16_t value, const Call& c) {
    if (!c.inRange) {
        FUZZ_CHECK(value == 0, "an index out of range gave a flag");
        return;
    }
    int shift = 0;
    const std::uint8_t* b = bytesOf(c, shift);
    const int mask = c.f.kind == FieldKind::Flag ? 1 : 3;
    FUZZ_CHECK(c.f.kind == FieldKind::Flag || c.f.kind == FieldKind::Code, "a flag getter of another kind");
    FUZZ_CHECK(shift + (mask == 1 ? 1 : 2) <= 8, "a bit field crosses a byte");
    FUZZ_CHECK(value == ((b[0] >> shift) & mask), "a flag or code differs");
}

void check(const QString& value, const Call& c) {
    if (!c.inRange) {
        FUZZ_CHECK(value == QStringLiteral("#"), "an index out of range gave a text");
        return;
    }
    int shift = 0;
    const std::uint8_t* b = bytesOf(c, shift);
    char text[32];
    if (c.f.kind == FieldKind::SoftwareNum)
        std::snprintf(text, sizeof text, "%04u.%02u.%03u", b[0] * 256u + b[1], unsigned(b[2]),
                      unsigned(b[3]));
    else if (c.f.kind == FieldKind::ParameterNum)
        std::snprintf(text, sizeof text, "%04u.%03u.%03u", b[0] * 256u + b[1], b[2] * 256u + b[3],
                      unsigned(b[4]));
    else
        FUZZ_CHECK(false, "a text getter of another kind");
    FUZZ_CHECK(value == QString::fromLatin1(text), "a text field differs");
}

// Every getter with the indices (index, bitNo); a getter with one index takes the first.
#define QUEND_FUZZ_ARGS_None
#define QUEND_FUZZ_ARGS_Detector std::int16_t(index)
#define QUEND_FUZZ_ARGS_Ntc std::int16_t(index)
#define QUEND_FUZZ_ARGS_RelayState std::int16_t(index)
#define QUEND_FUZZ_ARGS_RelayMask std::int16_t(index), std::int16_t(bitNo)
#define QUEND_FUZZ_ARGS_RelayEvent std::int16_t(index)
#define QUEND_FUZZ_ARGS_Bits32 std::int16_t(index)
#define QUEND_FUZZ_ARGS_Bits16 std::int16_t(index)
#define QUEND_FUZZ_ARGS_Module std::int16_t(index)
#define QUEND_FUZZ_ARGS_ModuleBits std::int16_t(index), std::int16_t(bitNo)

void checkAllGetters(clsQuendValues& v, const Shadow& s, int index, int bitNo) {
#define QUEND_FUZZ_FIELD(name, blockNo, firstByte, lowBit, fieldKind, fam, bitStep, text, unitText)          \
    {                                                                                                        \
        const FieldSpec& f = SpecOf(Field::name);                                                            \
        const Call c{f, index, bitNo, indicesInRange(f, index, bitNo), s};                                   \
        check(v.name(QUEND_FUZZ_ARGS_##fam), c);                                                             \
        checkLabels(v, c);                                                                                   \
    }
    QUEND_FIELDS(QUEND_FUZZ_FIELD)
#undef QUEND_FUZZ_FIELD
}

// Every getter once at an index of each of its ranges, chosen by n.
void checkGettersInRange(clsQuendValues& v, const Shadow& s, unsigned n) {
#define QUEND_FUZZ_FIELD(name, blockNo, firstByte, lowBit, fieldKind, fam, bitStep, text, unitText)          \
    {                                                                                                        \
        const FieldSpec& f = SpecOf(Field::name);                                                            \
        const IndexRange r = RangeOf(f.family);                                                              \
        const int index = r.count > 0 ? int(n % unsigned(r.count)) : 0;                                      \
        const int bitNo = r.secondCount > 0 ? int((n / 7) % unsigned(r.secondCount)) : 0;                    \
        const Call c{f, index, bitNo, true, s};                                                              \
        check(v.name(QUEND_FUZZ_ARGS_##fam), c);                                                             \
        checkLabels(v, c);                                                                                   \
    }
    QUEND_FIELDS(QUEND_FUZZ_FIELD)
#undef QUEND_FUZZ_FIELD
}

} // namespace

namespace fuzz {

int QuendValuesTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    clsQuendValues v;
    Model model(kSizes);
    for (int step = 0; step < kMaxSteps && !in.empty(); ++step) {
        const int op = in.byte() % 5;
        switch (op) {
        case 0:
        case 1:
        case 2:
        case 3:
            model.step(op, in, v);
            break;
        default: {
            const std::int16_t block = model.readBlock(in);
            const std::int16_t expected = Model::isBlock(block) ? -1 : -2;
            FUZZ_CHECK(v.SetDataArray(QVariant(int(block)), block) == expected,
                       "SetDataArray of no array gave another status");
            break;
        }
        }
        model.checkBlocks(v);
        const std::int16_t index = ReadShort(in);
        const std::int16_t bitNo = ReadShort(in);
        checkAllGetters(v, model.shadow(), index, bitNo);
    }
    // Every getter at indices in range, where the last blocks' data lie.
    for (unsigned n = 0; n < 3; ++n)
        checkGettersInRange(v, model.shadow(), n * 37u + unsigned(size));
    return 0;
}

} // namespace fuzz
