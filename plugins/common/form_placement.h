#pragma once
// Placing the controls of a device window at their design positions (pixels of the design,
// 15 twips per pixel), or in twips. Every device window of the family lays itself out with these.
#include "plugins/common/form_controls.h"
#include "plugins/common/twips.h"

#include <QFont>
#include <QFrame>
#include <QPalette>

// A control of type T at (x, y) with the given size.
template <class T> T* Placed(QWidget* parent, int x, int y, int w, int h) {
    auto* widget = new T(parent);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A caption label.
inline FormLabel* PlacedLabel(QWidget* parent, int x, int y, int w, int h, const QString& caption,
                              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = Placed<FormLabel>(parent, x, y, w, h);
    l->setText(caption);
    l->setAlignment(align);
    return l;
}

// A value box: sunken border, window background, centred text.
inline FormLabel* PlacedValueBox(QWidget* parent, int x, int y, int w, int h) {
    auto* l = Placed<FormLabel>(parent, x, y, w, h);
    l->setBoxed(true);
    l->setBackColor(vbWindowBackground);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A lamp: a small bordered box on window background.
inline FormPicture* PlacedLamp(QWidget* parent, int x, int y, int size = 14) {
    auto* p = Placed<FormPicture>(parent, x, y, size, size);
    p->setBackColor(vbWindowBackground);
    return p;
}

inline QFont Boldened(QFont f) {
    f.setBold(true);
    return f;
}

// --- The same at design places in twips (TwipsRect), for the windows laid out in twips -------

template <class T> T* TwipsPlaced(QWidget* parent, int x, int y, int width, int height) {
    auto* widget = new T(parent);
    widget->setGeometry(TwipsRect(x, y, width, height));
    return widget;
}

inline FormLabel* TwipsLabel(QWidget* parent, int x, int y, int width, int height, const QString& caption,
                             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = TwipsPlaced<FormLabel>(parent, x, y, width, height);
    l->setText(caption);
    l->setAlignment(align);
    return l;
}

// A bordered value box on window background; centred text unless told otherwise.
inline FormLabel* TwipsValueBox(QWidget* parent, int x, int y, int width, int height,
                                Qt::Alignment align = Qt::AlignCenter) {
    auto* l = TwipsPlaced<FormLabel>(parent, x, y, width, height);
    l->setBoxed(true);
    l->setBackColor(vbWindowBackground);
    l->setAlignment(align);
    return l;
}

// A lamp: a 375 x 165 picture box on window background.
inline FormPicture* TwipsLamp(QWidget* parent, int x, int y) {
    auto* p = TwipsPlaced<FormPicture>(parent, x, y, 375, 165);
    p->setBackColor(vbWindowBackground);
    return p;
}

// The frames' headings: 9 point, bold.
inline QFont HeadingFont(const QFont& base) {
    QFont f = base;
    f.setPointSizeF(9);
    f.setBold(true);
    return f;
}

// A frame's heading in the heading font: centred, wrapped when it is two lines high.
inline FormLabel* TwipsHeading(QWidget* parent, const QFont& heading, int x, int y, int width, int height,
                               const char* caption) {
    auto* l = TwipsLabel(parent, x, y, width, height, QString::fromUtf8(caption), Qt::AlignCenter);
    l->setFont(heading);
    l->setWordWrap(height >= 480);
    return l;
}

// A line of the design: plain black for pointers and ticks, etched for separators.
inline QFrame* TwipsLine(QWidget* parent, int x, int y, int width, int height, bool etched) {
    auto* l = TwipsPlaced<QFrame>(parent, x, y, width, height);
    l->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(etched ? QFrame::Sunken : QFrame::Plain);
    l->setLineWidth(1);
    if (!etched) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
    }
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
