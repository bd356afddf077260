#include "testsupport/file_faults.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0)
        return;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    limited.rlim_cur = std::min(bytes, previous_.rlim_max);
    active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (active_)
        setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

bool MakeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

LateFifoWriter::LateFifoWriter(const QString& fifo, std::chrono::milliseconds delay) {
    thread_ = std::thread([this, name = QFile::encodeName(fifo), delay] {
        const auto due = std::chrono::steady_clock::now() + delay;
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
    thread_.join();
}

} // namespace testsupport
