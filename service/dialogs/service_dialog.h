#pragma once
// What the three modeless service dialogs of the device window share: the design font and face,
// their controls registered for the caption pass under their design names, closing through
// their Close button (hidden, still loaded, refresh off) and the module list of serial numbers.
// Positions are pixels of the design (15 twips per pixel).
#include "platform/close_box.h"
#include "service/base/caption_pass.h"

#include <QComboBox>

class clsQuendValues;
class frmDisplay;

class ServiceDialog : public CloseBoxDialog {
    Q_OBJECT
public:
    // What the caption pass writes.
    CaptionTargets captions;

    frmDisplay& display() const { return display_; }

    // Hides the dialog and stops its refresh; it stays loaded and keeps its selection.
    virtual void cmdClose_Click() = 0;

protected:
    explicit ServiceDialog(frmDisplay& display);

    // Registers a control under its design name (element index of an array, or -1).
    template <class T> T* named(T* control, const char* name, int index = -1) {
        const QString n = QString::fromLatin1(name);
        control->setObjectName(index < 0 ? n
                                         : n + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
        captions.add(n, index, control);
        return control;
    }

    // The window's close box and Escape act as the Close button.
    void closeBox() override { cmdClose_Click(); }

private:
    frmDisplay& display_;
};

// Ten entries "0", one per module.
void FillModuleList(QComboBox* list);
// The module list follows the serial numbers the device reports; without a value model every
// entry stays as it is.
void UpdateModuleList(QComboBox* list, clsQuendValues* values);
