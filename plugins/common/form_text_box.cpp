/*
 * Keeps the OLE_COLOR as a property on the line edit and paints the palette's Base role with it;
 * reading falls back to the window colour.
 */
#include "plugins/common/form_text_box.h"

#include "plugins/common/form_controls.h"

#include <QLineEdit>
#include <QVariant>

namespace {
constexpr const char* kBackColor = "BackColor";
}

void SetTextBoxBackColor(QLineEdit* box, OLE_COLOR color) {
    // Setting the colour the box already has changes nothing.
    if (box->property(kBackColor).isValid() && TextBoxBackColor(box) == color)
        return;
    box->setProperty(kBackColor, QVariant::fromValue<quint32>(color));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, OleColorToQColor(color));
    box->setPalette(pal);
}

OLE_COLOR TextBoxBackColor(const QLineEdit* box) {
    const QVariant v = box->property(kBackColor);
    return v.isValid() ? OLE_COLOR(v.value<quint32>()) : vbWindowBackground;
}
