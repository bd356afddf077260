#pragma once
// DataDisp of a display plug-in into its shown device window, timed per telegram: what the
// plug-in benchmarks share (bench_drelma, bench_drelmkesa).
#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <vector>

namespace bench {

enum class Paint { None, Changed, WholeWindow };

// Feeds the telegrams round and round to a new plug-in, after a first one that shows the window.
template <class Plugin, class Telegram>
void RunDataDisp(benchmark::State& state, const std::vector<Telegram>& telegrams, Paint paint) {
    Plugin plugin;
    plugin.FormLanguage(2);
    plugin.DLLSettings(1, 1);
    plugin.DataDisp(telegrams[0]);
    auto* w = plugin.DeviceWindow();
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

// The benchmark program's main: offscreen unless a platform is asked for, English numbers.
inline int RunBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
