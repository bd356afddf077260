// DataDisp of one device-12 telegram into the shown device window, with the repaint of its
// controls (offscreen). The telegram takes 149 ms on the line at 19200 baud; the goal is under
// 1 % of that, 1.5 ms.
#include "bench/plugin_bench.h"
#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"
#include "tools/devsim/drelma_telegram.h"

namespace {

// Telegrams of a lively device, so every call changes texts, colours and gauges.
std::vector<Bytes> Telegrams() {
    std::vector<Bytes> telegrams;
    devsim::DrelmaPlayer player(true);
    const QDateTime start(QDate(2024, 7, 4), QTime(12, 0));
    for (int i = 0; i < 32; ++i) {
        telegrams.push_back(devsim::DrelmaStoredTelegram(player.device(), start.addSecs(i)));
        player.nextFrame();
    }
    return telegrams;
}

using bench::Paint;

void run(benchmark::State& state, Paint paint) {
    static const std::vector<Bytes> telegrams = Telegrams();
    bench::RunDataDisp<clsDrelma>(state, telegrams, paint);
}

// The figure that counts: decoding, the controls' own repaints and the window's paint.
void BM_DataDispShownWindow(benchmark::State& state) {
    run(state, Paint::Changed);
}

// For comparison: decoding and the controls' own synchronous repaints only.
void BM_DataDispWithoutWindowPaint(benchmark::State& state) {
    run(state, Paint::None);
}

// For comparison: the whole window painted after every telegram.
void BM_DataDispWholeWindowRepaint(benchmark::State& state) {
    run(state, Paint::WholeWindow);
}

BENCHMARK(BM_DataDispShownWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataDispWithoutWindowPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataDispWholeWindowRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv);
}
