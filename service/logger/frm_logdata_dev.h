#pragma once
// frmLogdataDev: the data logger of the service program. It offers every value of the value
// model as an item, shows the ticked items with their current values, and records them into a
// spreadsheet file (".log") and a calculation file (".dat"). One pass over the model
// (DataToShow) fills the lists and, while recording, writes the lines. German only: the
// language pass leaves this window alone.
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"
#include "service/logger/logger_files.h"
#include "service/logger/logger_items.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

class frmLogdataDev : public QWidget {
    Q_OBJECT
public:
    explicit frmLogdataDev(QWidget* parent = nullptr);
    ~frmLogdataDev() override;

    QGroupBox* fraAufzeichnung = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdStop = nullptr;
    QCheckBox* chkSaveAsExcel = nullptr;
    QPushButton* cmdSaveAsExcel = nullptr;
    QCheckBox* chkSaveAsMathCad = nullptr;
    QPushButton* cmdSaveAsMathCad = nullptr;
    FormLabel* lblRunning = nullptr;
    FormLabel* lblSaveAsExcelFile = nullptr;
    FormLabel* lblSaveAsMathCadFile = nullptr;
    QGroupBox* fraDataObjectsAvailable = nullptr;
    QGroupBox* fraDataObjectsToLog = nullptr;
    // 0 every item, with a tick box each; 1 the ticked items' texts; 2 their values.
    ControlArray<QListWidget> lstDisplay;
    // Ends the write flash of the file labels.
    platform::FormTimer tmrBlink;

    // One pass over the value model: the lists, the caption, and the lines while recording.
    // Skipped while any of blocks 1, 2, 3 and 5 is missing (or no device has been seen yet).
    void DataToShow();

    // Event handlers.
    void Form_Load();
    void Form_Unload();
    void lstDisplay_Click(int Index);
    void chkSaveAsExcel_Click();
    void chkSaveAsMathCad_Click();
    void cmdSaveAsExcel_Click();
    void cmdSaveAsMathCad_Click();
    void cmdStart_Click();
    void cmdStop_Click();
    void tmrBlink_Timer();

    // Form state.
    bool FirstItem = false;
    bool ExcelReady = false;
    bool MathCadReady = false;
    bool ItemSelected = false;
    bool LoggerRunning = false;
    std::int16_t LineCounter() const { return std::int16_t(recorder_.LineCounter()); }
    bool ExcelInfoWritten() const { return recorder_.ExcelInfoWritten; }
    bool MathCadInfoWritten() const { return recorder_.MathCadInfoWritten; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void AddValue(const logger::LoggerValue& value);
    void UpdateStartButton();
    void WriteLogLine();
    // Writes row `row` of a plain list; a row one past the end is appended.
    static void setRow(QListWidget& list, int row, const QString& text);
    void setListsEnabled(bool enabled);

    std::int16_t ItemIndex = 0;
    std::int16_t LogIndex = 0;
    // Set while a pass writes the lists, so their change signals are not taken for clicks.
    bool writingLists_ = false;
    logger::LoggerRecorder recorder_;
};
