#pragma once
// The window controls as the command builders read them (service/values/command_inputs.h).
// Each adapter holds its control; a missing control reads empty and ignores writes, so a
// builder never reaches through a null pointer.
#include "service/values/command_inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

// A text box; its back colour is the one plugins/common/form_text_box.h keeps on the box.
class LineEditInput : public TextBoxInput {
public:
    explicit LineEditInput(QLineEdit* box = nullptr) : box_(box) {}
    void bind(QLineEdit* box) { box_ = box; }
    QString text() const override;
    void setText(const QString& text) override;
    void setBackColor(OLE_COLOR color) override;

private:
    QPointer<QLineEdit> box_;
};

// A check box with the values 0 (unchecked), 1 (checked) and 2 (greyed: partially checked).
class CheckBoxValueInput : public CheckBoxInput {
public:
    explicit CheckBoxValueInput(QCheckBox* box = nullptr) : box_(box) {}
    void bind(QCheckBox* box) { box_ = box; }
    std::int16_t value() const override;
    void setValue(std::int16_t value) override;
    bool visible() const override;

private:
    QPointer<QCheckBox> box_;
};

// The value of a check box as the builders count it, for code that holds the box itself.
std::int16_t CheckBoxValue(const QCheckBox* box);
// Sets 0, 1 or 2 (any other value counts as 1, as a non-zero Value does).
void SetCheckBoxValue(QCheckBox* box, std::int16_t value);

class RadioButtonInput : public OptionButtonInput {
public:
    explicit RadioButtonInput(QRadioButton* button = nullptr) : button_(button) {}
    void bind(QRadioButton* button) { button_ = button; }
    bool value() const override;

private:
    QPointer<QRadioButton> button_;
};

class ComboBoxValueInput : public ComboBoxInput {
public:
    explicit ComboBoxValueInput(QComboBox* box = nullptr) : box_(box) {}
    void bind(QComboBox* box) { box_ = box; }
    int listIndex() const override;
    QString text() const override;

private:
    QPointer<QComboBox> box_;
};
