// Device 12 end to end: the simulator plays a Drelma from named fields on a pseudo-terminal,
// the host shows it in the device window, saving writes a data file, and the host started
// with that file shows the same window again.
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "host/mod_main.h"
#include "host/tests/system/host_on_devsim.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/wait.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the window shows, as one text per control, to compare two windows.
QStringList Shown(const frmDrelma& w) {
    QStringList s{w.windowTitle()};
    for (int i = 0; i < 2; ++i) {
        for (const ControlArray<FormLabel>* a :
             {&w.lblSerNr, &w.lblSoftwareNr, &w.lblRauchpegel, &w.lblLuft, &w.lblLuftTemperatur,
              &w.lblMelderZustand, &w.lblEmpfindlichkeit, &w.lblAlarmVerzZeit, &w.lblStoerVerzZeit,
              &w.lblStoerSchwelle, &w.lblSpeicher, &w.lblFilter, &w.lblAPSoftware, &w.lblHALevel,
              &w.lblVALevel, &w.lblIALevel}) {
            s << (*a)(i)->text();
        }
        s << QString::number(w.lblRelaisHA(i)->BackColor()) << QString::number(w.lblRelaisST(i)->BackColor());
        s << QString::number(w.ctlRauchpegel(i)->AzWert()) << QString::number(w.ctlLuft(i)->AzWert())
          << QString::number(w.ctlLuft(i)->AzLimitMax()) << QString::number(w.ctlKammer(i)->AzWert());
        s << QString::number(w.fraFireAlarm(i)->y()) << QString::number(w.fraActionAlarm(i)->y());
    }
    for (const auto& [n, box] : w.picErrAkt)
        s << QStringLiteral("%1:%2:%3").arg(n).arg(box->BackColor()).arg(box->HasDot());
    s << QString::number(w.SSTab1->isTabEnabled(2));
    return s;
}

} // namespace

TEST(DrelmaEndToEnd, LiveTelegramsSavedAndLoadedShowTheSameWindow) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start(
        {QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--every"), QStringLiteral("300"),
         QStringLiteral("--record"), host.path(QStringLiteral("rec.txt")), QStringLiteral("--set"),
         QStringLiteral("modules=2 relays=0x08 m1.serial=123456789 m1.smoke=250 m1.fullscale=1000 "
                        "m1.sensitivity=2500 m1.airflow=110 m1.airflow.set=100 m1.airflow.low=80 "
                        "m1.airflow.high=120 m1.temperature=23.5 m1.faultdelay=90 m2.active=0x01 "
                        "board.active=0x0008 board.valid=0xF02F")}));
    TOLVAD_WAIT_TRUE(ShownDrelmaWindow() != nullptr, 8000);
    QPointer<frmDrelma> live = ShownDrelmaWindow();

    // The named fields, as the window shows them.
    EXPECT_TRUE(live->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA - [")));
    EXPECT_EQ(live->lblSerNr(0)->text(), "123456789");
    EXPECT_EQ(live->lblRauchpegel(0)->text(), QStringLiteral("0.625 %/m"));
    EXPECT_EQ(live->lblLuft(0)->text(), "50 %");
    EXPECT_EQ(live->lblLuftTemperatur(0)->text(), QStringLiteral("23.5 °C"));
    EXPECT_EQ(live->lblStoerVerzZeit(0)->text(), "2 min");
    EXPECT_EQ(live->lblHALevel(0)->text(), "80");
    EXPECT_EQ(live->lblRelaisST(0)->BackColor(), vbWindowBackground);
    EXPECT_EQ(live->lblRelaisST(1)->BackColor(), vbYellow);
    EXPECT_EQ(live->picErrAkt(603)->BackColor(), vbYellow);
    EXPECT_EQ(live->picErrAkt(72)->BackColor(), vbYellow);
    EXPECT_TRUE(live->SSTab1->isTabEnabled(2));

    // The device changes: the window follows with the next telegrams.
    host.sim.write("set m1.serial=4711 modules=1\n");
    TOLVAD_WAIT_EQ(live->lblSerNr(0)->text(), QStringLiteral("4711"), 5000);
    TOLVAD_WAIT_TRUE(!live->SSTab1->isTabEnabled(2), 3000);

    // Save from the window: the host writes the data file of the last telegram.
    const QString file = host.path(QStringLiteral("that.tv3"));
    host.dialogs.fileChoices.push_back(file);
    const QStringList shown = Shown(*live);
    live->mnuSpeichern_Click();
    ASSERT_TRUE(QFile::exists(file));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("&H02 &HFF &H01 &H11 &H0C "));
    }

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());
    ResetHostGlobals();

    // "Tolvad3 that.tv3": the same window again.
    auto loaded = Main({file}, std::make_unique<testsupport::FakeSerialPort>());
    ASSERT_TRUE(loaded);
    frmDrelma* again = ShownDrelmaWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Shown(*again), shown);
    EXPECT_EQ(again->lblSerNr(0)->text(), "4711");
    loaded->Form_Unload();
    loaded.reset();
    ResetHostGlobals();
}
