// The paint of ctlStavik: the whole picture goes into one off-screen bitmap, which reaches the
// screen in one copy. A paint that fails shows nothing new: the last good picture stays.
#include "controls/bar_graph/ctl_stavik.h"

#include "controls/offscreen/offscreen_dc.h"

#include <QPaintEvent>
#include <QPainter>
#include <vector>

namespace {

// Colour translation for one paint: a colour that does not translate keeps the previous one.
class Colours {
public:
    std::int32_t operator()(OLE_COLOR c) {
        OleTranslateColor(c, last_);
        return last_;
    }

private:
    std::int32_t last_ = 0;
};

} // namespace

bool ctlStavik::draw(OffScreenDC& dc) const {
    const stavik::Layout& l = layout_;
    Colours rgb;

    const std::int32_t background = rgb(hgFarbe_);
    if (!dc.FillRect(0, 0, width(), height(), background))
        return false;

    if (l.labelsShown) {
        const std::int32_t textColour = rgb(enabled_ ? skTextFarbe_ : vbButtonShadow);
        dc.SetFont(&skFont_);
        for (const auto& label : labels_) {
            // Right edge of the box on the ticks' left end, centred on the tick, 1 pixel of margin.
            if (!dc.StringOut(label.text, l.XM, label.row, textColour, background, 2, 1))
                return false;
        }
    }

    const auto ticks = stavik::Ticks(l, skUnterStriche_, skStrichBreite_);
    if (!ticks)
        return false;
    const std::int32_t tickColour = rgb(enabled_ ? skStrichFarbe_ : vbButtonShadow);
    for (const auto& t : *ticks)
        if (!dc.FillRect(t.left, t.row, t.width, 1, tickColour))
            return false;

    const QRect frame = stavik::FrameRect(l);
    if (azDarstModus_ == MODUS_2D) {
        if (!dc.FillRect(frame.x(), frame.y(), frame.width(), frame.height(), rgb(vb3DDKShadow)))
            return false;
    } else if (!dc.Draw3DRect(frame.x(), frame.y(), frame.width(), frame.height(), 2)) {
        return false;
    }

    const QRect column = stavik::ColumnRect(l);
    if (!enabled_) {
        if (!dc.FillRect(column.x(), column.y(), column.width(), column.height(), background))
            return false;
    } else {
        if (!dc.FillRect(column.x(), column.y(), column.width(), column.height(), rgb(azHgFarbe_)))
            return false;
        const bool bar = azModus_ != STRICH_ANZEIGE && azModus_ != RAUTEN_ANZEIGE;
        const bool line = azModus_ == STRICH_ANZEIGE || azModus_ == BALKEN_MIT_STRICH_ANZEIGE;
        const bool diamond = azModus_ == RAUTEN_ANZEIGE || azModus_ == BALKEN_MIT_RAUTE_ANZEIGE;
        if (bar) {
            const QRect r = stavik::BarRect(l);
            if (!dc.FillRect(r.x(), r.y(), r.width(), r.height(), rgb(azBalkenFarbe_)))
                return false;
        }
        if (line) {
            const QRect r = stavik::LineRect(l);
            if (!dc.FillRect(r.x(), r.y(), r.width(), r.height(), rgb(azVgFarbe_)))
                return false;
        }
        if (diamond) {
            const auto c = stavik::DiamondCorners(l);
            const std::vector<std::int32_t> koord = {c[0].x(), c[0].y(), c[1].x(), c[1].y(),
                                                     c[2].x(), c[2].y(), c[3].x(), c[3].y()};
            const std::vector<std::int32_t> clip = {l.CL, l.CT, l.CL + l.CW, l.CT + l.CH};
            if (!dc.DrawPolygon(koord, clip, rgb(azVgFarbe_)))
                return false;
        }
    }
    return true;
}

std::optional<QImage> ctlStavik::Picture() const {
    // The picture is the bitmap it was drawn in, handed over whole rather than copied.
    OffScreenDC dc;
    dc.Initialize(nullptr, width(), height());
    if (!draw(dc))
        return std::nullopt;
    QImage image = dc.takeImage();
    if (image.isNull())
        return std::nullopt;
    return image;
}

void ctlStavik::paintEvent(QPaintEvent* event) {
    if (auto picture = shown_.forPaint(event->region()))
        lastPicture_ = *picture;
    if (!lastPicture_.isNull()) {
        QPainter p(this);
        p.drawImage(0, 0, lastPicture_);
    }
    updateOpaqueness();
}

void ctlStavik::updateOpaqueness() {
    // A picture that failed keeps the last one, which covers the control only at its size.
    setAttribute(Qt::WA_OpaquePaintEvent, !lastPicture_.isNull() && lastPicture_.size() == size());
}
