/*
 * Keeps the two box callbacks from overlapping with three flags. lossBoxOpen_ marks the loss box
 * running, commandBoxDue_ marks a command box queued or showing, and refusedUnderLossBox_ carries
 * a refusal across the loss box. commandRefused defers its box through a zero-delay timer on
 * queue_.
 */
#include "platform/line_loss_boxes.h"

#include <QTimer>

namespace platform {

LineLossBoxes::LineLossBoxes(std::function<void()> lossBox, std::function<void(bool)> commandBox)
    : lossBox_(std::move(lossBox)), commandBox_(std::move(commandBox)) {}

void LineLossBoxes::showLossBox() {
    if (lossBoxOpen_)
        return;
    lossBoxOpen_ = true;
    lossBox_();
    lossBoxOpen_ = false;
    // Shown at once, not queued, because the loss box has already closed.
    if (refusedUnderLossBox_ && !commandBoxDue_) {
        commandBoxDue_ = true;
        showCommandBox();
    }
    refusedUnderLossBox_ = false;
}

void LineLossBoxes::commandRefused() {
    if (lossBoxOpen_) {
        refusedUnderLossBox_ = true;
        return;
    }
    if (commandBoxDue_)
        return;
    commandBoxDue_ = true;
    QTimer::singleShot(0, &queue_, [this] { showCommandBox(); });
}

void LineLossBoxes::showCommandBox() {
    // Refused just before the loss box opened: said after it, never on top of it.
    if (lossBoxOpen_) {
        commandBoxDue_ = false;
        refusedUnderLossBox_ = true;
        return;
    }
    const bool underLossBox = refusedUnderLossBox_;
    refusedUnderLossBox_ = false;
    commandBox_(underLossBox);
    commandBoxDue_ = false;
}

} // namespace platform
