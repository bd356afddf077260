#pragma once
// The edit pattern of the settings dialogs, one group of values with its own set, assume and
// cancel buttons and its own compare timer. Each value has a label that shows the device (the
// refresh writes it in every mode) and a text box at the same place for typing.
//
//   display  labels shown, only the set button; the compare timer off
//   edit     the boxes take the label captions on the window colour; assume and cancel shown
//   assume   the group's command builder checks and sends, then the compare timer runs
//   compare  every tick refreshes, and the group returns to display mode once every label
//            reads exactly what its box holds: the device has taken the typed values
//
// A refused box stays yellow and nothing goes out; the compare then runs until cancel, since
// the device never reports that text.
#include "platform/form_timer.h"
#include "plugins/common/form_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

class SettingsEditGroup {
public:
    struct Value {
        FormLabel* label;
        QLineEdit* text;
    };
    struct Hooks {
        // The dialog's refresh (both modes update the labels).
        std::function<void()> refresh;
        // The group's command builder.
        std::function<void()> build;
        // Called with true when editing starts and false when it ends; may be empty.
        std::function<void(bool editing)> editing;
    };

    SettingsEditGroup(std::vector<Value> values, QPushButton* set, QPushButton* assume, QPushButton* cancel,
                      platform::FormTimer& compare, Hooks hooks);

    // The cancel button: back to showing the device.
    void Display();
    // The set button.
    void Edit();
    // The assume button.
    void Assume();
    // One tick of the compare timer.
    void Compare();

    bool IsEditing() const { return editing_; }

private:
    std::vector<Value> values_;
    QPushButton* set_;
    QPushButton* assume_;
    QPushButton* cancel_;
    platform::FormTimer& compare_;
    Hooks hooks_;
    bool editing_ = false;
};
