#pragma once
// The device simulator as the system tests run it: started on a pseudo-terminal, and what it
// recorded read back. Include it only where DEVSIM_PATH names the devsim executable.
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <vector>

namespace testsupport {

// devsim with the given arguments; ready() waits for its "pty ..." line. Stopping it also
// removes its --link, as a pulled adapter's device disappears: a program that keeps trying
// the path must not find another test's pseudo-terminal under the old number.
class Simulator {
public:
    explicit Simulator(const QStringList& args) {
        proc.setProgram(QStringLiteral(DEVSIM_PATH));
        proc.setArguments(args);
        if (const qsizetype at = args.indexOf(QStringLiteral("--link")); at >= 0 && at + 1 < args.size())
            link_ = args[at + 1];
        proc.start();
    }
    ~Simulator() { stop(); }
    bool ready() {
        if (!proc.waitForStarted(5000))
            return false;
        while (!proc.canReadLine()) {
            if (!proc.waitForReadyRead(5000))
                return false;
        }
        return QString::fromLocal8Bit(proc.readLine()).startsWith(QStringLiteral("pty "));
    }
    void stop() {
        if (proc.state() != QProcess::NotRunning) {
            proc.kill();
            proc.waitForFinished(5000);
        }
        if (!link_.isEmpty())
            QFile::remove(link_);
    }
    QProcess proc;

private:
    QString link_;
};

// The lines of a text file (CR LF or LF), none when it cannot be read.
inline QStringList ReadLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll())
        .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

// The instant of a record line, in ms since the epoch; -1 when it has no time. devsim writes
// the time of day only; the date is the one that puts the line nearest to now (a record is
// read while its test runs), so that lines on both sides of midnight keep their order.
inline qint64 RecordInstant(const QString& line) {
    const QTime time = QTime::fromString(line.left(12), QStringLiteral("hh:mm:ss.zzz"));
    if (!time.isValid())
        return -1;
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime at(now.date(), time);
    constexpr qint64 kHalfDayMs = 12 * 3600 * 1000;
    if (at.msecsTo(now) > kHalfDayMs)
        at = at.addDays(1);
    else if (now.msecsTo(at) > kHalfDayMs)
        at = at.addDays(-1);
    return at.toMSecsSinceEpoch();
}

// A frame the simulator received (its --record file), with its instant.
struct Received {
    qint64 ms;   // ms since the epoch, as QDateTime::currentMSecsSinceEpoch()
    QString hex; // "02 03 0C 01 02 00 14"
};

inline std::vector<Received> ReceivedFrames(const QString& record) {
    std::vector<Received> frames;
    for (const QString& line : ReadLines(record)) {
        const qsizetype at = line.indexOf(QStringLiteral(" in: "));
        if (at < 0)
            continue;
        frames.push_back({RecordInstant(line), line.mid(at + 5).trimmed()});
    }
    return frames;
}

// The received frames that start with prefix (a command's first bytes, "02 03 0C ").
inline std::vector<Received> ReceivedFramesStartingWith(const QString& record, const QString& prefix) {
    std::vector<Received> frames;
    for (const Received& r : ReceivedFrames(record)) {
        if (r.hex.startsWith(prefix))
            frames.push_back(r);
    }
    return frames;
}

} // namespace testsupport
