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

// The four serial bytes as the record shows them: "00 00 12 67".
QString SerialHex(std::uint32_t serial) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(serial >> 24, 2, 16, QLatin1Char('0'))
        .arg((serial >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((serial >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(serial & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Block 1 answers (to the probe) of the device with these serial bytes.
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
    // The device that answered the first probe is the current one.
    const QString current = w->lblSerialNo(0)->text();
    const QStringList all{QStringLiteral("258"), QStringLiteral("4711"), QStringLiteral("100000")};
    ASSERT_TRUE(all.contains(current)) << current.toStdString();

    w->mnuDeviceSearch->trigger();
    frmOstrelList* list = ShownWindow<frmOstrelList>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Entries(list->lstOstrelList), QStringList{current});
    // The probes go out again and the devices answer them in turn; the current one answers a
    // second time and is still listed once.
    const QString currentHex = SerialHex(current.toUInt());
    const qsizetype beforeCurrent = ProbeAnswers(rec, currentHex);
    TOLVAD_WAIT_TRUE(list->lstOstrelList->count() == 3 && ProbeAnswers(rec, currentHex) > beforeCurrent,
                     30000);
    QTest::qWait(300);
    QStringList listed = Entries(list->lstOstrelList);
    EXPECT_EQ(listed.size(), 3);
    EXPECT_EQ(listed.first(), current);
    listed.sort();
    QStringList sorted = all;
    sorted.sort();
    EXPECT_EQ(listed, sorted);
    EXPECT_EQ(list->lstOstrelList->currentRow(), 0);

    // Another device: the collecting window, then its window and its polling.
    const qsizetype sentBefore = RecordLines(rec, QStringLiteral("in")).size();
    list->lstOstrelList->setCurrentRow(1);
    const QString chosen = list->lstOstrelList->item(1)->text();
    list->cmdOK->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_NE(ShownWindow<frmCollectData>(), nullptr);
    TOLVAD_WAIT_TRUE(ShownWindow<frmOstrel>() != nullptr, 10000);
    EXPECT_EQ(w->lblSerialNo(0)->text(), chosen);
    const QString chosenHex = SerialHex(chosen.toUInt());
    auto requestsOfChosen = [&](int block) {
        return RecordLines(rec, QStringLiteral("in"))
            .mid(sentBefore)
            .filter(QRegularExpression(QStringLiteral("^02 08 07 0%1 ").arg(block) + chosenHex))
            .size();
    };
    TOLVAD_WAIT_TRUE(requestsOfChosen(4) >= 2 && requestsOfChosen(8) >= 2, 10000);
    EXPECT_EQ(requestsOfChosen(1), 1);
    EXPECT_EQ(requestsOfChosen(2), 1);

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
    EXPECT_TRUE(text.contains(chosen));
    EXPECT_TRUE(text.endsWith(QString(82, QLatin1Char('-')) + QStringLiteral("\r\n")));
    viewer->cmdAbbrechen->click();
    host.stop();
}
