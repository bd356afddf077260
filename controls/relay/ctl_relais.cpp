#include "controls/relay/ctl_relais.h"

#include "controls/offscreen/display_update.h"
#include "controls/offscreen/property_bag.h"
#include "controls/relay/frm_about_relais.h"
#include "controls/relay/relais_pictures.h"

#include <QPainter>

namespace {

// The picture is cleared to button face; this is the control's own setting, not HgFarbe.
constexpr OLE_COLOR kClearColour = vbButtonFace;

const QImage& Picture(bool closed) {
    static const QImage open = relais::OpenContactPicture().convertToFormat(QImage::Format_RGB32);
    static const QImage shut = relais::ClosedContactPicture().convertToFormat(QImage::Format_RGB32);
    return closed ? shut : open;
}

} // namespace

ctlRelais::ctlRelais(QWidget* parent) : QWidget(parent) {
    InitProperties();
}

void ctlRelais::InitProperties() {
    hgFarbe_ = kDefaultHgFarbe;
    value_ = kDefaultValue;
}

// The value it already holds still counts as a set, but paints nothing new.
void ctlRelais::SetHgFarbe(OLE_COLOR value) {
    const bool same = hgFarbe_ == value;
    hgFarbe_ = value;
    emit PropertyChanged(QStringLiteral("HgFarbe"));
    if (!same)
        DisplayUpdate::redraw(this);
}

void ctlRelais::SetValue(std::int32_t value) {
    const bool same = value_ == value;
    value_ = value;
    emit PropertyChanged(QStringLiteral("Value"));
    if (!same)
        DisplayUpdate::redraw(this);
}

void ctlRelais::ShowAboutBox() {
    frmAboutRelais::ShowModal(this);
}

void ctlRelais::ReadProperties(const PropertyBag& bag) {
    ReadBagValue(bag, QStringLiteral("HgFarbe"), kDefaultHgFarbe, hgFarbe_);
    ReadBagValue(bag, QStringLiteral("Value"), kDefaultValue, value_);
}

void ctlRelais::WriteProperties(PropertyBag& bag) const {
    WriteBagValue(bag, QStringLiteral("HgFarbe"), hgFarbe_, kDefaultHgFarbe);
    WriteBagValue(bag, QStringLiteral("Value"), value_, kDefaultValue);
}

void ctlRelais::paintEvent(QPaintEvent*) {
    QPainter p(this);
    std::int32_t rgb = 0;
    OleTranslateColor(kClearColour, rgb);
    p.fillRect(rect(), RgbToQColor(rgb));
    // Stretched to the whole control; black picture pixels darken, white ones keep the
    // background (the picture is combined as destination AND source).
    const QImage scaled =
        Picture(value_ == REL_ON).scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(0, 0, scaled);
}
