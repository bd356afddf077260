// What both programs do at start, seen from outside: times follow the system's zone as it is
// now, and the programs they start get the environment the user started them with.
#include "platform/help_opener.h"
#include "platform/process_start.h"
#include "platform/program_start.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

QString helper(const char* name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// A zone file as the C library reads it: one fixed offset from UTC, no transitions.
QByteArray fixedZone(qint32 secondsEast, const char* abbreviation) {
    QByteArray zone;
    QDataStream out(&zone, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.writeRawData("TZif", 4);
    for (int i = 0; i < 16; ++i)
        out << quint8(0); // version 1, reserved
    const quint32 chars = quint32(qstrlen(abbreviation) + 1);
    for (quint32 count : {0u, 0u, 0u, 0u, 1u, chars}) // utc/std flags, leaps, transitions, types, chars
        out << count;
    out << secondsEast << quint8(0) << quint8(0); // the one type: offset, no DST, name at 0
    out.writeRawData(abbreviation, int(chars));
    return zone;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The variable's value when the program set it or left it; restored when it ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        if (qEnvironmentVariableIsSet(name))
            value_ = qgetenv(name);
    }
    ~SavedVariable() {
        if (value_)
            qputenv(name_, *value_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> value_;
};

// The lines a started environment printer wrote to `file`, once it is there.
QStringList printedEnvironment(const QString& file) {
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(file) && waited.elapsed() < 10000)
        QThread::msleep(10);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The system's zone changes while a program runs (a laptop that travels, a zone corrected):
// the next time it shows or stores is in the new zone. The probe starts as the programs do, in
// a mount namespace of its own where the zone files stand in for /etc/localtime.
TEST(ProgramStart, AChangeOfTheSystemZoneIsSeenWhileRunning) {
    QTemporaryDir dir;
    const QString east = dir.filePath(QStringLiteral("east"));
    const QString west = dir.filePath(QStringLiteral("west"));
    ASSERT_TRUE(writeFile(east, fixedZone(3 * 3600, "ZE")));
    ASSERT_TRUE(writeFile(west, fixedZone(-5 * 3600, "ZW")));

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TZ")); // the user set none: the system's zone counts
    probe.setProcessEnvironment(env);
    probe.start(helper("zone_probe"), {east, west});
    ASSERT_TRUE(probe.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(said.toStdString(), "10800 2023-11-15 01:13\n"
                                  "-18000 2023-11-14 17:13\n");
}

// What the programs set for themselves stays with them; a variable the user set goes on, also
// one that the programs would otherwise set for themselves.
TEST(ProgramStart, AStartedProgramGetsTheEnvironmentTheUserStartedUsWith) {
    const SavedVariable mitShm("QT_XCB_NO_MITSHM");
    const SavedVariable tz("TZ");
    const SavedVariable own("TOLVAD_TEST_USER_VALUE");
    QTemporaryDir dir;
    const QString printer = helper("environment_printer");
    const auto started = [&](const QString& name, const std::function<bool(const QString&)>& start) {
        const QString file = dir.filePath(name);
        EXPECT_TRUE(start(file)) << name.toStdString();
        return printedEnvironment(file);
    };

    // The user chose the paint path: it stays, here and in what we start.
    qputenv("QT_XCB_NO_MITSHM", "0");
    qunsetenv("TZ");
    platform::PrepareProgramStart();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("0"));
    EXPECT_TRUE(started(QStringLiteral("chosen"), [&](const QString& file) {
                    return platform::StartDetached(printer, {file});
                }).contains(QStringLiteral("QT_XCB_NO_MITSHM=0")));

    // The user did not: we paint through the connection, what we start does not.
    qunsetenv("QT_XCB_NO_MITSHM");
    qputenv("TOLVAD_TEST_USER_VALUE", "kept, with a blank");
    platform::PrepareProgramStart();
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("1"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("TZ"));
    const std::pair<const char*, std::function<bool(const QString&)>> starts[] = {
        {"other program", [&](const QString& file) { return platform::StartProgram(printer, file); }},
        {"pdf viewer", [&](const QString& file) { return platform::OpenPdfAt(printer, file, QString()); }},
        {"detached", [&](const QString& file) { return platform::StartDetached(printer, {file}); }},
    };
    for (const auto& [what, start] : starts) {
        const QStringList env = started(QString::fromLatin1(what), start);
        ASSERT_FALSE(env.isEmpty()) << what;
        EXPECT_TRUE(env.contains(QStringLiteral("TOLVAD_TEST_USER_VALUE=kept, with a blank"))) << what;
        EXPECT_EQ(
            env.filter(QRegularExpression(QStringLiteral("^(QT_XCB_NO_MITSHM|TZ)="))).join(' ').toStdString(),
            "")
            << what;
    }
}
