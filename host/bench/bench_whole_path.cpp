// The whole receive path of device-12 telegrams in one process, as the running host takes
// them: frames written to a pseudo-terminal, the host's serial port on its other end, the
// quiet time, scan, echo filter and time stamp, the checks, the dispatch with the plug-in's
// three calls, and the repaint of the shown device window. Prints the CPU time per telegram,
// with the CPU the same shown window takes while no telegram comes subtracted.
//   bench_whole_path [telegrams [period-ms]]   (default 100 telegrams, one every 400 ms)
// Offscreen unless QT_QPA_PLATFORM says otherwise; with a real X window:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb bench_whole_path
#include "host/frm_main.h"
#include "host/mod_main.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "plugins/drelma/frm_drelma.h"
#include "tools/devsim/drelma_telegram.h"
#include "tools/devsim/pty_pair.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kStoredSize = 286;                              // bytes of the stored telegram
constexpr int kFrameSize = 279;                               // bytes of it on the line
constexpr double kWireMs = kStoredSize * 10 * 1000.0 / 19200; // 8N1 at 19200 baud

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The kernel's share of the CPU time so far (coarser than cpuMs).
double systemMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) / 1e3;
}

// The event loop as the program runs it, for ms of wall time.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events that reach the widgets of one window.
class PaintCounter : public QObject {
public:
    QPointer<QWidget> window;
    long paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && window && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window)
            ++paints;
        return false;
    }
};

frmDrelma* shownDeviceWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<frmDrelma*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

int fail(const char* what) {
    std::fprintf(stderr, "bench_whole_path: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100;
    const int period = argc > 2 ? std::max(300, std::atoi(argv[2])) : 400;

    // A scratch settings file and data folder, so nothing of the user's is read or written.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail("no scratch folder");
    qputenv("TOLVAD_REGISTRY", scratch.filePath(QStringLiteral("registry.ini")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);

    // Any message box would mean the path did not run as it should.
    int boxes = 0;
    platform::DialogHandlers answers;
    answers.msgBox = [&boxes](const QString& prompt, int, const QString&) {
        ++boxes;
        std::fprintf(stderr, "message box: %s\n", qPrintable(prompt));
        return int(vbOK);
    };
    platform::SetDialogHandlers(answers);

    // The device end of the line; what the host sends there is read and dropped.
    devsim::PtyPair line;
    QString error;
    if (!line.open(QString(), error))
        return fail(qPrintable(error));
    QSocketNotifier drain(line.masterFd(), QSocketNotifier::Read);
    QObject::connect(&drain, &QSocketNotifier::activated, [&line] {
        Bytes dropped;
        line.read(dropped);
    });

    const QString key = QString::fromLatin1(platform::kTolvadKey);
    platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), line.slavePath());
    platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1"));
    platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("2"));
    platform::WriteSettingText(key, QStringLiteral("DataFolder"), scratch.path());

    // The program's own start, then a lively device.
    std::unique_ptr<frmMain> host = Main({});
    if (!host->comMSComm1().isOpen())
        return fail("the host did not open its port");
    long dispatched = 0;
    QObject::connect(host.get(), &frmMain::telegramStored, [&dispatched](const Bytes&) { ++dispatched; });
    devsim::DrelmaPlayer device(true);
    if (devsim::DrelmaFrame(device.device()).size() != kFrameSize)
        return fail("the device-12 frame is not the size reported");
    auto send = [&] { line.write(device.nextFrame()); };

    // The first burst after opening is never used; the second opens the device window.
    send();
    runFor(period);
    send();
    runFor(period);
    frmDrelma* window = shownDeviceWindow();
    if (!window)
        return fail("no device window after two telegrams");
    for (int i = 0; i < 100 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
        runFor(20);
    PaintCounter counter;
    counter.window = window;
    app.installEventFilter(&counter);
    // Warm up: caches, fonts, the first paints of everything.
    for (int i = 0; i < 5; ++i) {
        send();
        runFor(period);
    }

    // The shown window without telegrams: blink timer, lamps. The idle poll is stopped as it
    // never fires while telegrams come.
    runFor(period);
    host->tmrToLeerCmd.stop();
    const int idlePeriods = std::max(10, count / 4);
    const double idleStart = cpuMs();
    const double idleSystemStart = systemMs();
    for (int i = 0; i < idlePeriods; ++i)
        runFor(period); // period by period, as below
    const double idlePerPeriod = (cpuMs() - idleStart) / idlePeriods;
    const double idleSystemPerPeriod = (systemMs() - idleSystemStart) / idlePeriods;

    std::vector<double> perTelegram;
    const long paintsBefore = counter.paints;
    const long dispatchedBefore = dispatched;
    const double systemStart = systemMs();
    for (int i = 0; i < count; ++i) {
        const long paints = counter.paints;
        const double start = cpuMs();
        send();
        runFor(period);
        perTelegram.push_back(cpuMs() - start - idlePerPeriod);
        if (dispatched != dispatchedBefore + i + 1)
            return fail("a telegram was not dispatched within its period");
        if (counter.paints == paints)
            return fail("a telegram was not painted within its period");
    }
    if (boxes > 0)
        return fail("message boxes came up");
    const double systemPerTelegram = (systemMs() - systemStart) / count - idleSystemPerPeriod;

    double total = 0;
    for (double ms : perTelegram)
        total += ms;
    const double mean = total / count;
    std::vector<double> sorted = perTelegram;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::printf("platform %s, %d telegrams %d ms apart, idle CPU %.3f ms per period subtracted, "
                "%.0f paint events per telegram\n",
                qPrintable(QGuiApplication::platformName()), count, period, idlePerPeriod,
                double(counter.paints - paintsBefore) / count);
    std::printf("of which in the kernel about %.3f ms per telegram\n", systemPerTelegram);
    std::printf("whole path: %.3f ms CPU per %d-byte telegram (%d bytes on the line; median %.3f ms), "
                "%.2f %% of its %.0f ms at 19200 baud\n",
                mean, kStoredSize, kFrameSize, median, 100.0 * mean / kWireMs, kWireMs);
    host->Form_Unload();
    return 0;
}
