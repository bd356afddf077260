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
    void close();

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
