#include "platform/process_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>

namespace platform {

namespace {
ProcessStarter& starter() {
    static ProcessStarter s;
    return s;
}
} // namespace

bool StartDetached(const QString& program, const QStringList& arguments) {
    if (starter())
        return starter()(program, arguments);
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool StartProgram(const QString& programPath, const QString& file) {
    if (programPath.isEmpty() || !QFileInfo(programPath).isFile())
        return false;
    return StartDetached(programPath, file.isEmpty() ? QStringList() : QStringList{file});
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
