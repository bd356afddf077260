// Device 2 end to end: the simulator plays a device with two detector modules on a
// pseudo-terminal, the host shows both in the device window, random telegram contents leave the
// program running, saving writes a data file, and the host started with that file shows the
// same values again.
#include "controls/gauge/ctl_pelgor.h"
#include "host/tests/system/host_on_devsim.h"
#include "link/mod_checksum.h"
#include "plugins/drelmkes/frm_drelmkes.h"
#include "testsupport/wait.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the window shows, as one text per control, to compare two windows.
QStringList Shown(const frmDrelmKes& w) {
    QStringList s{w.windowTitle()};
    for (int i = 0; i < 2; ++i) {
        for (const FormLabel* l :
             {w.lblSerNr(i), w.lblSoftwareNr(i), w.lblRauchpegel(i), w.lblLuft(i), w.lblLuftTemperatur(i),
              w.lblMelderZustand(i), w.lblEmpfindlichkeit(i), w.lblAlarmVerzZeit(i), w.lblStoerVerzZeit(i),
              w.lblStoerSchwelle(i), w.lblSpeicher(i), w.lblFilter(i)})
            s << l->text();
        for (const FormLabel* l : {w.lblRelaisHA(i), w.lblRelaisVA(i), w.lblRelaisIA(i), w.lblRelaisST(i)})
            s << QString::number(l->BackColor());
        s << QString::number(w.ctlLuft(i)->AzWert()) << QString::number(w.ctlLuft(i)->AzLimitMax())
          << QString::number(w.ctlKammer(i)->AzWert());
    }
    s << QString::number(w.SSTab1->isTabEnabled(2));
    return s;
}

// A device-2 frame with random contents and a right byte sum, as devsim's "hex" command text:
// 02, the length byte 173 the device announces, device 2, 170 random bytes, the sum.
QByteArray RandomFrameCommand(QRandomGenerator& random) {
    Bytes frame{0x02, 173, 0x02};
    for (int i = 0; i < 170; ++i)
        frame.push_back(static_cast<std::uint8_t>(random.bounded(256)));
    frame.push_back(0);
    frame.push_back(0);
    SumAppend(frame);
    QByteArray command("hex");
    for (std::uint8_t b : frame)
        command += ' ' + QByteArray::number(b, 16).rightJustified(2, '0');
    return command + '\n';
}

} // namespace

TEST(DrelmKesEndToEnd, BothModulesShownRandomContentsAndSavedDataFileLoadsBack) {
    HostOnDevsim host;
    ASSERT_NO_FATAL_FAILURE(host.start(
        {QStringLiteral("--device"), QStringLiteral("2"), QStringLiteral("--every"), QStringLiteral("300"),
         QStringLiteral("--set"),
         QStringLiteral("relays=0x19 m1.serial=1234 m1.smoke=500 m1.main=1000 m1.sensitivity=2000 "
                        "m1.airflow=125 m1.temperature=25.5 m1.faultdelay=120 m1.switches=0x30 "
                        "m2.serial=5678 m2.smoke=450 m2.info=400 m2.chamber=500 m2.temperature=0")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmDrelmKes>() != nullptr, 8000);
    QPointer<frmDrelmKes> live = ShownWindow<frmDrelmKes>();

    EXPECT_TRUE(live->windowTitle().startsWith(QStringLiteral("VESTRA BELTRO - [")));
    // Module 1.
    EXPECT_EQ(live->lblSerNr(0)->text(), QStringLiteral("1234"));
    EXPECT_EQ(live->lblRauchpegel(0)->text(), QStringLiteral("1.000 %/m"));
    EXPECT_EQ(live->lblLuft(0)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(live->lblLuftTemperatur(0)->text(), QStringLiteral("25.5 °C / 77.9 °F"));
    EXPECT_EQ(live->lblStoerVerzZeit(0)->text(), QStringLiteral("2 min"));
    EXPECT_EQ(live->lblStoerSchwelle(0)->text(), QStringLiteral("very large"));
    EXPECT_EQ(live->lblRelaisHA(0)->BackColor(), vbRed);
    EXPECT_EQ(live->lblRelaisST(0)->BackColor(), vbWindowBackground);
    // Module 2: its tabs are there, its info alarm blinks without its relay, its fault relay is open.
    EXPECT_TRUE(live->SSTab1->isTabEnabled(2));
    EXPECT_TRUE(live->SSTab1->isTabVisible(3));
    EXPECT_EQ(live->lblSerNr(1)->text(), QStringLiteral("5678"));
    EXPECT_EQ(live->lblMelderZustand(1)->text(), QStringLiteral("-50 %"));
    EXPECT_EQ(live->lblLuftTemperatur(1)->text(), QStringLiteral("0.0 °C / 32.0 °F"));
    EXPECT_EQ(live->lblRelaisST(1)->BackColor(), vbYellow);
    EXPECT_EQ(live->lblRelaisIA(1)->BackColor(), vbWindowBackground);
    TOLVAD_WAIT_EQ(live->picIA(1)->BackColor(), vbRed, 3000);
    TOLVAD_WAIT_EQ(live->picIA(1)->BackColor(), vbWindowBackground, 3000);
    TOLVAD_WAIT_EQ(live->picHA(0)->BackColor(), vbRed, 3000);

    // One module: module 2's tabs go.
    host.sim.write("set modules=1\n");
    TOLVAD_WAIT_TRUE(!live->SSTab1->isTabEnabled(2), 5000);
    EXPECT_FALSE(live->SSTab1->isTabVisible(3));
    host.sim.write("set modules=2\n");
    TOLVAD_WAIT_TRUE(live->SSTab1->isTabEnabled(2), 5000);

    // Telegrams of any content: the program keeps running and keeps showing.
    QRandomGenerator random(20241231);
    for (int i = 0; i < 40; ++i) {
        host.sim.write(RandomFrameCommand(random));
        QTest::qWait(60);
    }
    host.sim.write("set m1.serial=4711\n");
    TOLVAD_WAIT_EQ(live->lblSerNr(0)->text(), QStringLiteral("4711"), 5000);
    ASSERT_FALSE(live.isNull());

    const QString file = host.path(QStringLiteral("beltro.tv3"));
    host.dialogs.fileChoices.push_back(file);
    const QStringList shown = Shown(*live);
    live->mnuSpeichern_Click();
    ASSERT_NO_FATAL_FAILURE(ExpectFileStartsWith(file, "&H02 &HAD &H02 "));

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());

    // "Tolvad3 beltro.tv3": the same window again.
    OpenDataFile<frmDrelmKes>(file, [&](const frmDrelmKes& again) {
        EXPECT_EQ(Shown(again), shown);
        EXPECT_EQ(again.lblSerNr(0)->text(), QStringLiteral("4711"));
    });
}
