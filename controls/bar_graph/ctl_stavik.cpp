#include "controls/bar_graph/ctl_stavik.h"

#include "controls/offscreen/control_about_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <limits>

namespace {

QPixmap LibraryIcon() {
    QPixmap pixmap(16, 15);
    pixmap.fill(QColor(212, 208, 200));
    QPainter p(&pixmap);
    for (int y = 1; y <= 13; y += 3)
        p.fillRect(2, y, (y - 1) % 6 == 0 ? 5 : 3, 1, Qt::black);
    p.fillRect(9, 1, 5, 13, Qt::white);
    p.fillRect(9, 6, 5, 8, Qt::black);
    return pixmap;
}

// Reads of the saved properties: a key missing gives the default; a value that does not
// convert leaves the field as it was.
template <typename T> void ReadNumber(const QVariantMap& bag, const char* key, T def, T& field) {
    const QVariant v = bag.value(QLatin1String(key), QVariant::fromValue(def));
    bool ok = false;
    if constexpr (std::is_same_v<T, float>) {
        const float f = v.toFloat(&ok);
        if (ok)
            field = f;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        const int i = v.toInt(&ok);
        if (ok && i >= std::numeric_limits<std::int16_t>::min() && i <= std::numeric_limits<std::int16_t>::max())
            field = std::int16_t(i);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        const int i = v.toInt(&ok);
        if (ok)
            field = i;
    } else {
        const uint u = v.toUInt(&ok);
        if (ok)
            field = u;
    }
}

void ReadText(const QVariantMap& bag, const char* key, QString& field) {
    const QVariant v = bag.value(QLatin1String(key), QString());
    if (v.canConvert<QString>())
        field = v.toString();
}

void ReadBool(const QVariantMap& bag, const char* key, bool def, bool& field) {
    const QVariant v = bag.value(QLatin1String(key), def);
    if (v.typeId() == QMetaType::Bool || v.canConvert<int>()) {
        bool ok = true;
        const bool b = v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt(&ok) != 0;
        if (ok)
            field = b;
    }
}

void ReadFont(const QVariantMap& bag, const char* key, const QFont& def, QFont& field) {
    const QVariant v = bag.value(QLatin1String(key), def);
    if (v.typeId() == QMetaType::QFont) {
        field = v.value<QFont>();
    } else if (v.typeId() == QMetaType::QString) {
        QFont f;
        if (f.fromString(v.toString()))
            field = f;
    }
}

void Write(QVariantMap& bag, const char* key, const QVariant& value, const QVariant& def) {
    if (value == def)
        bag.remove(QLatin1String(key));
    else
        bag.insert(QLatin1String(key), value);
}

} // namespace

ctlStavik::ctlStavik(QWidget* parent) : QWidget(parent) {
    // The scale font starts as the container's font.
    skFont_ = font();
    ambientFont_ = skFont_;
}

void ctlStavik::changed(const char* name, bool relayout) {
    emit PropertyChanged(QLatin1String(name));
    if (relayout)
        runLayout();
    repaint();
}

void ctlStavik::setHgFarbe(OLE_COLOR value) {
    hgFarbe_ = value;
    changed("HgFarbe", false);
}

void ctlStavik::setSkWerteBereich(float value) {
    if (!(value > 0)) // also refuses not-a-number
        return;
    skWerteBereich_ = value;
    changed("SkWerteBereich", true);
}

void ctlStavik::setSkAnfangsWert(float value) {
    skAnfangsWert_ = value;
    changed("SkAnfangsWert", true);
}

void ctlStavik::setAzWert(float value) {
    azWert_ = value;
    changed("AzWert", true);
}

void ctlStavik::setSkHauptStriche(std::int16_t value) {
    skHauptStriche_ = value;
    changed("SkHauptStriche", true);
}

void ctlStavik::setSkUnterStriche(std::int16_t value) {
    skUnterStriche_ = value;
    changed("SkUnterStriche", true);
}

void ctlStavik::setSkStrichBreite(std::int16_t value) {
    skStrichBreite_ = value;
    changed("SkStrichBreite", true);
}

void ctlStavik::setSkWerteAnz(std::int16_t value) {
    skWerteAnz_ = value;
    changed("SkWerteAnz", true);
}

void ctlStavik::setSkEinheit(const QString& value) {
    skEinheit_ = value;
    changed("SkEinheit", true);
}

void ctlStavik::setSkFormat(const QString& value) {
    skFormat_ = value;
    changed("SkFormat", true);
}

void ctlStavik::setSkFont(const QFont& value) {
    skFont_ = value;
    changed("SkFont", true);
}

void ctlStavik::setSkStrichFarbe(OLE_COLOR value) {
    skStrichFarbe_ = value;
    changed("SkStrichFarbe", false);
}

void ctlStavik::setSkTextFarbe(OLE_COLOR value) {
    skTextFarbe_ = value;
    changed("SkTextFarbe", false);
}

void ctlStavik::setAzHgFarbe(OLE_COLOR value) {
    azHgFarbe_ = value;
    changed("AzHgFarbe", false);
}

void ctlStavik::setAzVgFarbe(OLE_COLOR value) {
    azVgFarbe_ = value;
    changed("AzVgFarbe", false);
}

void ctlStavik::setAzBalkenFarbe(OLE_COLOR value) {
    azBalkenFarbe_ = value;
    changed("AzBalkenFarbe", false);
}

void ctlStavik::setAzModus(std::int32_t value) {
    azModus_ = value;
    changed("AzModus", true);
}

void ctlStavik::setAzDarstModus(std::int32_t value) {
    azDarstModus_ = value;
    changed("AzDarstModus", true);
}

void ctlStavik::SetEnabled(bool value) {
    enabled_ = value;
    changed("Enabled", false);
}

void ctlStavik::ShowAboutBox() {
    ControlAboutInfo info;
    info.library = QStringLiteral("Stavik");
    info.caption = QStringLiteral("Über das Stavik Control");
    info.title = QStringLiteral("Stavik Control");
    info.unavailableMessage =
        QStringLiteral("Das System Informationsprogramm ist auf diesem Rechner nicht installiert.");
    info.icon = LibraryIcon();
    ControlAboutBox::ShowModal(info, this);
}

void ctlStavik::ReadProperties(const QVariantMap& bag) {
    ReadNumber(bag, "SkWerteBereich", kDefaultSkWerteBereich, skWerteBereich_);
    ReadNumber(bag, "SkAnfangsWert", kDefaultSkAnfangsWert, skAnfangsWert_);
    ReadNumber(bag, "AzWert", kDefaultAzWert, azWert_);
    ReadNumber(bag, "SkHauptStriche", kDefaultSkHauptStriche, skHauptStriche_);
    ReadNumber(bag, "SkUnterStriche", kDefaultSkUnterStriche, skUnterStriche_);
    ReadNumber(bag, "SkStrichBreite", kDefaultSkStrichBreite, skStrichBreite_);
    ReadNumber(bag, "SkWerteAnz", kDefaultSkWerteAnz, skWerteAnz_);
    ReadText(bag, "SkEinheit", skEinheit_);
    ReadText(bag, "SkFormat", skFormat_);
    ReadFont(bag, "SkFont", ambientFont_, skFont_);
    ReadNumber(bag, "SkStrichFarbe", kDefaultSkStrichFarbe, skStrichFarbe_);
    ReadNumber(bag, "SkTextFarbe", kDefaultSkTextFarbe, skTextFarbe_);
    ReadNumber(bag, "AzHgFarbe", kDefaultAzHgFarbe, azHgFarbe_);
    ReadNumber(bag, "AzVgFarbe", kDefaultAzVgFarbe, azVgFarbe_);
    ReadNumber(bag, "AzBalkenFarbe", kDefaultAzBalkenFarbe, azBalkenFarbe_);
    ReadNumber(bag, "HgFarbe", kDefaultHgFarbe, hgFarbe_);
    ReadNumber(bag, "AzModus", kDefaultAzModus, azModus_);
    ReadNumber(bag, "AzDarstModus", kDefaultAzDarstModus, azDarstModus_);
    ReadBool(bag, "Enabled", kDefaultEnabled, enabled_);
    runLayout();
}

void ctlStavik::WriteProperties(QVariantMap& bag) const {
    Write(bag, "SkWerteBereich", skWerteBereich_, kDefaultSkWerteBereich);
    Write(bag, "SkAnfangsWert", skAnfangsWert_, kDefaultSkAnfangsWert);
    Write(bag, "AzWert", azWert_, kDefaultAzWert);
    Write(bag, "SkHauptStriche", skHauptStriche_, kDefaultSkHauptStriche);
    Write(bag, "SkUnterStriche", skUnterStriche_, kDefaultSkUnterStriche);
    Write(bag, "SkStrichBreite", skStrichBreite_, kDefaultSkStrichBreite);
    Write(bag, "SkWerteAnz", skWerteAnz_, kDefaultSkWerteAnz);
    Write(bag, "SkEinheit", skEinheit_, QString());
    Write(bag, "SkFormat", skFormat_, QString());
    Write(bag, "SkFont", skFont_, ambientFont_);
    Write(bag, "SkStrichFarbe", uint(skStrichFarbe_), uint(kDefaultSkStrichFarbe));
    Write(bag, "SkTextFarbe", uint(skTextFarbe_), uint(kDefaultSkTextFarbe));
    Write(bag, "AzHgFarbe", uint(azHgFarbe_), uint(kDefaultAzHgFarbe));
    Write(bag, "AzVgFarbe", uint(azVgFarbe_), uint(kDefaultAzVgFarbe));
    Write(bag, "AzBalkenFarbe", uint(azBalkenFarbe_), uint(kDefaultAzBalkenFarbe));
    Write(bag, "HgFarbe", uint(hgFarbe_), uint(kDefaultHgFarbe));
    Write(bag, "AzModus", int(azModus_), int(kDefaultAzModus));
    Write(bag, "AzDarstModus", int(azDarstModus_), int(kDefaultAzDarstModus));
    Write(bag, "Enabled", enabled_, kDefaultEnabled);
}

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
    const stavik::TextMeasure measure{[&fm](const QString& s) { return fm.horizontalAdvance(s); }, fm.height()};
    layout_ = stavik::ComputeLayout(layoutInput(), measure, layout_);
}

void ctlStavik::resizeEvent(QResizeEvent*) { runLayout(); }
