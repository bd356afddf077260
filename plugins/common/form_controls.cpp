#include "plugins/common/form_controls.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

// A colour the label already shows changes nothing: no new palette, no repaint.
void FormLabel::setForeColor(OLE_COLOR color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    applyPalette();
}

void FormLabel::setBackColor(OLE_COLOR color) {
    if (opaque_ && color == backColor_)
        return;
    backColor_ = color;
    opaque_ = true;
    setAutoFillBackground(true);
    applyPalette();
}

void FormLabel::setBoxed(bool boxed) {
    const int style = boxed ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
    if (frameStyle() == style && lineWidth() == 1)
        return;
    setFrameStyle(style);
    setLineWidth(1);
}

namespace {
// A window's labels mostly share their colours and what lies under them. Changing a palette
// copies all of its colours, so each combination is built once and then handed out shared.
QPalette labelPalette(const QPalette& base, const QColor& fore, const std::optional<QColor>& back) {
    struct Entry {
        QPalette base;
        QColor fore;
        std::optional<QColor> back;
        QPalette palette;
    };
    static std::vector<Entry> recent;
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->fore == fore && it->back == back && it->base.resolveMask() == base.resolveMask() &&
            it->base == base) {
            std::rotate(recent.begin(), it, it + 1);
            return recent.front().palette;
        }
    }
    QPalette pal = base;
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, fore);
    if (back)
        pal.setColor(QPalette::Window, *back);
    constexpr std::size_t kKept = 8;
    if (recent.size() == kKept)
        recent.pop_back();
    recent.insert(recent.begin(), Entry{base, fore, back, pal});
    return pal;
}
} // namespace

void FormLabel::applyPalette() {
    setPalette(labelPalette(palette(), OleColorToQColor(foreColor_),
                            opaque_ ? std::optional<QColor>(OleColorToQColor(backColor_)) : std::nullopt));
}

FormPicture::FormPicture(QWidget* parent) : QWidget(parent) {}

namespace {
// A sibling before `w` (so drawn under it) that reaches into area (the parent's coordinates).
bool hasLowerSiblingUnder(const QWidget* w, const QRect& area) {
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    for (const QObject* child : parent->children()) {
        if (child == w)
            return false;
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(area))
            return true;
    }
    return false;
}
} // namespace

std::optional<QColor> FormPicture::colourBehind() const {
    const QWidget* w = this;
    QRect area = rect(); // the box, in the coordinates of w
    while (true) {
        const QWidget* ancestor = w->parentWidget();
        if (!ancestor)
            return std::nullopt;
        // A page of a tab control paints the pane under itself.
        if (const auto* tabs = qobject_cast<const FormTabs*>(ancestor->parentWidget()))
            return qobject_cast<const QStackedWidget*>(ancestor) ? tabs->paneColourUnder(w, area)
                                                                 : std::nullopt;
        area.translate(w->pos());
        if (hasLowerSiblingUnder(w, area))
            return std::nullopt;
        if (ancestor->autoFillBackground() || ancestor->isWindow()) {
            const QBrush& brush = ancestor->palette().brush(ancestor->backgroundRole());
            if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
                return std::nullopt;
            return brush.color();
        }
        // Only containers that draw nothing where the box is let the colour through: a plain
        // widget, or a frame whose border is clear of the box.
        const bool plain = ancestor->metaObject() == &QWidget::staticMetaObject;
        const auto* frame = qobject_cast<const FormFrame*>(ancestor);
        if (!plain && !(frame && frame->contentsRect().contains(area)))
            return std::nullopt;
        w = ancestor;
    }
}

// What the box already shows is not painted again.
void FormPicture::setBackColor(OLE_COLOR color) {
    if (color == backColor_ && !dot_)
        return;
    backColor_ = color;
    dot_ = false;
    update();
}

void FormPicture::setForeColor(OLE_COLOR color) {
    if (color == foreColor_)
        return;
    foreColor_ = color;
    update();
}

void FormPicture::setFillColor(OLE_COLOR color) {
    if (color == fillColor_)
        return;
    fillColor_ = color;
    update();
}

void FormPicture::setBorder(bool border) {
    if (border == border_)
        return;
    border_ = border;
    update();
}

void FormPicture::DrawDot() {
    if (dot_)
        return;
    dot_ = true;
    update();
}

void FormPicture::Cls() {
    if (!dot_)
        return;
    dot_ = false;
    update();
}

QRect FormPicture::innerRect() const {
    return border_ ? rect().adjusted(2, 2, -2, -2) : rect();
}

void FormPicture::paintEvent(QPaintEvent*) {
    // A box that paints every pixel itself repaints alone when a lamp changes, without the
    // frames and the window under it. The two inner lines its sunken edge leaves open then get
    // the colour the surroundings show, so nothing on the screen differs.
    const std::optional<QColor> behind = border_ ? colourBehind() : std::nullopt;
    const bool opaque = !border_ || behind.has_value();
    const bool wasOpaque = testAttribute(Qt::WA_OpaquePaintEvent);
    if (wasOpaque != opaque) {
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
        // This paint started at the box alone; the open lines need what is under them.
        if (wasOpaque)
            update();
    }
    QPainter p(this);
    if (behind)
        p.fillRect(rect(), *behind);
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

// The picture it already holds (a copy of the same pixmap) is not painted again.
void FormImage::setPicture(const QPixmap& picture) {
    drawPicture_ = nullptr;
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    update();
}

void FormImage::setStretch(bool stretch) {
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    update();
}

void FormImage::setPictureOnFirstPaint(std::function<QPixmap()> draw) {
    picture_ = QPixmap();
    drawPicture_ = std::move(draw);
    update();
}

void FormImage::paintEvent(QPaintEvent*) {
    if (drawPicture_)
        picture_ = std::exchange(drawPicture_, nullptr)();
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
    const int frame = style == 0 ? int(QFrame::NoFrame) : (QFrame::Box | QFrame::Sunken);
    if (frameStyle() != frame)
        setFrameStyle(frame);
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

void FormTabs::setTabText(int index, const QString& text) {
    if (index >= 0 && index < count() && tabText(index) == text)
        return;
    QTabWidget::setTabText(index, text);
}

void FormTabs::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    if (QWidget* page = widget(index))
        page->installEventFilter(this);
}

void FormTabs::changeEvent(QEvent* event) {
    QTabWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
        backdrop_.reset();
        break;
    default:
        break;
    }
}

// A page paints the pane under it itself and says so, so that Qt starts a repaint inside the
// page at the page. Looked at again whenever the page's place or the pane's look may differ.
bool FormTabs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return QTabWidget::eventFilter(watched, event);
    auto* page = static_cast<QWidget*>(watched);
    if (page->parentWidget() == nullptr || page->parentWidget()->parentWidget() != this)
        return false;
    const QRect place = placeOf(page);
    if (!backdrop_ || (*backdrop_ && (*backdrop_)->page() != place)) {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
        backdrop_ = documentMode() ? std::nullopt : TabPageBackdrop::Capture(*style(), option, this, place);
    }
    const bool opaque = backdrop_->has_value();
    if (opaque) {
        QPainter painter(page);
        (*backdrop_)->paint(painter, static_cast<QPaintEvent*>(event)->rect());
    }
    if (page->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        page->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    return false;
}

QRect FormTabs::placeOf(const QWidget* page) const {
    return QRect(page->mapTo(this, QPoint(0, 0)), page->size());
}

std::optional<QColor> FormTabs::paneColourUnder(const QWidget* page, const QRect& area) const {
    if (!backdrop_ || !*backdrop_ || !page->testAttribute(Qt::WA_OpaquePaintEvent))
        return std::nullopt;
    if ((*backdrop_)->page() != placeOf(page))
        return std::nullopt;
    return (*backdrop_)->colourUnder(area);
}

QPoint FormTabs::pageCorner() const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

void ApplyDesignFace(QWidget* window) {
    QFont designFont = QApplication::font();
    designFont.setPointSizeF(8.25);
    window->setFont(designFont);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, OleColorToQColor(vbButtonFace));
    pal.setColor(QPalette::Button, OleColorToQColor(vbButtonFace));
    window->setPalette(pal);
}

std::vector<QWidget*> AddDesignPages(FormTabs* tabs, const std::vector<const char*>& titles) {
    std::vector<QWidget*> pages;
    for (const char* title : titles) {
        pages.push_back(new QWidget);
        tabs->addTab(pages.back(), QString::fromUtf8(title));
    }
    return pages;
}
