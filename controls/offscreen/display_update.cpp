#include "controls/offscreen/display_update.h"
#include "controls/offscreen/shown_picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

// Open updates: a telegram's display update may start another one (a box it opens runs the
// event loop, and a refresh decodes again); only the outermost paints.
int openUpdates = 0;

// Controls changed in this telegram that compare their picture with the screen's at the end;
// a control closed meanwhile is skipped.
std::vector<std::pair<QPointer<QWidget>, ShownPicture*>>& changedPictures() {
    static std::vector<std::pair<QPointer<QWidget>, ShownPicture*>> list;
    return list;
}

} // namespace

DisplayUpdate::DisplayUpdate() {
    ++openUpdates;
}

DisplayUpdate::~DisplayUpdate() {
    if (--openUpdates == 0)
        paintMarked();
}

bool DisplayUpdate::isOpen() {
    return openUpdates > 0;
}

void DisplayUpdate::redraw(QWidget* control) {
    if (isOpen())
        control->update();
    else
        control->repaint();
}

void DisplayUpdate::redraw(ShownPicture& shown) {
    shown.discardDrawn();
    if (!isOpen()) {
        shown.control()->repaint();
        return;
    }
    auto& list = changedPictures();
    for (const auto& entry : list)
        if (entry.second == &shown && entry.first == shown.control())
            return;
    list.emplace_back(shown.control(), &shown);
}

void DisplayUpdate::paintMarked() {
    // Taken out first: marking may run code that changes controls again.
    auto changed = std::exchange(changedPictures(), {});
    for (const auto& [control, shown] : changed)
        if (control)
            shown->markChanged();
    // Qt posts one update request per window for what update() marked: handing them over now
    // paints each window's marked region in one pass and copies it to the screen once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
