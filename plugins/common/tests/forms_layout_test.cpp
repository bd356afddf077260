// The common dialogs shown as a technician meets them: each shown control inside its parent,
// every text fitting its control, no overlapping controls. Their texts in the four languages
// are set by the plug-ins and checked there.
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_p_control.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/common/hex_dump_text.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {} // namespace

// ShownLayoutProblems shows the window and returns an empty text when nothing is out of place.
// KeepShown leaves the window visible, so the later LayoutProblems call measures the same window
// once its labels hold long texts.
TEST(CommonDialogsLayout, LoggingWindowWithPlaceholdersAndWithALoggedLine) {
    frmLogData log;
    EXPECT_EQ(testsupport::ShownLayoutProblems(log, testsupport::AfterCheck::KeepShown), "");
    // The second check runs with long file names in both legends and a negative three-decimal
    // value in the first and ninth value labels.
    log.lblLogDataLegend[1]->setText(QStringLiteral("Almira_4294967295_20071231_Data.log"));
    log.lblLogMessageLegend[1]->setText(QStringLiteral("Almira_4294967295_20071231_Events.txt"));
    log.lblDateAndTime->setText(QStringLiteral("23:59:59"));
    log.lblValue[0]->setText(QStringLiteral("-88.888"));
    log.lblValue[8]->setText(QStringLiteral("-88.888"));
    // Switches the window into its writing state, so the layout is checked as it looks while data
    // is logged.
    log.ShowWritingData();
    EXPECT_EQ(testsupport::LayoutProblems(&log), "");
}

TEST(CommonDialogsLayout, HexDumpStoppedAndLogging) {
    // DataFolder is written into an isolated settings store, so the form's log folder points into
    // the scoped folder instead of the user's settings.
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    // The fixed clock gives the status texts written below a known date and time.
    testsupport::FixedClock clock(QDateTime(QDate(2007, 12, 31), QTime(23, 17, 38)));
    const QString folder = registry.folder() + QStringLiteral("/Halvern/Tolvad3/LogData");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                           QStringLiteral("DataFolder"), folder));
    frmHexDump form;
    EXPECT_EQ(testsupport::ShownLayoutProblems(form, testsupport::AfterCheck::KeepShown), "");

    // The widest watch texts: the last listed byte of a full telegram, in hex and in bits,
    // with the value whose text is widest in this font.
    const QFontMetrics fm(form.lstHexDump->font());
    // Tries every byte value and keeps the telegram whose watch text for byte 276, the last listed
    // one, is widest in the list's font. Glyph widths can differ from digit to digit, so no single
    // value is known to be widest beforehand.
    std::vector<std::uint8_t> telegram(286, 0);
    int widest = 0;
    for (int value = 0; value <= 255; ++value) {
        const std::vector<std::uint8_t> candidate(286, std::uint8_t(value));
        const int width = fm.horizontalAdvance(HexDumpWatchText(276, candidate, false));
        if (width > widest) {
            widest = width;
            telegram = candidate;
        }
    }
    form.lstHexDump->setCurrentRow(0);
    form.Main(telegram);
    // Both add buttons watch the selected last data byte: slot 0 in hex with its decimal value,
    // slot 1 in bits.
    form.lstHexDump->setCurrentRow(276);
    for (int i = 0; i < 2; ++i) {
        form.cmdByteAdd[i]->click();
        form.chkBinaer[i]->setChecked(i == 1);
    }
    // With the logger running, each following Main call sets a status text in lblWrite, so each of
    // the three states is measured.
    form.cmdDatenlogger->click();
    form.Main(telegram); // "Neues Telegramm"
    EXPECT_EQ(testsupport::LayoutProblems(&form), "");
    form.chkChanges->setChecked(true);
    form.Main(telegram); // "Telegramm verändert", the first compared telegram
    EXPECT_EQ(testsupport::LayoutProblems(&form), "");
    form.Main(telegram); // "Telegramm unverändert"
    EXPECT_EQ(testsupport::LayoutProblems(&form), "");
    // Guards against the checks above passing only because the texts were empty.
    EXPECT_FALSE(form.lblWrite->text().isEmpty());
    EXPECT_FALSE(form.lblByte[0]->text().isEmpty());

    // Every list line fits its column at every column count, with the list's text margins.
    const int margin =
        form.lstHexDump->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, form.lstHexDump) + 1;
    int line = 0;
    for (int value = 0; value <= 255; ++value)
        line = std::max(line, fm.horizontalAdvance(HexDumpListLine(276, value)));
    // Goes up to the largest column count first, then steps down one column at a time, checking
    // the grid width at every count down to the smallest.
    while (form.Columns() < frmHexDump::kMaxColumns)
        form.cmdSpalten[1]->click();
    for (int columns = frmHexDump::kMaxColumns; columns >= frmHexDump::kMinColumns; --columns) {
        ASSERT_EQ(form.Columns(), columns);
        EXPECT_LE(line + 2 * margin, form.lstHexDump->gridSize().width()) << columns << " columns";
        form.cmdSpalten[0]->click();
    }
}

TEST(CommonDialogsLayout, ReportCommentAccessCodeAndAlarmLevelDialogs) {
    testsupport::ScopedRegistry registry;
    frmKommentar comments;
    EXPECT_EQ(testsupport::ShownLayoutProblems(comments, testsupport::AfterCheck::KeepShown), "");
    frmProtokoll viewer;
    // A short report with leading blanks and a CRLF ending is enough to lay out the viewer with
    // content.
    viewer.setText(QStringLiteral("     Report\r\n"));
    EXPECT_EQ(testsupport::ShownLayoutProblems(viewer, testsupport::AfterCheck::KeepShown), "");
    frmPControl prompt(nullptr);
    prompt.setWindowTitle(QStringLiteral("VESTRA ALMIRA"));
    EXPECT_EQ(testsupport::ShownLayoutProblems(prompt, testsupport::AfterCheck::KeepShown), "");
    frmSetAlarm editor;
    // The alarm editor is checked with a detector's values filled in.
    editor.SetDetector(12, 1, 100, 50, 30);
    EXPECT_EQ(testsupport::ShownLayoutProblems(editor, testsupport::AfterCheck::KeepShown), "");
}

TEST(CommonDialogsLayout, DetailWindowsWithValues) {
    frmDevA messages;
    messages.lblGerKennung->setText(QStringLiteral("12"));
    messages.lblAnzDetModule->setText(QStringLiteral("2"));
    messages.lblLuefterspannung->setText(QStringLiteral("16.16 V"));
    messages.lblDruckspannung->setText(QStringLiteral("2.50 V"));
    EXPECT_EQ(testsupport::ShownLayoutProblems(messages, testsupport::AfterCheck::KeepShown), "");

    frmDevB raw;
    // Every value label that is still empty gets a five-digit text, so no raw-value label is
    // measured blank.
    for (QLabel* value : raw.findChildren<QLabel*>())
        if (value->text().isEmpty())
            value->setText(QStringLiteral("65535"));
    EXPECT_EQ(testsupport::ShownLayoutProblems(raw, testsupport::AfterCheck::KeepShown), "");
}
