// Ostrel's automatic scan with the host behind it: the host saves each device beside the list
// file and tells the plug-in how that went; a device counts only once it is saved.
#include "host/cls_log.h"
#include "plugins/ostrel/cls_ostrel.h"
#include "plugins/ostrel/tests/ostrel_command_inputs.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"
#include "real_plugin_host.h"
#include "testsupport/file_faults.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

class OstrelScanOnTheHost : public ::testing::Test {
protected:
    OstrelScanOnTheHost() { gLog().Init(real.data.filePath(QStringLiteral("Tolvad3.log"))); }

    // Blocks 1 to 8 of a device as the line brings them.
    void readDevice(std::uint32_t serial) {
        for (int block = 1; block <= 8; ++block)
            real.host->TelegramDispatch(ostreltest::DeviceBlock(block, serial));
    }
    clsOstrel* plugin() const { return dynamic_cast<clsOstrel*>(real.host->manz7.get()); }
    frmOstrelAutoScan* scan() const { return plugin()->AutoScanWindow(); }
    QStringList logLines() const {
        QFile f(real.data.filePath(QStringLiteral("Tolvad3.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))
                                           : QStringList();
    }

    hosttest::RealPluginHost real;
    testsupport::FixedClock clock{QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))};
};

} // namespace

TEST_F(OstrelScanOnTheHost, AFolderThatRefusesTheScanIsSaidOnceAndNothingIsCountedThatWasNotSaved) {
    readDevice(258);
    ASSERT_NE(plugin(), nullptr);
    const QString folder = real.data.filePath(QStringLiteral("scan"));
    ASSERT_TRUE(QDir(real.data.path()).mkdir(QStringLiteral("scan")));
    const QString list = folder + QStringLiteral("/LogInfo.txt");
    real.dialogs.fileChoices = {list};
    plugin()->DeviceWindow()->mnuDeviceAutoScan->trigger();
    ASSERT_TRUE(plugin()->AutoScan());

    // The list folder is read-only: neither the devices' files nor the list's lines go in.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    {
        const testsupport::PermissionsHold permissions;
        ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
        readDevice(4711);
        readDevice(4712);
    }
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(QDir(folder).isEmpty());
    ASSERT_EQ(real.dialogs.boxes.size(), 1u);
    const QString file = folder + QStringLiteral("/Mirdan_4711_20070704.tv3");
    EXPECT_EQ(
        real.dialogs.boxes[0].prompt.toStdString(),
        (QStringLiteral("The automatic scan cannot save in this folder:\r\n") + folder +
         QStringLiteral("\r\n\r\n") + file + QStringLiteral("\r\n\r\nERROR 70: Permission denied\r\n\r\n") +
         QStringLiteral("The scan goes on; devices that were not saved are neither marked nor counted."))
            .toStdString());
    QListWidget* work = scan()->lstOstrelAutoScanList[0];
    ASSERT_EQ(work->count(), 2);
    EXPECT_FALSE(work->item(0)->isSelected());
    EXPECT_FALSE(work->item(1)->isSelected());
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("0"));
    EXPECT_EQ(real.dialogs.beeps, 0);
    // Each refused write is logged.
    EXPECT_EQ(logLines().filter(QStringLiteral(" -> Error writing [") + file + QStringLiteral("]")).size(),
              1);
    EXPECT_EQ(logLines().filter(QStringLiteral(" -> Error writing [") + list + QStringLiteral("]")).size(),
              2);

    // Writable again, the scan goes on: the next device is saved, listed, marked and counted.
    readDevice(4713);
    const QString saved = folder + QStringLiteral("/Mirdan_4713_20070704.tv3");
    EXPECT_TRUE(QFile::exists(saved));
    QFile written(list);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("7/4/2007 3:17:38 PM -> ") + saved + QStringLiteral("\r\n"));
    EXPECT_TRUE(work->item(2)->isSelected());
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("1"));
    EXPECT_EQ(real.dialogs.beeps, 1);
    EXPECT_EQ(real.dialogs.boxes.size(), 1u);
}
