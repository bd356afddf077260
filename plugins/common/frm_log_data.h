#pragma once
// The logging window: open for as long as data logging runs. It shows both log file names,
// the time and values of the last value line, a short writing sign after every written line,
// and the "Fastest logging interval" box. Its hidden marker label says whether logging is on:
// the opener sets it to "1", closing the window clears it.
//
// Three layouts: the value rows in two module columns (lblValue 0..7 module 1, 8..15 module 2),
// or, for a single detector, one value column of eight or nine rows with a unit column beside it
// (lblValueUnit; with nine rows lblValue 8 is the ninth row of that column).
#include "plugins/common/plugin_common_export.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class PLUGIN_COMMON_EXPORT frmLogData : public QWidget {
    Q_OBJECT
public:
    enum class Columns { TwoModules, OneWithUnits, NineWithUnits };
    explicit frmLogData(QWidget* parent = nullptr, Columns columns = Columns::TwoModules);

    // Shows the writing sign and (re)starts its 200 ms timer.
    void ShowWritingData();

    // Logging is on while the marker label holds a text.
    bool LoggingOn() const;

    std::array<QGroupBox*, 2> fraLogData{};
    std::array<QLabel*, 2> lblLogDataLegend{};
    QLabel* lblDateAndTimeLegend = nullptr;
    QLabel* lblDateAndTime = nullptr;
    std::array<QLabel*, 2> lblDetector{};
    std::array<QLabel*, 9> lblValueLegend{}; // element 8 with NineWithUnits only
    std::array<QLabel*, 16> lblValue{};
    std::array<QLabel*, 9> lblValueUnit{}; // OneWithUnits (0..7) and NineWithUnits (0..8) only

    // The rows of the value column: 8, or 9 with NineWithUnits.
    int valueRows() const { return columns_ == Columns::NineWithUnits ? 9 : 8; }
    std::array<QLabel*, 2> lblLogMessageLegend{};
    QLabel* imaWritingData = nullptr;
    QLabel* picWritingData = nullptr;
    QCheckBox* chkFastestIntervall = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblWindowIdentString = nullptr;
    QTimer* tmrWritingData = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void cmdCancel_Click();
    void tmrWritingData_Timer();

private:
    // What loading the window does; closing it "unloads" it, so it runs again after a close.
    void Form_Load();
    // Puts every control back to its design state, as unloading does.
    void resetToDesign();

    Columns columns_;
};
