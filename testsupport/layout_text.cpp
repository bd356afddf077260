/*
 * Works out where a label's, button's or group box's text is drawn and which parts of a control
 * can be seen, for the layout check. TextRoom and GroupBoxTitleRoom take the room the style gives
 * the text. labelText, buttonText and GroupBoxTitle place the text in that room with
 * QFontMetrics::boundingRect, then inkRows narrows it vertically to the glyphs' ink. Footprint
 * builds on DrawnText and ButtonOption and recurses into plain containers. BorderAround climbs
 * through plain containers to the nearest border, and Gap and Clearance give the distances the
 * check compares.
 */
#include "testsupport/layout_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

namespace testsupport::layout {

namespace {

// The rows of the ink of a text laid out in `lines` (the rectangle QFontMetrics gives for the
// text's lines): from the highest glyph's top in the first line to the lowest glyph's foot in
// the last. Horizontally the lines' own extent.
QRect inkRows(const QRect& lines, const QFontMetrics& fm, const QString& text) {
    // An empty line box means the text takes no room, so there is no ink either.
    if (lines.isEmpty())
        return QRect();
    QString oneLine = text;
    // Line breaks become blanks and ampersands (mnemonic markers) are dropped, so
    // tightBoundingRect measures the glyphs of every line together; the highest and lowest ink of
    // that joint run stand for the first and last lines.
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('&'));
    const QRect ink = fm.tightBoundingRect(oneLine);
    if (ink.isEmpty()) // only blanks: nothing to see
        return QRect();
    // tightBoundingRect is relative to the baseline, with ink above it negative. For example,
    // lines.top() 0, ascent 13 and ink.top() -10 give a top of 3.
    const int top = lines.top() + fm.ascent() + ink.top();
    // The last line's baseline lies at bottom + 1 - descent. For example, bottom 15 and descent 3
    // put the baseline at 13, and an ink.bottom() of 2 gives 15.
    const int bottom = lines.bottom() + 1 - fm.descent() + ink.bottom();
    int left = lines.left();
    int right = lines.right();
    // Blanks before and after a one-line text keep it off the edges, as the design meant.
    if (lines.height() < 2 * fm.lineSpacing()) {
        const QString trimmed = oneLine.trimmed();
        // The first occurrence of the trimmed text starts just after the leading blanks. For " OK
        // " the lead and the trail are each one space's advance.
        const int lead = fm.horizontalAdvance(oneLine.left(oneLine.indexOf(trimmed)));
        const int trail = fm.horizontalAdvance(oneLine.mid(oneLine.indexOf(trimmed) + trimmed.size()));
        left += lead;
        right -= trail;
    }
    // The max calls keep the rectangle from turning inverted when trimming or the ink leave less
    // than one pixel.
    return QRect(QPoint(left, top), QPoint(std::max(left, right), std::max(top, bottom)));
}

// A picture or rich text is not measured here, so those labels give a null rectangle and no text
// checks run on them.
QRect labelText(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return QRect();
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return QRect();
    // As QLabel lays out a plain text: inside the frame and the margin, moved in by the indent
    // on the side it is aligned to.
    QRect room = TextRoom(l);
    const int margin = l->margin();
    const QFontMetrics fm(l->font());
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int indent = l->indent();
    // With a negative indent and a frame, QLabel indents by half an 'x' less the margin. An 'x'
    // advance of 7 and a margin of 0 give 3.
    if (indent < 0 && l->frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    // Only the sides the alignment names move in, so a centred text keeps its full room.
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    int flags = int(align) | Qt::TextExpandTabs;
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    // QLabel treats '&' as a mnemonic only when it has a buddy; otherwise the ampersand is drawn
    // and counts in the width.
    if (l->buddy())
        flags |= Qt::TextShowMnemonic;
    return inkRows(fm.boundingRect(room, flags, l->text()), fm, l->text());
}

// Push buttons centre their text in the style's contents rectangle; check boxes and option buttons
// put it left and vertically centred.
QRect buttonText(const QAbstractButton* b) {
    QRect room = TextRoom(b);
    if (b->text().isEmpty() || room.isNull())
        return QRect();
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (qobject_cast<const QPushButton*>(b)) {
        align = Qt::AlignCenter;
        if (!b->icon().isNull()) // the icon stands left of the text
            room.setLeft(room.left() + b->iconSize().width() + 4);
    }
    const QFontMetrics fm(b->font());
    // Under a right-to-left layout, left and right alignment swap as they do when painted.
    align = QStyle::visualAlignment(b->layoutDirection(), align);
    return inkRows(fm.boundingRect(room, int(align) | Qt::TextShowMnemonic, b->text()), fm, b->text());
}

// A filled background makes a container's edge visible, so such a container never counts as plain.
// Only an exact QWidget, or a frameless QFrame or FormFrame matched by class name, qualifies.
bool isPlainContainer(const QWidget* w) {
    const QByteArray cls = w->metaObject()->className();
    if (w->autoFillBackground())
        return false;
    if (cls == "QWidget")
        return true;
    if (cls == "QFrame" || cls == "FormFrame")
        return static_cast<const QFrame*>(w)->frameStyle() == QFrame::NoFrame;
    return false;
}

} // namespace

QRect DrawnText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return labelText(l);
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return buttonText(b);
    return QRect();
}

// The default and auto-default features are carried over so the style's sub-element rectangles
// come from the same option the button is painted with.
QStyleOptionButton ButtonOption(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* push = qobject_cast<const QPushButton*>(b)) {
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return opt;
}

QRect TextRoom(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const int margin = l->margin();
        // contentsRect already excludes the frame; the margin is taken off equally on all four
        // sides.
        return l->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return QRect();
    const QStyleOptionButton opt = ButtonOption(b);
    if (qobject_cast<const QPushButton*>(b))
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    if (qobject_cast<const QCheckBox*>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    if (qobject_cast<const QRadioButton*>(b))
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    return QRect();
}

QRect GroupBoxTitleRoom(const QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    // Gives the label rectangle as the style lays it out, including room for a check box when the
    // group box is checkable.
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

QRect GroupBoxTitle(const QWidget* w) {
    auto* g = qobject_cast<const QGroupBox*>(w);
    if (!g || g->title().isEmpty())
        return QRect();
    const QRect room = GroupBoxTitleRoom(g);
    const QFontMetrics fm(g->font());
    return inkRows(fm.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, g->title()), fm, g->title());
}

// Separator lines and frameless frames enclose nothing, so they give null.
QRect InsideBorder(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w))
        return w->contentsRect();
    if (auto* f = qobject_cast<const QFrame*>(w)) {
        const int shape = f->frameShape();
        if (f->frameWidth() <= 0 || shape == QFrame::HLine || shape == QFrame::VLine)
            return QRect();
        const int fw = f->frameWidth();
        return f->frameRect().adjusted(fw, fw, -fw, -fw);
    }
    return QRect();
}

QRect BorderAround(const QWidget* w) {
    // Climbs from w towards the window and stops at the first control with a border or at the
    // first container that is not plain. For example, a plain container at (5,5) inside a frame
    // whose inside starts at (1,1) gets a top-left of (-4,-4) from mapFrom.
    for (const QWidget* x = w; x && !x->isWindow(); x = x->parentWidget()) {
        const QRect inside = InsideBorder(x);
        if (!inside.isNull())
            return QRect(w->mapFrom(x, inside.topLeft()), inside.size());
        if (!isPlainContainer(x))
            break;
    }
    return QRect();
}

bool IsOpaqueBox(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) && w->autoFillBackground();
}

bool ShowsOnlyText(const QWidget* w) {
    auto* l = qobject_cast<const QLabel*>(w);
    return l && l->pixmap().isNull() && l->frameWidth() == 0 && !l->autoFillBackground();
}

bool IsSeparatorLine(const QWidget* w) {
    auto* f = qobject_cast<const QFrame*>(w);
    return f && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine) &&
           f->frameShadow() != QFrame::Plain;
}

QVector<QRect> Footprint(const QWidget* w) {
    const QPoint at = w->pos();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (!ShowsOnlyText(l))
            return {w->geometry()};
        const QRect text = DrawnText(w);
        return text.isNull() ? QVector<QRect>{} : QVector<QRect>{text.translated(at)};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        const QStyleOptionButton opt = ButtonOption(b);
        const auto element = qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxIndicator
                                                               : QStyle::SE_RadioButtonIndicator;
        QVector<QRect> seen{b->style()->subElementRect(element, &opt, b).translated(at)};
        const QRect text = DrawnText(w);
        if (!text.isNull())
            seen << text.translated(at);
        return seen;
    }
    if (auto* f = qobject_cast<const QFrame*>(w)) {
        const int shape = f->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine) {
            // As QFrame draws it: across the middle of its rectangle, as thick as its lines.
            const QRect r = f->frameRect().translated(at);
            const int thick =
                f->frameShadow() == QFrame::Plain ? f->lineWidth() : 2 * f->lineWidth() + f->midLineWidth();
            if (shape == QFrame::HLine) {
                // The line is centred across the rectangle: a top of 0, a height of 10 and a
                // thickness of 2 give a y of 4.
                const int y = r.top() + r.height() / 2 - thick / 2;
                return {QRect(r.left(), y, r.width(), thick)};
            }
            const int x = r.left() + r.width() / 2 - thick / 2;
            return {QRect(x, r.top(), thick, r.height())};
        }
    }
    if (isPlainContainer(w)) {
        QVector<QRect> seen;
        for (QObject* o : w->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (!child || child->isWindow() || !child->isVisible())
                continue;
            for (const QRect& r : Footprint(child))
                seen << r.translated(at).intersected(w->geometry());
        }
        // Shapes wholly clipped away are dropped, so an empty container has no footprint.
        seen.removeIf([](const QRect& r) { return r.isEmpty(); });
        return seen;
    }
    return {w->geometry()};
}

int Gap(const QRect& a, const QRect& b) {
    // Whichever axis they are further apart on decides. For example, a spanning columns 0–9 and b
    // starting at 12 gives 12 - 9 - 1 = 2; starting at 10, they touch and give 0.
    const int dx = std::max(b.left() - a.right() - 1, a.left() - b.right() - 1);
    const int dy = std::max(b.top() - a.bottom() - 1, a.top() - b.bottom() - 1);
    return std::max(dx, dy);
}

int Clearance(const QRect& inner, const QRect& area) {
    // The smallest of the four margins decides, so any side reaching outside the area makes the
    // result negative.
    return std::min({inner.left() - area.left(), inner.top() - area.top(), area.right() - inner.right(),
                     area.bottom() - inner.bottom()});
}

} // namespace testsupport::layout
