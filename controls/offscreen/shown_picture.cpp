#include "controls/offscreen/shown_picture.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>
#include <cstring>

namespace {
// QRegion::contains(QRect) only asks whether they overlap.
bool covers(const QRegion& region, const QRect& rect) {
    return QRegion(rect).subtracted(region).isEmpty();
}
} // namespace

ShownPicture::ShownPicture(QWidget* control, Draw draw) : control_(control), draw_(std::move(draw)) {}

QRect ShownPicture::ChangedRect(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32)
        return b.rect();
    const int w = a.width();
    const auto rowDiffers = [&](int y) {
        return std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(w) * 4) != 0;
    };
    int top = 0;
    while (top < a.height() && !rowDiffers(top))
        ++top;
    if (top == a.height())
        return {};
    int bottom = a.height() - 1;
    while (!rowDiffers(bottom))
        --bottom;
    int left = w;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < left; ++x)
            if (pa[x] != pb[x]) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (pa[x] != pb[x]) {
                right = x;
                break;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ShownPicture::discardDrawn() {
    // A paint still to come for what was marked draws anew.
    next_ = QImage();
    nextArea_ = QRect();
}

void ShownPicture::markChanged() {
    if (!control_->isVisible() || shown_.isNull()) {
        control_->update();
        return;
    }
    std::optional<QImage> next = draw_();
    if (!next) {
        control_->update(); // the paint draws again and keeps the old picture if that fails too
        return;
    }
    const QRect area = ChangedRect(shown_, *next);
    if (area.isEmpty())
        return; // the same pixels: nothing to paint
    next_ = std::move(*next);
    nextArea_ = nextArea_.isNull() ? area : nextArea_.united(area);
    control_->update(area);
}

std::optional<QImage> ShownPicture::forPaint(const QRegion& painted) {
    std::optional<QImage> picture;
    const bool marked = !next_.isNull() && next_.size() == control_->size() && covers(painted, nextArea_);
    if (marked)
        picture = std::move(next_);
    else
        picture = draw_();
    discardDrawn();
    if (!picture) {
        shown_ = QImage(); // the screen keeps a picture that is no longer the one known
        return std::nullopt;
    }
    // Outside a marked area the new picture is the one shown before; a paint of only part of
    // the control leaves the rest of the screen as it was, so that is then not known.
    if (marked || covers(painted, control_->rect()))
        shown_ = *picture;
    else
        shown_ = QImage();
    return picture;
}

void ShownPicture::noteChange(const QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange: // system colours
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        forget();
        break;
    default:
        break;
    }
}

void ShownPicture::forget() {
    shown_ = QImage();
    discardDrawn();
}
