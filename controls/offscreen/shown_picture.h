#pragma once
// The picture a display control last put on the screen. A control draws its whole picture into
// a bitmap with every change; inside a telegram only the pixels that differ from what the
// screen shows are marked for the paint, so a gauge whose value moves by a few rows sends
// those rows to the screen, not its whole face.
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

class QEvent;
class QRegion;
class QWidget;

class ShownPicture {
public:
    using Draw = std::function<std::optional<QImage>()>;
    ShownPicture(QWidget* control, Draw draw);
    QWidget* control() const { return control_; }

    // A property changed: a picture drawn before is no longer the control's.
    void discardDrawn();

    // At the end of a telegram: draws the control's picture and marks the rectangle in which
    // it differs from the screen, the whole control when the screen's picture is not known.
    void markChanged();

    // For the control's paint event: the picture to put on the screen (the one markChanged
    // drew, or a new one; nothing when drawing fails). `painted` is the paint's region.
    std::optional<QImage> forPaint(const QRegion& painted);

    // The screen's picture is no longer known (resize, palette, style, font, enabled state).
    void forget();
    // For the control's changeEvent: forgets after a change that may draw differently.
    void noteChange(const QEvent* event);

    // The smallest rectangle holding every pixel in which a and b differ; empty when none.
    // Pictures of different sizes or formats differ everywhere (b's rectangle).
    static QRect ChangedRect(const QImage& a, const QImage& b);

private:
    QWidget* control_;
    Draw draw_;
    QImage shown_;   // on the screen, or null when not known
    QImage next_;    // drawn by markChanged for the paint that follows
    QRect nextArea_; // what markChanged marked for it
};
