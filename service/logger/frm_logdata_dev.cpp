/*
 * Shows every value of a complete device telegram as a checkable row in list 0 and mirrors the
 * ticked ones, name and current value, into lists 1 and 2; while a recording runs each pass hands
 * those rows to a recorder for an Excel-style .log file and/or a MathCad .dat file. DataToShow is
 * the pass: it walks all groups through AddValue, which keeps list 0 and the logged rows in step
 * by ItemIndex and LogIndex, trims the logged lists, then calls WriteLogLine. UpdateStartButton
 * computes ItemSelected, ExcelReady and MathCadReady, which enable START and are copied into each
 * written pass. Start and Stop switch LoggerRunning, the recorder and the controls; a failed write
 * stops the recording, and tmrBlink turns the green marks of written files back after 200 ms.
 */
#include "service/logger/frm_logdata_dev.h"

#include "platform/clock.h"
#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "service/base/globals.h"
#include "service/values/cls_quend_values.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The green mark on a written file's label lasts until one tick of this timer.
constexpr int kBlinkMs = 200;
constexpr int kWidth = 1180;
constexpr int kHeight = 640;

// A pointSize of 0 keeps the base size.
QFont boldFont(const QFont& base, int pointSize = 0) {
    QFont f = base;
    f.setBold(true);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    return f;
}

} // namespace

// Qt::Window makes it a separate window owned by the device window; the widgets are built before
// Form_Load, which sets their start state.
frmLogdataDev::frmLogdataDev(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmLogdataDev"));
    buildWindow();
    tmrBlink.setInterval(kBlinkMs);
    tmrBlink.setHandler([this] { tmrBlink_Timer(); });
    Form_Load();
}

// Running Form_Unload here as well ends the recording state and the blink timer when the logger is
// destroyed without a close event.
frmLogdataDev::~frmLogdataDev() {
    Form_Unload();
}

void frmLogdataDev::buildWindow() {
    setWindowTitle(QStringLiteral("Datenlogger - Warte auf komplettes Gerätetelegramm..."));
    resize(kWidth, kHeight);

    fraDataObjectsAvailable = new QGroupBox(
        QStringLiteral("Verfügbare Datenobjekte (Zum Auswählen Kontrollkästchen aktivieren !)"), this);
    fraDataObjectsAvailable->setObjectName(QStringLiteral("fraDataObjectsAvailable"));
    fraDataObjectsToLog =
        new QGroupBox(QStringLiteral("Ausgewählte Datenobjekte für die Aufzeichnung"), this);
    fraDataObjectsToLog->setObjectName(QStringLiteral("fraDataObjectsToLog"));
    // List 0 goes in the available box, lists 1 (names) and 2 (values) side by side in the logging
    // box at a 3 to 1 stretch.
    for (int i = 0; i < 3; ++i) {
        auto* list = new QListWidget(i == 0 ? fraDataObjectsAvailable : fraDataObjectsToLog);
        list->setObjectName(QStringLiteral("lstDisplay(%1)").arg(i));
        lstDisplay.set(i, list);
    }
    auto* available = new QVBoxLayout(fraDataObjectsAvailable);
    available->addWidget(lstDisplay(0));
    auto* toLog = new QHBoxLayout(fraDataObjectsToLog);
    toLog->addWidget(lstDisplay(1), 3);
    toLog->addWidget(lstDisplay(2), 1);

    fraAufzeichnung = new QGroupBox(QStringLiteral("Aufzeichnung starten/stoppen"), this);
    fraAufzeichnung->setObjectName(QStringLiteral("fraAufzeichnung"));
    chkSaveAsExcel = new QCheckBox(
        QStringLiteral("im EXCEL-Format (Schreibintervall: Jedes fünfte komplette Gerätetelegramm. "
                       "Dezimaltrennzeichen: Komma. Ausgewählte Datenobjekte: Siehe Info-Datei.)"),
        fraAufzeichnung);
    chkSaveAsMathCad = new QCheckBox(
        QStringLiteral("im MATHCAD-Format (Schreibintervall: Jedes komplette Gerätetelegramm. "
                       "Dezimaltrennzeichen: Punkt. Ausgewählte Datenobjekte: Siehe Info-Datei.)"),
        fraAufzeichnung);
    cmdSaveAsExcel = new QPushButton(QStringLiteral("Speichern unter..."), fraAufzeichnung);
    cmdSaveAsMathCad = new QPushButton(QStringLiteral("Speichern unter..."), fraAufzeichnung);
    lblSaveAsExcelFile = new FormLabel(fraAufzeichnung);
    lblSaveAsMathCadFile = new FormLabel(fraAufzeichnung);
    lblRunning = new FormLabel(fraAufzeichnung);
    lblRunning->setText(QStringLiteral("Aufzeichnung läuft !"));
    lblRunning->setFont(boldFont(font(), 12));
    lblRunning->setAlignment(Qt::AlignCenter);
    cmdStart = new QPushButton(QStringLiteral("START"), fraAufzeichnung);
    cmdStop = new QPushButton(QStringLiteral("STOPP"), fraAufzeichnung);
    cmdStart->setFont(boldFont(font()));
    cmdStop->setFont(boldFont(font()));
    chkSaveAsExcel->setObjectName(QStringLiteral("chkSaveAsExcel"));
    chkSaveAsMathCad->setObjectName(QStringLiteral("chkSaveAsMathCad"));
    cmdSaveAsExcel->setObjectName(QStringLiteral("cmdSaveAsExcel"));
    cmdSaveAsMathCad->setObjectName(QStringLiteral("cmdSaveAsMathCad"));
    lblSaveAsExcelFile->setObjectName(QStringLiteral("lblSaveAsExcelFile"));
    lblSaveAsMathCadFile->setObjectName(QStringLiteral("lblSaveAsMathCadFile"));
    lblRunning->setObjectName(QStringLiteral("lblRunning"));
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    for (FormLabel* file : {lblSaveAsExcelFile, lblSaveAsMathCadFile}) {
        file->setBoxed(true);
        file->setBackColor(vbButtonFace);
        file->setMinimumWidth(300);
        file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Each format: its box, below it its button with the file beside it; the run controls one
    // above the other at the right end.
    auto* record = new QGridLayout(fraAufzeichnung);
    record->addWidget(chkSaveAsExcel, 0, 0, 1, 2);
    record->addWidget(cmdSaveAsExcel, 1, 0);
    record->addWidget(lblSaveAsExcelFile, 1, 1);
    record->addWidget(chkSaveAsMathCad, 2, 0, 1, 2);
    record->addWidget(cmdSaveAsMathCad, 3, 0);
    record->addWidget(lblSaveAsMathCadFile, 3, 1);
    record->addWidget(lblRunning, 0, 2);
    record->addWidget(cmdStart, 1, 2, 1, 1);
    record->addWidget(cmdStop, 2, 2, 2, 1, Qt::AlignTop);
    record->setColumnStretch(1, 1);
    // Room for the running label from the start, so the window does not jump when it shows.
    record->setColumnMinimumWidth(2, std::max(160, lblRunning->sizeHint().width()));

    auto* lists = new QHBoxLayout;
    lists->addWidget(fraDataObjectsAvailable, 1);
    lists->addWidget(fraDataObjectsToLog, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(lists, 1);
    whole->addWidget(fraAufzeichnung);

    // itemChanged also fires when a pass rewrites a row's text; writingLists_ keeps those changes
    // from starting another pass from inside the running one.
    connect(lstDisplay(0), &QListWidget::itemChanged, this, [this] {
        if (!writingLists_)
            lstDisplay_Click(0);
    });
    // The logged lists react to clicks only; ticking happens in list 0.
    for (int i : {1, 2})
        connect(lstDisplay(i), &QListWidget::itemClicked, this, [this, i] { lstDisplay_Click(i); });
    connect(chkSaveAsExcel, &QCheckBox::clicked, this, [this] { chkSaveAsExcel_Click(); });
    connect(chkSaveAsMathCad, &QCheckBox::clicked, this, [this] { chkSaveAsMathCad_Click(); });
    connect(cmdSaveAsExcel, &QPushButton::clicked, this, [this] { cmdSaveAsExcel_Click(); });
    connect(cmdSaveAsMathCad, &QPushButton::clicked, this, [this] { cmdSaveAsMathCad_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
}

// START and STOP begin disabled; START is enabled only through UpdateStartButton, once an item is
// ticked and a ticked format has a file.
void frmLogdataDev::Form_Load() {
    chkSaveAsExcel->setChecked(false);
    chkSaveAsMathCad->setChecked(false);
    cmdSaveAsExcel->setEnabled(false);
    cmdSaveAsMathCad->setEnabled(false);
    lblSaveAsExcelFile->clear();
    lblSaveAsMathCadFile->clear();
    cmdStart->setEnabled(false);
    cmdStop->setEnabled(false);
    tmrBlink.setEnabled(false);
    lblRunning->hide();
}

void frmLogdataDev::Form_Unload() {
    LoggerRunning = false;
    tmrBlink.setEnabled(false);
}

void frmLogdataDev::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmLogdataDev::DataToShow() {
    clsQuendValues* values = ValueModelOrNull();
    // Every getter of a pass reads blocks 1, 2, 3 and 5: a device half taken up gives no pass.
    if (!values || !logger::PassBlocksPresent(*values))
        return;
    // Makes the first AddValue of this pass reset both row counters to 0.
    FirstItem = true;
    writingLists_ = true;
    // AddValue gets the values in the same order each pass, so row n of list 0 stays the nth value
    // and keeps its check state.
    logger::LogAllGroups(*values, [this](const logger::LoggerValue& value) { AddValue(value); });
    // The logged lists lose the rows of items no longer ticked.
    for (int i : {1, 2}) {
        // LogIndex is the number of ticked rows written this pass; the rows past it belong to
        // items no longer ticked, e.g. 3 logged rows with one item unticked leave LogIndex 2 and
        // the last row deleted.
        while (lstDisplay(i)->count() > LogIndex)
            delete lstDisplay(i)->takeItem(lstDisplay(i)->count() - 1);
    }
    writingLists_ = false;
    setWindowTitle(QStringLiteral("Datenlogger - Komplettes Gerätetelegramm empfangen um ") +
                   platform::LongTimeText(platform::Now().time()));
    // Only writes while a recording runs.
    WriteLogLine();
}

void frmLogdataDev::AddValue(const logger::LoggerValue& value) {
    if (FirstItem) {
        ItemIndex = 0;
        LogIndex = 0;
        FirstItem = false;
    }
    const clsQuendValues* values = ValueModelOrNull();
    // The row text comes from the model's strLabel and strUnit; the model is not null here, as
    // AddValue is only called from DataToShow after its check.
    const QString text = logger::ItemText(values->strLabel, values->strUnit);
    QListWidget& all = *lstDisplay(0);
    QListWidgetItem* item = all.item(ItemIndex);
    // A value seen for the first time gets a new unticked, checkable row; an existing row keeps
    // its check state, and its text is set only when it changed.
    if (!item) {
        item = new QListWidgetItem(text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        all.addItem(item);
    } else if (item->text() != text) {
        item->setText(text);
    }
    // A ticked value fills the next row of both logged lists, so rows of lists 1 and 2 with the
    // same index always belong together.
    if (item->checkState() == Qt::Checked) {
        setRow(*lstDisplay(1), LogIndex, text);
        setRow(*lstDisplay(2), LogIndex, logger::LoggerValueText(value));
        ++LogIndex;
    }
    ++ItemIndex;
}

// Overwrites the row or appends one; a missing row is only ever the next one, as LogIndex grows by
// one at a time.
void frmLogdataDev::setRow(QListWidget& list, int row, const QString& text) {
    if (QListWidgetItem* item = list.item(row)) {
        if (item->text() != text)
            item->setText(text);
    } else {
        list.addItem(text);
    }
}

// START needs a ticked item and at least one ticked format with its file, and no ticked format
// without one: Excel ticked with a file and MathCad unticked enables it, while both ticked with
// only the Excel file does not.
void frmLogdataDev::UpdateStartButton() {
    ItemSelected = false;
    // Stops at the first ticked row.
    for (int i = 0; i < lstDisplay(0)->count() && !ItemSelected; ++i)
        ItemSelected = lstDisplay(0)->item(i)->checkState() == Qt::Checked;
    ExcelReady = chkSaveAsExcel->isChecked() && !lblSaveAsExcelFile->text().isEmpty();
    MathCadReady = chkSaveAsMathCad->isChecked() && !lblSaveAsMathCadFile->text().isEmpty();
    cmdStart->setEnabled(ItemSelected && ((MathCadReady && (ExcelReady || !chkSaveAsExcel->isChecked())) ||
                                          (ExcelReady && !chkSaveAsMathCad->isChecked())));
}

// A click runs a pass at once, so the logged lists follow the ticks before the button state is
// worked out.
void frmLogdataDev::lstDisplay_Click(int /*Index*/) {
    DataToShow();
    UpdateStartButton();
}

void frmLogdataDev::chkSaveAsExcel_Click() {
    cmdSaveAsExcel->setEnabled(chkSaveAsExcel->isChecked());
    UpdateStartButton();
}

void frmLogdataDev::chkSaveAsMathCad_Click() {
    cmdSaveAsMathCad->setEnabled(chkSaveAsMathCad->isChecked());
    UpdateStartButton();
}

void frmLogdataDev::cmdSaveAsExcel_Click() {
    // The label is where the chosen path is kept; WriteLogLine reads it from there.
    lblSaveAsExcelFile->setText(logger::ChooseLogFile(this, QStringLiteral(".log")));
    UpdateStartButton();
}

void frmLogdataDev::cmdSaveAsMathCad_Click() {
    lblSaveAsMathCadFile->setText(logger::ChooseLogFile(this, QStringLiteral(".dat")));
    UpdateStartButton();
}

void frmLogdataDev::setListsEnabled(bool enabled) {
    for (int i = 0; i < 3; ++i)
        lstDisplay(i)->setEnabled(enabled);
}

// The lists are disabled while recording, so the set of ticked items, and with it the logged
// columns, stays fixed until STOP.
void frmLogdataDev::cmdStart_Click() {
    LoggerRunning = true;
    cmdStart->setEnabled(false);
    cmdStop->setEnabled(true);
    chkSaveAsExcel->setEnabled(false);
    chkSaveAsMathCad->setEnabled(false);
    cmdSaveAsExcel->setEnabled(false);
    cmdSaveAsMathCad->setEnabled(false);
    lblRunning->show();
    recorder_.start();
    setListsEnabled(false);
}

void frmLogdataDev::cmdStop_Click() {
    LoggerRunning = false;
    cmdStart->setEnabled(true);
    cmdStop->setEnabled(false);
    chkSaveAsExcel->setEnabled(true);
    chkSaveAsMathCad->setEnabled(true);
    cmdSaveAsExcel->setEnabled(true);
    cmdSaveAsMathCad->setEnabled(true);
    // The next blink tick sets both file labels back to the button colour.
    if (!tmrBlink.isEnabled())
        tmrBlink.setEnabled(true);
    lblRunning->hide();
    recorder_.stop();
    setListsEnabled(true);
}

// Disables itself, so each enabling gives a single tick.
void frmLogdataDev::tmrBlink_Timer() {
    lblSaveAsExcelFile->setBackColor(vbButtonFace);
    lblSaveAsMathCadFile->setBackColor(vbButtonFace);
    tmrBlink.setEnabled(false);
}

void frmLogdataDev::WriteLogLine() {
    if (!LoggerRunning)
        return;
    // The readiness flags are those of the last UpdateStartButton; each row of list 1 goes with
    // the same row of list 2, or an empty value when that row is missing.
    logger::LoggerPass pass;
    pass.itemSelected = ItemSelected;
    pass.excelReady = ExcelReady;
    pass.mathCadReady = MathCadReady;
    pass.excelPath = lblSaveAsExcelFile->text();
    pass.mathCadPath = lblSaveAsMathCadFile->text();
    for (int row = 0; row < lstDisplay(1)->count(); ++row) {
        pass.items << lstDisplay(1)->item(row)->text();
        pass.values << (lstDisplay(2)->item(row) ? lstDisplay(2)->item(row)->text() : QString());
    }
    const logger::LoggerRecorder::Result result = recorder_.write(platform::Now(), pass);
    // Each file written in this pass marks its label green until the blink tick.
    for (auto [written, label] : {std::pair{result.excelWritten, lblSaveAsExcelFile},
                                  std::pair{result.mathCadWritten, lblSaveAsMathCadFile}}) {
        if (written) {
            label->setBackColor(vbGreen);
            if (!tmrBlink.isEnabled())
                tmrBlink.setEnabled(true);
        }
    }
    if (!result.failedPath.isEmpty()) {
        // The recording ends here; the lines written so far stay in their files.
        cmdStop_Click();
        platform::MsgBox(
            QStringLiteral("Die Datei\r\n") + result.failedPath +
                QStringLiteral("\r\nkann nicht geschrieben werden. Die Aufzeichnung wurde gestoppt."),
            vbExclamation | vbOKOnly, QStringLiteral("TOLVAD"));
    }
}
