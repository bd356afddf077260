#pragma once
// Placing the controls of a device window at their design positions (pixels of the design,
// 15 twips per pixel). Every device window of the family lays itself out with these.
#include "plugins/common/form_controls.h"

#include <QFont>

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
