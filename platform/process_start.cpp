#include "platform/process_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>

namespace platform {

namespace {
// Names the file in the environment of the started program (not on its command line, which
// stays as the other program has always read it).
constexpr char kHandedOverFile[] = "TOLVAD_HANDED_OVER_FILE";

ProcessStarter& starter() {
    static ProcessStarter s;
    return s;
}

// The variables this program set for itself (the user had not set them).
QStringList& ownVariables() {
    static QStringList names;
    return names;
}
} // namespace

void SetOwnEnvironmentVariable(const char* name, const QByteArray& value) {
    if (qEnvironmentVariableIsSet(name))
        return;
    qputenv(name, value);
    if (!ownVariables().contains(QString::fromLatin1(name)))
        ownVariables() << QString::fromLatin1(name);
}

QProcessEnvironment UserEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : ownVariables())
        env.remove(name);
    return env;
}

bool StartDetached(const QString& program, const QStringList& arguments) {
    if (starter())
        return starter()(program, arguments);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(UserEnvironment());
    return process.startDetached();
}

bool StartProgram(const QString& programPath, const QString& file) {
    if (programPath.isEmpty() || !QFileInfo(programPath).isFile())
        return false;
    const QStringList arguments = file.isEmpty() ? QStringList() : QStringList{file};
    if (starter())
        return starter()(programPath, arguments);
    QProcess process;
    process.setProgram(programPath);
    process.setArguments(arguments);
    QProcessEnvironment env = UserEnvironment();
    env.remove(QString::fromLatin1(kHandedOverFile));
    if (!file.isEmpty())
        env.insert(QString::fromLatin1(kHandedOverFile), QFileInfo(file).absoluteFilePath());
    process.setProcessEnvironment(env);
    return process.startDetached();
}

QString TakeHandedOverFile() {
    const QString file = qEnvironmentVariable(kHandedOverFile);
    qunsetenv(kHandedOverFile);
    return file;
}

QString ProgramNotFoundText(const QString& programPath) {
    return QStringLiteral("Program not found\r\n\r\n") + programPath;
}

ProcessStarter SetProcessStarter(ProcessStarter s) {
    ProcessStarter previous = std::move(starter());
    starter() = std::move(s);
    return previous;
}

void EndProgram() {
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace platform
