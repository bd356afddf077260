// DrelmNet's build of the hex-dump window: the common window with caption "Tolvad 2", nine
// columns after loading and watched bytes in hex without their decimal value.
#include "platform/clock.h"
#include "platform/date_text.h"
#include "plugins/common/hex_dump_text.h"
#include "plugins/drelmnet/drelmnet_hex_dump.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stored device-5 telegram: 273 data bytes, the time stamp of 3 May 2024 10:20:30, the sum.
std::vector<std::uint8_t> storedTelegram() {
    // Bytes 0..272 are data, 273..279 the time stamp (20, 24, 5, 3, 10, 20, 30 for 2024-05-03
    // 10:20:30) and 280..281 the sum. Byte 12 is the one the watch test reads.
    std::vector<std::uint8_t> t(282, 0);
    t[0] = 0x02;
    t[1] = 0xFF;
    t[2] = 0x01;
    t[3] = 0x0D;
    t[4] = 5;
    t[12] = 0x5C;
    const std::uint8_t stamp[7] = {20, 24, 5, 3, 10, 20, 30};
    for (int i = 0; i < 7; ++i)
        t[std::size_t(273 + i)] = stamp[i];
    t[280] = 0x01;
    t[281] = 0x23;
    return t;
}

// The members are built in declaration order, so the registry, dialog recorder and fixed clock are
// in place before the window is built.
class DrelmNetHexDump : public ::testing::Test {
protected:
    DrelmNetHexDump() : clock(QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30))) {}

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock;
    frmHexDump form{drelmnet::HexDumpVariant()};
};

} // namespace

// The grid width is the list's content width divided by the nine columns. Every watch slot starts
// empty (-1) and the logger is off.
TEST_F(DrelmNetHexDump, LoadsAsTolvad2WithNineColumns) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tolvad 2"));
    EXPECT_EQ(form.Columns(), 9);
    EXPECT_EQ(form.lstHexDump->gridSize().width(), form.lstHexDump->contentsRect().width() / 9);
    for (int i = 0; i < frmHexDump::kWatchSlots; ++i)
        EXPECT_EQ(form.WatchIndex(i), -1);
    EXPECT_FALSE(form.LoggerRunning());
    // The common window keeps its own.
    frmHexDump common;
    EXPECT_EQ(common.windowTitle(), QStringLiteral("HEX-Dump"));
    EXPECT_EQ(common.Columns(), 10);
}

// The list shows only the 273 data bytes as "NNN : HH", without the time stamp or the sum.
TEST_F(DrelmNetHexDump, ListsTheDataBytesAndWatchesInHexOrBits) {
    const std::vector<std::uint8_t> t = storedTelegram();
    form.Main(t);
    ASSERT_EQ(form.lstHexDump->count(), 273);
    EXPECT_EQ(form.lstHexDump->item(0)->text(), QStringLiteral("000 : 02"));
    EXPECT_EQ(form.lstHexDump->item(4)->text(), QStringLiteral("004 : 05"));
    EXPECT_EQ(form.lstHexDump->item(272)->text(), QStringLiteral("272 : 00"));

    // Row 12 goes into slots 0 and 1, slot 1 switched to bits, and row 4 into slot 2. The labels
    // update on the next Main.
    form.lstHexDump->setCurrentRow(12);
    form.cmdByteAdd[0]->click();
    form.cmdByteAdd[1]->click();
    form.chkBinaer[1]->setChecked(true);
    form.lstHexDump->setCurrentRow(4);
    form.cmdByteAdd[2]->click();
    form.Main(t);
    // In hex a watched byte shows its number and value with a trailing space. In bits the eight
    // digits are split in two nibbles by a point: 0x5C gives 0101.1100.
    EXPECT_EQ(form.lblByte[0]->text(), QStringLiteral("012 : 5C "));
    EXPECT_EQ(form.lblByte[1]->text(), QStringLiteral("012 : 0101.1100"));
    EXPECT_EQ(form.lblByte[2]->text(), QStringLiteral("004 : 05 "));
    EXPECT_EQ(form.lblByte[3]->text(), QString());
    // A watched byte beyond a shorter telegram's end leaves its slot empty.
    form.Main(std::vector<std::uint8_t>(10, 0));
    EXPECT_EQ(form.lblByte[0]->text(), QString());
    EXPECT_EQ(form.lblByte[2]->text(), QStringLiteral("004 : 00 "));
}

// Button 0 removes a column and button 1 adds one. Nine goes to 8 and 7, and a third removal at 7
// only shows "Minimum erreicht". Five additions then reach 11, and the fifth shows "Maximum
// erreicht". Both boxes carry the variant's title.
TEST_F(DrelmNetHexDump, ColumnLimitsAnswerInTheirBoxes) {
    form.cmdSpalten[0]->click();
    form.cmdSpalten[0]->click();
    EXPECT_EQ(form.Columns(), 7);
    EXPECT_TRUE(dialogs.boxes.empty());
    form.cmdSpalten[0]->click();
    for (int i = 0; i < 5; ++i)
        form.cmdSpalten[1]->click();
    EXPECT_EQ(form.Columns(), 11);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Minimum erreicht"));
    EXPECT_EQ(dialogs.boxes[1].prompt, QStringLiteral("Maximum erreicht"));
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("DrelmNet"));
}

// The chosen folder is queued for the folder dialog before the button opens it. The logger then
// writes to a file named after the day, here 240503.log.
TEST_F(DrelmNetHexDump, LogsEveryByteIntoTheDaysFile) {
    QTemporaryDir logs;
    dialogs.fileChoices.push_back(logs.path());
    form.cmdOrdnerWahl->click();
    form.cmdDatenlogger->click();
    const std::vector<std::uint8_t> t = storedTelegram();
    form.Main(t);
    const QString file = logs.filePath(QStringLiteral("240503.log"));
    EXPECT_EQ(form.LogFilePath(), file);
    EXPECT_EQ(form.lblaufzeichnungLaeuft[1]->text(), file);
    // The status line takes the fixed clock's date and time text followed by the common "new"
    // text.
    EXPECT_EQ(form.lblWrite->text(),
              platform::DateTimeText(platform::Now()) + QString::fromUtf8(kHexDumpNew));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(f.readAll());
    // Each line starts with the time and then writes every one of the 282 bytes as &H plus two hex
    // digits, the stamp and the sum included, and ends with CR LF.
    EXPECT_TRUE(line.startsWith(QStringLiteral("10:20:30 &H02 &HFF &H01 &H0D &H05 ")));
    EXPECT_TRUE(line.endsWith(QStringLiteral(" &H01 &H23\r\n")));
    EXPECT_EQ(line.count(QStringLiteral(" &H")), 282);
}
