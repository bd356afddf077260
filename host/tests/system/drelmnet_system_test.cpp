// Device 5 end to end: the simulator plays a DrelmNet from named fields on a pseudo-terminal,
// the host shows it in the DrelmNet window, the alarm reset reaches the simulator as its frame
// with device number 5, and the service report is saved as text and printed to a PDF file.
#include "host/tests/system/host_on_devsim.h"
#include "plugins/drelmnet/frm_drelmnet.h"
#include "testsupport/wait.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The hex texts of the command frames (02 03 05 ...) the simulator received.
QStringList CommandFrames(const QString& record) {
    QStringList commands;
    for (const Received& r : ReceivedFramesStartingWith(record, QStringLiteral("02 03 05 ")))
        commands << r.hex;
    return commands;
}

} // namespace

TEST(DrelmNetEndToEnd, ShownResetAndTheReportSavedAndPrinted) {
    HostOnDevsim host;
    const QString record = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("5"), QStringLiteral("--every"),
                    QStringLiteral("300"), QStringLiteral("--record"), record, QStringLiteral("--set"),
                    QStringLiteral("modules=2 relays=0xFF m1.serial=100000 m2.serial=123456789 m1.smoke=500 "
                                   "m1.main=1000 m1.sensitivity=500 "
                                   "m1.temperature=25.5 board.active=0x0008 board.valid=0xF02F")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmDrelmNet>() != nullptr, 8000);
    QPointer<frmDrelmNet> live = ShownWindow<frmDrelmNet>();

    EXPECT_TRUE(live->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA - [")));
    EXPECT_EQ(live->lblSerNr(0)->text(), QStringLiteral("100000"));
    EXPECT_EQ(live->lblSerNr(1)->text(), QStringLiteral("123456789"));
    EXPECT_EQ(live->lblRauchpegel(0)->text(), QStringLiteral("0.250 %/m"));
    EXPECT_EQ(live->lblLuftTemperatur(0)->text(), QStringLiteral("25.5 °C"));
    EXPECT_EQ(live->lblRelaisHA(1)->BackColor(), vbRed);
    EXPECT_EQ(live->picErrAkt(603)->BackColor(), vbYellow);
    EXPECT_EQ(live->lblHA(0)->text(), QStringLiteral("Fire alarm"));

    live->cmdResetAlarm(2)->click();
    TOLVAD_WAIT_TRUE(CommandFrames(record).size() >= 2, 5000);
    EXPECT_EQ(CommandFrames(record),
              (QStringList{QStringLiteral("02 03 05 01 02 00 0D"), QStringLiteral("02 03 05 01 00 00 0B")}));

    // The report: two comment lines, then saved as text and printed to a PDF file in one go.
    QString page;
    ASSERT_NO_FATAL_FAILURE(SaveAndPrintReport(host, *live, page));
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[4], QStringLiteral("     VESTRA ALMIRA"));
    EXPECT_FALSE(page.contains(QStringLiteral("Action alarm")));
    EXPECT_FALSE(page.contains(QStringLiteral("Alert alarm")));

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());
}
