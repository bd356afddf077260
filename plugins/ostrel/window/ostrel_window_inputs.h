#pragma once
// The device window's editors as the command builders read them: the text boxes, the editable
// switches, the airflow spinners' limits, the computed suction-time windows and the indicator
// list of frmOstrel.
#include "plugins/ostrel/ostrel_commands.h"
#include "plugins/ostrel/ostrel_export.h"

class frmOstrel;
class QLineEdit;

class OSTREL_EXPORT OstrelWindowInputs : public OstrelCommandInputs {
public:
    explicit OstrelWindowInputs(frmOstrel& window) : w_(window) {}

    QString Text(OstrelInput box) const override;
    void SetBackColor(OstrelInput box, OLE_COLOR color) override;
    int CheckValue(OstrelSwitch box) const override;
    int SpinnerMin(OstrelSpinner spinner) const override;
    int SpinnerMax(OstrelSpinner spinner) const override;
    QString LocTimeMinText(int i) const override;
    QString LocTimeMaxText(int i) const override;
    void SetLocTimeBackColor(int i, OLE_COLOR color) override;
    int IndicatorTestIndex() const override;

private:
    QLineEdit* box(OstrelInput which) const;

    frmOstrel& w_;
};
