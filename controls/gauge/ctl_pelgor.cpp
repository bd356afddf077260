/*
 * Implements the gauge widget. Every property lives in one PelgorProperties value, a layout is
 * computed from it and the widget height, and a ShownPicture repaints. Each setter goes through
 * setValue, which stores the value, notifies, recomputes the layout where the property affects it
 * and asks DisplayUpdate to redraw. The two limit setters first refuse values that would cross the
 * other limit. ReadProperties and WriteProperties move the properties to and from a PropertyBag
 * against the defaults of a fresh PelgorProperties, and resizes recompute the layout and make
 * shown_ forget its picture.
 */
#include "controls/gauge/ctl_pelgor.h"

#include "controls/gauge/frm_about_pelgor.h"
#include "controls/offscreen/display_update.h"
#include "controls/offscreen/property_bag.h"
#include "controls/offscreen/same_value.h"

#include <QApplication>
#include <QResizeEvent>

ctlPelgor::ctlPelgor(QWidget* parent) : QWidget(parent) {
    // Every paint covers the whole area; a failed paint keeps the previous picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The properties must be in place before the first layout, which reads them.
    InitProperties();
    recomputeLayout();
}

ctlPelgor::~ctlPelgor() = default;

QFont ctlPelgor::AmbientFont() const {
    // Without a parent the application font stands in.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void ctlPelgor::InitProperties() {
    p_ = PelgorProperties{};
    // A fresh PelgorProperties does not carry the container's font, so the font is set after the
    // reset. The layout is not recomputed here.
    p_.MarkenTxtFont = AmbientFont();
}

void ctlPelgor::recomputeLayout() {
    // Only the properties and the height feed the layout, yet resizeEvent calls this on every
    // resize.
    ComputePelgorLayout(p_, height(), layout_);
}

template <class T> void ctlPelgor::setValue(T& field, const T& value, const char* name, bool layout) {
    // The value it already holds still counts as a set, but lays out and paints nothing new.
    const bool same = SameValue(field, value);
    // Stored before the signal, so a slot that reads the property sees the new value.
    field = value;
    emit PropertyChanged(QString::fromLatin1(name));
    if (same)
        return;
    // The layout is rebuilt before the redraw so the new picture uses the new geometry. Colours,
    // texts, font and Enabled pass false and only repaint.
    if (layout)
        recomputeLayout();
    DisplayUpdate::redraw(shown_);
}

void ctlPelgor::SetSkStrichBreite(short value) {
    setValue(p_.SkStrichBreite, std::int16_t(value), "SkStrichBreite", true);
}
void ctlPelgor::SetSkHauptStriche(short value) {
    setValue(p_.SkHauptStriche, std::int16_t(value), "SkHauptStriche", true);
}
void ctlPelgor::SetSkUnterStriche(short value) {
    setValue(p_.SkUnterStriche, std::int16_t(value), "SkUnterStriche", true);
}
void ctlPelgor::SetSkStrichFarbe(quint32 value) {
    setValue(p_.SkStrichFarbe, OLE_COLOR(value), "SkStrichFarbe", false);
}
void ctlPelgor::SetAzBalkenBreite(short value) {
    setValue(p_.AzBalkenBreite, std::int16_t(value), "AzBalkenBreite", true);
}
void ctlPelgor::SetAzWert(float value) {
    setValue(p_.AzWert, value, "AzWert", true);
}
void ctlPelgor::SetAzWertFarbe(quint32 value) {
    setValue(p_.AzWertFarbe, OLE_COLOR(value), "AzWertFarbe", false);
}
void ctlPelgor::SetAzModus(int value) {
    setValue(p_.AzModus, std::int32_t(value), "AzModus", true);
}
void ctlPelgor::SetAzDarstModus(int value) {
    setValue(p_.AzDarstModus, std::int32_t(value), "AzDarstModus", true);
}
void ctlPelgor::SetAzBereich(float value) {
    setValue(p_.AzBereich, value, "AzBereich", true);
}
void ctlPelgor::SetAzLimitMax(float value) {
    // Written negated so that a NaN, for which every comparison is false, is also refused, and a
    // refused value emits no PropertyChanged. With limits -100 and 100, moving the band to
    // 150..200 needs the maximum set first, then the minimum.
    if (!(value > p_.AzLimitMin))
        return; // would cross or meet the minimum: ignored completely
    setValue(p_.AzLimitMax, value, "AzLimitMax", true);
}
void ctlPelgor::SetAzSollWert(float value) {
    setValue(p_.AzSollWert, value, "AzSollWert", true);
}
void ctlPelgor::SetAzLimitMin(float value) {
    // The same rule mirrored: lowering the band to -300..-200 needs the minimum set first.
    if (!(value < p_.AzLimitMax))
        return; // would cross or meet the maximum: ignored completely
    setValue(p_.AzLimitMin, value, "AzLimitMin", true);
}
void ctlPelgor::SetAzHgFarbe(quint32 value) {
    setValue(p_.AzHgFarbe, OLE_COLOR(value), "AzHgFarbe", false);
}
void ctlPelgor::SetAzLimitFarbe(quint32 value) {
    setValue(p_.AzLimitFarbe, OLE_COLOR(value), "AzLimitFarbe", false);
}
void ctlPelgor::SetMarkenTxtMax(const QString& value) {
    setValue(p_.MarkenTxtMax, value, "MarkenTxtMax", false);
}
void ctlPelgor::SetMarkenTxtSoll(const QString& value) {
    setValue(p_.MarkenTxtSoll, value, "MarkenTxtSoll", false);
}
void ctlPelgor::SetMarkenTxtMin(const QString& value) {
    setValue(p_.MarkenTxtMin, value, "MarkenTxtMin", false);
}
void ctlPelgor::SetMarkenTxtFarbe(quint32 value) {
    setValue(p_.MarkenTxtFarbe, OLE_COLOR(value), "MarkenTxtFarbe", false);
}
void ctlPelgor::SetMarkenTxtFont(const QFont& value) {
    setValue(p_.MarkenTxtFont, value, "MarkenTxtFont", false);
}
void ctlPelgor::SetHgFarbe(quint32 value) {
    setValue(p_.HgFarbe, OLE_COLOR(value), "HgFarbe", false);
}
void ctlPelgor::SetEnabled(bool value) {
    // Only the property changes; the QWidget enabled state is left as it is.
    setValue(p_.Enabled, value, "Enabled", false);
}

void ctlPelgor::ReadProperties(PropertyBag& bag) {
    // A default-constructed set supplies the fallback for every key missing from the bag.
    const PelgorProperties d;
    ReadBagValue(bag, QStringLiteral("SkStrichBreite"), d.SkStrichBreite, p_.SkStrichBreite);
    ReadBagValue(bag, QStringLiteral("SkHauptStriche"), d.SkHauptStriche, p_.SkHauptStriche);
    ReadBagValue(bag, QStringLiteral("SkUnterStriche"), d.SkUnterStriche, p_.SkUnterStriche);
    ReadBagValue(bag, QStringLiteral("SkStrichFarbe"), d.SkStrichFarbe, p_.SkStrichFarbe);
    ReadBagValue(bag, QStringLiteral("AzBalkenBreite"), d.AzBalkenBreite, p_.AzBalkenBreite);
    ReadBagValue(bag, QStringLiteral("AzWert"), d.AzWert, p_.AzWert);
    ReadBagValue(bag, QStringLiteral("AzWertFarbe"), d.AzWertFarbe, p_.AzWertFarbe);
    ReadBagValue(bag, QStringLiteral("AzModus"), d.AzModus, p_.AzModus);
    ReadBagValue(bag, QStringLiteral("AzDarstModus"), d.AzDarstModus, p_.AzDarstModus);
    ReadBagValue(bag, QStringLiteral("AzBereich"), d.AzBereich, p_.AzBereich);
    ReadBagValue(bag, QStringLiteral("AzSollWert"), d.AzSollWert, p_.AzSollWert);
    ReadBagValue(bag, QStringLiteral("AzHgFarbe"), d.AzHgFarbe, p_.AzHgFarbe);
    ReadBagValue(bag, QStringLiteral("AzLimitFarbe"), d.AzLimitFarbe, p_.AzLimitFarbe);
    ReadBagValue(bag, QStringLiteral("MarkenTxtMax"), d.MarkenTxtMax, p_.MarkenTxtMax);
    ReadBagValue(bag, QStringLiteral("MarkenTxtSoll"), d.MarkenTxtSoll, p_.MarkenTxtSoll);
    ReadBagValue(bag, QStringLiteral("MarkenTxtMin"), d.MarkenTxtMin, p_.MarkenTxtMin);
    ReadBagValue(bag, QStringLiteral("MarkenTxtFarbe"), d.MarkenTxtFarbe, p_.MarkenTxtFarbe);
    ReadBagValue(bag, QStringLiteral("HgFarbe"), d.HgFarbe, p_.HgFarbe);
    ReadBagValue(bag, QStringLiteral("Enabled"), d.Enabled, p_.Enabled);
    // The font falls back to the container's font rather than to a stored default.
    ReadBagValue(bag, QStringLiteral("MarkenTxtFont"), AmbientFont(), p_.MarkenTxtFont);
    // The limits are read last and straight into the fields, bypassing the setters' crossing
    // check, so the pair is checked together below.
    ReadBagValue(bag, QStringLiteral("AzLimitMax"), d.AzLimitMax, p_.AzLimitMax);
    ReadBagValue(bag, QStringLiteral("AzLimitMin"), d.AzLimitMin, p_.AzLimitMin);

    // A saved band must have a maximum above its minimum: equal limits fall back to the
    // defaults, swapped ones are exchanged, and the corrected pair is saved back.
    bool corrected = false;
    // Example: a saved pair of 50 and 50 becomes 100 and -100.
    if (p_.AzLimitMax == p_.AzLimitMin) {
        p_.AzLimitMax = 100.0f;
        p_.AzLimitMin = -100.0f;
        corrected = true;
    } else if (p_.AzLimitMax < p_.AzLimitMin) {
        // Example: a maximum of -5 and a minimum of 10 become a maximum of 10 and a minimum of -5.
        std::swap(p_.AzLimitMax, p_.AzLimitMin);
        corrected = true;
    }
    if (corrected) {
        WriteBagValue(bag, QStringLiteral("AzLimitMax"), p_.AzLimitMax, d.AzLimitMax);
        WriteBagValue(bag, QStringLiteral("AzLimitMin"), p_.AzLimitMin, d.AzLimitMin);
    }
    // Loading emits no PropertyChanged and asks for no redraw; it only refreshes the layout.
    recomputeLayout();
}

void ctlPelgor::WriteProperties(PropertyBag& bag) const {
    // The arguments run value first and default second, the reverse of ReadBagValue's
    // default-then-target order.
    const PelgorProperties d;
    WriteBagValue(bag, QStringLiteral("SkStrichBreite"), p_.SkStrichBreite, d.SkStrichBreite);
    WriteBagValue(bag, QStringLiteral("SkHauptStriche"), p_.SkHauptStriche, d.SkHauptStriche);
    WriteBagValue(bag, QStringLiteral("SkUnterStriche"), p_.SkUnterStriche, d.SkUnterStriche);
    WriteBagValue(bag, QStringLiteral("SkStrichFarbe"), p_.SkStrichFarbe, d.SkStrichFarbe);
    WriteBagValue(bag, QStringLiteral("AzBalkenBreite"), p_.AzBalkenBreite, d.AzBalkenBreite);
    WriteBagValue(bag, QStringLiteral("AzWert"), p_.AzWert, d.AzWert);
    WriteBagValue(bag, QStringLiteral("AzWertFarbe"), p_.AzWertFarbe, d.AzWertFarbe);
    WriteBagValue(bag, QStringLiteral("AzModus"), p_.AzModus, d.AzModus);
    WriteBagValue(bag, QStringLiteral("AzDarstModus"), p_.AzDarstModus, d.AzDarstModus);
    WriteBagValue(bag, QStringLiteral("AzBereich"), p_.AzBereich, d.AzBereich);
    WriteBagValue(bag, QStringLiteral("AzLimitMax"), p_.AzLimitMax, d.AzLimitMax);
    WriteBagValue(bag, QStringLiteral("AzSollWert"), p_.AzSollWert, d.AzSollWert);
    WriteBagValue(bag, QStringLiteral("AzLimitMin"), p_.AzLimitMin, d.AzLimitMin);
    WriteBagValue(bag, QStringLiteral("AzHgFarbe"), p_.AzHgFarbe, d.AzHgFarbe);
    WriteBagValue(bag, QStringLiteral("AzLimitFarbe"), p_.AzLimitFarbe, d.AzLimitFarbe);
    WriteBagValue(bag, QStringLiteral("MarkenTxtMax"), p_.MarkenTxtMax, d.MarkenTxtMax);
    WriteBagValue(bag, QStringLiteral("MarkenTxtSoll"), p_.MarkenTxtSoll, d.MarkenTxtSoll);
    WriteBagValue(bag, QStringLiteral("MarkenTxtMin"), p_.MarkenTxtMin, d.MarkenTxtMin);
    WriteBagValue(bag, QStringLiteral("MarkenTxtFarbe"), p_.MarkenTxtFarbe, d.MarkenTxtFarbe);
    // The font is compared against the current container font, the same default ReadProperties
    // falls back to.
    WriteBagValue(bag, QStringLiteral("MarkenTxtFont"), p_.MarkenTxtFont, AmbientFont());
    WriteBagValue(bag, QStringLiteral("HgFarbe"), p_.HgFarbe, d.HgFarbe);
    WriteBagValue(bag, QStringLiteral("Enabled"), p_.Enabled, d.Enabled);
}

void ctlPelgor::ShowAboutBox() {
    frmAboutPelgor::ShowModal(this);
}

void ctlPelgor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout depends on the height, so each resize recomputes it before the remembered picture
    // is dropped.
    recomputeLayout();
    shown_.forget();
}

void ctlPelgor::changeEvent(QEvent* event) {
    // shown_ sees the event before the base class handles it.
    shown_.noteChange(event);
    QWidget::changeEvent(event);
}
