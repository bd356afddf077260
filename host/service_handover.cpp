/*
 * Finds a device's service program from the device-family table and starts it through the
 * platform. A failed start becomes box text in a language block, or an English log line.
 */
#include "host/service_handover.h"

#include "host/mod_language.h"
#include "link/device_families.h"
#include "platform/paths.h"

namespace {

constexpr int kTextFileMissing = 274;
// StartProblemText chooses k, and the text read is block + 300 + k; for the log's block 2000 and k
// = 1, that is text 2301.
constexpr int kTextNotStarted = 300; // then 301 ended with a status, 302 ended on a signal

QString problemText(const platform::StartResult& result, int block) {
    return platform::StartProblemText(result,
                                      [block](int k) { return HostText(block + kTextNotStarted + k); });
}

} // namespace

QString ServiceProgramPath(const QString& folder, int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    if (!family || !family->serviceProgram)
        return QString();
    // The program path is the folder joined with the family's library name. An unknown number, or
    // a family whose serviceProgram is unset, gives an empty path.
    return platform::JoinPath(folder, QString::fromLatin1(family->library));
}

platform::StartResult StartServiceProgram(const QString& programPath, const QString& file) {
    return platform::StartProgram(programPath, file);
}

QString ProgramNotFoundText(const QString& programPath, const platform::StartResult& result, int block) {
    return platform::ProgramNotFoundText(programPath, problemText(result, block));
}

QString HandOverFailedLogText(const QString& programPath, const platform::StartResult& result) {
    QString reason = result.problem == platform::StartResult::Problem::Missing
                         ? HostText(2000 + kTextFileMissing)
                         : problemText(result, 2000);
    // A result for which StartProblemText yields no text still gets a reason, so the log line
    // never ends on an empty reason.
    if (reason.isEmpty())
        reason = QStringLiteral("It did not start.");
    return QStringLiteral("Error: hand-over to ") + programPath + QStringLiteral(" failed: ") + reason;
}
