#pragma once
// Files that fail for real: a size limit that makes writes fail as on a full disk, and named
// pipes that would keep a reader waiting.
#include <QString>
#include <atomic>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <thread>

namespace testsupport {

// While it lives, no regular file of this process can grow beyond `bytes`: a write past it
// fails with EFBIG. SIGXFSZ is ignored meanwhile so the write fails instead of the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// Makes a named pipe; true when it exists.
bool MakeFifo(const QString& path);

// Opens the pipe for writing once `delay` has passed and closes it again, so that a reader
// stuck in open() gets end-of-file and its test fails on time instead of hanging. Gives up
// when destroyed.
class LateFifoWriter {
public:
    LateFifoWriter(const QString& fifo, std::chrono::milliseconds delay);
    ~LateFifoWriter();
    LateFifoWriter(const LateFifoWriter&) = delete;
    LateFifoWriter& operator=(const LateFifoWriter&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
