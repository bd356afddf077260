// Device 7 when the line goes and comes back at the same link: while it is away the plug-in's
// poll rests (nothing is repeated into the closed port); the line that is back is a new
// connection, so the plug-in asks no longer for the old serial, the host's probe finds whichever
// device is there, and that one is read and shown: another detector (devsim's `replace`) as a
// new device, the same one (`vanish`) carrying on in its window.
#include "host/cls_log.h"
#include "host/frm_sprachauswahl.h"
#include "host/tests/system/host_on_devsim.h"
#include "platform/clock.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "testsupport/wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The record's lines after the first one that contains `mark` (all of them without a mark).
QStringList RecordAfter(const QString& path, const QString& mark) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(mark))
            return lines.mid(i + 1);
    }
    return {};
}

// The requests the host sent for a block of the device with these serial bytes.
qsizetype Requests(const QStringList& record, int block, const QString& serialHex) {
    return record
        .filter(QRegularExpression(QStringLiteral(" in: 02 08 07 0%1 ").arg(block) + serialHex +
                                   QStringLiteral(" ")))
        .size();
}

const QString k258 = QStringLiteral("00 00 01 02");
const QString k300 = QStringLiteral("00 00 01 2C");

struct OstrelOnALine {
    HostOnDevsim host;
    QString rec;
    QString log;

    void start() {
        rec = host.path(QStringLiteral("rec.txt"));
        ASSERT_NO_FATAL_FAILURE(
            host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--record"), rec}));
        log = host.path(QStringLiteral("Tolvad3.log"));
        gLog().Init(log);
        TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
        ASSERT_EQ(ShownWindow<frmOstrel>()->lblSerialNo(0)->text(), QStringLiteral("258"));
    }

    // The line goes (devsim's `vanish` or `replace`); returns when the device is back.
    void loseLine(const QByteArray& command) {
        host.sim.write(command + '\n');
        TOLVAD_WAIT_TRUE(host.form->portLost(), 3000);
        TOLVAD_WAIT_TRUE(RecordAfter(rec, QStringLiteral("vanished"))
                             .join(QLatin1Char('\n'))
                             .contains(QStringLiteral("back on ")),
                         8000);
    }

    QStringList logLines() const { return testsupport::ReadLines(log); }
};

} // namespace

TEST(OstrelLineEndToEnd, AnotherDetectorAtTheSameLinkIsFoundReadAndShown) {
    OstrelOnALine t;
    ASSERT_NO_FATAL_FAILURE(t.start());
    frmOstrel* w = ShownWindow<frmOstrel>();

    ASSERT_NO_FATAL_FAILURE(t.loseLine("replace 4000 300"));
    QElapsedTimer since;
    since.start();
    // While it was away nothing was repeated into the closed port.
    EXPECT_EQ(t.logLines().filter(QStringLiteral("Port not open!")).size(), 0)
        << t.logLines().filter(QStringLiteral("Port not open!")).join(QLatin1Char('\n')).toStdString();

    // Within 20 s the new detector is asked for its blocks and shown.
    TOLVAD_WAIT_TRUE(w->isVisible() && w->lblSerialNo(0)->text() == QStringLiteral("300") &&
                         !w->windowTitle().isEmpty(),
                     20000);
    EXPECT_LE(since.elapsed(), 20000);
    const QStringList back = RecordAfter(t.rec, QStringLiteral("back on "));
    // Found by the host's probe (block 1 for serial 0), then read from block 2 on.
    EXPECT_GE(back.filter(QStringLiteral(" in: 02 08 07 01 00 00 00 00")).size(), 1);
    for (int block = 2; block <= 8; ++block)
        EXPECT_GE(Requests(back, block, k300), 1) << block;
    for (int block = 1; block <= 8; ++block)
        EXPECT_EQ(Requests(back, block, k258), 0) << "the old device asked for block " << block;
    EXPECT_EQ(w->lblSerialNo(3)->text(), QStringLiteral("300"));

    const QStringList log = t.logLines();
    EXPECT_EQ(log.filter(QStringLiteral(" -> display 7 (1) polling paused")).size(), 1);
    EXPECT_EQ(log.filter(QStringLiteral(" -> display 7 (1) polling resumed")).size(), 1);
    // The AutoSave file of the new detector.
    const QString autoSave =
        t.host.path(QStringLiteral("AutoSave/Mirdan_300_%1.tv3")
                        .arg(platform::Now().date().toString(QStringLiteral("yyyyMMdd"))));
    TOLVAD_WAIT_TRUE(QFile::exists(autoSave), 5000);
    t.host.stop();
}

TEST(OstrelLineEndToEnd, TheSameDetectorBackCarriesOnInItsWindow) {
    OstrelOnALine t;
    ASSERT_NO_FATAL_FAILURE(t.start());
    frmOstrel* w = ShownWindow<frmOstrel>();

    ASSERT_NO_FATAL_FAILURE(t.loseLine("vanish 3000"));
    EXPECT_EQ(t.logLines().filter(QStringLiteral("Port not open!")).size(), 0);
    // Looked for as at start: the probe, then a whole pass from block 2 on, and the window never
    // gave way to the collecting window.
    TOLVAD_WAIT_TRUE(Requests(RecordAfter(t.rec, QStringLiteral("back on ")), 8, k258) >= 1, 20000);
    const QStringList back = RecordAfter(t.rec, QStringLiteral("back on "));
    const QStringList requests = back.filter(QStringLiteral(" in: "));
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_TRUE(requests.filter(QStringLiteral(" in: 02 08 07 01 00 00 00 00")).size() >= 1)
        << requests.join(QLatin1Char('\n')).toStdString();
    for (int block = 2; block <= 8; ++block)
        EXPECT_GE(Requests(back, block, k258), 1) << block;
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ShownWindow<frmCollectData>(), nullptr);
    EXPECT_EQ(w->lblSerialNo(0)->text(), QStringLiteral("258"));

    const QStringList log = t.logLines();
    EXPECT_EQ(log.filter(QStringLiteral(" -> display 7 (1) polling paused")).size(), 1);
    EXPECT_EQ(log.filter(QStringLiteral(" -> display 7 (1) polling resumed")).size(), 1);
    t.host.stop();
}

// The device away, the loss box answered, then Settings > Language > OK: the last telegram is
// handed over again, but that says nothing about the line. Nothing goes into the closed port
// (no "Port not open!" line) and no box comes; when the device is back the poll resumes once
// and fresh values come in.
TEST(OstrelLineEndToEnd, ALanguageChangeDuringALossPollsNothingUntilTheDeviceIsBack) {
    OstrelOnALine t;
    ASSERT_NO_FATAL_FAILURE(t.start());
    frmOstrel* w = ShownWindow<frmOstrel>();
    std::vector<Bytes> stored;
    QObject::connect(t.host.form.get(), &frmMain::telegramStored,
                     [&](const Bytes& b) { stored.push_back(b); });

    t.host.sim.write("vanish 12000\n");
    TOLVAD_WAIT_TRUE(t.host.form->portLost(), 3000);
    TOLVAD_WAIT_TRUE(!t.host.dialogs.boxes.empty(), 3000);
    const QString titleBefore = w->windowTitle();
    t.host.dialogs.onModal = [](QDialog& d) {
        auto& lang = dynamic_cast<frmSprachauswahl&>(d);
        lang.optSprache[1]->setChecked(true);
        lang.cmdOK_Click();
        return lang.result();
    };
    t.host.form->mnuSprache_Click();
    ASSERT_TRUE(t.host.form->portLost());
    // Long enough for several repeats of a read (800 ms) and for the box that one would bring.
    QTest::qWait(6000);
    EXPECT_TRUE(t.logLines().filter(QStringLiteral("Port not open!")).isEmpty())
        << t.logLines().filter(QStringLiteral("Port not open!")).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.host.dialogs.boxes.size(), 1u)
        << t.host.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();

    // Back: one resume, then the device read again and shown with new values.
    TOLVAD_WAIT_TRUE(RecordAfter(t.rec, QStringLiteral("vanished"))
                         .join(QLatin1Char('\n'))
                         .contains(QStringLiteral("back on ")),
                     12000);
    const std::size_t before = stored.size();
    TOLVAD_WAIT_TRUE(Requests(RecordAfter(t.rec, QStringLiteral("back on ")), 8, k258) >= 1, 20000);
    // The caption's time stamp is the last block's.
    auto stamp = [](const QString& title) { return title.left(title.indexOf(QLatin1Char(']')) + 1); };
    TOLVAD_WAIT_TRUE(stored.size() > before + 1 && stamp(w->windowTitle()) != stamp(titleBefore), 5000);
    EXPECT_EQ(t.logLines().filter(QStringLiteral(" polling resumed")).size(), 1);
    EXPECT_TRUE(t.logLines().filter(QStringLiteral("Port not open!")).isEmpty());
    EXPECT_EQ(t.host.dialogs.boxes.size(), 1u);
    t.host.stop();
}
