/*
 * Keeps one process-wide log writer in a function-local static: SetLogWriter swaps it out, and
 * LogEvent stamps each line with the current time and drops it when no writer is set.
 */
#include "files/file_log.h"

#include "platform/clock.h"
#include "platform/date_text.h"

namespace files {
namespace {
LogWriter& writer() {
    static LogWriter w;
    return w;
}
} // namespace

LogWriter SetLogWriter(LogWriter w) {
    LogWriter previous = std::move(writer());
    writer() = std::move(w);
    return previous;
}

void LogEvent(const QString& text) {
    if (writer())
        writer()(platform::DateTimeText(platform::Now()) + QStringLiteral(" -> ") + text);
}

} // namespace files
