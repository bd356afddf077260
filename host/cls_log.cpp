#include "host/cls_log.h"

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
    QFile f(fileName_);
    if (!f.open(QIODevice::Append))
        return;
    f.write(text.toUtf8());
    f.write("\r\n");
    f.close();
}

QString LogTimePrefix() {
    return platform::DateTimeText(platform::Now());
}

QString DefaultLogFileName() {
    return platform::JoinPath(platform::DataFolder(), QStringLiteral("Tolvad3.log"));
}
