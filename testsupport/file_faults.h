#pragma once
// Files that fail for real: a size limit that makes writes fail as on a full disk, named
// pipes that would keep a reader waiting, file permissions that hold for root too, and a
// read-only medium.
#include <QProcess>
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

// A library as an interrupted copy leaves it: the first half of the part the loader maps from
// it (its header whole, its code not). Empty when path is no 64-bit ELF file.
QByteArray InterruptedCopyOf(const QString& path);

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

// While it lives, file permissions hold for the calling thread even when it runs as root (as CI
// does): root's overrides of read, write and search permission and of file ownership are
// lowered from the thread's effective capabilities, and raised again when it ends; access(2)
// (QFileInfo::isWritable(), QSaveFile's check of the old file) answers by the lowered ones too.
// Files the test touches are handled on the thread that made it. For any other user
// permissions hold anyway. active() says whether a file without permissions now refuses this
// thread, to open() and to access(2); problem() says why not.
class PermissionsHold {
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;
    bool active() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }

private:
    bool lowered_ = false;
    unsigned effective_[2] = {0, 0};
    int secureBits_ = -1; // the thread's before, when changed
    QString problem_;
};

// A read-only medium: an empty tmpfs mounted read-only in a private mount namespace of a small
// helper process (`unshare`, run as root, or with a user namespace of its own otherwise), reached
// through the helper's /proc/PID/root. Writes there fail with EROFS; the test process and every
// other process keep their own mounts, and the medium is gone with the helper. The helper ends
// with the test process, however that ends: it waits for its standard input, a pipe from here.
class ReadOnlyMedium {
public:
    ReadOnlyMedium();
    ~ReadOnlyMedium();
    ReadOnlyMedium(const ReadOnlyMedium&) = delete;
    ReadOnlyMedium& operator=(const ReadOnlyMedium&) = delete;
    // The medium's root folder as the test process reaches it; empty when it is not there.
    QString folder() const { return folder_; }
    // Why there is no medium; empty when there is one.
    QString problem() const { return problem_; }

private:
    QProcess helper_;
    QString mountPoint_;
    QString folder_;
    QString problem_;
};

} // namespace testsupport
