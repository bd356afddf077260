#include "plugins/common/form_controls.h"

#include <QPainter>
#include <QPalette>
#include <QStyleOptionTab>
#include <QStylePainter>

QColor OleColorToQColor(OLE_COLOR color) {
    std::int32_t rgb = 0;
    if (!OleTranslateColor(color, rgb))
        return QColor(Qt::black);
    return RgbToQColor(rgb);
}

FormLabel::FormLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    applyPalette();
}

void FormLabel::setForeColor(OLE_COLOR color) {
    foreColor_ = color;
    applyPalette();
}

void FormLabel::setBackColor(OLE_COLOR color) {
    backColor_ = color;
    opaque_ = true;
    setAutoFillBackground(true);
    applyPalette();
}

void FormLabel::setBoxed(bool boxed) {
    setFrameStyle(boxed ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
}

void FormLabel::applyPalette() {
    QPalette pal = palette();
    const QColor fore = OleColorToQColor(foreColor_);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, fore);
    if (opaque_)
        pal.setColor(QPalette::Window, OleColorToQColor(backColor_));
    setPalette(pal);
}

FormPicture::FormPicture(QWidget* parent) : QWidget(parent) {}

void FormPicture::setBackColor(OLE_COLOR color) {
    backColor_ = color;
    dot_ = false;
    update();
}

void FormPicture::setForeColor(OLE_COLOR color) {
    foreColor_ = color;
    update();
}

void FormPicture::setFillColor(OLE_COLOR color) {
    fillColor_ = color;
    update();
}

void FormPicture::setBorder(bool border) {
    border_ = border;
    update();
}

void FormPicture::DrawDot() {
    dot_ = true;
    update();
}

void FormPicture::Cls() {
    dot_ = false;
    update();
}

QRect FormPicture::innerRect() const {
    return border_ ? rect().adjusted(2, 2, -2, -2) : rect();
}

void FormPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (border_) {
        // The sunken edge of a classic picture box.
        const QRect r = rect();
        p.setPen(OleColorToQColor(vbButtonShadow));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(OleColorToQColor(0x80000014u));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(OleColorToQColor(vb3DDKShadow));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    }
    const QRect inner = innerRect();
    p.fillRect(inner, OleColorToQColor(backColor_));
    if (dot_) {
        const double radius = inner.height() / 3.0;
        const QPointF centre = QRectF(inner).center();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(OleColorToQColor(foreColor_), 1));
        p.setBrush(OleColorToQColor(fillColor_));
        p.drawEllipse(centre, radius, radius);
    }
}

FormImage::FormImage(QWidget* parent) : QWidget(parent) {}

void FormImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void FormImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void FormImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (stretch_) {
        p.drawPixmap(rect(), picture_);
    } else {
        const QSize s = picture_.deviceIndependentSize().toSize();
        p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, picture_);
    }
}

FormFrame::FormFrame(QWidget* parent) : QFrame(parent) {
    setBorderStyle(1);
}

void FormFrame::setBorderStyle(int style) {
    borderStyle_ = style;
    if (style == 0)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(QFrame::Box | QFrame::Sunken);
}

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

QSize WrappingTabBar::tabSizeHint(int) const {
    const int tabs = std::max(1, count());
    const int row = parentWidget() ? parentWidget()->width() : width();
    const QFontMetrics fm(font());
    return QSize(std::max(40, row / tabs - 1), 2 * fm.height() + 10);
}

QString WrappingTabBar::wrappedCaption(const QString& caption, int width) const {
    const QFontMetrics fm(font());
    if (fm.horizontalAdvance(caption) <= width)
        return caption;
    // Two lines of about equal length read better than a long line and a lone word.
    QString best;
    int bestWidth = width + 1;
    for (int at = caption.indexOf(QLatin1Char(' ')); at >= 0;
         at = caption.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = caption.left(at);
        const QString second = caption.mid(at + 1);
        const int wider = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
        if (wider < bestWidth) {
            bestWidth = wider;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best.isEmpty() ? caption : best;
}

QRect WrappingTabBar::captionRect(int index) const {
    return tabRect(index).adjusted(2, 3, -2, -3);
}

void WrappingTabBar::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    const int current = currentIndex();
    auto drawTab = [&](int i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_TabBarTab, opt);
        p.setPen(
            palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(captionRect(i), Qt::AlignCenter | Qt::TextWordWrap,
                   wrappedCaption(caption, captionRect(i).width()));
    };
    // The current tab last, so its raised shape lies over its neighbours.
    for (int i = 0; i < count(); ++i) {
        if (i != current)
            drawTab(i);
    }
    if (current >= 0)
        drawTab(current);
}

FormTabs::FormTabs(QWidget* parent) : QTabWidget(parent), bar_(new WrappingTabBar) {
    setTabBar(bar_);
}
