// Start-up benchmark: runs the start-ups of Tolvad3 and Quenda and the bare baseline window in
// turn, each to its shown window, offscreen, and prints the medians of wall time and peak memory.
// Tolvad3 also starts with a device-12 data file, to its shown device window.
//   bench_startup [runs]   (default 15)
#include "files/data_files.h"
#include "tools/devsim/drelma_telegram.h"

#include <QDateTime>
#include <QString>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms;
    long maxRssKb;
};

Sample runOnce(const std::string& program, const std::string& argument = std::string()) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Qt's start-up chatter would drown the figures.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        if (argument.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    const std::string tolvad = dir + "bench_tolvad3_startup";
    const std::string quenda = dir + "bench_quenda_startup";
    const std::string bare = dir + "bench_bare_window";

    // A scratch settings file: language chosen, no port, so no dialog stops the start.
    char tmpl[] = "/tmp/tolvad-bench.XXXXXX";
    const char* scratch = mkdtemp(tmpl);
    if (!scratch)
        return 1;
    const std::string ini = std::string(scratch) + "/registry.ini";
    {
        std::ofstream f(ini);
        f << "[SOFTWARE]\nHalvern\\Tolvad3\\Language=2\nHalvern\\Tolvad3\\Port=0\n"
          << "Halvern\\Tolvad3\\DataFolder=" << scratch << "\n";
    }
    setenv("TOLVAD_REGISTRY", ini.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // One stored device-12 telegram, as an AutoSave file holds it.
    const std::string dataFile = std::string(scratch) + "/device12.tv3";
    const Bytes telegram = devsim::DrelmaStoredTelegram(devsim::DrelmaDevice{}, QDateTime::currentDateTime());
    if (WriteHexDataFile(QString::fromStdString(dataFile), telegram) != 0) {
        std::fprintf(stderr, "cannot write %s\n", dataFile.c_str());
        return 1;
    }

    runOnce(tolvad); // warm the file cache for all three
    runOnce(tolvad, dataFile);
    runOnce(quenda);
    runOnce(bare);
    std::vector<double> tMs, fMs, qMs, bMs;
    std::vector<long> tKb, fKb, qKb, bKb;
    for (int i = 0; i < runs; ++i) {
        const Sample t = runOnce(tolvad);
        const Sample f = runOnce(tolvad, dataFile);
        fMs.push_back(f.ms);
        fKb.push_back(f.maxRssKb);
        const Sample q = runOnce(quenda);
        const Sample b = runOnce(bare);
        tMs.push_back(t.ms);
        tKb.push_back(t.maxRssKb);
        qMs.push_back(q.ms);
        qKb.push_back(q.maxRssKb);
        bMs.push_back(b.ms);
        bKb.push_back(b.maxRssKb);
    }
    const double tm = median(tMs), fm = median(fMs), qm = median(qMs), bm = median(bMs);
    const long tk = median(tKb), fk = median(fKb), qk = median(qKb), bk = median(bKb);
    std::printf("runs %d (medians, offscreen)\n", runs);
    std::printf("Tolvad3 start-up   %8.1f ms  peak %7ld KiB\n", tm, tk);
    std::printf("Tolvad3 with file  %8.1f ms  peak %7ld KiB\n", fm, fk);
    std::printf("Quenda start-up    %8.1f ms  peak %7ld KiB\n", qm, qk);
    std::printf("bare Qt window     %8.1f ms  peak %7ld KiB\n", bm, bk);
    std::printf("Tolvad3 ratio time %.2f  memory %.2f\n", tm / bm, double(tk) / double(bk));
    std::printf("with file    time %.2f  memory %.2f\n", fm / bm, double(fk) / double(bk));
    std::printf("Quenda  ratio time %.2f  memory %.2f\n", qm / bm, double(qk) / double(bk));
    std::remove(dataFile.c_str());
    std::remove(ini.c_str());
    rmdir(scratch);
    return 0;
}
