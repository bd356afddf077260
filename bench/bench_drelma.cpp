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

} // namespace

int main(int argc, char** argv) {
    return bench::RunDataDispBenchmarks<clsDrelma>(argc, argv, Telegrams);
}
