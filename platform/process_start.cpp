#include "platform/process_start.h"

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

ProcessStarter SetProcessStarter(ProcessStarter s) {
    ProcessStarter previous = std::move(starter());
    starter() = std::move(s);
    return previous;
}

} // namespace platform
