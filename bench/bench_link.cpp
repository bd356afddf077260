/*
 * Times CrcAppend over a 288-byte payload and TelegramScan over two 1024-byte bursts. Each result
 * goes through DoNotOptimize so that the call is not dropped.
 */
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

#include <benchmark/benchmark.h>

static void BM_CrcAppend286(benchmark::State& state) {
    Bytes payload(288);
    // i * 7 is cut to a byte, which gives a repeatable pattern: i = 36 gives 252, and i = 37 gives
    // 259 mod 256 = 3.
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = std::uint8_t(i * 7);
    for (auto _ : state) {
        // The range is 0 to 287, the whole payload. ClobberMemory stops memory state from carrying
        // across iterations.
        benchmark::DoNotOptimize(CrcAppend(payload, 0, int(payload.size()) - 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CrcAppend286);

static void BM_TelegramScanWorstCase(benchmark::State& state) {
    const Bytes burst(1024, 0x02);
    for (auto _ : state) {
        // first and last are set anew for each scan, so every iteration starts from the same
        // outputs.
        std::int32_t first = 0, last = 0;
        benchmark::DoNotOptimize(TelegramScan(burst, first, last));
    }
}
BENCHMARK(BM_TelegramScanWorstCase);

static void BM_TelegramScanLongHeaders(benchmark::State& state) {
    // Every candidate claims a long frame that almost fits: the costliest sum checks.
    Bytes burst(1024);
    for (std::size_t i = 0; i < burst.size(); ++i)
        burst[i] = (i % 2 == 0) ? 0x02 : 0xFF;
    for (auto _ : state) {
        std::int32_t first = 0, last = 0;
        benchmark::DoNotOptimize(TelegramScan(burst, first, last));
    }
}
BENCHMARK(BM_TelegramScanLongHeaders);

BENCHMARK_MAIN();
