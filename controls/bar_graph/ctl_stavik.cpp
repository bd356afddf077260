/*
 * The property side of the bar-graph control. Each setter funnels into assign, which stores the
 * value, emits PropertyChanged, picks how much layout to redo and asks DisplayUpdate to redraw
 * through shown_. runLayout measures text in skFont_, computes layout_ from layoutInput(), records
 * the size it ran for and rebuilds labels_. ReadProperties writes fields directly and lays out
 * once at the end, while WriteProperties hands every field with its default to the bag. A resize
 * lays out again, re-evaluates opaqueness and resets shown_.
 */
#include "controls/bar_graph/ctl_stavik.h"

#include "controls/bar_graph/frm_about_stavik.h"
#include "controls/offscreen/display_update.h"
#include "controls/offscreen/property_bag.h"
#include "controls/offscreen/same_value.h"
#include "controls/offscreen/text_extent.h"

#include <QApplication>
#include <QFontMetrics>

ctlStavik::ctlStavik(QWidget* parent) : QWidget(parent) {
    // Fields are written directly here, so construction emits no PropertyChanged and triggers no
    // redraw.
    InitProperties();
}

void ctlStavik::InitProperties() {
    hgFarbe_ = kDefaultHgFarbe;
    skWerteBereich_ = kDefaultSkWerteBereich;
    skAnfangsWert_ = kDefaultSkAnfangsWert;
    azWert_ = kDefaultAzWert;
    skHauptStriche_ = kDefaultSkHauptStriche;
    skUnterStriche_ = kDefaultSkUnterStriche;
    skStrichBreite_ = kDefaultSkStrichBreite;
    skWerteAnz_ = kDefaultSkWerteAnz;
    skEinheit_.clear();
    skFormat_.clear();
    // Taken from the parent at this moment, or from the application font when there is no parent
    // yet; later changes of the parent's font are not followed.
    skFont_ = AmbientFont();
    skStrichFarbe_ = kDefaultSkStrichFarbe;
    skTextFarbe_ = kDefaultSkTextFarbe;
    azHgFarbe_ = kDefaultAzHgFarbe;
    azVgFarbe_ = kDefaultAzVgFarbe;
    azBalkenFarbe_ = kDefaultAzBalkenFarbe;
    azModus_ = kDefaultAzModus;
    azDarstModus_ = kDefaultAzDarstModus;
    enabled_ = kDefaultEnabled;
    // The scale values follow the new settings on the layout as it stands, until the next one.
    labels_ = stavik::Labels(layout_, layoutInput());
}

QFont ctlStavik::AmbientFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// Store, tell the container, lay out where the value moves something, repaint (at once, or
// with the telegram being applied). The value it already holds still counts as a set, but lays
// out and paints nothing new.
template <class T> void ctlStavik::assign(T& field, const T& value, const char* name, Relayout relayout) {
    // Compared before the overwrite, so that the notice below is emitted even for an unchanged
    // value and only the layout and redraw are skipped.
    const bool same = SameValue(field, value);
    field = value;
    emit PropertyChanged(QLatin1String(name));
    if (same)
        return;
    // The scale is measured again only when something it depends on changed.
    if (relayout == Relayout::whole || (relayout == Relayout::valueRow && laidOutFor_ != size()))
        runLayout();
    else if (relayout == Relayout::valueRow)
        stavik::PlaceValue(layout_, layoutInput());
    // Reached only for a real change. For example, SetAzWert(5) on a control not laid out since
    // start (laidOutFor_ still -1 by -1) takes the whole layout; after that, while the size is
    // unchanged, only PlaceValue moves the value.
    DisplayUpdate::redraw(shown_);
}

void ctlStavik::SetHgFarbe(OLE_COLOR value) {
    assign(hgFarbe_, value, "HgFarbe", Relayout::none);
}

void ctlStavik::SetSkWerteBereich(float value) {
    if (!(value > 0)) // also refuses not-a-number
        return;
    // A refused value returns before assign, so it emits no PropertyChanged either.
    assign(skWerteBereich_, value, "SkWerteBereich", Relayout::whole);
}

void ctlStavik::SetSkAnfangsWert(float value) {
    // No range check: any float, including negatives, moves the bottom of the column.
    assign(skAnfangsWert_, value, "SkAnfangsWert", Relayout::whole);
}

void ctlStavik::SetAzWert(float value) {
    // Only the value row depends on this, so the cheaper placement is used while the size still
    // matches.
    assign(azWert_, value, "AzWert", Relayout::valueRow);
}

void ctlStavik::SetSkHauptStriche(std::int16_t value) {
    assign(skHauptStriche_, value, "SkHauptStriche", Relayout::whole);
}

void ctlStavik::SetSkUnterStriche(std::int16_t value) {
    assign(skUnterStriche_, value, "SkUnterStriche", Relayout::whole);
}

void ctlStavik::SetSkStrichBreite(std::int16_t value) {
    assign(skStrichBreite_, value, "SkStrichBreite", Relayout::whole);
}

void ctlStavik::SetSkWerteAnz(std::int16_t value) {
    assign(skWerteAnz_, value, "SkWerteAnz", Relayout::whole);
}

void ctlStavik::SetSkEinheit(const QString& value) {
    assign(skEinheit_, value, "SkEinheit", Relayout::whole);
}

void ctlStavik::SetSkFormat(const QString& value) {
    assign(skFormat_, value, "SkFormat", Relayout::whole);
}

void ctlStavik::SetSkFont(const QFont& value) {
    assign(skFont_, value, "SkFont", Relayout::whole);
}

void ctlStavik::SetSkStrichFarbe(OLE_COLOR value) {
    assign(skStrichFarbe_, value, "SkStrichFarbe", Relayout::none);
}

void ctlStavik::SetSkTextFarbe(OLE_COLOR value) {
    assign(skTextFarbe_, value, "SkTextFarbe", Relayout::none);
}

void ctlStavik::SetAzHgFarbe(OLE_COLOR value) {
    assign(azHgFarbe_, value, "AzHgFarbe", Relayout::none);
}

void ctlStavik::SetAzVgFarbe(OLE_COLOR value) {
    assign(azVgFarbe_, value, "AzVgFarbe", Relayout::none);
}

void ctlStavik::SetAzBalkenFarbe(OLE_COLOR value) {
    assign(azBalkenFarbe_, value, "AzBalkenFarbe", Relayout::none);
}

void ctlStavik::SetAzModus(std::int32_t value) {
    assign(azModus_, value, "AzModus", Relayout::whole);
}

void ctlStavik::SetAzDarstModus(std::int32_t value) {
    assign(azDarstModus_, value, "AzDarstModus", Relayout::whole);
}

void ctlStavik::SetEnabled(bool value) {
    // Enabled changes only colours and what draw fills, so no layout is needed.
    assign(enabled_, value, "Enabled", Relayout::none);
}

void ctlStavik::ShowAboutBox() {
    // Blocks until the box is closed.
    frmAboutStavik::ShowModal(this);
}

void ctlStavik::ReadProperties(const PropertyBag& bag) {
    // Straight into the fields: the span is taken without its check.
    ReadBagValue(bag, QStringLiteral("SkWerteBereich"), kDefaultSkWerteBereich, skWerteBereich_);
    // Like the span, each value lands in its field with no PropertyChanged and no redraw.
    ReadBagValue(bag, QStringLiteral("SkAnfangsWert"), kDefaultSkAnfangsWert, skAnfangsWert_);
    ReadBagValue(bag, QStringLiteral("AzWert"), kDefaultAzWert, azWert_);
    ReadBagValue(bag, QStringLiteral("SkHauptStriche"), kDefaultSkHauptStriche, skHauptStriche_);
    ReadBagValue(bag, QStringLiteral("SkUnterStriche"), kDefaultSkUnterStriche, skUnterStriche_);
    ReadBagValue(bag, QStringLiteral("SkStrichBreite"), kDefaultSkStrichBreite, skStrichBreite_);
    ReadBagValue(bag, QStringLiteral("SkWerteAnz"), kDefaultSkWerteAnz, skWerteAnz_);
    ReadBagValue(bag, QStringLiteral("SkEinheit"), QString(), skEinheit_);
    ReadBagValue(bag, QStringLiteral("SkFormat"), QString(), skFormat_);
    ReadBagValue(bag, QStringLiteral("SkFont"), AmbientFont(), skFont_);
    ReadBagValue(bag, QStringLiteral("SkStrichFarbe"), kDefaultSkStrichFarbe, skStrichFarbe_);
    ReadBagValue(bag, QStringLiteral("SkTextFarbe"), kDefaultSkTextFarbe, skTextFarbe_);
    ReadBagValue(bag, QStringLiteral("AzHgFarbe"), kDefaultAzHgFarbe, azHgFarbe_);
    ReadBagValue(bag, QStringLiteral("AzVgFarbe"), kDefaultAzVgFarbe, azVgFarbe_);
    ReadBagValue(bag, QStringLiteral("AzBalkenFarbe"), kDefaultAzBalkenFarbe, azBalkenFarbe_);
    ReadBagValue(bag, QStringLiteral("HgFarbe"), kDefaultHgFarbe, hgFarbe_);
    ReadBagValue(bag, QStringLiteral("AzModus"), kDefaultAzModus, azModus_);
    ReadBagValue(bag, QStringLiteral("AzDarstModus"), kDefaultAzDarstModus, azDarstModus_);
    ReadBagValue(bag, QStringLiteral("Enabled"), kDefaultEnabled, enabled_);
    // One layout after all fields are read, so it sees the final combination rather than a mix of
    // old and new values.
    runLayout();
}

void ctlStavik::WriteProperties(PropertyBag& bag) const {
    // The argument order is value then default, the reverse of ReadBagValue's default then field.
    WriteBagValue(bag, QStringLiteral("SkWerteBereich"), skWerteBereich_, kDefaultSkWerteBereich);
    WriteBagValue(bag, QStringLiteral("SkAnfangsWert"), skAnfangsWert_, kDefaultSkAnfangsWert);
    WriteBagValue(bag, QStringLiteral("AzWert"), azWert_, kDefaultAzWert);
    WriteBagValue(bag, QStringLiteral("SkHauptStriche"), skHauptStriche_, kDefaultSkHauptStriche);
    WriteBagValue(bag, QStringLiteral("SkUnterStriche"), skUnterStriche_, kDefaultSkUnterStriche);
    WriteBagValue(bag, QStringLiteral("SkStrichBreite"), skStrichBreite_, kDefaultSkStrichBreite);
    WriteBagValue(bag, QStringLiteral("SkWerteAnz"), skWerteAnz_, kDefaultSkWerteAnz);
    WriteBagValue(bag, QStringLiteral("SkEinheit"), skEinheit_, QString());
    WriteBagValue(bag, QStringLiteral("SkFormat"), skFormat_, QString());
    // The default compared here is the container's font as of this call, not the one at
    // construction.
    WriteBagValue(bag, QStringLiteral("SkFont"), skFont_, AmbientFont());
    WriteBagValue(bag, QStringLiteral("SkStrichFarbe"), skStrichFarbe_, kDefaultSkStrichFarbe);
    WriteBagValue(bag, QStringLiteral("SkTextFarbe"), skTextFarbe_, kDefaultSkTextFarbe);
    WriteBagValue(bag, QStringLiteral("AzHgFarbe"), azHgFarbe_, kDefaultAzHgFarbe);
    WriteBagValue(bag, QStringLiteral("AzVgFarbe"), azVgFarbe_, kDefaultAzVgFarbe);
    WriteBagValue(bag, QStringLiteral("AzBalkenFarbe"), azBalkenFarbe_, kDefaultAzBalkenFarbe);
    WriteBagValue(bag, QStringLiteral("HgFarbe"), hgFarbe_, kDefaultHgFarbe);
    WriteBagValue(bag, QStringLiteral("AzModus"), azModus_, kDefaultAzModus);
    WriteBagValue(bag, QStringLiteral("AzDarstModus"), azDarstModus_, kDefaultAzDarstModus);
    WriteBagValue(bag, QStringLiteral("Enabled"), enabled_, kDefaultEnabled);
}

// A snapshot of the fields the layout depends on plus the current widget size; the font enters
// only through the measure built in runLayout.
stavik::LayoutInput ctlStavik::layoutInput() const {
    stavik::LayoutInput in;
    in.SkWerteBereich = skWerteBereich_;
    in.SkAnfangsWert = skAnfangsWert_;
    in.AzWert = azWert_;
    in.SkHauptStriche = skHauptStriche_;
    in.SkUnterStriche = skUnterStriche_;
    in.SkStrichBreite = skStrichBreite_;
    in.SkWerteAnz = skWerteAnz_;
    in.SkEinheit = skEinheit_;
    in.SkFormat = skFormat_;
    in.scaleWidth = width();
    in.scaleHeight = height();
    return in;
}

void ctlStavik::runLayout() {
    const QFontMetrics fm(skFont_);
    // Widths come from TextExtent in skFont_, and the line height comes from the same font's
    // metrics.
    const stavik::TextMeasure measure{[this](const QString& s) { return TextExtent(skFont_, s).width(); },
                                      fm.height()};
    // The previous layout_ is passed in as well as the new input.
    layout_ = stavik::ComputeLayout(layoutInput(), measure, layout_);
    // assign compares this with size() to decide whether a value change needs the whole layout.
    laidOutFor_ = size();
    // Rebuilt after the layout because the labels are derived from the new layout_.
    labels_ = stavik::Labels(layout_, layoutInput());
}

void ctlStavik::resizeEvent(QResizeEvent*) {
    // Lays out before the opaqueness check, which uses the new size(): a kept picture of the old
    // size turns WA_OpaquePaintEvent off until a paint at the new size succeeds.
    runLayout();
    updateOpaqueness();
    shown_.forget();
}

void ctlStavik::changeEvent(QEvent* event) {
    // shown_ sees the event before the base class handles it.
    shown_.noteChange(event);
    QWidget::changeEvent(event);
}
