#pragma once
// The boxes of a lost line: the loss box, and the box for a command that the lost line refused.
// One at a time, and never one on top of the other. Nobody can click while the loss box is open,
// so a command refused meanwhile was given before the loss (a queued command, the closing half of
// a reset): it is said once after the loss box closes.
#include <QObject>
#include <functional>

namespace platform {

class LineLossBoxes {
public:
    // lossBox shows the loss box; commandBox the box for a refused command, told whether the
    // command was refused while the loss box was open.
    LineLossBoxes(std::function<void()> lossBox, std::function<void(bool underLossBox)> commandBox);

    bool lossBoxOpen() const { return lossBoxOpen_; }
    // Shows the loss box unless it is open, then the box of a command refused meanwhile.
    void showLossBox();
    // A command could not go out. Its box comes right after the caller's own call (a box runs
    // the event loop); while one is due or open, or the loss box is open, no other opens.
    void commandRefused();

private:
    void showCommandBox();

    std::function<void()> lossBox_;
    std::function<void(bool)> commandBox_;
    // The context of the queued command box: it goes with this object.
    QObject queue_;
    bool lossBoxOpen_ = false;
    bool commandBoxDue_ = false;
    bool refusedUnderLossBox_ = false;
};

} // namespace platform
