#include "host/service_handover.h"

#include "link/device_families.h"
#include "platform/paths.h"
#include "platform/process_start.h"

#include <QFileInfo>

QString ServiceProgramPath(const QString& folder, int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    if (!family || !family->serviceProgram)
        return QString();
    return platform::JoinPath(folder, QString::fromLatin1(family->library));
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
