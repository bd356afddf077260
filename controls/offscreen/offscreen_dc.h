#pragma once
// Off-screen drawing for the display controls. A control creates one object per paint,
// initialises it with its painter and size, draws the whole picture into the object's
// bitmap and copies it to the screen in one step, so it never shows a half-drawn picture.
//
// Colours are RGB values (&H00BBGGRR); translate OLE_COLOR values first (ole_color.h).
// Text placement uses an alignment code 0..8 = horizontal + 3 * vertical:
//   horizontal 0 centre, 1 left, 2 right; vertical 0 middle, 1 top, 2 bottom.
// The drawing members return false when a coordinate sum leaves the 32-bit range (the
// caller then abandons its paint) or when their arguments are unusable.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class OffScreenDC {
public:
    OffScreenDC();
    ~OffScreenDC();
    OffScreenDC(const OffScreenDC&) = delete;
    OffScreenDC& operator=(const OffScreenDC&) = delete;

    // Fill colour of FillRect and box colour of StringOut.
    std::int32_t BackColor() const { return backColor_; }
    void SetBackColor(std::int32_t rgbNew) { backColor_ = rgbNew; }
    std::int32_t TextColor() const { return textColor_; }
    void SetTextColor(std::int32_t rgbNew) { textColor_ = rgbNew; }

    // The font set last (owned by the caller), or none. Setting none restores the font the
    // bitmap had before the first font; setting none while none is held fails.
    const QFont* Font() const { return font_; }
    bool SetFont(const QFont* newFont);

    // The five cached 3-D colours; 0 until the first Draw3DRect.
    std::int32_t ThreeDFaceColor() const { return face_; }
    std::int32_t ThreeDHighlightColor() const { return highlight_; }
    std::int32_t ThreeDLightColor() const { return light_; }
    std::int32_t ThreeDShadowColor() const { return shadow_; }
    std::int32_t ThreeDDKShadowColor() const { return dkShadow_; }

    // Creates the bitmap; ctlPainter is only borrowed (it may be null, then BlastToScreen
    // copies nothing). Call once, right after creating the object.
    void Initialize(QPainter* ctlPainter, std::int32_t ctlWidth, std::int32_t ctlHeight);

    // Fills the rectangle with rgbColor and writes sCaption into it, clipped to it. A negative
    // width or height extends the rectangle to the left or upwards.
    bool FillRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth, std::int32_t nHeight,
                  std::int32_t rgbColor, const QString& sCaption = QString(), std::int32_t CaptionAlign = 0);

    // Fills the polygon of the x, y pairs in Koord (even-odd rule), clipped to ClipData's
    // left, top, right, bottom (right and bottom exclusive).
    bool DrawPolygon(const std::vector<std::int32_t>& Koord, const std::vector<std::int32_t>& ClipData,
                     std::int32_t rgbColor);

    // Two-pixel 3-D edge and a face-coloured inside with a caption.
    // Appearance 0 raised, 1 flat, 2 sunken; anything else draws black rings.
    bool Draw3DRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth, std::int32_t nHeight,
                    std::int32_t Appearance, const QString& sCaption = QString(),
                    std::int32_t CaptionAlign = 0);

    // Inverts every pixel of the rectangle.
    bool InvertRect(std::int32_t nLeft, std::int32_t nTop, std::int32_t nWidth, std::int32_t nHeight);

    // Writes sCaption in rgbText on an opaque box of rgbBackground anchored at (nX, nY) by
    // TextAlign, with Rand pixels of margin around the text.
    bool StringOut(const QString& sCaption, std::int32_t nX, std::int32_t nY, std::int32_t rgbText,
                   std::int32_t rgbBackground, std::int32_t TextAlign, std::int32_t Rand);

    // Copies the rectangle to the same place of the control's painter. -1 as width or
    // height means the whole stored width or height.
    bool BlastToScreen(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height);

    // The bitmap drawn so far (for tests and for controls that render elsewhere).
    const QImage& Image() const { return image_; }
    // Ends the drawing and hands the bitmap over; the object is empty afterwards. Copying
    // Image() while the bitmap's painter is open would copy every pixel.
    QImage takeImage();
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

private:
    void textOut(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom, const QString& text);
    QSize measure(const QString& text) const;

    QImage image_;
    std::unique_ptr<QPainter> memPainter_;
    QPainter* ctlPainter_ = nullptr;
    const QFont* font_ = nullptr;
    QFont previousFont_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t backColor_ = 0xFFFFFF;
    std::int32_t textColor_ = 0;
    std::int32_t face_ = 0;
    std::int32_t highlight_ = 0;
    std::int32_t light_ = 0;
    std::int32_t shadow_ = 0;
    std::int32_t dkShadow_ = 0;
};
