#pragma once
// The real Tolvad3 program on a serial line, as the system tests start it: port 1 is the given
// device, English, settings, data and the host log (/LOG) in the given folder, offscreen.
#include <QFile>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

inline void StartTolvad3(QProcess& host, const QString& folder, const QString& device) {
    const QString ini = folder + QStringLiteral("/registry.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[SOFTWARE]\nHalvern\\Tolvad3\\Port=1\nHalvern\\Tolvad3\\Language=2\n"
                               "Halvern\\Tolvad3\\DataFolder=%1\n[Ports]\nCOM1=%2\n")
                    .arg(folder, device)
                    .toUtf8());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVAD_REGISTRY"), ini);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(TOLVAD3_PATH), {QStringLiteral("/LOG")});
    ASSERT_TRUE(host.waitForStarted(5000));
}
