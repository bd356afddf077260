#include "tools/devsim/pty_pair.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace devsim {

namespace {

// The link of the pair that removes it on signals, as plain bytes the handler can read.
const PtyPair* signalPair = nullptr;
char signalLink[PATH_MAX];
char signalSlave[PATH_MAX];
volatile sig_atomic_t signalLinkSet = 0;

void copyPath(char (&to)[PATH_MAX], const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    const std::size_t n = std::min<std::size_t>(std::size_t(bytes.size()), PATH_MAX - 1);
    std::memcpy(to, bytes.constData(), n);
    to[n] = '\0';
}

// True when link is a symbolic link to slave; only calls that a signal handler may make.
bool linkNames(const char* link, const char* slave) {
    char target[PATH_MAX];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n < 0)
        return false;
    target[n] = '\0';
    for (ssize_t i = 0; i <= n; ++i) {
        if (target[i] != slave[i])
            return false;
    }
    return true;
}

void removeLinkAndEnd(int number) {
    if (signalLinkSet && linkNames(signalLink, signalSlave))
        unlink(signalLink);
    signal(number, SIG_DFL);
    raise(number);
}

} // namespace

PtyPair::~PtyPair() {
    close();
}

bool PtyPair::open(const QString& linkPath, QString& error) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        error = QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    }
    const char* name = ptsname(master_);
    if (!name) {
        error = QStringLiteral("no pseudo-terminal name");
        close();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // Raw on both ends, so no byte is changed, echoed or swallowed before the host opens it.
    // devsim keeps the slave open too: the master then stays readable while the host
    // closes and reopens its port.
    slaveKeep_ = ::open(name, O_RDWR | O_NOCTTY);
    for (int fd : {master_, slaveKeep_}) {
        termios t{};
        if (fd >= 0 && tcgetattr(fd, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(fd, TCSANOW, &t);
        }
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    if (!linkPath.isEmpty()) {
        QFile::remove(linkPath);
        if (!QFile::link(slavePath_, linkPath)) {
            error = QStringLiteral("cannot create the link %1").arg(linkPath);
            close();
            return false;
        }
        linkPath_ = linkPath;
        if (signalPair == this) {
            copyPath(signalLink, linkPath_);
            copyPath(signalSlave, slavePath_);
            signalLinkSet = 1;
        }
    }
    return true;
}

void PtyPair::removeLinkOnSignals() {
    signalPair = this;
    if (!linkPath_.isEmpty()) {
        copyPath(signalLink, linkPath_);
        copyPath(signalSlave, slavePath_);
        signalLinkSet = 1;
    }
    struct sigaction action {};
    action.sa_handler = removeLinkAndEnd;
    sigemptyset(&action.sa_mask);
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

void PtyPair::close() {
    if (signalPair == this)
        signalLinkSet = 0;
    if (!linkPath_.isEmpty()) {
        // Another program's link at the same path since (a devsim started after us) stays.
        if (QFileInfo(linkPath_).symLinkTarget() == slavePath_)
            QFile::remove(linkPath_);
        linkPath_.clear();
    }
    if (slaveKeep_ >= 0)
        ::close(slaveKeep_);
    if (master_ >= 0)
        ::close(master_);
    slaveKeep_ = -1;
    master_ = -1;
}

bool PtyPair::write(const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                usleep(1000);
                continue;
            }
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

bool PtyPair::read(Bytes& bytes) {
    std::uint8_t buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            bytes.insert(bytes.end(), buf, buf + n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return true;
        return !bytes.empty();
    }
}

} // namespace devsim
