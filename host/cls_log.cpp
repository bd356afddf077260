#include "host/cls_log.h"

#include "files/log_data.h"
#include "platform/clock.h"
#include "platform/date_text.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>

void clsLog::Init(const QString& fileName) {
    QFile f(fileName);
    if (!QFileInfo::exists(fileName)) {
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.close();
    }
    fileName_ = fileName;
}

void clsLog::Out(const QString& text) {
    if (fileName_.isEmpty())
        return;
    // The line goes whole or not at all: what a full disk or the file-size limit let through
    // of it is cut off again, so the log never ends in half a line.
    AppendTextLineQuietly(fileName_, text);
}

QString LogTimePrefix() {
    return platform::DateTimeText(platform::Now());
}

QString DefaultLogFileName() {
    return platform::JoinPath(platform::DataFolder(), QStringLiteral("Tolvad3.log"));
}
