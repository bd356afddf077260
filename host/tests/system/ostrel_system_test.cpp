// Device 7 end to end: the simulator plays an Ostrel that sends a block only when asked; the
// host's probe finds it, the plug-in collects blocks 1 to 8 behind its collecting window, then
// shows its device window, keeps polling 4 to 8, has every complete set saved, and resumes
// after the device was silent for a while.
#include "host/tests/system/host_on_devsim.h"
#include "platform/clock.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/wait.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList RecordLines(const QString& path, const QString& kind) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(kind + QStringLiteral(": "));
        if (at > 0)
            out << line.mid(at + kind.size() + 2).trimmed();
    }
    return out;
}

} // namespace

TEST(OstrelEndToEnd, CollectsShowsPollsSavesAndResumes) {
    HostOnDevsim host;
    const QString rec = host.path(QStringLiteral("rec.txt"));
    // A slow device, so the collecting window stays long enough to be seen.
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--record"), rec,
                    QStringLiteral("--answer-delay"), QStringLiteral("250")}));

    TOLVAD_WAIT_TRUE(ShownWindow<frmCollectData>() != nullptr, 8000);
    EXPECT_EQ(ShownWindow<frmCollectData>()->windowTitle(), QStringLiteral("VESTRA MIRDAN - 258"));
    EXPECT_EQ(ShownWindow<frmOstrel>(), nullptr);

    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    frmOstrel* w = ShownWindow<frmOstrel>();
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("VESTRA MIRDAN - [")));
    EXPECT_EQ(w->lblSerialNo(0)->text(), QStringLiteral("258"));
    EXPECT_EQ(ShownWindow<frmCollectData>(), nullptr);

    // The probe found the device; the read of block 4 reached it as the host framed it.
    const QStringList first = RecordLines(rec, QStringLiteral("in"));
    const QString probe = QStringLiteral("02 08 07 01 00 00 00 00");
    ASSERT_FALSE(first.filter(QRegularExpression(QStringLiteral("^") + probe)).isEmpty())
        << first.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("02 08 07 04 00 00 01 02 52 34 00 9E")));

    const QString autoSave = host.path(QStringLiteral("AutoSave/Mirdan_258_%1.tv3")
                                           .arg(platform::Now().date().toString(QStringLiteral("yyyyMMdd"))));
    TOLVAD_WAIT_TRUE(QFile::exists(autoSave), 5000);
    {
        QFile f(autoSave);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("&H00 &H08 &H00 &H13 &H01 &H84 "));
    }

    // It keeps polling 4 to 8.
    auto requestsOf = [&rec](int block) {
        return RecordLines(rec, QStringLiteral("in"))
            .filter(QRegularExpression(QStringLiteral("^02 08 07 0%1 00 00 01 02").arg(block)))
            .size();
    };
    TOLVAD_WAIT_TRUE(requestsOf(4) >= 3 && requestsOf(8) >= 2, 10000);
    EXPECT_EQ(requestsOf(2), 1);

    // Silent for a while: the last request is repeated every 800 ms, and no probe goes out.
    host.sim.write("mute\n");
    QTest::qWait(400);
    const qsizetype before = RecordLines(rec, QStringLiteral("in")).size();
    QTest::qWait(2600);
    const QStringList silent = RecordLines(rec, QStringLiteral("in")).mid(before);
    ASSERT_GE(silent.size(), 3);
    for (const QString& line : silent)
        EXPECT_EQ(line, silent.front());
    EXPECT_FALSE(silent.front().startsWith(probe));

    // It answers again, and polling goes on.
    const qsizetype answers = RecordLines(rec, QStringLiteral("out (answer)")).size();
    host.sim.write("unmute\n");
    TOLVAD_WAIT_TRUE(RecordLines(rec, QStringLiteral("out (answer)")).size() >= answers + 6, 10000);
    EXPECT_TRUE(w->isVisible());
    host.stop();
}
