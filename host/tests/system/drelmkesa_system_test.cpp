// Device 6 end to end: the simulator plays a DrelmKesa from named fields on a pseudo-terminal,
// the host shows it in the device window, the alarm reset reaches the simulator as its frame,
// saving writes a data file, and the host started with that file shows the same values again.
#include "controls/gauge/ctl_pelgor.h"
#include "host/tests/system/host_on_devsim.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "testsupport/wait.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the window shows, as one text per control, to compare two windows.
QStringList Shown(const frmDrelmKesa& w) {
    QStringList s{w.windowTitle()};
    for (int i = 0; i < 2; ++i) {
        for (const ControlArray<FormLabel>* a :
             {&w.lblSerNr, &w.lblSoftwareNr, &w.lblRauchpegel, &w.lblLuft, &w.lblLuftTemperatur,
              &w.lblMelderZustand, &w.lblEmpfindlichkeit, &w.lblAlarmVerzZeit, &w.lblStoerVerzZeit,
              &w.lblStoerSchwelle, &w.lblSpeicher, &w.lblFilter, &w.lblAPSoftware})
            s << (*a)(i)->text();
        s << QString::number(w.lblRelaisHA(i)->BackColor()) << QString::number(w.lblRelaisST(i)->BackColor());
        s << QString::number(w.ctlLuft(i)->AzWert()) << QString::number(w.ctlLuft(i)->AzLimitMax())
          << QString::number(w.ctlKammer(i)->AzWert());
    }
    for (const auto& [n, box] : w.picErrAkt)
        s << QStringLiteral("%1:%2:%3").arg(n).arg(box->BackColor()).arg(box->HasDot());
    s << QString::number(w.SSTab1->isTabVisible(2));
    return s;
}

// The hex texts of the command frames (02 03 06 ...) the simulator received.
QStringList CommandFrames(const QString& record) {
    QStringList commands;
    for (const Received& r : ReceivedFramesStartingWith(record, QStringLiteral("02 03 06 ")))
        commands << r.hex;
    return commands;
}

} // namespace

TEST(DrelmKesaEndToEnd, ShownResetAndSavedDataFileLoadsBack) {
    HostOnDevsim host;
    const QString record = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(host.start(
        {QStringLiteral("--device"), QStringLiteral("6"), QStringLiteral("--every"), QStringLiteral("300"),
         QStringLiteral("--record"), record, QStringLiteral("--set"),
         QStringLiteral("modules=2 relays=0x08 m2.serial=123456789 m1.smoke=500 m1.main=1000 "
                        "m1.sensitivity=500 m1.airflow=110 m1.airflow.set=100 m1.airflow.low=80 "
                        "m1.airflow.high=120 m1.temperature=25.5 m1.faultdelay=90 m2.range=4 m2.active=0x01 "
                        "board.active=0x0008 board.valid=0xF02F")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmDrelmKesa>() != nullptr, 8000);
    QPointer<frmDrelmKesa> live = ShownWindow<frmDrelmKesa>();

    EXPECT_TRUE(live->windowTitle().startsWith(QStringLiteral("VESTRA BELTRO/a - [")));
    EXPECT_EQ(live->lblSerNr(1)->text(), QStringLiteral("123456789"));
    EXPECT_EQ(live->lblRauchpegel(0)->text(), QStringLiteral("0.250 %/m"));
    EXPECT_EQ(live->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(live->lblLuftTemperatur(0)->text(), QStringLiteral("25.5 °C"));
    EXPECT_EQ(live->lblStoerVerzZeit(0)->text(), QStringLiteral("2 min"));
    EXPECT_EQ(live->lblStoerSchwelle(1)->text(), QStringLiteral("very large"));
    EXPECT_EQ(live->lblRelaisST(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(live->lblRelaisST(1)->BackColor(), vbYellow);
    EXPECT_EQ(live->picErrAkt(603)->BackColor(), vbYellow);
    EXPECT_EQ(live->picErrAkt(72)->BackColor(), vbYellow);
    EXPECT_TRUE(live->SSTab1->isTabVisible(2));

    // The alarm reset of module 2: its frame, then the closing one.
    live->cmdResetAlarm(2)->click();
    TOLVAD_WAIT_TRUE(CommandFrames(record).size() >= 2, 5000);
    EXPECT_EQ(CommandFrames(record),
              (QStringList{QStringLiteral("02 03 06 01 02 00 0E"), QStringLiteral("02 03 06 01 00 00 0C")}));

    // The device drops its second module: the window follows.
    host.sim.write("set m1.serial=4711 modules=1\n");
    TOLVAD_WAIT_EQ(live->lblSerNr(0)->text(), QStringLiteral("4711"), 5000);
    TOLVAD_WAIT_TRUE(!live->SSTab1->isTabVisible(2), 3000);

    const QString file = host.path(QStringLiteral("beltro.tv3"));
    host.dialogs.fileChoices.push_back(file);
    const QStringList shown = Shown(*live);
    live->mnuSpeichern_Click();
    ASSERT_NO_FATAL_FAILURE(ExpectFileStartsWith(file, "&H02 &HFF &H01 &H0D &H06 "));

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());

    // "Tolvad3 beltro.tv3": the same window again.
    OpenDataFile<frmDrelmKesa>(file, [&](const frmDrelmKesa& again) {
        EXPECT_EQ(Shown(again), shown);
        EXPECT_EQ(again.lblSerNr(0)->text(), QStringLiteral("4711"));
    });
}
