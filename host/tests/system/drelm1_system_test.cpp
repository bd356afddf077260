// Device 1 end to end: the simulator plays a single detector on a pseudo-terminal, the host shows
// it in the device window, the alarm reset reaches the simulator as its frame, random telegram
// contents leave the program running, saving writes a data file, and the host started with that
// file shows the same values again.
#include "controls/gauge/ctl_pelgor.h"
#include "host/tests/system/host_on_devsim.h"
#include "link/mod_checksum.h"
#include "plugins/drelm1/frm_drelm1x.h"
#include "testsupport/wait.h"

#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the window shows, as one text per control, to compare two windows.
QStringList Shown(const frmDrelm1x& w) {
    QStringList s{w.windowTitle()};
    for (const FormLabel* l : {w.lblSerNr, w.lblSoftwareNr, w.lblRauchpegel, w.lblLuft, w.lblLuftTemperatur,
                               w.lblMelderZustand, w.lblEmpfindlichkeit, w.lblAlarmVerzZeit,
                               w.lblStoerVerzZeit, w.lblStoerSchwelle, w.lblSpeicher, w.lblFilter})
        s << l->text();
    s << QString::number(w.lblRelais(1)->BackColor()) << QString::number(w.lblRelais(2)->BackColor());
    s << QString::number(w.ctlLuft->AzWert()) << QString::number(w.ctlLuft->AzLimitMax())
      << QString::number(w.ctlKammer->AzWert());
    for (const auto& [k, box] : w.picCErrAkt)
        s << QStringLiteral("%1:%2:%3").arg(k).arg(box->BackColor()).arg(box->HasDot());
    return s;
}

// The hex texts of the command frames (02 02 01 ...) the simulator received.
QStringList CommandFrames(const QString& record) {
    QStringList commands;
    for (const Received& r : ReceivedFramesStartingWith(record, QStringLiteral("02 02 01 ")))
        commands << r.hex;
    return commands;
}

// A device-1 frame with random contents and a right byte sum, as devsim's "hex" command text.
QByteArray RandomFrameCommand(QRandomGenerator& random) {
    Bytes frame{0x02, 48, 0x01};
    for (int i = 0; i < 47; ++i)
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

TEST(Drelm1EndToEnd, ShownResetRandomContentsAndSavedDataFileLoadsBack) {
    HostOnDevsim host;
    const QString record = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(host.start(
        {QStringLiteral("--device"), QStringLiteral("1"), QStringLiteral("--every"), QStringLiteral("300"),
         QStringLiteral("--record"), record, QStringLiteral("--set"),
         QStringLiteral("serial=1234 smoke=500 main=1000 sensitivity=2000 airflow=125 airflow.set=100 "
                        "airflow.low=50 airflow.high=150 temperature=25.5 faultdelay=120 range=4 "
                        "active=0x00410000 faultrelay=0")}));
    TOLVAD_WAIT_TRUE(ShownWindow<frmDrelm1x>() != nullptr, 8000);
    QPointer<frmDrelm1x> live = ShownWindow<frmDrelm1x>();

    EXPECT_TRUE(live->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA - [")));
    EXPECT_TRUE(live->windowTitle().endsWith(QStringLiteral("] - 1234")));
    EXPECT_EQ(live->lblRauchpegel->text(), QStringLiteral("1.000 %/m"));
    EXPECT_EQ(live->lblLuft->text(), QStringLiteral("50.0 %"));
    EXPECT_EQ(live->lblLuftTemperatur->text(), QStringLiteral("25.5 °C"));
    EXPECT_EQ(live->lblStoerVerzZeit->text(), QStringLiteral("2 min"));
    EXPECT_EQ(live->lblStoerSchwelle->text(), QStringLiteral("very large"));
    EXPECT_EQ(live->lblRelais(2)->BackColor(), vbYellow);
    EXPECT_EQ(live->picCErrAkt(1)->BackColor(), vbYellow);

    // The alarm reset: two bytes, no index.
    live->cmdResetAlarm->click();
    TOLVAD_WAIT_TRUE(!CommandFrames(record).isEmpty(), 5000);
    EXPECT_EQ(CommandFrames(record), QStringList{QStringLiteral("02 02 01 01 00 06")});

    // Telegrams of any content: the program keeps running and keeps showing.
    QRandomGenerator random(20240305);
    for (int i = 0; i < 40; ++i) {
        host.sim.write(RandomFrameCommand(random));
        QTest::qWait(60);
    }
    host.sim.write("set serial=4711\n");
    TOLVAD_WAIT_EQ(live->lblSerNr->text(), QStringLiteral("4711"), 5000);
    ASSERT_FALSE(live.isNull());

    const QString file = host.path(QStringLiteral("almira.tv3"));
    host.dialogs.fileChoices.push_back(file);
    const QStringList shown = Shown(*live);
    live->mnuSpeichern_Click();
    ASSERT_NO_FATAL_FAILURE(ExpectFileStartsWith(file, "&H02 &H30 &H01 "));

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());

    // "Tolvad3 almira.tv3": the same window again.
    OpenDataFile<frmDrelm1x>(file, [&](const frmDrelm1x& again) {
        EXPECT_EQ(Shown(again), shown);
        EXPECT_EQ(again.lblSerNr->text(), QStringLiteral("4711"));
    });
}
