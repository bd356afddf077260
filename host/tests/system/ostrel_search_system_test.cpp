// Device 7 end to end with three devices on one line: the device search lists each device that
// answers the host's probe once, the technician takes another one, the plug-in collects and
// polls that one; its service report is saved as a text file.
#include "host/tests/system/host_on_devsim.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel_list.h"
#include "testsupport/wait.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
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

QStringList Entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Block 1 answers (to the probe) of the device with this serial, as hex of its serial bytes.
qsizetype ProbeAnswers(const QString& rec, const QString& serialHex) {
    return RecordLines(rec, QStringLiteral("out (answer)"))
        .filter(QRegularExpression(QStringLiteral("^02 08 07 01 ") + serialHex))
        .size();
}

} // namespace

TEST(OstrelSearchEndToEnd, ListsEachDeviceOnceAndPollsTheChosenOne) {
    HostOnDevsim host;
    const QString rec = host.path(QStringLiteral("rec.txt"));
    ASSERT_NO_FATAL_FAILURE(
        host.start({QStringLiteral("--device"), QStringLiteral("7"), QStringLiteral("--serials"),
                    QStringLiteral("258,4711,100000"), QStringLiteral("--record"), rec}));

    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    frmOstrel* w = ShownWindow<frmOstrel>();
    EXPECT_EQ(w->lblSerialNo(0)->text(), QStringLiteral("258"));

    w->mnuDeviceSearch->trigger();
    frmOstrelList* list = ShownWindow<frmOstrelList>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Entries(list->lstOstrelList), QStringList{QStringLiteral("258")});
    // The probes go out again and the devices answer them in turn; 258 answers a second time.
    const qsizetype before258 = ProbeAnswers(rec, QStringLiteral("00 00 01 02"));
    TOLVAD_WAIT_TRUE(list->lstOstrelList->count() == 3 &&
                         ProbeAnswers(rec, QStringLiteral("00 00 01 02")) > before258,
                     30000);
    QTest::qWait(300);
    EXPECT_EQ(Entries(list->lstOstrelList),
              (QStringList{QStringLiteral("258"), QStringLiteral("4711"), QStringLiteral("100000")}));
    EXPECT_EQ(list->lstOstrelList->currentRow(), 0);
    // Only the chosen device is read: nothing was asked of 4711 while searching.
    EXPECT_EQ(RecordLines(rec, QStringLiteral("in")).filter(QStringLiteral("00 00 12 67")).size(), 0);

    list->lstOstrelList->setCurrentRow(1);
    list->cmdOK->click();
    EXPECT_FALSE(list->isVisible());
    frmCollectData* collect = ShownWindow<frmCollectData>();
    ASSERT_NE(collect, nullptr);
    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    EXPECT_EQ(w->lblSerialNo(0)->text(), QStringLiteral("4711"));
    // Polling goes on with the chosen device: its blocks 4 to 8 again and again.
    auto requestsOf4711 = [&rec](int block) {
        return RecordLines(rec, QStringLiteral("in"))
            .filter(QRegularExpression(QStringLiteral("^02 08 07 0%1 00 00 12 67").arg(block)))
            .size();
    };
    TOLVAD_WAIT_TRUE(requestsOf4711(4) >= 2 && requestsOf4711(8) >= 2, 10000);
    EXPECT_EQ(requestsOf4711(2), 1);

    // The service report, saved as a text file from the viewer.
    host.dialogs.onModal = [](QDialog& d) {
        if (auto* k = qobject_cast<frmKommentar*>(&d)) {
            k->txtKommentar1->setText(QStringLiteral("Search on site"));
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    w->mnuProtokollErstellen->trigger();
    frmProtokoll* viewer = ShownWindow<frmProtokoll>();
    ASSERT_NE(viewer, nullptr);
    const QString file = host.path(QStringLiteral("report.txt"));
    host.dialogs.fileChoices.push_back(file);
    viewer->cmdSpeichern->click();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("       Search on site\r\n       \r\n       ---")));
    EXPECT_TRUE(text.contains(w->lblSerialNoLegend(0)->text() + QStringLiteral(": ")));
    EXPECT_TRUE(text.contains(QStringLiteral("4711")));
    EXPECT_TRUE(text.endsWith(QString(82, QLatin1Char('-')) + QStringLiteral("\r\n")));
    viewer->cmdAbbrechen->click();
    host.stop();
}
