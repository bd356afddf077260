#pragma once
// The whole receive path of one device family in one process, as the running program takes its
// telegrams: frames written to a pseudo-terminal, the program's serial port on its other end,
// the receive path, the checks, the dispatch and decode, and the repaint of the shown device
// window. What host/bench/bench_whole_path (Tolvad3's families) and bench_whole_path_quenda
// (device 10, run by it) share: the simulated device, the clocks and the figures.
#include "link/stored_telegram.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/program_start.h"
#include "platform/settings_store.h"
#include "tools/devsim/device_telegrams.h"
#include "tools/devsim/drelm1_telegram.h"
#include "tools/devsim/drelma_telegram.h"
#include "tools/devsim/drelmkes_telegram.h"
#include "tools/devsim/ostrel_device.h"
#include "tools/devsim/pty_pair.h"
#include "tools/devsim/quenda_device.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace wholepath {

constexpr double kByteMs = 10 * 1000.0 / 19200; // 8N1 at 19200 baud
constexpr int kAnswerDelayMs = 30;              // as devsim answers

inline double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

inline double wallMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The kernel's share of the CPU time so far (coarser than cpuMs).
inline double systemMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) / 1e3;
}

// The event loop as the program runs it, for ms of wall time.
inline void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() or ms have passed; done() at the end.
inline bool runUntil(const std::function<bool()>& done, int ms) {
    const double end = wallMs() + ms;
    while (!done() && wallMs() < end)
        runFor(20);
    return done();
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

// The simulated device on the master end of the line. A sending device writes a fresh frame
// when told; an answering one answers each request kAnswerDelayMs later, as devsim does, and
// moves its values on after each answer.
class DeviceEnd {
public:
    std::function<Bytes()> nextFrame;                            // a sending device
    std::function<std::optional<Bytes>(const Bytes&)> answerFor; // an answering device
    std::function<void(int tick)> moveOn;                        // after each answer
    std::function<void()> written;                               // after each frame written
    bool muted = false;
    long answers = 0;
    long answeredBytes = 0;
    long storedBytes = 0;
    // The CPU the simulated device itself took (building, answering, moving on): not the
    // program's, so taken off the figures.
    double ownMs = 0;

    bool open(QString& error) {
        if (!line_.open(QString(), error))
            return false;
        notifier_ = std::make_unique<QSocketNotifier>(line_.masterFd(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { onReadable(); });
        return true;
    }
    QString slavePath() const { return line_.slavePath(); }

    void send() {
        const double start = cpuMs();
        write(nextFrame());
        ownMs += cpuMs() - start;
    }

private:
    void write(const Bytes& frame) {
        line_.write(frame);
        Bytes stored;
        StampFrame(frame, QDateTime::currentDateTime(), stored);
        ++answers;
        answeredBytes += long(frame.size());
        storedBytes += long(stored.size());
        if (written)
            written();
    }

    void onReadable() {
        const double start = cpuMs();
        take();
        ownMs += cpuMs() - start;
    }

    void take() {
        Bytes chunk;
        if (!line_.read(chunk) || chunk.empty())
            return;
        if (!answerFor)
            return; // what the host sends a sending device is read and dropped
        buffer_.insert(buffer_.end(), chunk.begin(), chunk.end());
        Bytes junk;
        for (const Bytes& request : devsim::TakeFrames(buffer_, junk)) {
            const std::optional<Bytes> answer = answerFor(request);
            if (!answer || muted)
                continue;
            QTimer::singleShot(kAnswerDelayMs, Qt::PreciseTimer, [this, a = *answer] {
                const double start = cpuMs();
                write(a);
                if (moveOn)
                    moveOn(int(answers));
                ownMs += cpuMs() - start;
            });
        }
    }

    devsim::PtyPair line_;
    std::unique_ptr<QSocketNotifier> notifier_;
    Bytes buffer_;
};

// A sending device of a family the host takes, with devsim's lively builder.
inline std::function<Bytes()> LivelyFrames(int family) {
    if (family == 0 || family == 1)
        return [p = std::make_shared<devsim::Drelm1Player>(true)] { return p->nextFrame(); };
    if (family == 2)
        return [p = std::make_shared<devsim::DrelmKesPlayer>(true)] { return p->nextFrame(); };
    if (const devsim::DrelmaLayout* layout = devsim::FieldLayoutOf(family))
        return [p = std::make_shared<devsim::DrelmaPlayer>(true, *layout)] { return p->nextFrame(); };
    return {};
}

inline int fail(const char* what) {
    std::fprintf(stderr, "bench_whole_path: %s\n", what);
    return 1;
}

// The program under test on the slave end of the line.
class ProgramUnderTest {
public:
    virtual ~ProgramUnderTest() = default;
    // The shown device window, or null.
    virtual QWidget* window() const = 0;
    virtual void stopIdlePoll() {}
    virtual void unload() = 0;
    long stored = 0; // telegrams stored and dispatched, where the program tells
    bool countsStored = false;
};

// The floor under every family: a bare Qt window on the same line that reads each telegram,
// shows a count in one label and lights a lamp label that goes out 200 ms later, the least any
// device window does with a telegram (two paints: the values, then the data lamp out again).
class BareWindowUnderTest : public ProgramUnderTest {
public:
    bool open(const QString& slavePath, QString& error) {
        port_.setFileName(slavePath);
        if (!port_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            error = QStringLiteral("cannot open %1").arg(slavePath);
            return false;
        }
        ::termios raw{};
        if (::tcgetattr(port_.handle(), &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(port_.handle(), TCSANOW, &raw);
        }
        window_.resize(400, 200);
        value_.setParent(&window_);
        value_.setGeometry(10, 10, 200, 20);
        lamp_.setParent(&window_);
        lamp_.setGeometry(10, 40, 25, 11);
        lamp_.setAutoFillBackground(true);
        lampOff_.setSingleShot(true);
        lampOff_.setInterval(200);
        QObject::connect(&lampOff_, &QTimer::timeout, [this] { lamp_.setPalette(QPalette()); });
        notifier_ = std::make_unique<QSocketNotifier>(port_.handle(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { take(); });
        window_.show();
        return true;
    }
    QWidget* window() const override { return const_cast<QWidget*>(&window_); }
    void unload() override { notifier_.reset(); }

private:
    void take() {
        char chunk[512];
        if (::read(port_.handle(), chunk, sizeof chunk) <= 0)
            return;
        ++taken_;
        value_.setText(QString::number(taken_));
        QPalette on;
        on.setColor(QPalette::Window, Qt::green);
        lamp_.setPalette(on);
        lampOff_.start();
    }

    QFile port_;
    QWidget window_;
    QLabel value_;
    QLabel lamp_;
    QTimer lampOff_;
    std::unique_ptr<QSocketNotifier> notifier_;
    long taken_ = 0;
};

struct Figures {
    double cpuPerTelegram = 0;
    double median = -1; // per-telegram median, where telegrams come one per period
    double idle = 0;    // subtracted, ms per period or per second
    const char* idleUnit = "period";
    double kernelPerTelegram = 0;
    double paintsPerTelegram = 0;
    double storedBytes = 0;
    double wireBytes = 0;
    long telegrams = 0;
};

// A sending family: one telegram per period, each measured on its own.
inline std::optional<Figures> MeasureSending(DeviceEnd& device, ProgramUnderTest& program,
                                             PaintCounter& counter, int count, int period) {
    Figures f;
    for (int i = 0; i < 5; ++i) { // warm up: caches, fonts, the first paints of everything
        device.send();
        runFor(period);
    }
    // The shown window without telegrams: blink timer, lamps. The idle poll is stopped as it
    // never fires while telegrams come.
    runFor(period);
    program.stopIdlePoll();
    const int idlePeriods = std::max(10, count / 4);
    const double idleStart = cpuMs();
    const double idleOwn = device.ownMs;
    const double idleSystemStart = systemMs();
    for (int i = 0; i < idlePeriods; ++i)
        runFor(period); // period by period, as below
    f.idle = (cpuMs() - idleStart - (device.ownMs - idleOwn)) / idlePeriods;
    const double idleSystem = (systemMs() - idleSystemStart) / idlePeriods;

    std::vector<double> perTelegram;
    const long paintsBefore = counter.paints;
    const long storedBefore = program.stored;
    const long answersBefore = device.answers;
    const long bytesBefore = device.answeredBytes;
    const long storedBytesBefore = device.storedBytes;
    const double systemStart = systemMs();
    for (int i = 0; i < count; ++i) {
        const long paints = counter.paints;
        const double start = cpuMs();
        const double own = device.ownMs;
        device.send();
        runFor(period);
        perTelegram.push_back(cpuMs() - start - (device.ownMs - own) - f.idle);
        if (program.countsStored && program.stored != storedBefore + i + 1) {
            fail("a telegram was not dispatched within its period");
            return std::nullopt;
        }
        if (counter.paints == paints) {
            fail("a telegram was not painted within its period");
            return std::nullopt;
        }
    }
    f.telegrams = device.answers - answersBefore;
    f.kernelPerTelegram = (systemMs() - systemStart) / count - idleSystem;
    double total = 0;
    for (double ms : perTelegram)
        total += ms;
    f.cpuPerTelegram = total / count;
    std::sort(perTelegram.begin(), perTelegram.end());
    f.median = perTelegram[perTelegram.size() / 2];
    f.paintsPerTelegram = double(counter.paints - paintsBefore) / count;
    f.wireBytes = double(device.answeredBytes - bytesBefore) / f.telegrams;
    f.storedBytes = double(device.storedBytes - storedBytesBefore) / f.telegrams;
    return f;
}

// An answering family: the program's request cycle sets the pace. The clock runs from one
// answer written to the count-th answer after it, so exactly count answers are taken in.
inline std::optional<Figures> MeasureAnswering(DeviceEnd& device, ProgramUnderTest& program,
                                               PaintCounter& counter, int count) {
    Figures f;
    f.idleUnit = "second";
    auto answersAt = [&device](long n) { return [&device, n] { return device.answers >= n; }; };
    if (!runUntil(answersAt(device.answers + 5), 20000)) { // warm up
        fail("the device was not asked for five more blocks");
        return std::nullopt;
    }
    // The shown window while the device keeps quiet: the program asks again now and then.
    device.muted = true;
    runFor(1500);
    program.stopIdlePoll();
    const double idleWall = wallMs();
    const double idleStart = cpuMs();
    const double idleOwn = device.ownMs;
    const double idleSystemStart = systemMs();
    runFor(std::max(5000, count * 100));
    const double idleMs = wallMs() - idleWall;
    const double idleRate = (cpuMs() - idleStart - (device.ownMs - idleOwn)) / idleMs;
    const double idleSystemRate = (systemMs() - idleSystemStart) / idleMs;
    f.idle = idleRate * 1000;
    device.muted = false;

    if (!runUntil(answersAt(device.answers + 2), 10000)) {
        fail("the program did not ask again after the quiet time");
        return std::nullopt;
    }
    // What the clock reads right after an answer is written.
    struct Mark {
        double wall, cpu, system, own;
        long paints, stored, bytes, storedBytes;
    };
    std::vector<Mark> marks;
    const long first = device.answers + 1;
    // One event loop for the whole clock, as the program runs: no loop of ours in between.
    QEventLoop loop;
    device.written = [&] {
        if (device.answers == first || device.answers == first + count)
            marks.push_back({wallMs(), cpuMs(), systemMs(), device.ownMs, counter.paints, program.stored,
                             device.answeredBytes, device.storedBytes});
        if (marks.size() == 2)
            loop.quit();
    };
    QTimer::singleShot(count * 2000 + 5000, &loop, &QEventLoop::quit);
    loop.exec();
    if (marks.size() != 2) {
        fail("the request cycle stopped");
        return std::nullopt;
    }
    device.written = nullptr;
    const Mark& a = marks[0];
    const Mark& b = marks[1];
    const double wall = b.wall - a.wall;
    f.telegrams = count;
    f.cpuPerTelegram = (b.cpu - a.cpu - (b.own - a.own) - idleRate * wall) / count;
    f.kernelPerTelegram = (b.system - a.system - idleSystemRate * wall) / count;
    f.paintsPerTelegram = double(b.paints - a.paints) / count;
    // The answers after the first mark, one cycle of blocks after another: the same blocks as
    // those taken in between the marks.
    f.wireBytes = double(b.bytes - a.bytes) / count;
    f.storedBytes = double(b.storedBytes - a.storedBytes) / count;
    if (program.countsStored && b.stored - a.stored < count - 1) {
        fail("answers were not dispatched");
        return std::nullopt;
    }
    if (b.paints == a.paints) {
        fail("the window was not painted");
        return std::nullopt;
    }
    return f;
}

// Starts the program on the line's other end, the port and folders already in the settings.
using StartProgram = std::function<std::unique_ptr<ProgramUnderTest>(const QString& scratch, QString& error)>;

inline int WholePathMain(int argc, char** argv, const StartProgram& start) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int family = argc > 1 ? std::atoi(argv[1]) : 12;
    const int countAsked = argc > 2 ? std::max(10, std::atoi(argv[2])) : 100;
    const int period = argc > 3 ? std::max(300, std::atoi(argv[3])) : 400;
    const bool answering = family == 7 || family == 10;
    // An answering device is asked for its blocks in a cycle (7: 4 to 8, 10: 2, 3, 5): whole
    // cycles only, so the mean sizes are those of the blocks measured.
    const int cycle = family == 7 ? 5 : family == 10 ? 3 : 1;
    const int count = (countAsked + cycle - 1) / cycle * cycle;
    if (!answering && !LivelyFrames(family))
        return fail("family: one of 0 (a bare window), 1, 2, 5, 6, 7, 8, 9, 10, 12");

    // A scratch settings file and data folder, so nothing of the user's is read or written.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail("no scratch folder");
    qputenv("TOLVAD_REGISTRY", scratch.filePath(QStringLiteral("registry.ini")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::PrepareProgramStart(); // as the programs' main does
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

    DeviceEnd device;
    QString error;
    if (!device.open(error))
        return fail(qPrintable(error));
    const QString key = QString::fromLatin1(platform::kTolvadKey);
    platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), device.slavePath());
    platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1"));
    platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("2"));
    platform::WriteSettingText(key, QStringLiteral("DataFolder"), scratch.path());

    // The device: values that move with every telegram, so every telegram repaints something.
    devsim::OstrelDevice ostrel;
    devsim::QuendaDevice quenda(100234);
    if (family == 7) {
        device.answerFor = [&ostrel](const Bytes& request) { return ostrel.Answer(request); };
        device.moveOn = [&ostrel](int tick) {
            QString ignored;
            ostrel.set(QStringLiteral("smoke=%1 temperature=%2 flow=%3")
                           .arg(tick % 100)
                           .arg(20 + (tick % 10) * 0.5)
                           .arg(100 + tick % 7),
                       ignored);
        };
    } else if (family == 10) {
        device.answerFor = [&quenda](const Bytes& request) { return quenda.Receive(request); };
        device.moveOn = [&quenda](int tick) {
            QString ignored;
            quenda.set(
                QStringLiteral("DET_GetSmokeValueRatio(0)=%1 DET_GetFlowValue=%2 DET_GetAirTemperature=%3")
                    .arg(tick % 100)
                    .arg(2 + (tick % 10) * 0.1)
                    .arg(20 + (tick % 10) * 0.5),
                ignored);
        };
    } else {
        device.nextFrame = LivelyFrames(family);
    }

    // The program's own start.
    std::unique_ptr<ProgramUnderTest> started;
    if (family == 0) {
        auto bare = std::make_unique<BareWindowUnderTest>();
        if (bare->open(device.slavePath(), error))
            started = std::move(bare);
    } else {
        started = start(scratch.path(), error);
    }
    if (!started)
        return fail(qPrintable(error));
    ProgramUnderTest& program = *started;

    // Up to the shown device window: a sending device's first burst after opening is never
    // used, the second opens the window; an answering one is found by the program's probe.
    if (!answering) {
        for (int i = 0; i < 2; ++i) {
            device.send();
            runFor(period);
        }
    }
    if (!runUntil([&program] { return program.window() != nullptr; }, 20000))
        return fail("no device window came up");
    QWidget* window = program.window();
    runUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 2000);
    PaintCounter counter;
    counter.window = window;
    app.installEventFilter(&counter);

    const std::optional<Figures> f = answering ? MeasureAnswering(device, program, counter, count)
                                               : MeasureSending(device, program, counter, count, period);
    if (!f)
        return 1;
    if (boxes > 0)
        return fail("message boxes came up");
    const double wireMs = f->wireBytes * kByteMs;
    const double share = 100.0 * f->cpuPerTelegram / wireMs;
    std::printf("family %d, platform %s, %ld telegrams", family, qPrintable(QGuiApplication::platformName()),
                f->telegrams);
    if (answering)
        std::printf(" at the program's own pace");
    else
        std::printf(" %d ms apart", period);
    std::printf(", idle CPU %.3f ms per %s subtracted\n", f->idle, f->idleUnit);
    std::printf("telegram: %.0f bytes stored, %.0f bytes on the line, %.1f ms at 19200 baud 8N1\n",
                f->storedBytes, f->wireBytes, wireMs);
    std::printf("whole path: %.3f ms CPU per telegram", f->cpuPerTelegram);
    if (f->median >= 0)
        std::printf(" (median %.3f ms)", f->median);
    std::printf(", %.2f %% of its wire time; %.1f paint events per telegram; in the kernel about %.3f ms\n",
                share, f->paintsPerTelegram, f->kernelPerTelegram);
    std::printf("result family=%d platform=%s stored=%.0f wire=%.0f wire_ms=%.1f cpu_ms=%.3f share=%.2f "
                "paints=%.1f\n",
                family, qPrintable(QGuiApplication::platformName()), f->storedBytes, f->wireBytes, wireMs,
                f->cpuPerTelegram, share, f->paintsPerTelegram);
    program.unload();
    return 0;
}

} // namespace wholepath
