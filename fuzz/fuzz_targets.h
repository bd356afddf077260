#pragma once
// The fuzz targets: each takes one input and checks its properties with FUZZ_CHECK. libFuzzer
// calls one of them per executable (libfuzzer_main.cpp); the replay test calls each with the
// files under corpus/<name>/ and regressions/<name>/.
#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// telegram_scan: the frame scanner against a plain reference scanner, and the telegram checks
// against plain reference checks.
int TelegramScanTarget(const std::uint8_t* data, std::size_t size);
// data_file: the data-file line parser, reader and telegram-list splitter, and the
// write-then-read round trip.
int DataFileTarget(const std::uint8_t* data, std::size_t size);
// drelma_decoder: chains of device-12 telegrams through the decoder, state carried along.
int DrelmaDecoderTarget(const std::uint8_t* data, std::size_t size);
// drelmkesa_decoder: chains of device-6 telegrams through the decoder, state carried along.
int DrelmKesaDecoderTarget(const std::uint8_t* data, std::size_t size);
// drelm1_decoder: chains of device-1 telegrams through the decoder, the air-flow band carried along.
int Drelm1DecoderTarget(const std::uint8_t* data, std::size_t size);
// drelmkes_decoder: chains of device-2 telegrams through the decoder, the air-flow bands carried along.
int DrelmKesDecoderTarget(const std::uint8_t* data, std::size_t size);
// format_pattern: FormatPattern with any number and any pattern.
int FormatPatternTarget(const std::uint8_t* data, std::size_t size);
// receive_path: the ReceivePath object fed bursts, quiet times, resets and port changes.
int ReceivePathTarget(const std::uint8_t* data, std::size_t size);
// ostrel_values: the device-7 value model fed arbitrary blocks, block numbers and parameters.
int OstrelValuesTarget(const std::uint8_t* data, std::size_t size);
// ostrel_decoder: chains of device-7 telegrams of any size through the decoder's steps.
int OstrelDecoderTarget(const std::uint8_t* data, std::size_t size);
// quend_values: the device-10 value model fed arbitrary blocks, block numbers and getter indices.
int QuendValuesTarget(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
