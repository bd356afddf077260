// The device-7 value model fed arbitrary blocks, block numbers and parameter telegrams. Every
// block keeps its stored size whatever arrives, every status is the one a plain model of the
// store predicts, every field getter gives what a plain reading of its bytes gives (and so
// reads nothing outside its block), and the stored-data container always splits into the
// eight blocks as they are.
//
// Input: steps, each an op byte (value % 5), at most kMaxSteps of them:
//   0 store      block, length, that many data bytes (fewer at the end of the input)
//   1 read       block
//   2 delete
//   3 check      a byte (bit 0 set: serial 0), else four serial bytes, first most significant
//   4 parameter  which (byte % 5), a length byte, that many bytes
// block: one byte b; below 0x80 the block number b, else the next two bytes as a signed
// 16-bit number. length: one byte l; below 0x80 the stored size of block (l % 8) + 1, else
// the next two bytes, modulo 1024.
#include "files/data_files.h"
#include "fuzz/block_store_model.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/input_reader.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_store.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

using namespace ostrel;

namespace {

constexpr int kMaxSteps = 64;
using Model = fuzz::BlockStoreModel<8>;
using Shadow = Model::Shadow;
const std::array<std::size_t, 8> kSizes = {19, 388, 60, 66, 90, 69, 65, 84};

// The bytes of a field, read here on their own from the shadow copy.
const std::uint8_t* bytesOf(const FieldSpec& f, const Shadow& shadow) {
    const Bytes& block = shadow[std::size_t(f.block - 1)];
    FUZZ_CHECK(f.position >= 0 && std::size_t(f.position + FieldWidth(f.kind)) <= block.size(),
               "a field lies outside its block");
    return block.data() + f.position;
}

using fuzz::Word;

QString bits(std::uint8_t b) {
    char text[9];
    for (int i = 0; i < 8; ++i)
        text[i] = (b >> (7 - i)) & 1 ? '1' : '0';
    text[8] = 0;
    return QString::fromLatin1(text);
}

void checkField(std::uint8_t value, const FieldSpec& f, const Shadow& s) {
    FUZZ_CHECK(f.kind == FieldKind::Byte && value == bytesOf(f, s)[0], "a byte field differs");
}

void checkField(float value, const FieldSpec& f, const Shadow& s) {
    const std::uint8_t* b = bytesOf(f, s);
    float expected = 0;
    switch (f.kind) {
    case FieldKind::UInt16:
        expected = float(b[0] * 256 + b[1]);
        break;
    case FieldKind::Int16:
        expected = float(std::int16_t(std::uint16_t(b[0] * 256 + b[1])));
        break;
    case FieldKind::Int8:
        expected = float(std::int8_t(b[0]));
        break;
    case FieldKind::UInt32:
        expected = float(Word(b));
        break;
    default:
        FUZZ_CHECK(false, "a numeric getter of another kind");
    }
    FUZZ_CHECK(value == expected, "a numeric field differs");
}

void checkField(const std::optional<float>& value, const FieldSpec& f, const Shadow& s) {
    FUZZ_CHECK(f.kind == FieldKind::Float, "a single getter of another kind");
    const std::uint32_t w = Word(bytesOf(f, s));
    if (((w >> 23) & 0xFF) == 0xFF) {
        FUZZ_CHECK(!value.has_value(), "an infinity or NaN pattern gave a value");
        return;
    }
    FUZZ_CHECK(value.has_value() && std::bit_cast<std::uint32_t>(*value) == w,
               "a single field is not the IEEE single of its bytes");
}

void checkField(std::int16_t value, const FieldSpec& f, const Shadow& s) {
    FUZZ_CHECK(f.kind == FieldKind::Bit && value == ((bytesOf(f, s)[0] >> f.bit) & 1), "a bit field differs");
}

void checkField(LEDMode value, const FieldSpec& f, const Shadow& s) {
    FUZZ_CHECK(f.kind == FieldKind::Led && int(value) == ((bytesOf(f, s)[0] >> f.bit) & 3),
               "an LED field differs");
    FUZZ_CHECK(value >= LED_OFF && value <= LED_ON, "an LED field outside LEDMode");
}

void checkField(const QString& value, const FieldSpec& f, const Shadow& s) {
    const std::uint8_t* b = bytesOf(f, s);
    char text[32];
    QString expected;
    switch (f.kind) {
    case FieldKind::BitText:
        expected = bits(b[0]);
        break;
    case FieldKind::BitText16:
        expected = bits(b[0]) + QLatin1Char('.') + bits(b[1]);
        break;
    case FieldKind::SoftwareNum:
        std::snprintf(text, sizeof text, "%04u.%02u.%03u", b[0] * 256u + b[1], unsigned(b[2]),
                      unsigned(b[3]));
        expected = QString::fromLatin1(text);
        break;
    case FieldKind::ParameterNum:
        std::snprintf(text, sizeof text, "%04u.%03u.%03u", b[0] * 256u + b[1], b[2] * 256u + b[3],
                      unsigned(b[4]));
        expected = QString::fromLatin1(text);
        break;
    default:
        FUZZ_CHECK(false, "a text getter of another kind");
    }
    FUZZ_CHECK(value == expected, "a text field differs");
}

void checkAllFields(const clsOstrelValues& v, const Shadow& s) {
#define OSTREL_FUZZ_FIELD(name, block, position, kind, bit) checkField(v.name(), SpecOf(Field::name), s);
    OSTREL_FIELDS(OSTREL_FUZZ_FIELD)
#undef OSTREL_FUZZ_FIELD
}

void checkContainer(const clsOstrelValues& v, const Shadow& s) {
    const Bytes c = BuildStoreContainer(v);
    FUZZ_CHECK(c.size() == kStoreContainerSize && c[kStoreTrailingElement] == 0,
               "the container is not 860 elements with an empty last one");
    std::vector<Bytes> telegrams;
    FUZZ_CHECK(SplitDataFile(c, telegrams) && telegrams.size() == 8, "the container is no list of eight");
    for (std::size_t k = 0; k < 8; ++k)
        FUZZ_CHECK(telegrams[k] == s[k], "a block of the container differs");
}

} // namespace

namespace fuzz {

int OstrelValuesTarget(const std::uint8_t* data, std::size_t size) {
    InputReader in(data, size);
    clsOstrelValues v;
    Model model(kSizes);
    std::array<Bytes, 5> parameters;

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
            const int which = in.byte() % 5;
            const Bytes bytes = in.bytes(in.byte());
            parameters[std::size_t(which)] = bytes;
            const std::int16_t status = which == 0   ? v.SetDeviceParameter(bytes)
                                        : which == 1 ? v.SetAirFlowInitParameter(bytes)
                                        : which == 2 ? v.SetLocalizationParameter(bytes)
                                        : which == 3 ? v.SetLocalizationParameterLearnMode(bytes)
                                                     : v.SetIndicatorTestParameter(bytes);
            FUZZ_CHECK(status == 0, "a parameter telegram was refused");
            break;
        }
        }
        model.checkBlocks(v);
        checkAllFields(v, model.shadow());
    }
    FUZZ_CHECK(v.GetDeviceParameter() == parameters[0] && v.GetAirFlowInitParameter() == parameters[1] &&
                   v.GetLocalizationParameter() == parameters[2] &&
                   v.GetLocalizationParameterLearnMode() == parameters[3] &&
                   v.GetIndicatorTestParameter() == parameters[4],
               "a parameter telegram changed");
    checkContainer(v, model.shadow());
    return 0;
}

} // namespace fuzz
