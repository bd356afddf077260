/*
 * Writes fixed design values onto display controls as Qt properties looked up by name. Each public
 * function builds an ordered list of name and value pairs, places its optional entries where the
 * caller asks, and hands the list to Apply, which sets the properties one by one in list order.
 */
#include "plugins/common/form_design.h"

#include <QApplication>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace {

using Design = std::vector<std::pair<const char*, QVariant>>;

QFont DesignFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    return font;
}

// setProperty returns false for a name the control does not declare as a property, so a misspelled
// or missing name stops a debug build here; a release build goes on.
void Apply(QObject* control, const Design& values) {
    for (const auto& [name, value] : values) {
        const bool written = control->setProperty(name, value);
        Q_ASSERT(written);
        Q_UNUSED(written);
    }
}

} // namespace

void ApplySmokeBarDesign(QObject* bar, BarDesignValue value) {
    Design design = {
        {"SkWerteAnz", 11},       {"SkFont", DesignFont()},     {"AzHgFarbe", 0xFFFFFFu},
        {"AzVgFarbe", 0xFF0000u}, {"AzBalkenFarbe", 0x80FFFFu}, {"AzModus", 4},
    };
    // AzWert is written before all other values, after them, or, with None, not at all.
    if (value == BarDesignValue::First)
        design.insert(design.begin(), {"AzWert", 2.3});
    else if (value == BarDesignValue::Last)
        design.push_back({"AzWert", 2.3});
    Apply(bar, design);
}

void ApplyGaugeDesign(QObject* gauge, bool withSetMark) {
    Design design = {
        {"SkHauptStriche", 16},
        {"AzBalkenBreite", 18},
        {"AzWertFarbe", 0xFF0000u},
        {"AzModus", 2},
        {"AzHgFarbe", 0xFFFFFFu},
        {"AzLimitFarbe", 0x80FFFFu},
        {"MarkenTxtMax", QStringLiteral("Max.")},
        {"MarkenTxtMin", QStringLiteral("Min.")},
    };
    if (withSetMark)
        design.push_back({"MarkenTxtSoll", QStringLiteral("Soll")});
    // The font goes after the optional set-point text, so it is always the last value written.
    design.push_back({"MarkenTxtFont", DesignFont()});
    Apply(gauge, design);
}
