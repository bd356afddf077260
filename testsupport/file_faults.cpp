/*
 * Makes real file failures for tests: a lowered RLIMIT_FSIZE with SIGXFSZ ignored, a truncated
 * copy of an ELF library, a FIFO with a thread that opens it late, root's permission overrides
 * lowered on the calling thread, and a read-only tmpfs mounted in a helper process's mount
 * namespace. Each guard class saves the old state in its constructor and puts it back in its
 * destructor. PermissionsHold and ReadOnlyMedium do not fail outright; they report through
 * problem() why they could not take effect.
 */
#include "testsupport/file_faults.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0)
        return;
    // SIGXFSZ is ignored before the limit is lowered, so the first oversized write fails with
    // EFBIG instead of ending the process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    // The soft limit may not exceed the hard one: bytes 4096 with an unlimited hard limit gives
    // 4096.
    limited.rlim_cur = std::min(bytes, previous_.rlim_max);
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    // Only a limit that was actually set is undone.
    if (active_)
        setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

QByteArray InterruptedCopyOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = f.readAll();
    // Reads a field of value's type at offset; when that range is out of bounds it returns value
    // unchanged, so a short or damaged file reads as zeros instead of reading past the buffer.
    auto at = [&bytes](qsizetype offset, auto value) {
        if (offset >= 0 && offset + qsizetype(sizeof value) <= bytes.size())
            std::memcpy(&value, bytes.constData() + offset, sizeof value);
        return value;
    };
    // Requires the ELF magic, a full 64-byte header and class byte 2, the 64-bit form whose field
    // offsets are used below.
    if (!bytes.startsWith("\x7f"
                          "ELF") ||
        bytes.size() < 64 || bytes[4] != 2)
        return QByteArray();
    // ELF64 header fields: the program header table's file offset at 32, its entry size at 54 and
    // its entry count at 56.
    const auto table = qsizetype(at(32, quint64(0)));
    const qsizetype entrySize = at(54, quint16(0));
    const int entries = at(56, quint16(0));
    quint64 loadedEnd = 0;
    for (int i = 0; i < entries; ++i) {
        const qsizetype entry = table + i * entrySize;
        if (at(entry, quint32(0)) == 1) // PT_LOAD
            loadedEnd = std::max(loadedEnd, at(entry + 8, quint64(0)) + at(entry + 32, quint64(0)));
    }
    // Keeps half of that end: a last segment ending at 12288 gives the first 6144 bytes.
    return bytes.left(qsizetype(loadedEnd / 2));
}

bool MakeFifo(const QString& path) {
    // Mode 0600 lets only the owner read or write the pipe.
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

LateFifoWriter::LateFifoWriter(const QString& fifo, std::chrono::milliseconds delay) {
    thread_ = std::thread([this, name = QFile::encodeName(fifo), delay] {
        const auto due = std::chrono::steady_clock::now() + delay;
        // Polls every 10 ms, so a stop request from the destructor ends the thread within about
        // that time.
        while (!stop_) {
            if (std::chrono::steady_clock::now() >= due) {
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

LateFifoWriter::~LateFifoWriter() {
    stop_ = true;
    // Once stop_ is set the join waits at most one poll interval, or returns at once when the
    // thread has already opened the pipe.
    thread_.join();
}

} // namespace testsupport

namespace testsupport {

namespace {
// Root's ways past file permissions: CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// The calling thread's capabilities (capget/capset act on one thread).
bool threadCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 fills two data words: capability bits 0 to 31 in data[0] and 32 upward in data[1];
    // pid 0 means the calling thread.
    return syscall(SYS_capget, &header, data) == 0;
}

bool setThreadCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

// Empty when a file without any permission can neither be opened for reading by this thread
// nor is said to be readable or writable by access(2), which QFileInfo and QSaveFile ask.
QString permissionsProblem() {
    char name[] = "/tmp/tolvad-permissions-XXXXXX";
    const int made = mkstemp(name);
    if (made < 0)
        return QStringLiteral("no file to try permissions on in /tmp");
    ::close(made);
    ::chmod(name, 0);
    // With mode 0, only a capability override can let this open succeed.
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    // errno is saved right after open, before access and unlink can overwrite it.
    const int cause = errno;
    const bool accessible = ::access(name, R_OK) == 0 || ::access(name, W_OK) == 0;
    ::unlink(name);
    if (fd >= 0) {
        ::close(fd);
        return QStringLiteral("a file without read permission is still read (root's override is still on)");
    }
    if (cause != EACCES)
        return QStringLiteral("unexpected error: ") + QString::fromLocal8Bit(strerror(cause));
    if (accessible)
        return QStringLiteral(
            "access(2) still grants a file without permissions (it asks root's full rights)");
    return QString();
}
} // namespace

PermissionsHold::PermissionsHold() {
    __user_cap_data_struct data[2] = {};
    // Changes something only when one of the overrides is effective; for any other user only the
    // probe below runs.
    if (threadCapabilities(data) && (data[0].effective & kOverrides) != 0) {
        // access(2) checks with the real user's rights, which for root are all its permitted
        // capabilities, whatever the effective ones say; with this bit it uses the effective ones.
        const int bits = prctl(PR_GET_SECUREBITS);
        // SECBIT_NO_SETUID_FIXUP is added to the bits already set; secureBits_ is stored only
        // after this succeeds, so the destructor restores the bits only when they were changed.
        if (bits < 0 || prctl(PR_SET_SECUREBITS, (unsigned long)(bits | SECBIT_NO_SETUID_FIXUP)) != 0) {
            problem_ = QStringLiteral("securebits: ") + QString::fromLocal8Bit(strerror(errno));
            return;
        }
        secureBits_ = bits;
        effective_[0] = data[0].effective;
        effective_[1] = data[1].effective;
        // Only the three overrides are cleared from the lower word; the permitted set stays, so
        // the destructor can raise them again.
        data[0].effective &= ~kOverrides;
        lowered_ = setThreadCapabilities(data);
        if (!lowered_)
            problem_ = QStringLiteral("capset: ") + QString::fromLocal8Bit(strerror(errno));
    }
    if (problem_.isEmpty())
        problem_ = permissionsProblem();
}

PermissionsHold::~PermissionsHold() {
    __user_cap_data_struct data[2] = {};
    // Raises the saved effective sets only when they were lowered; reading the capabilities again
    // first keeps the other sets as they are now.
    if (lowered_ && threadCapabilities(data)) {
        data[0].effective = effective_[0];
        data[1].effective = effective_[1];
        setThreadCapabilities(data);
    }
    if (secureBits_ >= 0)
        prctl(PR_SET_SECUREBITS, (unsigned long)secureBits_);
}

ReadOnlyMedium::ReadOnlyMedium() {
    char point[] = "/tmp/tolvad-medium-XXXXXX";
    if (!mkdtemp(point)) {
        problem_ = QStringLiteral("no folder for the medium's mount point in /tmp");
        return;
    }
    mountPoint_ = QString::fromLocal8Bit(point);
    QStringList arguments;
    // Root makes a mount namespace of its own; anyone else first a user namespace as its root.
    // The helper lives until its standard input ends: when the test process ends, killed or not.
    if (geteuid() != 0)
        arguments << QStringLiteral("--map-root-user");
    // Private propagation keeps the mount out of the parent namespace. The shell mounts at $1 (the
    // mount point, with $0 set to medium), prints the marker, and exec cat keeps the process, and
    // with it the namespace, alive while its standard input is open.
    arguments << QStringLiteral("--mount") << QStringLiteral("--propagation") << QStringLiteral("private")
              << QStringLiteral("sh") << QStringLiteral("-c")
              << QStringLiteral("mount -t tmpfs -o ro,size=64k tolvad-medium \"$1\" && echo mounted && "
                                "exec cat >/dev/null")
              << QStringLiteral("medium") << mountPoint_;
    helper_.setProcessChannelMode(QProcess::SeparateChannels);
    helper_.start(QStringLiteral("unshare"), arguments);
    if (!helper_.waitForStarted(5000)) {
        problem_ = QStringLiteral("unshare (util-linux) did not start: ") + helper_.errorString();
        return;
    }
    QByteArray said;
    // Reads until the marker appears, the helper exits, or 5 s pass without output.
    while (!said.contains("mounted\n") && helper_.state() == QProcess::Running &&
           helper_.waitForReadyRead(5000))
        said += helper_.readAllStandardOutput();
    if (!said.contains("mounted\n")) {
        // Lets the failed helper end, so its error output can be read whole.
        helper_.waitForFinished(1000);
        problem_ = QStringLiteral("no read-only mount in a private mount namespace: ") +
                   QString::fromLocal8Bit(helper_.readAllStandardError()).trimmed();
        return;
    }
    // The mount exists only in the helper's namespace; /proc/PID/root reaches the helper's root as
    // the helper sees it, so PID 4242 and /tmp/tolvad-medium-ab12Cd give
    // /proc/4242/root/tmp/tolvad-medium-ab12Cd.
    folder_ = QStringLiteral("/proc/%1/root%2").arg(helper_.processId()).arg(mountPoint_);
}

ReadOnlyMedium::~ReadOnlyMedium() {
    if (helper_.state() != QProcess::NotRunning) {
        // Killing the helper ends its namespace and the mount with it; the mount point left here
        // is the empty folder made by mkdtemp.
        helper_.kill();
        helper_.waitForFinished(5000);
    }
    if (!mountPoint_.isEmpty())
        ::rmdir(QFile::encodeName(mountPoint_).constData());
}

} // namespace testsupport
