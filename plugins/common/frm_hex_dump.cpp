/*
 * Builds the hex-dump window in twips and drives it from Main. Each telegram rewrites the list's
 * first lines, refreshes the eight watch labels from the list rows stored in mintWatch (-1 for an
 * empty slot) and, while the logger runs, appends one line to the day's file in mstrFolder. The
 * column buttons keep mintColumns within 7..11 and applyColumns turns that count into the list's
 * grid width; the watch buttons fill slots from the list's selection; the logger button swaps the
 * folder controls for the running-status labels.
 */
#include "plugins/common/frm_hex_dump.h"

#include "platform/clock.h"
#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "plugins/common/form_support.h"
#include "plugins/common/hex_dump_text.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(TwipsRect(x, y, w, h));
    return l;
}

// Top edge in twips of each watch frame inside fraHex, one entry per slot in slot order; the
// array's size is tied to kWatchSlots.
constexpr int kWatchY[frmHexDump::kWatchSlots] = {270, 1020, 1785, 2535, 3315, 4110, 4905, 5700};
} // namespace

frmHexDump::Variant frmHexDump::CommonVariant() {
    // Fields in Variant order: caption, ten columns, watched hex bytes with decimal, and an empty
    // message-box title.
    return {QStringLiteral("HEX-Dump"), 10, true, QString()};
}

frmHexDump::frmHexDump(QWidget* parent) : frmHexDump(CommonVariant(), parent) {}

frmHexDump::frmHexDump(const Variant& variant, QWidget* parent)
    : QWidget(parent), mstrAppTitle(variant.appTitle), mblnWatchDecimal(variant.watchDecimal) {
    setObjectName(QStringLiteral("frmHexDump"));
    setWindowTitle(variant.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Wider than the design (11775 twips): eleven columns of list lines, the watched bytes and
    // the logger's status need more room in this font than in the design's.
    resize(TwipsToPixels(13800), TwipsToPixels(9540));
    ApplyDesignFont(this);

    fraHex = new QGroupBox(QStringLiteral("HexDump [Byte-Nmmer : Hex-Wert]"), this);
    fraHex->setGeometry(TwipsRect(45, 135, 13710, 6735));

    // A list of several columns: the lines run down the first column, then the next.
    lstHexDump = new QListWidget(fraHex);
    lstHexDump->setGeometry(TwipsRect(195, 360, 9300, 5910));
    lstHexDump->setFlow(QListView::TopToBottom);
    lstHexDump->setWrapping(true);
    lstHexDump->setUniformItemSizes(true);
    lstHexDump->setSelectionMode(QAbstractItemView::SingleSelection);
    // With wrapping on and no vertical scroll bar, lines that do not fit the list's height
    // continue in the next column to the right, so the number of columns shows only through the
    // grid width set in applyColumns.
    lstHexDump->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstHexDump->setTextElideMode(Qt::ElideNone);

    cmdSpalten[0] = new QPushButton(QStringLiteral("-"), fraHex);
    cmdSpalten[0]->setGeometry(TwipsRect(2640, 6315, 420, 315));
    // Starts where the "-" button ends; at the design's 3045 twips the two touched.
    // Right-aligned between the two buttons, keeping clear of both.
    lblSpalten = label(fraHex, QStringLiteral("Anzahl Spalten"), 3060, 6375, 1275, 255);
    lblSpalten->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSpalten->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdSpalten[1] = new QPushButton(QStringLiteral("+"), fraHex);
    cmdSpalten[1]->setGeometry(TwipsRect(4365, 6330, 420, 315));
    // Button 0 is "-" and button 1 is "+"; the index captured here is the one cmdSpalten_Click
    // branches on.
    for (int i = 0; i < 2; ++i)
        connect(cmdSpalten[i], &QPushButton::clicked, this, [this, i] { cmdSpalten_Click(i); });

    for (int i = 0; i < kWatchSlots; ++i)
        buildWatchSlot(i, kWatchY[i]);

    fraAufzeichnung = new QGroupBox(QStringLiteral("Datenlogger. Tageweise Aufzeichnung. Name der Log-Datei: "
                                                   "JJMMTT.log  (J=Jahr, M=Monat, T=Tag)"),
                                    this);
    fraAufzeichnung->setGeometry(TwipsRect(45, 6975, 13725, 2520));
    lblAufzeichnungspfad = label(fraAufzeichnung, QStringLiteral("Pfad der Log-Datei:"), 225, 330, 4290, 255);
    cmdOrdnerWahl = new QPushButton(QStringLiteral("Ordner wählen..."), fraAufzeichnung);
    cmdOrdnerWahl->setGeometry(TwipsRect(225, 585, 4290, 315));
    connect(cmdOrdnerWahl, &QPushButton::clicked, this, &frmHexDump::cmdOrdnerWahl_Click);
    dirPfad = new QLineEdit(fraAufzeichnung);
    dirPfad->setGeometry(TwipsRect(225, 945, 4290, 315));
    dirPfad->setReadOnly(true);

    // Index 0 is the bold heading, 2 the legend and 1 the path that writeLog fills; the three take
    // the place of the folder controls while the logger runs.
    lblaufzeichnungLaeuft[0] =
        label(fraAufzeichnung, QStringLiteral("Aufzeichnung läuft!"), 4980, 465, 4000, 300);
    QFont bold = lblaufzeichnungLaeuft[0]->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lblaufzeichnungLaeuft[0]->setFont(bold);
    lblaufzeichnungLaeuft[2] =
        label(fraAufzeichnung, QStringLiteral("Pfad der Log-Datei:"), 4980, 780, 4000, 255);
    lblaufzeichnungLaeuft[1] = label(fraAufzeichnung, QStringLiteral("Pfad"), 4980, 1035, 7965, 255);

    chkChanges = new QCheckBox(QStringLiteral("Nur bei Veränderungen im Empfangstelegramm aufzeichnen"),
                               fraAufzeichnung);
    chkChanges->setGeometry(TwipsRect(4980, 1395, 6600, 300));
    cmdDatenlogger = new QPushButton(QStringLiteral("Datenlogger starten"), fraAufzeichnung);
    cmdDatenlogger->setGeometry(TwipsRect(4980, 1800, 2100, 360));
    connect(cmdDatenlogger, &QPushButton::clicked, this, &frmHexDump::cmdDatenlogger_Click);
    lblWrite = new QLabel(fraAufzeichnung);
    lblWrite->setGeometry(TwipsRect(7215, 1830, 5730, 270));
    lblWrite->setFrameShape(QFrame::Box);
    lblWrite->setAutoFillBackground(true);
    lblWrite->setBackgroundRole(QPalette::Base);

    // Load: the variant's columns, nothing watched, the logger stopped with the data folder chosen.
    mintColumns = std::clamp(variant.columns, kMinColumns, kMaxColumns);
    // Runs after the list's geometry is set, since the grid width comes from the list's current
    // contents width.
    applyColumns();
    // -1 marks an empty watch slot; cmdByteAdd_Click stores a list row there.
    mintWatch.fill(-1);
    for (QLabel* l : lblByte)
        l->clear();
    // The log folder starts as the program's data folder; the logger is stopped because
    // mblnLoggerRunning starts false.
    mstrFolder = platform::DataFolder();
    dirPfad->setText(mstrFolder);
    for (QLabel* l : lblaufzeichnungLaeuft)
        l->hide();
}

frmHexDump* frmHexDump::Default() {
    return SharedForm<frmHexDump>::Default();
}

bool frmHexDump::IsLoaded() {
    return SharedForm<frmHexDump>::IsLoaded();
}

void frmHexDump::Unload() {
    SharedForm<frmHexDump>::Unload();
}

void frmHexDump::buildWatchSlot(int i, int y) {
    fraByte[i] = new QGroupBox(fraHex);
    fraByte[i]->setGeometry(TwipsRect(9615, y, 3930, 585));
    cmdByteAdd[i] = new QPushButton(QStringLiteral(">"), fraByte[i]);
    cmdByteAdd[i]->setGeometry(TwipsRect(165, 195, 300, 285));
    lblByte[i] = new QLabel(fraByte[i]);
    // Wide enough for the widest watch text inside its border.
    lblByte[i]->setGeometry(TwipsRect(630, 180, 2130, 315));
    lblByte[i]->setFrameShape(QFrame::Box);
    lblByte[i]->setAutoFillBackground(true);
    lblByte[i]->setBackgroundRole(QPalette::Base);
    cmdByteDel[i] = new QPushButton(QStringLiteral("x"), fraByte[i]);
    cmdByteDel[i]->setGeometry(TwipsRect(2850, 195, 300, 285));
    chkBinaer[i] = new QCheckBox(QStringLiteral("Bin"), fraByte[i]);
    chkBinaer[i]->setGeometry(TwipsRect(3285, 180, 615, 300));
    connect(cmdByteAdd[i], &QPushButton::clicked, this, [this, i] { cmdByteAdd_Click(i); });
    connect(cmdByteDel[i], &QPushButton::clicked, this, [this, i] { cmdByteDel_Click(i); });
}

void frmHexDump::applyColumns() {
    // Every column gets an equal share of the list's width, as many as the count says.
    const int width = lstHexDump->contentsRect().width();
    const int rowHeight = lstHexDump->fontMetrics().height() + 2;
    lstHexDump->setGridSize(QSize(std::max(1, width / mintColumns), rowHeight));
}

void frmHexDump::cmdSpalten_Click(int index) {
    // At a limit the count stays and a message box says so; otherwise it moves by one, e.g. 10 to
    // 11 with "+", after which "+" only reports the maximum.
    if (index == 0) {
        if (mintColumns <= kMinColumns)
            platform::MsgBox(QStringLiteral("Minimum erreicht"), vbOKOnly, mstrAppTitle);
        else
            --mintColumns;
    } else {
        if (mintColumns >= kMaxColumns)
            platform::MsgBox(QStringLiteral("Maximum erreicht"), vbOKOnly, mstrAppTitle);
        else
            ++mintColumns;
    }
    applyColumns();
}

void frmHexDump::cmdByteAdd_Click(int index) {
    // Stores the row of the selected line, which is the byte number since Main fills line i from
    // byte i; with nothing selected the slot is cleared to -1. at() throws for a slot outside
    // 0..7.
    const QList<QListWidgetItem*> selected = lstHexDump->selectedItems();
    mintWatch.at(static_cast<std::size_t>(index)) =
        selected.isEmpty() ? -1 : lstHexDump->row(selected.first());
}

void frmHexDump::cmdByteDel_Click(int index) {
    mintWatch.at(static_cast<std::size_t>(index)) = -1;
}

void frmHexDump::cmdOrdnerWahl_Click() {
    // The dialog gets the legend's text and the current folder; an empty result means it was
    // cancelled and nothing changes.
    const QString chosen = platform::GetExistingDirectory(this, lblAufzeichnungspfad->text(), mstrFolder);
    if (chosen.isEmpty())
        return;
    // A folder that cannot be opened leaves the last usable one in place, without a message.
    if (QFileInfo(chosen).isDir())
        mstrFolder = chosen;
    dirPfad->setText(mstrFolder);
}

void frmHexDump::cmdDatenlogger_Click() {
    // The flag flips first, so the branch shows the state just entered; while running, the folder
    // controls are hidden, so the folder cannot change between lines.
    mblnLoggerRunning = !mblnLoggerRunning;
    if (mblnLoggerRunning) {
        cmdDatenlogger->setText(QStringLiteral("Datenlogger STOPPEN"));
        lblAufzeichnungspfad->hide();
        cmdOrdnerWahl->hide();
        dirPfad->hide();
        for (QLabel* l : lblaufzeichnungLaeuft)
            l->show();
    } else {
        cmdDatenlogger->setText(QStringLiteral("Datenlogger starten"));
        lblAufzeichnungspfad->show();
        cmdOrdnerWahl->show();
        dirPfad->show();
        // Stopping clears the file path and the last status, so the next start shows no earlier
        // file until writeLog sets it again.
        lblaufzeichnungLaeuft[1]->clear();
        for (QLabel* l : lblaufzeichnungLaeuft)
            l->hide();
        lblWrite->clear();
    }
}

void frmHexDump::Main(const std::vector<std::uint8_t>& telegram) {
    // HexDumpListedBytes gives how many lines this telegram fills; the loop below indexes
    // telegram[i] for each of them.
    const int listed = HexDumpListedBytes(telegram);
    // The list grows to the longest telegram seen; lines beyond this one keep their text.
    while (lstHexDump->count() < listed)
        lstHexDump->addItem(QString());
    for (int i = 0; i < listed; ++i)
        lstHexDump->item(i)->setText(HexDumpListLine(i, telegram[static_cast<std::size_t>(i)]));

    // Watch texts are rebuilt on every telegram from the slot's row, its Bin box and the decimal
    // flag, so ticking Bin shows with the next telegram.
    for (int i = 0; i < kWatchSlots; ++i)
        lblByte[i]->setText(
            HexDumpWatchText(mintWatch[i], telegram, chkBinaer[i]->isChecked(), mblnWatchDecimal));

    if (!mblnLoggerRunning)
        return;
    // One timestamp serves the status text, the file's date and the line's time, so a telegram at
    // midnight lands in the file of the day its stamp shows.
    const QDateTime now = platform::Now();
    const QString stamp = platform::DateTimeText(now);
    // Copy of the stored previous telegram taken before the change check, handed to writeLog so it
    // can put the value back when the write fails.
    const std::vector<std::uint8_t> previousBefore = mbytPrevious;
    if (chkChanges->isChecked()) {
        // With changes-only on, an unchanged telegram only updates the status line and writes
        // nothing.
        if (!HexDumpTelegramChanged(mbytPrevious, telegram)) {
            lblWrite->setText(stamp + QString::fromUtf8(kHexDumpUnchanged));
            return;
        }
        lblWrite->setText(stamp + QString::fromUtf8(kHexDumpChanged));
    } else {
        lblWrite->setText(stamp + QString::fromUtf8(kHexDumpNew));
    }
    writeLog(now, telegram, previousBefore);
}

void frmHexDump::writeLog(const QDateTime& now, const std::vector<std::uint8_t>& telegram,
                          const std::vector<std::uint8_t>& previousBefore) {
    // The path is worked out for each line, so logging past midnight moves on to the new day's
    // file without a restart.
    mstrLogFile = HexDumpLogFilePath(mstrFolder, now.date());
    lblaufzeichnungLaeuft[1]->setText(mstrLogFile);
    const QByteArray line = HexDumpLogLine(now.time(), telegram).toUtf8();
    QFile file(mstrLogFile);
    // Each step runs only when the one before succeeded: append mode keeps earlier lines, and a
    // short write or a failed flush counts as failure.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Append) &&
                         file.write(line) == line.size() && file.flush();
    // Read before close so the message reports the failing step's error.
    const QString error = file.errorString();
    file.close();
    if (written)
        return;
    // The window shows the error and logging goes on; the telegram counts as not yet written,
    // so the next one is written even when it did not change.
    mbytPrevious = previousBefore;
    lblWrite->setText(platform::DateTimeText(now) + QString::fromUtf8(kHexDumpWriteFailed) + mstrLogFile +
                      QStringLiteral(": ") + error);
}
