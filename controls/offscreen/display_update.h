#pragma once
// One paint per telegram. Outside a telegram a display control that changes repaints at once,
// as a click expects. While a telegram is applied, a DisplayUpdate is open: a change only marks
// its control, and when the outermost DisplayUpdate closes every window paints what was marked,
// once, before the event loop takes its next event. The window is never shown in between, so
// nobody sees a difference, but a telegram that sets five properties of a gauge paints it once.
class QWidget;
class ShownPicture;

class DisplayUpdate {
public:
    DisplayUpdate();
    ~DisplayUpdate();
    DisplayUpdate(const DisplayUpdate&) = delete;
    DisplayUpdate& operator=(const DisplayUpdate&) = delete;

    // Whether a telegram is being applied right now.
    static bool isOpen();
    // What a control calls when its picture changes: repaint at once, or mark it for the
    // paint at the end of the telegram.
    static void redraw(QWidget* control);
    // The same for a control that keeps its shown picture: inside a telegram it draws once at
    // the end and marks only the pixels that changed.
    static void redraw(ShownPicture& shown);
    // Paints every window's marked controls now.
    static void paintMarked();
};
