/*
 * Switches a group of label and box pairs between showing the device values and editing them. The
 * owning dialog's buttons call Display, Edit and Assume, and its compare timer calls Compare. The
 * hooks let the dialog refresh, build its command and react when editing starts or ends.
 */
#include "service/dialogs/settings_edit_group.h"

#include "plugins/common/form_text_box.h"

SettingsEditGroup::SettingsEditGroup(std::vector<Value> values, QPushButton* set, QPushButton* assume,
                                     QPushButton* cancel, platform::FormTimer& compare, Hooks hooks)
    : values_(std::move(values)), set_(set), assume_(assume), cancel_(cancel), compare_(compare),
      hooks_(std::move(hooks)) {}

void SettingsEditGroup::Display() {
    for (const Value& v : values_) {
        // Each box is placed on its label every time, so a label that moved takes its box along.
        v.text->move(v.label->pos());
        v.text->setVisible(false);
        v.label->setVisible(true);
    }
    assume_->setVisible(false);
    set_->setVisible(true);
    cancel_->setVisible(false);
    editing_ = false;
    if (hooks_.editing)
        hooks_.editing(false);
    compare_.setEnabled(false);
    if (hooks_.refresh)
        hooks_.refresh();
}

void SettingsEditGroup::Edit() {
    // The refresh runs first, so the boxes copy current device readings.
    if (hooks_.refresh)
        hooks_.refresh();
    for (const Value& v : values_) {
        v.text->setText(v.label->text());
        // Resetting the colour clears any yellow refusal mark left by an earlier assume.
        SetTextBoxBackColor(v.text, vbWindowBackground);
    }
    for (const Value& v : values_) {
        v.label->setVisible(false);
        v.text->setVisible(true);
    }
    assume_->setVisible(true);
    set_->setVisible(false);
    cancel_->setVisible(true);
    editing_ = true;
    if (hooks_.editing)
        hooks_.editing(true);
}

void SettingsEditGroup::Assume() {
    if (hooks_.build)
        hooks_.build();
    compare_.setEnabled(true);
}

void SettingsEditGroup::Compare() {
    if (hooks_.refresh)
        hooks_.refresh();
    for (const Value& v : values_) {
        // Exact text, case and all.
        if (v.label->text() != v.text->text())
            return;
    }
    Display();
}
