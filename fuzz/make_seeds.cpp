// Writes the seed corpora under corpus/<target>/ from the device simulator's telegram builders:
//   fuzz_make_seeds <fuzz folder>
// Run it again when a builder or an input layout changes, and commit what it writes.
#include "fuzz/receive_path_ops.h"
#include "link/device_families.h"
#include "link/hex_text.h"
#include "link/mod_checksum.h"
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "plugins/ostrel/ostrel_fields.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/drelm1_telegram.h"
#include "tools/devsim/drelma_telegram.h"
#include "tools/devsim/drelmkes_telegram.h"
#include "tools/devsim/ostrel_device.h"
#include "tools/devsim/quenda_telegrams.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// One fixed time stamp for every stored telegram, so each run writes byte-identical seeds.
const QDateTime kWhen(QDate(2007, 7, 4), QTime(15, 17, 38));

// Set once in main from the single argument before any writer runs; write() puts every file under
// it.
QString gFolder;

// mkpath creates any missing folders and also succeeds when they exist; Truncate makes a rerun
// replace a seed instead of growing it. A failed open or a short write ends the program with code
// 1, and the files written before it stay on disk.
void write(const char* target, const char* name, const QByteArray& bytes) {
    const QString dir = gFolder + QStringLiteral("/corpus/") + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + u'/' + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

// The same bytes as a QByteArray, so Bytes can be handed to write() and joined with text.
QByteArray q(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Joins the parts in the order given; an empty list gives empty Bytes.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The payload wrapped by BuildSendFrame, with the crc flag passed through unchanged.
Bytes framed(const Bytes& payload, bool crc) {
    Bytes frame;
    BuildSendFrame(payload, crc, frame);
    return frame;
}

// The frame in its stored form, always stamped with kWhen.
Bytes stamped(const Bytes& frame) {
    Bytes stored;
    StampFrame(frame, kWhen, stored);
    return stored;
}

// One default frame per known family, named frame_<device number>, then inputs that mix frames: a
// probe followed by an answer, a whole frame followed by a cut one, a frame behind a stray byte,
// an overlong device-7 payload and stored telegrams of three families.
void telegramScan() {
    for (const DeviceFamily& f : DeviceFamilies())
        write("telegram_scan", qPrintable(QStringLiteral("frame_%1").arg(f.deviceNumber)),
              q(devsim::DefaultFrame(f.deviceNumber)));
    write("telegram_scan", "drelma_lively", q(devsim::DrelmaFrame(devsim::LivelyDrelma(3))));
    // Laid out like the head of ostrelBlock's payload: 7, block 1, a serial of 0, and no data
    // bytes.
    const Bytes probe = framed({7, 1, 0, 0, 0, 0}, true);
    write("telegram_scan", "probe_echo_then_answer", q(cat({probe, devsim::DefaultFrame(7)})));
    const Bytes drelma = devsim::DefaultFrame(12);
    // The second frame ends after 140 bytes, so the input stops in the middle of a telegram; the
    // device-12 default frame must hold at least 140 bytes.
    write("telegram_scan", "frame_then_half",
          q(cat({devsim::DefaultFrame(1), Bytes(drelma.begin(), drelma.begin() + 140)})));
    write("telegram_scan", "device2_after_a_byte", q(cat({{0x00}, devsim::DefaultFrame(2)})));
    // 300 bytes of 0x11 with the device number 7 in front, longer than the data blocks ostrelBlock
    // builds.
    Bytes longSeven(300, 0x11);
    longSeven[0] = 7;
    write("telegram_scan", "device7_long", q(framed(longSeven, true)));
    write("telegram_scan", "stored_drelma", q(devsim::DrelmaStoredTelegram(devsim::LivelyDrelma(1), kWhen)));
    write("telegram_scan", "stored_device7", q(stamped(devsim::DefaultFrame(7))));
    write("telegram_scan", "stored_device2", q(stamped(devsim::DefaultFrame(2))));
}

// Hex text of the bytes followed by the given end; the default is CR LF, and "" leaves the line
// open.
QByteArray dataLine(const Bytes& data, const char* end = "\r\n") {
    return ByteArrayToHexText(data).toLatin1() + end;
}

// Data-file seeds: hex lines of stored telegrams and a telegram list, both as text and as raw
// bytes, with line-end and case variants.
void dataFile() {
    const Bytes drelma = devsim::DrelmaStoredTelegram(devsim::LivelyDrelma(2), kWhen);
    const Bytes seven = stamped(devsim::DefaultFrame(7));
    const Bytes one = stamped(devsim::DefaultFrame(1));
    // List head: a zero byte, the count 2, then each telegram's length high byte first; a 300-byte
    // telegram gives 0x01 0x2C. The uint8_t casts keep only the low byte of each shift, so every
    // length must stay below 65536.
    Bytes list = {0x00,
                  2,
                  std::uint8_t(seven.size() >> 8),
                  std::uint8_t(seven.size()),
                  std::uint8_t(one.size() >> 8),
                  std::uint8_t(one.size())};
    // The telegrams follow the head in the order their lengths were written.
    list = cat({list, seven, one});
    write("data_file", "drelma.tv3", dataLine(drelma));
    write("data_file", "list.tv3", dataLine(list));
    write("data_file", "list_bytes", q(list));
    write("data_file", "device1_bytes", q(one));
    // LF ending, and toLower turns the hex digits to lower case.
    write("data_file", "lower_case_lf.tv3", dataLine(seven, "\n").toLower());
    write("data_file", "two_lines.tv3", dataLine(one) + dataLine(seven));
    // No line end at all, and chopped(1) takes off the last character of the hex text.
    write("data_file", "no_last_blank.tv3", dataLine(one, "").chopped(1));
}

// The decoder targets' input: one settings byte, then telegrams back to back with no separators.
// Flags 3 sets both bits, degrees Fahrenheit and per cent per foot.
QByteArray decoderInput(std::uint8_t flags, const std::vector<Bytes>& telegrams) {
    QByteArray out(1, char(flags));
    for (const Bytes& t : telegrams)
        out += q(t);
    return out;
}

// Device-12 decoder seeds: a lively chain, a one-module device, air-flow bands that move and
// collapse, and a bad time stamp.
void drelmaDecoder() {
    using devsim::DrelmaStoredTelegram;
    std::vector<Bytes> lively;
    for (int tick = 0; tick < 3; ++tick)
        lively.push_back(DrelmaStoredTelegram(devsim::LivelyDrelma(tick), kWhen));
    write("drelma_decoder", "lively", decoderInput(0, lively));

    devsim::DrelmaDevice oneModule;
    oneModule.moduleCount = 1;
    Bytes t = DrelmaStoredTelegram(oneModule, kWhen);
    // Bytes 160 up to, not including, 277 become zero after the telegram was built.
    std::fill(t.begin() + 160, t.begin() + 277, 0); // module 2 of a one-module device
    write("drelma_decoder", "one_module_fahrenheit_feet", decoderInput(3, {t}));

    // The air-flow band moves wholly below, then wholly above the one the gauge holds, then
    // collapses; the bar graph's 100 % value is zero and the thresholds negative.
    devsim::DrelmaDevice below;
    below.modules[0].airFlowLower = -300;
    below.modules[0].airFlowUpper = -200;
    below.modules[0].airFlowCalibration = -250;
    devsim::DrelmaDevice above = below;
    above.modules[0].airFlowLower = 500;
    above.modules[0].airFlowUpper = 900;
    devsim::DrelmaDevice equal = below;
    equal.modules[0].airFlowLower = 70;
    equal.modules[0].airFlowUpper = 70;
    equal.modules[1].barFullScale = 0;
    equal.modules[1].mainAlarm = -800;
    write("drelma_decoder", "air_flow_bands",
          decoderInput(0, {DrelmaStoredTelegram(below, kWhen), DrelmaStoredTelegram(above, kWhen),
                           DrelmaStoredTelegram(equal, kWhen)}));

    // A default device whose stored month is out of range, followed by a good telegram, so the
    // chain starts with a telegram that has no real time.
    Bytes badTime = DrelmaStoredTelegram(devsim::DrelmaDevice{}, kWhen);
    badTime[279] = 13; // month 13
    write("drelma_decoder", "bad_time_then_good", decoderInput(0, {badTime, lively[0]}));
}

// Device-6 decoder seeds, built with the device-12 simulator model; the drelmkesa target reads
// telegrams of 282 bytes.
void drelmKesaDecoder() {
    using devsim::DrelmKesaStoredTelegram;
    std::vector<Bytes> lively;
    for (int tick = 0; tick < 3; ++tick)
        lively.push_back(DrelmKesaStoredTelegram(devsim::LivelyDrelma(tick), kWhen));
    write("drelmkesa_decoder", "lively", decoderInput(0, lively));

    // One module, reported by count, then the second by its communication fault; no features.
    devsim::DrelmaDevice oneModule;
    oneModule.moduleCount = 1;
    // Both features of module 2 switched off.
    oneModule.modules[1].delvari = oneModule.modules[1].airFlowMonitor = false;
    // faulty differs from oneModule only in its two board words.
    devsim::DrelmaDevice faulty = oneModule;
    faulty.boardActive = 0x0002;
    faulty.boardValid = 0xF02F;
    write(
        "drelmkesa_decoder", "module_two_by_fault_fahrenheit_feet",
        decoderInput(3, {DrelmKesaStoredTelegram(oneModule, kWhen), DrelmKesaStoredTelegram(faulty, kWhen)}));

    // The air-flow band wholly above, then wholly below the one the gauge holds, then collapsed;
    // a threshold of zero and a chamber without span.
    devsim::DrelmaDevice above;
    above.modules[0].airFlowLower = 1200;
    above.modules[0].airFlowUpper = 2000;
    above.modules[0].airFlowCalibration = 1600;
    devsim::DrelmaDevice below = above;
    below.modules[0].airFlowLower = 400;
    below.modules[0].airFlowUpper = 600;
    below.modules[0].airFlowCalibration = 500;
    devsim::DrelmaDevice equal = below;
    // Equal limits form no ordered band, so the drelmkesa target expects the gauge to keep the
    // band it held from the telegram before.
    equal.modules[0].airFlowLower = equal.modules[0].airFlowUpper = 70;
    equal.modules[1].mainAlarm = 0;
    equal.modules[1].chamberUpper = equal.modules[1].chamberCalibration;
    write("drelmkesa_decoder", "air_flow_bands",
          decoderInput(0, {DrelmKesaStoredTelegram(above, kWhen), DrelmKesaStoredTelegram(below, kWhen),
                           DrelmKesaStoredTelegram(equal, kWhen)}));

    Bytes badTime = DrelmKesaStoredTelegram(devsim::DrelmaDevice{}, kWhen);
    // The month byte sits at a different place in each family's stored telegram: 275 here, 279 for
    // device 12.
    badTime[275] = 13; // month 13
    write("drelmkesa_decoder", "bad_time_then_good", decoderInput(0, {badTime, lively[0]}));
}

// Device-1 decoder seeds, all with degrees Fahrenheit and per cent per foot in the lively chain.
void drelm1Decoder() {
    using devsim::Drelm1StoredTelegram;
    std::vector<Bytes> lively;
    // Ticks 0, 4 and 8, three telegrams.
    for (int tick = 0; tick < 12; tick += 4)
        lively.push_back(Drelm1StoredTelegram(devsim::LivelyDrelm1(tick), kWhen));
    write("drelm1_decoder", "lively_fahrenheit_feet", decoderInput(3, lively));

    // The air-flow band wholly above, then wholly below the one the gauge holds, then flat on
    // one side; a cleaning; no sensitivity; no threshold and a flat detector state.
    devsim::Drelm1Device above;
    above.airFlowLower = 1200;
    above.airFlowUpper = 2000;
    above.airFlowSet = 1600;
    devsim::Drelm1Device below = above;
    below.airFlowLower = -400;
    below.airFlowUpper = -200;
    below.airFlowSet = -300;
    devsim::Drelm1Device flat = below;
    // The upper limit equal to the set point, so one side of the band has no width.
    flat.airFlowUpper = flat.airFlowSet;
    flat.mainAlarm = 0;
    flat.chamberUpper = flat.chamberSet;
    // cleaning and quiet are default devices with one field changed each, so each early end is
    // reached on its own.
    devsim::Drelm1Device cleaning;
    cleaning.cleaning = true;
    devsim::Drelm1Device quiet;
    quiet.sensitivity = 0;
    write("drelm1_decoder", "air_flow_bands_and_early_ends",
          decoderInput(0, {Drelm1StoredTelegram(above, kWhen), Drelm1StoredTelegram(below, kWhen),
                           Drelm1StoredTelegram(flat, kWhen), Drelm1StoredTelegram(cleaning, kWhen),
                           Drelm1StoredTelegram(quiet, kWhen)}));

    Bytes badTime = Drelm1StoredTelegram(devsim::Drelm1Device{}, kWhen);
    badTime[52] = 13; // month 13
    write("drelm1_decoder", "bad_time_then_good", decoderInput(0, {badTime, lively[0]}));
}

// Device 8/9 seeds, built from the device-12 model with the layouts of devices 8 and 9.
void drelmKesQvbDecoder() {
    using devsim::DrelmaStoredTelegram;
    using devsim::kDrelmKesQvbLayout8;
    using devsim::kDrelmKesQvbLayout9;
    std::vector<Bytes> lively;
    for (int tick = 0; tick < 3; ++tick)
        lively.push_back(DrelmaStoredTelegram(devsim::LivelyDrelma(tick), kWhen, kDrelmKesQvbLayout8));
    write("drelmkesqvb_decoder", "lively", decoderInput(0, lively));

    // Device 8, then 9 on the same line; one module, the second reported by its communication
    // fault; every lamp code and the bus ready; levels at the ends of the bar and beyond.
    devsim::DrelmaDevice oneModule;
    oneModule.moduleCount = 1;
    oneModule.modules[1].delvari = oneModule.modules[1].airFlowMonitor = false;
    devsim::DrelmaDevice faulty = oneModule;
    // faulty differs from oneModule in its board words, its lamp word and three alarm levels; the
    // qvb target checks that every lamp code fits two bits.
    faulty.boardActive = 0x0082;
    faulty.boardValid = 0xFFFF;
    faulty.ledWord = 0xE41B;
    // 255 and 0 are the two ends of the byte range the qvb target checks for each alarm level, and
    // the marker position must stay between kMarkerZeroTop and 255 steps of 40 above it.
    faulty.modules[0].mainLevel = 255;
    faulty.modules[0].preLevel = 0;
    faulty.modules[1].infoLevel = 100;
    // The first telegram uses the device-8 layout and the second the device-9 layout, on the same
    // line.
    write("drelmkesqvb_decoder", "device_9_module_two_by_fault_fahrenheit_feet",
          decoderInput(3, {DrelmaStoredTelegram(oneModule, kWhen, kDrelmKesQvbLayout8),
                           DrelmaStoredTelegram(faulty, kWhen, kDrelmKesQvbLayout9)}));

    // The air-flow band wholly above, then wholly below the one the gauge holds, then collapsed;
    // a threshold of zero, a chamber without span and a range code outside 1..4.
    devsim::DrelmaDevice above;
    above.modules[0].airFlowLower = 1200;
    above.modules[0].airFlowUpper = 2000;
    above.modules[0].airFlowCalibration = 1600;
    devsim::DrelmaDevice below = above;
    below.modules[0].airFlowLower = 400;
    below.modules[0].airFlowUpper = 600;
    below.modules[0].airFlowCalibration = 500;
    devsim::DrelmaDevice equal = below;
    equal.modules[0].airFlowLower = equal.modules[0].airFlowUpper = 70;
    equal.modules[1].mainAlarm = 0;
    equal.modules[1].chamberUpper = equal.modules[1].chamberCalibration;
    // Built from equal, then changed by hand so that it carries a range code outside 1..4.
    Bytes unknownRange = DrelmaStoredTelegram(equal, kWhen, kDrelmKesQvbLayout8);
    unknownRange[45 + 116] = 7;
    // The byte is changed before SumAppend, so whatever SumAppend adds covers the changed byte.
    SumAppend(unknownRange);
    write("drelmkesqvb_decoder", "air_flow_bands",
          decoderInput(0, {DrelmaStoredTelegram(above, kWhen, kDrelmKesQvbLayout8),
                           DrelmaStoredTelegram(below, kWhen, kDrelmKesQvbLayout8), unknownRange}));

    Bytes badTime = DrelmaStoredTelegram(devsim::DrelmaDevice{}, kWhen, kDrelmKesQvbLayout8);
    // The month byte of the qvb layout, 297 in the stored telegram.
    badTime[297] = 13; // month 13
    write("drelmkesqvb_decoder", "bad_time_then_good", decoderInput(0, {badTime, lively[0]}));
}

// Device-2 decoder seeds, a lively chain at ticks 0, 4 and 8.
void drelmKesDecoder() {
    using devsim::DrelmKesStoredTelegram;
    std::vector<Bytes> lively;
    for (int tick = 0; tick < 12; tick += 4)
        lively.push_back(DrelmKesStoredTelegram(devsim::LivelyDrelmKes(tick), kWhen));
    write("drelmkes_decoder", "lively", decoderInput(0, lively));

    // The air-flow band wholly above, then wholly below the one the gauge holds, then with
    // crossed limits, then equal limits; thresholds of 0 and a flat detector state.
    devsim::DrelmKesDevice above;
    above.m[0].airFlowLower = 1200;
    above.m[0].airFlowUpper = 2000;
    above.m[0].airFlowSet = 1600;
    devsim::DrelmKesDevice below = above;
    below.m[0].airFlowLower = 20;
    below.m[0].airFlowUpper = 40;
    below.m[0].airFlowSet = 30;
    // Lower limit 60 above upper limit 10: a band in the wrong order, with a negative info alarm
    // in module 2.
    devsim::DrelmKesDevice crossed = below;
    crossed.m[0].airFlowLower = 60;
    crossed.m[0].airFlowUpper = 10;
    crossed.m[1].mainAlarm = 0;
    crossed.m[1].infoAlarm = -5;
    crossed.m[1].chamberPlus = crossed.m[1].chamberZero;
    devsim::DrelmKesDevice equal = crossed;
    // Lower equal to upper, and only one module reported.
    equal.m[0].airFlowLower = equal.m[0].airFlowUpper;
    equal.modules = 1;
    write("drelmkes_decoder", "air_flow_bands_and_flat_values",
          decoderInput(0, {DrelmKesStoredTelegram(above, kWhen), DrelmKesStoredTelegram(below, kWhen),
                           DrelmKesStoredTelegram(crossed, kWhen), DrelmKesStoredTelegram(equal, kWhen)}));

    Bytes badTime = DrelmKesStoredTelegram(devsim::DrelmKesDevice{}, kWhen);
    badTime[175] = 13; // month 13
    write("drelmkes_decoder", "bad_time_then_good", decoderInput(0, {badTime, lively[0]}));
}

// Free-pattern seeds: flag byte 0 selects a double, the C locale, half-away-from-zero rounding and
// a Latin-1 pattern made of the rest of the input.
void formatPattern() {
    struct Seed {
        const char* name;
        double value;
        const char* pattern;
    };
    const Seed seeds[] = {
        {"voltage", 1.25, "##0.00"},
        {"level", 33.4, "#"},
        {"air_flow", -99.5, "0"},
        {"software", 7, "0000"},
        {"sensitivity", 0.5, "0.0##"},
        {"temperature", -99.95, "0.0"},
        {"smoke", 1.005, "#0.000"},
        {"delay", 61, "#0"},
        {"serial", 123456789, "#######0"},
        {"percent", 12.5, "0 %"},
        {"grouped", 1234567.891, "#,##0.00"},
        {"huge", 1e300, "0.0"},
        {"tiny", 5e-324, "0.000"},
        {"minus_zero", -0.0, "0.0"},
    };
    for (const Seed& s : seeds) {
        QByteArray input(1, '\0');
        // The value's eight bytes in host byte order, just as the target copies them back into a
        // double.
        input += QByteArray(reinterpret_cast<const char*>(&s.value), sizeof s.value);
        // Appending a C string stops at its terminating zero, so the pattern ends the input with
        // no zero byte.
        input += s.pattern;
        write("format_pattern", s.name, input);
    }
    // A single in German, and the placeholder form (two pattern bytes) in French, half-even.
    const float single = 2.675f;
    // Flags 3: bit 0 selects a single and locale index 1 selects German; rounding stays half away
    // from zero.
    QByteArray german(1, char(1 | (1 << 1)));
    german += QByteArray(reinterpret_cast<const char*>(&single), sizeof single);
    german += "##0.00";
    write("format_pattern", "single_german", german);
    const double value = -1234.5;
    // Flags 0x1E: placeholder form, locale index 3 (French, the default branch of localeOf) and
    // half-even rounding.
    QByteArray placeholders(1, char(0x10 | (3 << 1) | 8));
    placeholders += QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    // a = 0x15: a & 3 = 1 gives one "#", (a >> 2) & 3 = 1 gives one "0", and bit 0x10 adds a
    // decimal point.
    placeholders += char(0x10 | (1 << 2) | 1); // "#0." ...
    // b = 0x89: bit 0x80 puts "#," in front, minDec = 1 and maxDec = 1 + 2 = 3, so the pattern
    // becomes "#,#0.0##".
    placeholders += char(0x80 | 1 | (2 << 2)); // grouped, "0##"
    write("format_pattern", "placeholders_french", placeholders);
}

// Receive-path steps: feeds of at most 255 bytes each.
struct Steps {
    // Each step is an operation byte, followed for a feed by a length byte and at most 255 data
    // bytes.
    QByteArray bytes;
    Steps& op(fuzz::ReceiveOp o) {
        bytes += char(o);
        return *this;
    }
    Steps& feed(const Bytes& data, fuzz::ReceiveOp o = fuzz::kOpFeed) {
        // Long data is cut into several feeds: 600 bytes give feeds of 255, 255 and 90.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            bytes += char(o);
            bytes += char(n);
            bytes += q(Bytes(data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + n)));
        }
        return *this;
    }
    Steps& repeated(const QByteArray& chunk, int count) {
        // Operation, chunk length as one byte, the chunk, then the repeat count as one byte, so
        // the chunk must be under 256 bytes and the count at most 255.
        bytes += char(fuzz::kOpFeedRepeated);
        bytes += char(chunk.size());
        bytes += chunk;
        bytes += char(count);
        return *this;
    }
};

// Receive-path seeds: every one starts with one byte and a quiet time, then telegrams between
// noise, echoes, reads, resets, port changes and a clock setting.
void receivePath() {
    const Bytes drelma = devsim::DrelmaFrame(devsim::LivelyDrelma(0));
    const Bytes probe = framed({7, 1, 0, 0, 0, 0}, true);
    write("receive_path", "first_burst_then_telegram",
          Steps().feed({'x'}).op(fuzz::kOpQuietTimeOver).feed(drelma).op(fuzz::kOpQuietTimeOver).bytes);

    Steps noise;
    noise.feed({'x'}).op(fuzz::kOpQuietTimeOver);
    for (int i = 0; i < 3; ++i) // 3 x 3200 bytes without a pause
        noise.repeated(QByteArray("\x02\xff\x01\x11noise-noise-", 16), 200);
    noise.feed(drelma).op(fuzz::kOpQuietTimeOver);
    write("receive_path", "noise_beyond_the_bound_then_telegram", noise.bytes);

    Steps echo;
    echo.feed({'x'}).op(fuzz::kOpQuietTimeOver);
    // kOpLastSent is written by hand: one length byte, then the probe, so the probe must stay
    // below 256 bytes.
    echo.bytes += char(fuzz::kOpLastSent);
    echo.bytes += char(probe.size());
    echo.bytes += q(probe);
    echo.feed(cat({probe, devsim::DefaultFrame(7)})).op(fuzz::kOpQuietTimeOver);
    // The probe alone, with no answer after it.
    echo.feed(probe).op(fuzz::kOpQuietTimeOver);
    write("receive_path", "echo_then_answer", echo.bytes);

    Steps changes;
    changes.feed({'x'}).op(fuzz::kOpQuietTimeOver);
    // The same 255-byte cutting as a normal feed, under a different operation byte.
    changes.feed(drelma, fuzz::kOpArriveQuietly).op(fuzz::kOpRead);
    changes.feed(drelma).op(fuzz::kOpReset).feed(drelma).op(fuzz::kOpQuietTimeOver);
    changes.feed(drelma).op(fuzz::kOpQuietTimeOver);
    changes.feed(drelma).op(fuzz::kOpClose).op(fuzz::kOpQuietTimeOver).op(fuzz::kOpOpen);
    changes.bytes += char(fuzz::kOpClock);
    changes.bytes += QByteArray("\x14\x07\x02\x1e\x0c\x00\x00", 7); // 30 February
    changes.feed(drelma).op(fuzz::kOpQuietTimeOver);
    write("receive_path", "read_reset_close_and_clock", changes.bytes);
}

// A stored data block of device 7: data all zeros but the bytes put (at stored positions).
Bytes ostrelBlock(int block, std::uint32_t serial, std::initializer_list<std::pair<int, Bytes>> puts = {}) {
    // Payload head: 7, the block number, then the serial with its high byte first; a serial of 258
    // gives 0, 0, 1, 2.
    Bytes payload = {7,
                     std::uint8_t(block),
                     std::uint8_t(serial >> 24),
                     std::uint8_t(serial >> 16),
                     std::uint8_t(serial >> 8),
                     std::uint8_t(serial)};
    // One zero byte for each data position of the block, first and last included.
    payload.resize(payload.size() +
                   std::size_t(ostrel::LastDataPosition(block) - ostrel::FirstDataPosition(block) + 1));
    // Stored positions count from the frame, so a put goes to payload index position minus the
    // header: 4 for block 2, 2 for every other block. Each put must fit inside the payload.
    const int header = block == 2 ? 4 : 2;
    for (const auto& [position, bytes] : puts)
        std::copy(bytes.begin(), bytes.end(), payload.begin() + (position - header));
    // Framed with a crc, then stamped like the other stored seeds.
    return stamped(framed(payload, true));
}

// Value-model steps (see ostrel_values.cpp).
struct ValueSteps {
    QByteArray bytes;
    // Operation 0, the block as one byte, 0x80, the data length high byte first, then the data.
    ValueSteps& store(int block, const Bytes& data) {
        bytes += char(0);
        bytes += char(block);
        bytes += char(0x80);
        bytes += char(data.size() >> 8);
        bytes += char(data.size());
        bytes += q(data);
        return *this;
    }
    // Differs from store by an extra 0x80 byte and a block number of two bytes, high byte first,
    // so negative block numbers and those beyond a byte can be written.
    ValueSteps& storeAtBlock(std::int16_t block, const Bytes& data) {
        bytes += char(0);
        bytes += char(0x80);
        bytes += char(block >> 8);
        bytes += char(block);
        bytes += char(0x80);
        bytes += char(data.size() >> 8);
        bytes += char(data.size());
        bytes += q(data);
        return *this;
    }
    ValueSteps& read(int block) {
        bytes += char(1);
        bytes += char(block);
        return *this;
    }
    ValueSteps& erase() {
        bytes += char(2);
        return *this;
    }
    // A serial of 0 is written as the single byte 1; any other serial as 0 followed by its four
    // bytes, high byte first.
    ValueSteps& check(std::uint32_t serial) {
        bytes += char(3);
        if (serial == 0) {
            bytes += char(1);
        } else {
            bytes += char(0);
            bytes += q({std::uint8_t(serial >> 24), std::uint8_t(serial >> 16), std::uint8_t(serial >> 8),
                        std::uint8_t(serial)});
        }
        return *this;
    }
    // The data length is a single byte, so data must stay below 256 bytes.
    ValueSteps& parameter(int which, const Bytes& data) {
        bytes += char(4);
        bytes += char(which);
        bytes += char(data.size());
        bytes += q(data);
        return *this;
    }
};

// Device-7 value-model seeds: a full cycle, refused sizes and numbers, and extreme contents.
void ostrelValues() {
    ValueSteps cycle;
    // Blocks 1 to 8 with serial 258, each with 0xA0 plus its number at its first data position;
    // block 3 gets 0xA3.
    for (int k = 1; k <= 8; ++k)
        cycle.store(k, ostrelBlock(k, 258, {{ostrel::FirstDataPosition(k), {std::uint8_t(0xA0 + k)}}}));
    // Checks with no serial, the stored serial and another one, then reads of block 0 and 9 on
    // either side of 1..8.
    cycle.check(0).check(258).check(259).read(0).read(8).read(9);
    write("ostrel_values", "complete_cycle", cycle.bytes);

    ValueSteps refused;
    // Block 3 as a real block, then as 59 and 61 raw bytes on either side of 60.
    refused.store(3, ostrelBlock(3, 1)).store(3, Bytes(59, 0xEE)).store(3, Bytes(61, 0xEE));
    refused.storeAtBlock(0, Bytes(60, 0xEE)).storeAtBlock(9, Bytes(60, 0xEE));
    // Block numbers -1 and both ends of a 16-bit value, the last with no data.
    refused.storeAtBlock(-1, Bytes(60, 0xEE)).storeAtBlock(32767, Bytes(60, 0xEE)).storeAtBlock(-32768, {});
    refused.parameter(0, {7, 129, 0, 0, 1, 2}).parameter(4, {7, 139}).erase().check(0).check(1);
    write("ostrel_values", "refused_sizes_and_numbers", refused.bytes);

    // Every float of block 2 an infinity, the LEDs of block 8 in all four states, texts of
    // every digit count.
    ValueSteps extremes;
    Bytes block2 = ostrelBlock(2, 0xFFFFFFFF);
    // Bytes 10 up to, not including, 377 of the stored block become 0xFF; the block must be at
    // least 377 bytes long.
    std::fill(block2.begin() + 10, block2.begin() + 377, 0xFF);
    extremes.store(2, block2);
    extremes.store(3, ostrelBlock(3, 0xFFFFFFFF, {{8, {0xFF, 0xFF, 0xFF, 0xFF}}}));
    extremes.store(5, ostrelBlock(5, 0xFFFFFFFF, {{8, {0x80, 0, 0, 0}}, {15, {0x00, 0x00, 0x00, 0x01}}}));
    extremes.store(8, ostrelBlock(8, 0xFFFFFFFF, {{19, {0x01, 0x00, 0x00, 0x01}}, {46, {0xE4, 0x1B}}}));
    extremes.check(0xFFFFFFFF).check(0);
    write("ostrel_values", "extremes", extremes.bytes);
}

// A stored data block of device 10 as devsim sends it, with the bytes put at stored positions.
Bytes quendBlock(int block, std::uint32_t serial, std::initializer_list<std::pair<int, Bytes>> puts = {}) {
    // Unlike ostrelBlock, the puts go straight to positions of the stored telegram, with no header
    // offset.
    Bytes stored = stamped(devsim::QuendaBlockFrame(block, serial));
    for (const auto& [position, bytes] : puts)
        std::copy(bytes.begin(), bytes.end(), stored.begin() + position);
    return stored;
}

// Device-10 value-model steps (see quend_values.cpp); every step ends with two getter indices.
struct QuendSteps {
    QByteArray bytes;
    // Both getter indices as 16-bit values, high byte first.
    QuendSteps& indices(std::int16_t index, std::int16_t bitNo) {
        bytes += char(index >> 8);
        bytes += char(index);
        bytes += char(bitNo >> 8);
        bytes += char(bitNo);
        return *this;
    }
    // Encoded like ValueSteps::storeAtBlock, then followed by the two getter indices.
    QuendSteps& store(std::int16_t block, const Bytes& data, std::int16_t index = 0, std::int16_t bitNo = 0) {
        bytes += char(0);
        bytes += char(0x80);
        bytes += char(block >> 8);
        bytes += char(block);
        bytes += char(0x80);
        bytes += char(data.size() >> 8);
        bytes += char(data.size());
        bytes += q(data);
        return indices(index, bitNo);
    }
    QuendSteps& read(int block, std::int16_t index = 1, std::int16_t bitNo = 1) {
        bytes += char(1);
        bytes += char(block);
        return indices(index, bitNo);
    }
    QuendSteps& erase() {
        bytes += char(2);
        // Erase always ends with the indices -1 and -1.
        return indices(-1, -1);
    }
    QuendSteps& check(std::uint32_t serial, std::int16_t index = 9, std::int16_t bitNo = 15) {
        bytes += char(3);
        if (serial == 0) {
            bytes += char(1);
        } else {
            bytes += char(0);
            bytes += q({std::uint8_t(serial >> 24), std::uint8_t(serial >> 16), std::uint8_t(serial >> 8),
                        std::uint8_t(serial)});
        }
        return indices(index, bitNo);
    }
    // Operation 4 with a one-byte block number, always followed by the indices 4 and 7.
    QuendSteps& noArray(int block) {
        bytes += char(4);
        bytes += char(block);
        return indices(4, 7);
    }
};

void quendValues() {
    QuendSteps cycle;
    // Blocks 1 to 5, with four bytes put at position 8, or 10 for block 5; the getter indices are
    // k - 1 and k * 3, so block 5 asks for 4 and 15.
    for (int k = 1; k <= 5; ++k)
        cycle.store(std::int16_t(k),
                    quendBlock(k, devsim::kQuendaSerial, {{k == 5 ? 10 : 8, {0x40, 0x20, 0, 0}}}),
                    std::int16_t(k - 1), std::int16_t(k * 3));
    cycle.check(0).check(devsim::kQuendaSerial).check(99).read(0).read(5).read(6);
    write("quend_values", "complete_cycle", cycle.bytes);

    QuendSteps refused;
    // Block 2 as a real block, then as 201 and 203 raw bytes.
    refused.store(2, quendBlock(2, 1)).store(2, Bytes(201, 0xEE)).store(2, Bytes(203, 0xEE));
    // Block numbers 0, 6 and -1, with indices just inside and just outside their ranges.
    refused.store(0, Bytes(19, 0xEE)).store(6, Bytes(19, 0xEE), 10, 8).store(-1, Bytes(19, 0xEE), -1, -1);
    refused.store(32767, {}, 32767, -32768).noArray(3).noArray(0).erase().check(0).check(1);
    write("quend_values", "refused_sizes_and_numbers", refused.bytes);

    // Every byte of the blocks set: infinities in every float, all flags and codes at their top,
    // texts with five digits; getters at the edges of their ranges and just beyond.
    QuendSteps extremes;
    for (int k = 2; k <= 5; ++k) {
        Bytes full = quendBlock(k, 0xFFFFFFFF);
        // Every byte from 8 (10 for block 5) up to 11 bytes before the end becomes 0xFF.
        std::fill(full.begin() + (k == 5 ? 10 : 8), full.end() - 11, 0xFF);
        extremes.store(std::int16_t(k), full, std::int16_t(k == 5 ? 9 : 1), 15);
    }
    extremes.store(3, quendBlock(3, 0xFFFFFFFF, {{148, {0x24}}, {155, {0x80}}, {21, {0x7F, 0x80, 0, 0}}}), 31,
                   31);
    // Getter indices at the ends of their ranges and one step beyond, for checks and reads.
    extremes.check(0xFFFFFFFF, 2, 0).check(0, 5, 16).read(3, 10, 8).read(5, 32, -1);
    write("quend_values", "extremes", extremes.bytes);
}

} // namespace

// Device 7's blocks as stored telegrams, each with its two length bytes.
QByteArray ostrelChain(std::initializer_list<Bytes> telegrams) {
    // Each telegram gets its length as two bytes, high byte first, so every telegram must stay
    // below 65536 bytes.
    Bytes out;
    for (const Bytes& t : telegrams) {
        out.push_back(std::uint8_t(t.size() >> 8));
        out.push_back(std::uint8_t(t.size()));
        out.insert(out.end(), t.begin(), t.end());
    }
    return q(out);
}

// Device-7 decoder seeds: blocks 1 to 8 and then 4 to 8 again, a changed block followed by blocks
// of a second device, and a bad time stamp followed by a cut block.
void ostrelDecoder() {
    const devsim::OstrelDevice device;
    auto block = [&device](int n) { return stamped(device.BlockFrame(n)); };
    write("ostrel_decoder", "first_pass_and_round",
          ostrelChain({block(1), block(2), block(3), block(4), block(5), block(6), block(7), block(8),
                       block(4), block(5), block(6), block(7), block(8)}));
    Bytes incompatible = block(3);
    incompatible[10] = 2;
    const devsim::OstrelDevice other(999);
    write("ostrel_decoder", "incompatible_then_other_device",
          ostrelChain({block(1), incompatible, stamped(other.BlockFrame(5)), stamped(other.BlockFrame(8))}));
    Bytes badTime = block(4);
    badTime[badTime.size() - 7] = 13;
    const Bytes limits = block(2);
    // Only 20 bytes of block 2, and its length prefix says 20.
    write("ostrel_decoder", "bad_time_and_short",
          ostrelChain({badTime, Bytes(limits.begin(), limits.begin() + 20)}));
}

// Settings files: the key number, the value's length and the value, then the file.
void settingsFile() {
    // Input layout: the key byte, the value's length as one byte, the value, then the rest of the
    // input as the file.
    struct Seed {
        const char* name;
        char key;
        QByteArray value;
        QByteArray file;
    };
    // An empty file, files with comments, CR LF and LF line ends, lines that cannot be read,
    // quotes, escapes and several groups.
    const Seed seeds[] = {
        {"new_file", 0, "1", ""},
        {"hand_edited", 1, "3",
         "; Settings of the Tolvad3 suite\r\n[Ports]\r\nCOM1=/dev/ttyS0 ; built in\r\nnot understood\r\n\r\n"
         "[SOFTWARE]\r\nHalvern\\Tolvad3\\Port = 1\r\nHalvern\\Tolvad3\\Language=2\r\n; end"},
        {"quoted_and_escaped", 2, "/opt/a, b;c",
         "[SOFTWARE]\nHalvern\\Tolvad3\\Path=\"x, y\" ; note\nOther\\Default=\\x41\\t@@z\n"},
        {"new_group", 4, "/dev/ttyUSB0", "\xEF\xBB\xBF[SOFTWARE]\nHalvern\\Tolvad3\\Port=1"},
        {"general", 7, "@Invalid()", "A=1\n[%general]\nA=2\n[General]\nB=3\n"},
    };
    for (const Seed& s : seeds) {
        QByteArray input(1, s.key);
        // A one-byte length, so every value must stay below 256 bytes.
        input += char(s.value.size());
        input += s.value;
        input += s.file;
        write("settings_file", s.name, input);
    }
}

// Needs exactly one argument, the fuzz folder; otherwise prints usage and returns 2. Each writer
// fills its own corpus folders under that folder, and any failed write stops the program with code
// 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <fuzz folder>\n", argv[0]);
        return 2;
    }
    gFolder = QString::fromLocal8Bit(argv[1]);
    telegramScan();
    dataFile();
    drelmaDecoder();
    drelmKesaDecoder();
    drelm1Decoder();
    drelmKesQvbDecoder();
    drelmKesDecoder();
    formatPattern();
    receivePath();
    ostrelValues();
    ostrelDecoder();
    quendValues();
    settingsFile();
    return 0;
}
