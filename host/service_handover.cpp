#include "host/service_handover.h"

#include "platform/paths.h"
#include "platform/process_start.h"

#include <QFileInfo>

QString ServiceProgramPath(const QString& folder, int deviceNumber) {
    if (deviceNumber != 10)
        return QString();
    return platform::JoinPath(folder, QStringLiteral("Quenda"));
}

bool StartServiceProgram(const QString& programPath, const QString& file) {
    if (programPath.isEmpty() || !QFileInfo(programPath).isFile())
        return false;
    const QStringList arguments = file.isEmpty() ? QStringList() : QStringList{file};
    return platform::StartDetached(programPath, arguments);
}

QString ProgramNotFoundText(const QString& programPath) {
    return QStringLiteral("Program not found\r\n\r\n") + programPath;
}
