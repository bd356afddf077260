#include "host/service_handover.h"

#include "link/device_families.h"
#include "platform/paths.h"
#include "platform/process_start.h"

QString ServiceProgramPath(const QString& folder, int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    if (!family || !family->serviceProgram)
        return QString();
    return platform::JoinPath(folder, QString::fromLatin1(family->library));
}

bool StartServiceProgram(const QString& programPath, const QString& file) {
    return platform::StartProgram(programPath, file);
}

QString ProgramNotFoundText(const QString& programPath) {
    return platform::ProgramNotFoundText(programPath);
}
