// DataDecoder of one device-7 block into the shown device window, display update and repaint
// included (offscreen). The blocks are those of a device in alarm, read in the polling order 4
// to 8. Block 8 (77 bytes) takes 40 ms on the line at 19200 baud; the goal is under 1 % of the
// block's own time, for block 4 (59 bytes) 0.31 ms.
#include "bench/plugin_bench.h"
#include "link/stored_telegram.h"
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "tools/devsim/ostrel_device.h"

namespace {

// Blocks 1 to 8 once, then 4 to 8 again and again: the first pass shows the window.
std::vector<Bytes> Telegrams() {
    devsim::OstrelDevice device;
    QString error;
    device.set(
        QStringLiteral("features=0xA381 features3=0x05 switches=0x17 range=10 prealarm=60 sensitivity=150 "
                       "temperature=21.5 flow=3.3 flow.ref=3.0 chamber=12 smoke=104 fireplace=2 leds=0xFF "
                       "relays=0x01 failures=0x4800 failures.stored=0x4880 failures.valid=0xFFFF"),
        error);
    std::vector<Bytes> telegrams;
    const QDateTime start(QDate(2024, 5, 3), QTime(12, 0));
    auto add = [&](int block) {
        Bytes stored;
        StampFrame(device.BlockFrame(block), start.addSecs(qint64(telegrams.size())), stored);
        telegrams.push_back(stored);
    };
    for (int block = 1; block <= 8; ++block)
        add(block);
    for (int k = 0; k < 4; ++k) {
        for (int block = 4; block <= 8; ++block)
            add(block);
    }
    return telegrams;
}

} // namespace

int main(int argc, char** argv) {
    return bench::RunDataDispBenchmarks<clsOstrel>(argc, argv, Telegrams);
}
