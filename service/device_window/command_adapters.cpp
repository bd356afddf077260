/*
 * Implements the adapters through which command builders reach window controls. Each checks its
 * QPointer first, so a control never bound, or already destroyed, reads as empty, -1, unchecked or
 * not visible, and writes to it do nothing.
 */
#include "service/device_window/command_adapters.h"

#include "plugins/common/form_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

QString LineEditInput::text() const {
    return box_ ? box_->text() : QString();
}

void LineEditInput::setText(const QString& text) {
    if (box_)
        box_->setText(text);
}

void LineEditInput::setBackColor(OLE_COLOR color) {
    if (box_)
        SetTextBoxBackColor(box_, color);
}

// Maps Qt's three check states onto 0, 1 and 2.
std::int16_t CheckBoxValue(const QCheckBox* box) {
    if (!box)
        return vbUnchecked;
    switch (box->checkState()) {
    case Qt::Checked:
        return vbChecked;
    case Qt::PartiallyChecked:
        return vbGrayed;
    default:
        return vbUnchecked;
    }
}

void SetCheckBoxValue(QCheckBox* box, std::int16_t value) {
    if (!box)
        return;
    if (value == vbGrayed) {
        // A greyed box is set by code only; the user still toggles between the two others.
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // Any value other than unchecked or greyed checks the box, so 5 gives checked.
    box->setCheckState(value == vbUnchecked ? Qt::Unchecked : Qt::Checked);
}

std::int16_t CheckBoxValueInput::value() const {
    return CheckBoxValue(box_);
}

void CheckBoxValueInput::setValue(std::int16_t value) {
    SetCheckBoxValue(box_, value);
}

// isHidden is the box's own hidden flag; a box that is not hidden still counts as visible while
// its window is not shown.
bool CheckBoxValueInput::visible() const {
    return box_ && !box_->isHidden();
}

bool RadioButtonInput::value() const {
    return button_ && button_->isChecked();
}

int ComboBoxValueInput::listIndex() const {
    return box_ ? box_->currentIndex() : -1;
}

// With no current entry (index -1) the text is empty, even for an editable box whose line holds
// text.
QString ComboBoxValueInput::text() const {
    return box_ && box_->currentIndex() >= 0 ? box_->currentText() : QString();
}
