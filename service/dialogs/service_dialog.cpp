/*
 * Shared setup of the service dialogs and the helpers for their module lists. The base constructor
 * makes each dialog modeless, keeps it from ending the application and collects its captions. The
 * helpers fill a list once and later rewrite its entries from the serial numbers the device
 * reports.
 */
#include "service/dialogs/service_dialog.h"

#include "plugins/common/form_controls.h"
#include "service/device_window/frm_display.h"
#include "service/dialogs/dialog_values.h"
#include "service/values/cls_quend_values.h"

#include <QApplication>

ServiceDialog::ServiceDialog(frmDisplay& display) : CloseBoxDialog(&display), display_(display) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    ApplyDesignFace(this);
    captions = CaptionTargets(this);
}

void FillModuleList(QComboBox* list) {
    for (int m = 0; m < dialogvalues::kModuleCount; ++m)
        list->addItem(QStringLiteral("0"));
}

void UpdateModuleList(QComboBox* list, clsQuendValues* values) {
    if (!values)
        return;
    // The loop stops at the shorter of the module count and the list, and only entries whose text
    // changed are rewritten.
    for (int m = 0; m < dialogvalues::kModuleCount && m < list->count(); ++m) {
        const QString text =
            dialogvalues::SerialEntryText(list->itemText(m), values->EXT_GetSerialNum(std::int16_t(m)));
        if (text != list->itemText(m))
            list->setItemText(m, text);
    }
}
