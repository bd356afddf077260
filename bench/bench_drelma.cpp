// DataDisp of one device-12 telegram into the shown device window, with the repaint of its
// controls (offscreen). The telegram takes 149 ms on the line at 19200 baud; the goal is under
// 1 % of that, 1.5 ms.
#include "plugins/drelma/cls_drelma.h"
#include "plugins/drelma/frm_drelma.h"
#include "tools/devsim/drelma_telegram.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <vector>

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

enum class Paint { None, Changed, WholeWindow };

void run(benchmark::State& state, Paint paint) {
    const std::vector<Bytes> telegrams = Telegrams();
    clsDrelma plugin;
    plugin.FormLanguage(2);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(telegrams[0]);
    frmDrelma* w = plugin.DeviceWindow();
    QApplication::processEvents();
    std::size_t i = 1;
    for (auto _ : state) {
        plugin.DataDisp(telegrams[i++ % telegrams.size()]);
        if (paint == Paint::WholeWindow)
            w->repaint();
        // Paints what the telegram changed, as the event loop would right after it.
        if (paint != Paint::None)
            QApplication::processEvents();
    }
    QApplication::processEvents();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
