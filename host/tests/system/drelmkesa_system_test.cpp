// Device 6 end to end: the simulator plays a DrelmKesa from named fields on a pseudo-terminal,
// the host shows it in the device window, the alarm reset reaches the simulator as its frame,
// saving writes a data file, and the host started with that file shows the same values again.
#include "controls/gauge/ctl_pelgor.h"
#include "host/mod_main.h"
#include "host/tests/system/host_on_devsim.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "testsupport/fake_serial_port.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

frmDrelmKesa* ShownDrelmKesaWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<frmDrelmKesa*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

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
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly))
        return commands;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(QStringLiteral(" in: "));
        if (at >= 0 && line.mid(at + 5).startsWith(QStringLiteral("02 03 06 ")))
            commands << line.mid(at + 5).trimmed();
    }
    return commands;
}

// Waits until cond holds; a plain gtest failure when it does not (QTRY_* failures do not reach
// gtest).
template <class Cond> bool Eventually(Cond cond, int ms) {
    return QTest::qWaitFor(cond, ms);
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
    ASSERT_TRUE(Eventually([] { return ShownDrelmKesaWindow() != nullptr; }, 8000));
    QPointer<frmDrelmKesa> live = ShownDrelmKesaWindow();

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
    ASSERT_TRUE(Eventually([&] { return CommandFrames(record).size() >= 2; }, 5000));
    EXPECT_EQ(CommandFrames(record),
              (QStringList{QStringLiteral("02 03 06 01 02 00 0E"), QStringLiteral("02 03 06 01 00 00 0C")}));

    // The device drops its second module: the window follows.
    host.sim.write("set m1.serial=4711 modules=1\n");
    ASSERT_TRUE(Eventually([&] { return live->lblSerNr(0)->text() == QStringLiteral("4711"); }, 5000));
    ASSERT_TRUE(Eventually([&] { return !live->SSTab1->isTabVisible(2); }, 3000));

    const QString file = host.path(QStringLiteral("beltro.tv3"));
    host.dialogs.fileChoices.push_back(file);
    const QStringList shown = Shown(*live);
    live->mnuSpeichern_Click();
    ASSERT_TRUE(QFile::exists(file));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("&H02 &HFF &H01 &H0D &H06 "));
    }

    host.stop();
    QTest::qWait(50);
    EXPECT_TRUE(live.isNull());
    ResetHostGlobals();

    auto loaded = Main({file}, std::make_unique<testsupport::FakeSerialPort>());
    ASSERT_TRUE(loaded);
    frmDrelmKesa* again = ShownDrelmKesaWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Shown(*again), shown);
    EXPECT_EQ(again->lblSerNr(0)->text(), QStringLiteral("4711"));
    loaded->Form_Unload();
    loaded.reset();
    ResetHostGlobals();
}
