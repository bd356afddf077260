/*
 * Tests the hex dump's text helpers and its window, frmHexDump. The helpers build a list line from
 * a three-digit index and two hex digits, and a watch text in hex and decimal or in dotted bits.
 * They also build a day's log file named by the date as yymmdd.log, and a log line of the time
 * followed by '&H' bytes. The change filter compares only the data bytes and keeps the last
 * telegram in the caller's buffer. The form tests feed telegrams through Main and click its
 * buttons, with settings, dialogs and the clock replaced by test objects, so file names, status
 * texts and message boxes are known in advance.
 */
#include "platform/clock.h"
#include "platform/date_text.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/hex_dump_text.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A stored telegram of the model: 277 data bytes, seven time-stamp bytes, two sum bytes.
HexTelegram storedTelegram(std::size_t size = 286, std::uint8_t second = 30) {
    // Data byte i holds i*7 modulo 256, so neighbouring bytes differ and a wrong index shows in
    // the expected text. With 286 bytes the stamp starts at 277 and the sum bytes sit at 284 and
    // 285.
    HexTelegram t(size, 0);
    // Written as i + 9 < size, so a size below 9 does not wrap an unsigned subtraction.
    for (std::size_t i = 0; i + 9 < size; ++i)
        t[i] = static_cast<std::uint8_t>(i * 7);
    if (size >= 9) {
        const std::size_t stamp = size - 9;
        const std::uint8_t time[7] = {20, 3, 3, 14, 10, 20, second};
        for (int i = 0; i < 7; ++i)
            t[stamp + i] = time[i];
        t[size - 2] = 0x12;
        // The last byte follows the second, so telegrams of different seconds differ in both the
        // stamp and the sum bytes, none of which is a data byte; second 30 gives 0x52.
        t[size - 1] = static_cast<std::uint8_t>(0x34 + second);
    }
    return t;
}

QString readAll(const QString& path) {
    QFile f(path);
    // A missing file reads as '<missing>', which no expected log text equals, instead of as an
    // empty text.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(f.readAll());
}

TEST(HexDumpText, ListLines) {
    EXPECT_EQ(HexDumpListLine(5, 10), "005 : 0A");
    EXPECT_EQ(HexDumpListLine(0, 255), "000 : FF");
    EXPECT_EQ(HexDumpListLine(276, 0), "276 : 00");
    EXPECT_EQ(HexDumpListLine(7, 256), "007 : ###");
    EXPECT_EQ(HexDumpListLine(7, -1), "007 : ###");
    // The nine trailing bytes (stamp and sums) are never listed: 286 bytes give 277 listed bytes,
    // and nine bytes or fewer give none.
    EXPECT_EQ(HexDumpListedBytes(HexTelegram(286)), 277);
    EXPECT_EQ(HexDumpListedBytes(HexTelegram(9)), 0);
    EXPECT_EQ(HexDumpListedBytes(HexTelegram(3)), 0);
}

TEST(HexDumpText, WatchTexts) {
    HexTelegram t(20, 0);
    t[12] = 165;
    t[0] = 1;
    EXPECT_EQ(HexDumpWatchText(12, t, false), "012 : A5 hex = 165 dez");
    EXPECT_EQ(HexDumpWatchText(12, t, true), "012 : 1010.0101");
    EXPECT_EQ(HexDumpWatchText(0, t, false), "000 : 01 hex = 1 dez");
    EXPECT_EQ(HexDumpWatchText(0, t, true), "000 : 0000.0001");
    // An index below zero, or at or past the telegram's size, gives an empty text rather than a
    // line.
    EXPECT_EQ(HexDumpWatchText(-1, t, false), "");
    EXPECT_EQ(HexDumpWatchText(19, t, false), "019 : 00 hex = 0 dez");
    EXPECT_EQ(HexDumpWatchText(20, t, false), ""); // past the end of this telegram
    EXPECT_EQ(HexDumpWatchText(280, t, true), "");
    // Without the decimal value: the hex digits and one blank; bits are the same either way.
    EXPECT_EQ(HexDumpWatchText(12, t, false, false), "012 : A5 ");
    EXPECT_EQ(HexDumpWatchText(0, t, false, false), "000 : 01 ");
    EXPECT_EQ(HexDumpWatchText(12, t, true, false), "012 : 1010.0101");
    EXPECT_EQ(HexDumpWatchText(20, t, false, false), "");
}

TEST(HexDumpText, LogFileAndLine) {
    const QDate day(2003, 3, 14);
    EXPECT_EQ(HexDumpLogFilePath(QStringLiteral("/var/log/tv"), day), "/var/log/tv/030314.log");
    // A trailing slash on the folder is not doubled, and the root folder works too. The file name
    // is the date as two-digit year, month and day.
    EXPECT_EQ(HexDumpLogFilePath(QStringLiteral("/var/log/tv/"), day), "/var/log/tv/030314.log");
    EXPECT_EQ(HexDumpLogFilePath(QStringLiteral("/"), day), "/030314.log");
    EXPECT_EQ(HexDumpLogFilePath(QStringLiteral("/x"), QDate(2010, 12, 1)), "/x/101201.log");
    // Each byte follows the time as a blank, '&H' and two uppercase hex digits. The line ends with
    // CRLF even when no byte follows.
    EXPECT_EQ(HexDumpLogLine(QTime(9, 5, 7), HexTelegram{0x0C, 0x00, 0xAB}), "09:05:07 &H0C &H00 &HAB\r\n");
    EXPECT_EQ(HexDumpLogLine(QTime(23, 59, 59), HexTelegram{}), "23:59:59\r\n");
}

TEST(HexDumpText, ChangeFilterLooksAtTheDataBytesOnly) {
    HexTelegram previous;
    // Places never set count as 0: an all-zero first telegram is unchanged.
    EXPECT_FALSE(HexDumpTelegramChanged(previous, HexTelegram(20, 0)));
    // Each call fills the previous buffer, so the same telegram passed twice counts as changed
    // only the first time.
    const HexTelegram first = storedTelegram(286, 30);
    EXPECT_TRUE(HexDumpTelegramChanged(previous, first));
    EXPECT_FALSE(HexDumpTelegramChanged(previous, first));
    // Seconds 31 against 30 alter only the trailing nine bytes, which the filter does not compare.
    EXPECT_FALSE(HexDumpTelegramChanged(previous, storedTelegram(286, 31))); // only the time stamp
    HexTelegram other = first;
    // Byte 276 is the last compared data byte, so flipping its lowest bit counts as a change.
    other[276] ^= 1;
    EXPECT_TRUE(HexDumpTelegramChanged(previous, other));
    EXPECT_FALSE(HexDumpTelegramChanged(previous, other));
}

class HexDumpForm : public ::testing::Test {
protected:
    // Members are constructed in declaration order, so the form is built after the settings,
    // dialog and clock objects are in place.
    HexDumpForm() : clock(QDateTime(QDate(2003, 3, 14), QTime(10, 20, 30))) {
        form.setAppTitle(QStringLiteral("Drelma"));
    }

    void chooseFolder(const QString& path) {
        // The recorder hands out the queued path when the folder button asks for one; an empty
        // path plays a cancelled choice.
        dialogs.fileChoices.push_back(path);
        form.cmdOrdnerWahl->click();
    }

    QString status(const char* text) const {
        // Status texts start with the fixed clock's date and time, so expected states differ only
        // in their suffix.
        return platform::DateTimeText(platform::Now()) + QString::fromUtf8(text);
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock;
    QTemporaryDir logs;
    frmHexDump form;
};

TEST_F(HexDumpForm, StartsWithTenColumnsNothingWatchedAndTheLoggerStopped) {
    EXPECT_EQ(form.Columns(), 10);
    for (int i = 0; i < frmHexDump::kWatchSlots; ++i) {
        EXPECT_EQ(form.WatchIndex(i), -1);
        EXPECT_EQ(form.lblByte[i]->text(), "");
    }
    EXPECT_FALSE(form.LoggerRunning());
    for (QLabel* l : form.lblaufzeichnungLaeuft)
        EXPECT_TRUE(l->isHidden());
    EXPECT_FALSE(form.LogFolder().isEmpty());
    EXPECT_EQ(form.windowTitle(), "HEX-Dump");
}

TEST_F(HexDumpForm, ListsEveryDataByte) {
    form.Main(storedTelegram());
    ASSERT_EQ(form.lstHexDump->count(), 277);
    EXPECT_EQ(form.lstHexDump->item(0)->text(), "000 : 00");
    EXPECT_EQ(form.lstHexDump->item(5)->text(), "005 : 23");
    EXPECT_EQ(form.lstHexDump->item(276)->text(),
              "276 : " + QStringLiteral("%1").arg((276 * 7) & 0xFF, 2, 16, QLatin1Char('0')).toUpper());
    // A shorter telegram rewrites its own lines; the others keep their text.
    form.Main(HexTelegram(19, 0xEE));
    EXPECT_EQ(form.lstHexDump->count(), 277);
    EXPECT_EQ(form.lstHexDump->item(9)->text(), "009 : EE");
    EXPECT_EQ(form.lstHexDump->item(10)->text(), "010 : 46");
    // Five bytes leave no data byte, so row 0 keeps the EE from the 19-byte telegram.
    form.Main(HexTelegram(5, 0xEE)); // too short for any data byte: nothing breaks
    EXPECT_EQ(form.lstHexDump->item(0)->text(), "000 : EE");
}

TEST_F(HexDumpForm, WatchSlotsShowHexOrBitsAndNothingPastTheEnd) {
    HexTelegram t = storedTelegram();
    t[12] = 165;
    form.Main(t);
    form.lstHexDump->setCurrentRow(12);
    form.cmdByteAdd[0]->click();
    form.cmdByteAdd[1]->click();
    form.chkBinaer[1]->setChecked(true);
    form.lstHexDump->setCurrentRow(270);
    form.cmdByteAdd[7]->click();
    EXPECT_EQ(form.WatchIndex(0), 12);
    EXPECT_EQ(form.lblByte[0]->text(), ""); // labels change with the next telegram
    form.Main(t);
    EXPECT_EQ(form.lblByte[0]->text(), "012 : A5 hex = 165 dez");
    EXPECT_EQ(form.lblByte[1]->text(), "012 : 1010.0101");
    EXPECT_FALSE(form.lblByte[7]->text().isEmpty());
    EXPECT_EQ(form.lblByte[2]->text(), "");

    // The 30-byte telegram ends at index 29, so slot 7, which watches byte 270, goes blank while
    // slot 0 still shows byte 12.
    HexTelegram shorter(30, 0);
    shorter[12] = 165;
    form.Main(shorter);
    EXPECT_EQ(form.lblByte[0]->text(), "012 : A5 hex = 165 dez");
    EXPECT_EQ(form.lblByte[7]->text(), "");

    form.cmdByteDel[0]->click();
    form.lstHexDump->clearSelection();
    form.cmdByteAdd[1]->click(); // nothing selected: the slot stops watching
    form.Main(t);
    EXPECT_EQ(form.WatchIndex(0), -1);
    EXPECT_EQ(form.WatchIndex(1), -1);
    EXPECT_EQ(form.lblByte[0]->text(), "");
    EXPECT_EQ(form.lblByte[1]->text(), "");
}

TEST_F(HexDumpForm, ColumnCountStaysWithinSevenAndEleven) {
    // Every column gets an equal share of the list's width.
    const int listWidth = form.lstHexDump->contentsRect().width();
    // The grid width is the list's contents width divided by the column count, using integer
    // division.
    EXPECT_EQ(form.lstHexDump->gridSize().width(), listWidth / 10);
    for (int i = 0; i < 3; ++i)
        form.cmdSpalten[0]->click();
    EXPECT_EQ(form.Columns(), 7);
    EXPECT_EQ(form.lstHexDump->gridSize().width(), listWidth / 7);
    EXPECT_TRUE(dialogs.boxes.empty());
    // At 7 columns another click leaves the count unchanged and shows one OK-only box titled with
    // the app title.
    form.cmdSpalten[0]->click();
    EXPECT_EQ(form.Columns(), 7);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, "Minimum erreicht");
    EXPECT_EQ(dialogs.boxes[0].style, vbOKOnly);
    EXPECT_EQ(dialogs.boxes[0].title, "Drelma");
    // From 7, four clicks reach 11 and the fifth shows the second box.
    for (int i = 0; i < 5; ++i)
        form.cmdSpalten[1]->click();
    EXPECT_EQ(form.Columns(), 11);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].prompt, "Maximum erreicht");
}

TEST_F(HexDumpForm, FolderChoiceKeepsTheLastUsableFolder) {
    const QString before = form.LogFolder();
    // Both a cancelled choice and a folder that does not exist keep the previous folder, and
    // neither shows a message box.
    chooseFolder(QString()); // cancelled
    EXPECT_EQ(form.LogFolder(), before);
    chooseFolder(logs.path());
    EXPECT_EQ(form.LogFolder(), logs.path());
    EXPECT_EQ(form.dirPfad->text(), logs.path());
    chooseFolder(logs.filePath(QStringLiteral("missing")));
    EXPECT_EQ(form.LogFolder(), logs.path());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(HexDumpForm, StartAndStopSwitchTheControls) {
    form.cmdDatenlogger->click();
    EXPECT_TRUE(form.LoggerRunning());
    EXPECT_EQ(form.cmdDatenlogger->text(), "Datenlogger STOPPEN");
    // While logging, the folder choice and path are hidden and the running labels are shown.
    // Stopping reverses this and clears the file and status texts.
    EXPECT_TRUE(form.cmdOrdnerWahl->isHidden());
    EXPECT_TRUE(form.dirPfad->isHidden());
    EXPECT_TRUE(form.lblAufzeichnungspfad->isHidden());
    for (QLabel* l : form.lblaufzeichnungLaeuft)
        EXPECT_FALSE(l->isHidden());
    form.cmdDatenlogger->click();
    EXPECT_FALSE(form.LoggerRunning());
    EXPECT_EQ(form.cmdDatenlogger->text(), "Datenlogger starten");
    EXPECT_FALSE(form.cmdOrdnerWahl->isHidden());
    EXPECT_FALSE(form.dirPfad->isHidden());
    EXPECT_EQ(form.lblaufzeichnungLaeuft[1]->text(), "");
    EXPECT_EQ(form.lblWrite->text(), "");
    for (QLabel* l : form.lblaufzeichnungLaeuft)
        EXPECT_TRUE(l->isHidden());
}

TEST_F(HexDumpForm, LoggerWritesEveryTelegramIntoTheDaysFile) {
    chooseFolder(logs.path());
    const HexTelegram t = storedTelegram();
    // With the logger stopped, Main writes nothing, so the day's file is not even created.
    form.Main(t); // logger stopped: nothing written
    const QString file = logs.filePath(QStringLiteral("030314.log"));
    EXPECT_FALSE(QFile::exists(file));

    form.cmdDatenlogger->click();
    form.Main(t);
    // The filter box is unchecked, so an unchanged telegram is still written and the file holds
    // two equal lines.
    form.Main(t); // unchanged, but the filter is off
    EXPECT_EQ(form.lblWrite->text(), status("  Neues Telegramm -> Schreiben"));
    EXPECT_EQ(form.lblaufzeichnungLaeuft[1]->text(), file);
    const QString line = HexDumpLogLine(QTime(10, 20, 30), t);
    EXPECT_TRUE(line.startsWith("10:20:30 &H00 &H07 &H0E"));
    // One ' &H' per byte: all 286 bytes are logged, stamp and sums included, although only 277 are
    // listed.
    EXPECT_EQ(line.count(QStringLiteral(" &H")), 286);
    EXPECT_EQ(readAll(file), line + line);

    // After midnight the next telegram goes into a new file named for the new day, and LogFilePath
    // follows it.
    clock.set(QDateTime(QDate(2003, 3, 15), QTime(0, 0, 1)));
    form.Main(t);
    EXPECT_EQ(readAll(logs.filePath(QStringLiteral("030315.log"))), HexDumpLogLine(QTime(0, 0, 1), t));
    EXPECT_EQ(form.LogFilePath(), logs.filePath(QStringLiteral("030315.log")));
}

TEST_F(HexDumpForm, ChangesOnlySkipsTelegramsThatDifferOnlyInTheirTimeStamp) {
    chooseFolder(logs.path());
    form.chkChanges->setChecked(true);
    form.cmdDatenlogger->click();
    const QString file = logs.filePath(QStringLiteral("030314.log"));

    // With the filter on, the first telegram counts as changed against the previous bytes, which
    // were never set.
    form.Main(storedTelegram(286, 30));
    EXPECT_EQ(form.lblWrite->text(), status("  Telegramm verändert -> Schreiben"));
    form.Main(storedTelegram(286, 31));
    EXPECT_EQ(form.lblWrite->text(), status("  Telegramm unverändert -> Warten"));
    // The second telegram differed only in its stamp, so the file still holds one line.
    EXPECT_EQ(readAll(file).count(QStringLiteral("\r\n")), 1);

    HexTelegram changed = storedTelegram(286, 32);
    changed[100] ^= 0xFF;
    form.Main(changed);
    EXPECT_EQ(form.lblWrite->text(), status("  Telegramm verändert -> Schreiben"));
    EXPECT_EQ(readAll(file).count(QStringLiteral("\r\n")), 2);
}

TEST_F(HexDumpForm, AVanishedFolderShowsItsErrorAndLoggingGoesOn) {
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("usb"));
    ASSERT_TRUE(QDir().mkpath(folder));
    chooseFolder(folder);
    form.chkChanges->setChecked(true);
    form.cmdDatenlogger->click();
    form.Main(storedTelegram());
    ASSERT_TRUE(QDir(folder).removeRecursively());

    HexTelegram changed = storedTelegram();
    changed[3] = 0x99;
    // Writing into the removed folder fails. The error and the file path appear in lblWrite, while
    // the logger keeps running and no box appears.
    form.Main(changed);
    const QString file = folder + QStringLiteral("/030314.log");
    EXPECT_TRUE(form.lblWrite->text().contains(QStringLiteral("Fehler beim Schreiben der Log-Datei")));
    EXPECT_TRUE(form.lblWrite->text().contains(file));
    EXPECT_TRUE(form.LoggerRunning());
    EXPECT_TRUE(dialogs.boxes.empty());

    // Once the folder is back, the telegram that could not be written is written, though it
    // has not changed since.
    ASSERT_TRUE(QDir().mkpath(folder));
    form.Main(changed);
    EXPECT_EQ(form.lblWrite->text(), status("  Telegramm verändert -> Schreiben"));
    // The file holds only this line, since the earlier one went with the removed folder.
    EXPECT_EQ(readAll(file), HexDumpLogLine(QTime(10, 20, 30), changed));
}

TEST_F(HexDumpForm, SharedWindowIsCreatedOnFirstUse) {
    // Default creates the shared window on its first call and hands out the same one afterwards;
    // Unload discards it, so IsLoaded turns false again.
    EXPECT_FALSE(frmHexDump::IsLoaded());
    frmHexDump* shared = frmHexDump::Default();
    EXPECT_EQ(frmHexDump::Default(), shared);
    frmHexDump::Unload();
    EXPECT_FALSE(frmHexDump::IsLoaded());
}
} // namespace
