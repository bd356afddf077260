/*
 * Draws a control's whole picture into a 32-bit RGB bitmap through its own painter, then copies
 * chosen parts to the control's painter. Initialize creates the bitmap and painter, the drawing
 * members (FillRect, Draw3DRect, StringOut, DrawPolygon, InvertRect) paint into it, and
 * BlastToScreen or takeImage hands the result over. FillRect, DrawPolygon and StringOut store
 * their colour arguments in backColor_ (StringOut also in textColor_), and the private textOut
 * reads both. Coordinates are worked in 64 bits and checked against the 32-bit range before
 * anything is drawn. Text boxes of up to 4096 pixels are drawn once into a shared table and copied
 * afterwards.
 */
#include "controls/offscreen/offscreen_dc.h"

#include "controls/offscreen/half_even.h"
#include "controls/offscreen/ole_color.h"
#include "controls/offscreen/text_extent.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace {
constexpr std::int64_t kMin32 = -2147483648LL;
constexpr std::int64_t kMax32 = 2147483647LL;

// FillRect, InvertRect, StringOut and Draw3DRect return false as soon as one of their sums fails
// this test.
bool fits(std::int64_t v) {
    return v >= kMin32 && v <= kMax32;
}

// The rectangle between two corners in any order, right and bottom exclusive, limited to
// what a QRect can carry.
QRect orderedRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    // Clamping to ±2^29 keeps right - left below 2^30, so the width and height always fit QRect's
    // int.
    const auto clampCoord = [](std::int64_t v) {
        return std::clamp<std::int64_t>(v, -(1LL << 29), 1LL << 29);
    };
    // Corners (10, 20) and (-3, 5) give left -3, right 10, top 5, bottom 20: a rect at (-3, 5) of
    // 13 x 15.
    const std::int64_t left = clampCoord(std::min(l, r));
    const std::int64_t right = clampCoord(std::max(l, r));
    const std::int64_t top = clampCoord(std::min(t, b));
    const std::int64_t bottom = clampCoord(std::max(t, b));
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// A text box as textOut draws it: filled with the back colour, the text clipped to it. The
// controls write the same scale values and mark texts with every paint, and shaping the text
// costs far more than copying the finished box, so small boxes are kept. The box is drawn on
// a bitmap of the same format and resolution with the same painter settings, at the same
// offset, so the copy matches the direct drawing pixel for pixel.
struct TextBoxKey {
    QFont font;
    qreal dpi;
    QString text;
    QSize size;
    QPoint at; // the text's base point within the box
    std::int32_t textColour;
    std::int32_t backColour;
    int hints;
    QImage::Format format;
    // All nine fields take part, so boxes that differ only in resolution, render hints or bitmap
    // format are separate entries; the cheap fields are compared before text and font.
    bool operator==(const TextBoxKey& o) const {
        return dpi == o.dpi && size == o.size && at == o.at && textColour == o.textColour &&
               backColour == o.backColour && hints == o.hints && format == o.format && text == o.text &&
               font == o.font;
    }
};

// Resolution, hints and format are left out of the hash; keys differing only in those share a
// bucket, and operator== still keeps them apart.
size_t qHash(const TextBoxKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.at.x(), k.at.y(), k.textColour,
                      k.backColour, k.font);
}

// Scale values and mark texts of a few controls; the bounds keep the table small whatever
// the controls are given.
constexpr int kMaxCachedBoxArea = 4096; // pixels
constexpr qsizetype kMaxCachedBoxes = 256;

// The returned reference points into the static table, and a later insert or clear may move or
// drop it, so the caller uses it before calling again.
const QImage& cachedTextBox(const TextBoxKey& key) {
    static QHash<TextBoxKey, QImage> boxes;
    if (const auto it = boxes.constFind(key); it != boxes.constEnd())
        return *it;
    // The text is drawn at its base point within the box, so copying the box to its top-left
    // corner puts the text where a direct drawText would.
    QImage box(key.size, key.format);
    QPainter p(&box);
    p.setRenderHints(QPainter::RenderHints(key.hints));
    p.setFont(key.font);
    p.fillRect(box.rect(), RgbToQColor(key.backColour));
    p.setClipRect(box.rect());
    p.setPen(RgbToQColor(key.textColour));
    p.drawText(key.at, key.text);
    p.end();
    // Once 256 boxes are held, the whole table is emptied before the new box goes in, so it never
    // holds more than 256 entries.
    if (boxes.size() >= kMaxCachedBoxes)
        boxes.clear();
    return *boxes.insert(key, box);
}
} // namespace

OffScreenDC::OffScreenDC() = default;

// Ends the drawing on image_ before the painter and the bitmap are destroyed.
OffScreenDC::~OffScreenDC() {
    if (memPainter_)
        memPainter_->end();
}

// Calling this again ends and drops the previous painter first. More than 2^28 pixels gives an
// empty bitmap: 20000 x 20000 = 4e8 does, and without a painter the drawing members then draw
// nothing.
void OffScreenDC::Initialize(QPainter* ctlPainter, std::int32_t ctlWidth, std::int32_t ctlHeight) {
    ctlPainter_ = ctlPainter;
    width_ = ctlWidth;
    height_ = ctlHeight;
    if (memPainter_) {
        memPainter_->end();
        memPainter_.reset();
    }
    // A size the platform cannot give leaves an empty bitmap; drawing on it does nothing.
    if (ctlWidth > 0 && ctlHeight > 0 && std::int64_t(ctlWidth) * ctlHeight <= (1LL << 28))
        image_ = QImage(ctlWidth, ctlHeight, QImage::Format_RGB32);
    else
        image_ = QImage();
    // The bitmap can still be null when it cannot be allocated; no painter is created then.
    if (image_.isNull())
        return;
    // Black makes pixels that no call draws defined.
    image_.fill(Qt::black);
    memPainter_ = std::make_unique<QPainter>(&image_);
    // With antialiasing off, fills and polygon edges cover whole pixels only.
    memPainter_->setRenderHint(QPainter::Antialiasing, false);
    // Text starts in the control's own font, so it measures and draws as the control would.
    if (ctlPainter)
        memPainter_->setFont(ctlPainter->font());
}

// The painter is ended first, so the returned bitmap is no longer being drawn on. Afterwards the
// object has no painter and a null bitmap: drawing and BlastToScreen do nothing until Initialize.
QImage OffScreenDC::takeImage() {
    if (memPainter_) {
        memPainter_->end();
        memPainter_.reset();
    }
    width_ = 0;
    height_ = 0;
    return std::exchange(image_, QImage());
}

// Only the pointer is stored; the painter takes its own copy of the font. On a fresh object
// SetFont(nullptr) fails. SetFont(&a) records the painter's font in previousFont_ and selects a,
// and a later SetFont(nullptr) restores the recorded font.
bool OffScreenDC::SetFont(const QFont* newFont) {
    if (!font_) {
        if (!newFont)
            return false; // nothing to select
        font_ = newFont;
        if (memPainter_) {
            previousFont_ = memPainter_->font();
            memPainter_->setFont(*newFont);
        }
        return true;
    }
    font_ = newFont;
    if (memPainter_)
        memPainter_->setFont(newFont ? *newFont : previousFont_);
    return true;
}

// Uses the painter's current font, which SetFont changes, or a default QFont when there is no
// bitmap.
QSize OffScreenDC::measure(const QString& text) const {
    return TextExtent(memPainter_ ? memPainter_->font() : QFont(), text);
}

// (x, y) is the text's top-left corner; the baseline lies one ascent lower. An empty text only
// fills the box. Text whose x or baseline is beyond ±2^29 is skipped, and the box is still filled.
// A box of 60 x 16 = 960 pixels comes from the cache, while 100 x 50 = 5000 is drawn directly.
void OffScreenDC::textOut(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top,
                          std::int64_t right, std::int64_t bottom, const QString& text) {
    if (!memPainter_)
        return;
    const QRect box = orderedRect(left, top, right, bottom);
    if (box.isEmpty())
        return;
    if (text.isEmpty()) {
        memPainter_->fillRect(box, RgbToQColor(backColor_));
        return;
    }
    const QFont font = memPainter_->font();
    const QFontMetrics fm(font);
    const std::int64_t baseline = y + fm.ascent();
    const bool drawn =
        fits(x) && fits(baseline) && std::abs(x) < (1LL << 29) && std::abs(baseline) < (1LL << 29);
    if (drawn && std::int64_t(box.width()) * box.height() <= kMaxCachedBoxArea) {
        // Text at x 13 and baseline 25 in a box at (10, 12) gives the base point (3, 13) within
        // the box.
        const QPoint at(int(x - box.left()), int(baseline - box.top()));
        memPainter_->drawImage(box.topLeft(),
                               cachedTextBox({font, fm.fontDpi(), text, box.size(), at, textColor_,
                                              backColor_, int(memPainter_->renderHints()), image_.format()}));
        return;
    }
    memPainter_->fillRect(box, RgbToQColor(backColor_));
    if (!drawn)
        return;
    // save and restore keep the clip and pen from reaching later calls.
    memPainter_->save();
    memPainter_->setClipRect(box);
    memPainter_->setPen(RgbToQColor(textColor_));
    memPainter_->drawText(QPoint(int(x), int(baseline)), text);
    memPainter_->restore();
}

// With a caption, x and y place its measured extent by the alignment code: code % 3 is horizontal,
// code / 3 vertical. Code 5 means right (2) and top (1). Centred with nLeft 10, nWidth 101 and cx
// 40 gives x = 10 + 61 / 2 = 40; nWidth 10 with cx 15 gives nLeft + (-5) / 2 = nLeft - 2.
bool OffScreenDC::FillRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth, std::int32_t nHeight,
                           std::int32_t rgbColor, const QString& sCaption, std::int32_t CaptionAlign) {
    backColor_ = rgbColor;
    const std::int64_t right = std::int64_t(nLeft) + nWidth;
    const std::int64_t bottom = std::int64_t(nTop) + nHeight;
    std::int64_t x = 0;
    std::int64_t y = 0;
    if (!sCaption.isEmpty()) {
        const QSize extent = measure(sCaption);
        const std::int64_t cx = extent.width();
        const std::int64_t cy = extent.height();
        // The unsigned cast makes a negative code exceed 8, so any code outside 0..8 leaves x and
        // y at 0.
        const auto code = std::uint32_t(CaptionAlign);
        if (code <= 8) {
            switch (code % 3) {
            case 0:
                x = nLeft + (std::int64_t(nWidth) - cx) / 2; // truncates toward zero
                break;
            case 1:
                x = std::int64_t(nLeft) + 3;
                break;
            default:
                x = right - 3 - cx;
                break;
            }
            switch (code / 3) {
            case 0:
                y = nTop + (std::int64_t(nHeight) - cy) / 2;
                break;
            case 1:
                y = std::int64_t(nTop) + 3;
                break;
            default:
                y = bottom - 3 - cy;
                break;
            }
        }
    }
    // backColor_ has already been set when this fails; nothing is drawn.
    if (!fits(right) || !fits(bottom) || !fits(x) || !fits(y))
        return false;
    textOut(x, y, nLeft, nTop, right, bottom, sCaption);
    return true;
}

// Fewer than four clip values fail before anything is checked. Koord with fewer than two values
// succeeds and draws nothing. {0,0, 10,0, 10,10, 5} gives three points and drops the 5. With the
// even-odd rule, the centre of a self-crossing star stays unfilled.
bool OffScreenDC::DrawPolygon(const std::vector<std::int32_t>& Koord,
                              const std::vector<std::int32_t>& ClipData, std::int32_t rgbColor) {
    backColor_ = rgbColor;
    if (ClipData.size() < 4)
        return false;
    // Only complete x, y pairs count: an odd element at the end has no partner to pair with.
    const std::size_t points = Koord.size() / 2;
    if (!memPainter_ || points == 0)
        return true;
    QPolygon polygon;
    for (std::size_t i = 0; i < points; ++i)
        polygon << QPoint(Koord[2 * i], Koord[2 * i + 1]);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygon);
    // Joins the last point to the first, so Koord need not repeat its first point.
    path.closeSubpath();
    memPainter_->save();
    // The clip corners may come in either order, as orderedRect sorts and clamps them.
    memPainter_->setClipRect(orderedRect(ClipData[0], ClipData[1], ClipData[2], ClipData[3]));
    memPainter_->fillPath(path, RgbToQColor(rgbColor));
    memPainter_->restore();
    return true;
}

// The five colours are loaded from the classic table on the first call; face_ still being 0 is
// what marks them as not loaded.
bool OffScreenDC::Draw3DRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth, std::int32_t nHeight,
                             std::int32_t Appearance, const QString& sCaption, std::int32_t CaptionAlign) {
    if (face_ == 0) {
        face_ = GetSysColor(COLOR_BTNFACE);
        highlight_ = GetSysColor(COLOR_BTNHIGHLIGHT);
        light_ = GetSysColor(COLOR_3DLIGHT);
        shadow_ = GetSysColor(COLOR_BTNSHADOW);
        dkShadow_ = GetSysColor(COLOR_3DDKSHADOW);
    }
    std::int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    switch (Appearance) {
    case 0: // raised
        c1 = dkShadow_, c2 = highlight_, c3 = shadow_, c4 = light_;
        break;
    case 1: // flat
        c1 = light_, c2 = light_, c3 = dkShadow_, c4 = dkShadow_;
        break;
    case 2: // sunken
        c1 = highlight_, c2 = shadow_, c3 = light_, c4 = dkShadow_;
        break;
    default:
        break;
    }
    const std::int64_t l = nLeft, t = nTop, w = nWidth, h = nHeight;
    // Checking the largest offset and the smallest size also covers the casts of the smaller ones
    // below.
    for (std::int64_t v : {l + 2, t + 2, w - 4, h - 4})
        if (!fits(v))
            return false;
    // Each fill leaves one column on the right and one row at the bottom of the one before.
    return FillRect(nLeft, nTop, nWidth, nHeight, c1) &&
           FillRect(nLeft, nTop, std::int32_t(w - 1), std::int32_t(h - 1), c2) &&
           FillRect(std::int32_t(l + 1), std::int32_t(t + 1), std::int32_t(w - 2), std::int32_t(h - 2), c3) &&
           FillRect(std::int32_t(l + 1), std::int32_t(t + 1), std::int32_t(w - 3), std::int32_t(h - 3), c4) &&
           FillRect(std::int32_t(l + 2), std::int32_t(t + 2), std::int32_t(w - 4), std::int32_t(h - 4), face_,
                    sCaption, CaptionAlign);
}

// The range check comes before the painter check, so sums out of range fail even without a bitmap.
// A zero or negative size draws nothing, unlike FillRect, which turns a negative size around.
bool OffScreenDC::InvertRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth,
                             std::int32_t nHeight) {
    const std::int64_t right = std::int64_t(nLeft) + nWidth;
    const std::int64_t bottom = std::int64_t(nTop) + nHeight;
    if (!fits(right) || !fits(bottom))
        return false;
    if (!memPainter_ || nWidth <= 0 || nHeight <= 0)
        return true;
    const QRect r = orderedRect(nLeft, nTop, right, bottom);
    memPainter_->save();
    // RasterOp_NotDestination inverts each channel of the destination, so the fill colour itself
    // has no effect.
    memPainter_->setCompositionMode(QPainter::RasterOp_NotDestination);
    memPainter_->fillRect(r, Qt::black);
    memPainter_->restore();
    return true;
}

// The box is the measured text extent plus Rand on every side, and the text starts Rand inside it.
// Centred with nX 100, cx 25 and Rand 2: 100 - 12.5 - 2 = 85.5 rounds half to even to 86, and
// right = 86 + 25 + 4 = 115.
bool OffScreenDC::StringOut(const QString& sCaption, std::int32_t nX, std::int32_t nY, std::int32_t rgbText,
                            std::int32_t rgbBackground, std::int32_t TextAlign, std::int32_t Rand) {
    textColor_ = rgbText;
    backColor_ = rgbBackground;
    if (sCaption.isEmpty())
        return true;
    const QSize extent = measure(sCaption);
    const double cx = extent.width();
    const double cy = extent.height();
    const std::int64_t r = Rand;
    std::int64_t left = 0, right = 0, top = 0, bottom = 0;
    const auto code = std::uint32_t(TextAlign);
    if (code <= 8) {
        switch (code % 3) {
        case 0: {
            const auto l = RoundLong(nX - cx / 2 - double(r));
            if (!l)
                return false;
            left = *l;
            right = left + std::int64_t(cx) + 2 * r;
            break;
        }
        case 1:
            left = nX;
            right = nX + std::int64_t(cx) + 2 * r;
            break;
        default:
            right = nX;
            left = nX - std::int64_t(cx) - 2 * r;
            break;
        }
        switch (code / 3) {
        case 0: {
            const auto t = RoundLong(nY - cy / 2 - double(r));
            if (!t)
                return false;
            top = *t;
            bottom = top + std::int64_t(cy) + 2 * r;
            break;
        }
        case 1:
            top = nY;
            bottom = nY + std::int64_t(cy) + 2 * r;
            break;
        default:
            bottom = nY;
            top = nY - std::int64_t(cy) - 2 * r;
            break;
        }
    }
    for (std::int64_t v : {left, right, top, bottom, left + r, top + r})
        if (!fits(v))
            return false;
    // With a code outside 0..8 all four bounds stay 0; the colours have still been stored.
    if (code > 8)
        return true; // the box is empty: nothing to write into
    textOut(left + r, top + r, left, top, right, bottom, sCaption);
    return true;
}

// -1 takes the stored size. On a 100 x 50 bitmap, (90, 0, -1, -1) is cut to the 10 x 50 strip from
// x 90 and drawn at the same place. The result is true even when nothing is copied.
bool OffScreenDC::BlastToScreen(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                                std::int32_t Height) {
    const std::int32_t w = Width == -1 ? width_ : Width;
    const std::int32_t h = Height == -1 ? height_ : Height;
    if (!ctlPainter_ || image_.isNull() || w <= 0 || h <= 0)
        return true;
    const QRect source = QRect(Left, Top, w, h).intersected(image_.rect());
    if (source.isEmpty())
        return true;
    // The bitmap is read while no painter writes to it; drawing may go on afterwards.
    const QFont current = memPainter_ ? memPainter_->font() : QFont();
    if (memPainter_)
        memPainter_->end();
    ctlPainter_->drawImage(source.topLeft(), image_, source);
    if (memPainter_) {
        // begin resets the painter's settings, so antialiasing and the selected font are set
        // again; later text then still uses the font SetFont chose.
        memPainter_->begin(&image_);
        memPainter_->setRenderHint(QPainter::Antialiasing, false);
        memPainter_->setFont(current);
    }
    return true;
}
