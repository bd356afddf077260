// Stands in for one of our programs in the time-zone test. In a mount namespace of its own it
// puts the zone file argv[1] in place of the system's /etc/localtime, starts as the programs do,
// and prints the offset of now and the local time of one fixed moment; then it puts argv[2] in
// place, as a change of the system's zone would, and prints both again.
#include "platform/clock.h"
#include "platform/program_start.h"

#include <QDateTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool writeFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace of our own: as root directly, else inside a user namespace of our own.
bool ownMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0)
        return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    return writeFile("/proc/self/setgroups", "deny") &&
           writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

bool putZone(const char* zoneFile) {
    if (::mount(zoneFile, "/etc/localtime", nullptr, MS_BIND, nullptr) == 0)
        return true;
    std::fprintf(stderr, "cannot put %s in place of /etc/localtime: %s\n", zoneFile, std::strerror(errno));
    return false;
}

void printTimes() {
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(1700000000);
    std::printf("%d %s\n", platform::Now().offsetFromUtc(),
                qPrintable(moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    if (!ownMountNamespace()) {
        std::fprintf(stderr, "no mount namespace of our own: %s\n", std::strerror(errno));
        return 3;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::fprintf(stderr, "mounts stay shared: %s\n", std::strerror(errno));
        return 3;
    }
    if (!putZone(argv[1]))
        return 4;
    platform::PrepareProgramStart();
    printTimes();
    if (!putZone(argv[2]))
        return 4;
    printTimes();
    return 0;
}
