#include "service/report/display_protocol_source.h"

#include "platform/port_note.h"
#include "service/base/caption_table.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/device_window/command_adapters.h"
#include "service/device_window/frm_display.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace report {

QString DisplayProtocolSource::caption(const QString& control, int index) const {
    // The caption as the window wrote it: a note of a lost port is no device value.
    if (control.isEmpty())
        return platform::CaptionWithoutPortNote(display_);
    const QObject* target = display_.Captions()->find(control, index);
    return target ? CaptionOf(target).value_or(QString()) : QString();
}

QString DisplayProtocolSource::tabCaption(int tab) const {
    return display_.tabDisplay ? display_.tabDisplay->tabText(tab) : QString();
}

bool DisplayProtocolSource::shown(const QString& control, int index) const {
    const auto* widget = qobject_cast<const QWidget*>(display_.Captions()->find(control, index));
    return widget && !widget->isHidden();
}

int DisplayProtocolSource::value(const QString& control, int index) const {
    const QObject* target = display_.Captions()->find(control, index);
    if (const auto* box = qobject_cast<const QCheckBox*>(target))
        return CheckBoxValue(box);
    if (const auto* button = qobject_cast<const QAbstractButton*>(target))
        return button->isChecked() ? 1 : 0;
    return 0;
}

QString DisplayProtocolSource::dialogCaption(const QString& form, const QString& control, int index) const {
    // Reading the dialog loads it hidden, as the language pass does.
    if (const CaptionTargets* targets = CaptionFormTargets(form)) {
        if (const QObject* target = targets->find(control, index))
            return CaptionOf(target).value_or(QString());
    }
    // Without the dialog: the caption the language pass gives that control.
    const CaptionContext context = CaptionContextFor(gCurLanguage);
    for (const CaptionRow* row : CaptionRowsOf(form)) {
        if (row->control == control && row->index == index && row->action == CaptionAction::Text)
            return ComposeCaption(*row, context).value_or(QString());
    }
    return QString();
}

} // namespace report
