#pragma once
// A pseudo-terminal pair: devsim keeps the master; the host opens the slave as its port.
#include "link/bytes.h"

#include <QString>

namespace devsim {

class PtyPair {
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Opens the pair in raw mode; with a link path, also creates that symbolic link to the
    // slave (replacing an old link).
    bool open(const QString& linkPath, QString& error);
    // Closes the pair and removes the link while it still names this pair's slave.
    void close();

    // From now on SIGTERM, SIGINT and SIGHUP remove this pair's link (as close() does) and then
    // end the process as the signal would: a later pseudo-terminal of another program that gets
    // the same number is never found under the old link. For the one pair of a process.
    void removeLinkOnSignals();

    int masterFd() const { return master_; }
    QString slavePath() const { return slavePath_; }

    bool write(const Bytes& bytes);
    // Reads what is pending; false when the master cannot be read any more.
    bool read(Bytes& bytes);

private:
    int master_ = -1;
    int slaveKeep_ = -1;
    QString slavePath_;
    QString linkPath_;
};

} // namespace devsim
