#pragma once
// Expected text outputs (report pages) kept as files beside a test and compared whole.
#include <QFile>
#include <QString>

namespace testsupport {

// The expected text in `path`, byte for byte. With TOLVAD_WRITE_GOLDEN set, `actual` is written
// there instead and returned (for a new or deliberately changed page: read every changed line
// before keeping it). A missing file gives a text no page can equal.
inline QString GoldenText(const QString& path, const QString& actual) {
    QFile f(path);
    if (qEnvironmentVariableIsSet("TOLVAD_WRITE_GOLDEN")) {
        if (f.open(QIODevice::WriteOnly))
            f.write(actual.toUtf8());
        return actual;
    }
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(path);
    return QString::fromUtf8(f.readAll());
}

} // namespace testsupport
