// Devices 8 and 9 end to end: the simulator plays a QVB detector from named fields on a
// pseudo-terminal and switches from device 8 to device 9 on the same line; the host keeps one
// plug-in object (one window) for both, and the reset commands reach the simulator as frames
// without CRC-16, carrying the device shown. Device 9's service report is saved as text and
// printed to a PDF file. Then the real Tolvad3 takes random QVB telegrams.
#include "controls/gauge/ctl_pelgor.h"
#include "host/tests/system/host_on_devsim.h"
#include "host/tests/system/tolvad3_process.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"
#include "testsupport/wait.h"
#include "tools/devsim/pty_pair.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The hex texts of the command frames the simulator received (02 03 ...: three payload bytes).
QStringList CommandFrames(const QString& record) {
    QStringList commands;
    for (const Received& r : ReceivedFramesStartingWith(record, QStringLiteral("02 03 ")))
        commands << r.hex;
    return commands;
}

} // namespace

TEST(DrelmKesQvbEndToEnd, Device8ThenDevice9OnOneLineWithTheirResets) {
    HostOnDevsim host;
    const QString record = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(host.start(
        {QStringLiteral("--device"), QStringLiteral("8"), QStringLiteral("--every"), QStringLiteral("300"),
         QStringLiteral("--record"), record, QStringLiteral("--set"),
         QStringLiteral("modules=2 relays=0x08 m2.serial=123456789 m1.smoke=500 m1.main=1000 "
                        "m1.sensitivity=2000 m1.airflow=125 m1.airflow.set=100 m1.airflow.low=50 "
                        "m1.airflow.high=150 m1.range=2 m1.level.main=60 m1.level.pre=40 m1.level.info=20 "
                        "board.active=0x0088 board.valid=0xFF8F")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmDrelmKesQVB>() != nullptr, 8000);
    QPointer<frmDrelmKesQVB> live = ShownWindow<frmDrelmKesQVB>();

    EXPECT_TRUE(live->windowTitle().startsWith(QStringLiteral("VESTRA BELTRO QVBi - [")));
    EXPECT_EQ(live->lblSerNr(1)->text(), QStringLiteral("123456789"));
    EXPECT_EQ(live->lblRauchpegel(0)->text(), QStringLiteral("1.000 %/m"));
    EXPECT_EQ(live->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_FLOAT_EQ(live->ctlLuft(0)->AzLimitMax(), 15000);
    EXPECT_EQ(live->lblHALevel(0)->text(), QStringLiteral("60"));
    EXPECT_EQ(live->fraActionAlarm(0)->property("Top").toLongLong(), 4430 - 1584);
    EXPECT_EQ(live->lblRelaisST(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(live->lblRelaisST(1)->BackColor(), vbYellow);
    EXPECT_EQ(live->picErrAkt(603)->BackColor(), vbYellow);
    EXPECT_EQ(live->picQVBBus(0)->BackColor(), vbGreen);
    EXPECT_FALSE(live->fraActionAlarm(0)->isHidden());

    // The fault reset of device 8: three frames, 500 ms apart.
    live->cmdResetAllMessages->click();
    EXPECT_FALSE(live->cmdResetAllMessages->isEnabled());
    TOLVAD_WAIT_TRUE(CommandFrames(record).size() >= 3, 5000);
    EXPECT_EQ(CommandFrames(record),
              (QStringList{QStringLiteral("02 03 08 02 00 00 0F"), QStringLiteral("02 03 08 02 01 00 10"),
                           QStringLiteral("02 03 08 02 02 00 11")}));
    TOLVAD_WAIT_TRUE(live->cmdResetAllMessages->isEnabled(), 3000);

    // The same line now carries device 9: the same window follows it.
    host.sim.write("set device=9\n");
    TOLVAD_WAIT_TRUE(live && live->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA QVBi - [")), 5000);
    ASSERT_FALSE(live.isNull());
    EXPECT_EQ(ShownWindow<frmDrelmKesQVB>(), live.data());
    EXPECT_TRUE(live->fraActionAlarm(0)->isHidden());
    EXPECT_TRUE(live->lblRelaisIA(1)->isHidden());

    // The alarm reset of module 1 with device 9 shown: its frame, then the closing one.
    live->cmdResetAlarm(1)->click();
    TOLVAD_WAIT_TRUE(CommandFrames(record).size() >= 5, 5000);
    const QStringList frames = CommandFrames(record);
    EXPECT_EQ(frames.mid(3),
              (QStringList{QStringLiteral("02 03 09 01 01 00 10"), QStringLiteral("02 03 09 01 00 00 0F")}));

    // Saving proposes the family's word and writes the telegram of device 9.
    const QString file = host.path(QStringLiteral("qvb.tv3"));
    host.dialogs.fileChoices.push_back(file);
    live->mnuSpeichern_Click();
    ASSERT_NO_FATAL_FAILURE(ExpectFileStartsWith(file, "&H02 &HFF &H01 &H23 &H09 "));

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());
}

TEST(DrelmKesQvbEndToEnd, Device9ReportSavedAsTextAndPrinted) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start(
        {QStringLiteral("--device"), QStringLiteral("9"), QStringLiteral("--every"), QStringLiteral("300"),
         QStringLiteral("--set"),
         QStringLiteral(
             "modules=2 relays=0x08 m1.serial=100000 m2.serial=123456789 m1.smoke=500 m1.main=1000 "
             "m1.sensitivity=2000 board.active=0x0088 board.valid=0xFF8F")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmDrelmKesQVB>() != nullptr, 8000);
    QPointer<frmDrelmKesQVB> live = ShownWindow<frmDrelmKesQVB>();
    TOLVAD_WAIT_TRUE(live && live->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA QVBi - [")), 5000);

    QString page;
    ASSERT_NO_FATAL_FAILURE(SaveAndPrintReport(host, *live, page));
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[4], QStringLiteral("     VESTRA ALMIRA QVBi"));
    EXPECT_EQ(lines[6],
              QStringLiteral("     ") + QStringLiteral("QVB ready:").leftJustified(31) + QStringLiteral("X"));
    EXPECT_TRUE(page.contains(QStringLiteral("100000")));
    EXPECT_TRUE(page.contains(QStringLiteral("123456789")));
    EXPECT_FALSE(page.contains(QStringLiteral("Action alarm")));
    EXPECT_FALSE(page.contains(QStringLiteral("Alert alarm")));
    EXPECT_TRUE(page.contains(QStringLiteral("X   -   Collective fault")));

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());
}

TEST(DrelmKesQvbEndToEnd, RandomTelegramsOfDevices8And9LeaveTolvad3Running) {
    Tolvad3OnPty line;
    ASSERT_NO_FATAL_FAILURE(line.start());

    // Well-framed telegrams of 297 bytes whose payload after the device number is random:
    // device numbers 8 and 9 alternating, one every quiet period of the host.
    std::uint32_t seed = 8;
    for (int round = 0; round < 24; ++round) {
        Bytes payload(291);
        for (auto& b : payload) {
            seed = seed * 1664525u + 1013904223u;
            b = std::uint8_t(seed >> 24);
        }
        payload[0] = std::uint8_t(round % 2 == 0 ? 8 : 9);
        Bytes frame;
        ASSERT_TRUE(BuildSendFrame(payload, false, frame));
        ASSERT_TRUE(line.pty.write(frame));
        QTest::qWait(260);
        ASSERT_EQ(line.host.state(), QProcess::Running) << "after telegram " << round;
    }
    TOLVAD_WAIT_TRUE(ReadText(line.log).contains(QStringLiteral(" -> display 8 (")), 5000);
    QTest::qWait(300);
    EXPECT_EQ(line.host.state(), QProcess::Running);
}
