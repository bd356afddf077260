#include "controls/offscreen/display_update.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Open updates: a telegram's display update may start another one (a box it opens runs the
// event loop, and a refresh decodes again); only the outermost paints.
int openUpdates = 0;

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

void DisplayUpdate::paintMarked() {
    // Qt posts one update request per window for what update() marked: handing them over now
    // paints each window's marked region in one pass and copies it to the screen once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
