/*
 * Lays out the controls of a detector-module window at positions given in twips and files them
 * into the named control arrays of ModuleWindowControls, or into slots the caller hands in. Each
 * Place function creates widgets on a parent, sets captions, design texts and pictures, and stores
 * each one at index i of its array; the three anonymous helpers only unpack a QRect into the Twips
 * calls. Where a function has a returning and a filing variant, the filing one calls the returning
 * one. PlaceSettingsColumn builds a column, and FileSettingsRows then files it row by row.
 */
#include "plugins/common/module_layout.h"

#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/form_placement.h"

namespace {

// The rectangle's coordinates pass on unchanged as twips.
template <class T> T* PlacedAt(QWidget* parent, const QRect& r) {
    return TwipsPlaced<T>(parent, r.x(), r.y(), r.width(), r.height());
}

FormLabel* HeadingAt(QWidget* parent, const QFont& heading, const QRect& r, const char* caption) {
    return TwipsHeading(parent, heading, r.x(), r.y(), r.width(), r.height(), caption);
}

FormLabel* ValueBoxAt(QWidget* parent, const QRect& r) {
    return TwipsValueBox(parent, r.x(), r.y(), r.width(), r.height());
}

} // namespace

void PlaceAlarmRow(QWidget* frame, int i, const AlarmRow& row, int textWidth) {
    // Lamp, tick and text of row i share row.y: the tick sits 75 below it and the text 240 below
    // it.
    row.lamp->set(i, TwipsLamp(frame, 960, row.y));
    // The tick runs from the bar graph's edge to the lamp.
    row.tick->set(i, TwipsLine(frame, 855, row.y + 75, 105, 15, false));
    // Right-aligned under the lamp; it reaches left to the bar graph so that the longer names of
    // other languages fit.
    row.text->set(i, TwipsLabel(frame, 855, row.y + 240, textWidth, 195, QString::fromUtf8(row.caption),
                                Qt::AlignRight | Qt::AlignVCenter));
    // The symbol takes its top and height from the row itself, independent of row.y.
    auto* symbol = TwipsPlaced<FormImage>(frame, 1425, row.symbolTop, 480, row.symbolHeight);
    symbol->setStretch(false);
    symbol->setPicture(AlarmSymbolPicture(row.level));
    row.symbol->set(i, symbol);
}

StatusRowParts PlaceStatusRow(QWidget* frame, int y, const char* caption, StatusSymbol picture,
                              const StatusRowPlace& place) {
    StatusRowParts parts{};
    // The symbol sits symbolRise above y and the text 15 above it.
    parts.lamp = TwipsLamp(frame, place.lampX, y);
    parts.symbol = TwipsPlaced<FormImage>(frame, place.symbolX, y - place.symbolRise, place.symbolWidth,
                                          place.symbolHeight);
    parts.symbol->setStretch(place.stretchSymbol);
    parts.symbol->setPicture(StatusSymbolPicture(picture));
    parts.text = TwipsLabel(frame, place.textX, y - 15, place.textWidth, 195, QString::fromUtf8(caption));
    return parts;
}

// Builds through the returning overload, so both variants lay out a row the same way.
void PlaceStatusRow(QWidget* frame, int i, const StatusRow& row, const StatusRowPlace& place) {
    const StatusRowParts parts = PlaceStatusRow(frame, row.y, row.caption, row.picture, place);
    row.lamp->set(i, parts.lamp);
    row.symbol->set(i, parts.symbol);
    row.text->set(i, parts.text);
}

void PlaceTemperatureFrame(ModuleWindowControls& w, int i, QWidget* parent, const QFont& heading,
                           const TemperatureFramePlace& place) {
    auto* temp = PlacedAt<FormFrame>(parent, place.frame);
    w.fraTemperatur.set(i, temp);
    // lblTemperatur holds two headings per module, so module index 1 uses places 2 and 3.
    w.lblTemperatur.set(2 * i, HeadingAt(temp, heading, place.firstHeading, "Temperatur"));
    w.lblTemperatur.set(2 * i + 1, HeadingAt(temp, heading, place.secondHeading, "Luftstrom"));
    FormLabel* value = ValueBoxAt(temp, place.value);
    // Without a design text the value box keeps what TwipsValueBox gave it.
    if (place.design != nullptr)
        value->setText(QString::fromUtf8(place.design));
    w.lblLuftTemperatur.set(i, value);
}

void PlaceGaugeFrames(ModuleWindowControls& w, int i, QWidget* parent, const QFont& heading,
                      const GaugeFramePlace& airFlow, const GaugeFramePlace& chamber) {
    // One lambda lays out both frames: the frame on parent, then heading, gauge and value box
    // inside it, each filed at index i.
    auto gaugeFrame = [&](const GaugeFramePlace& place, ControlArray<FormFrame>& frames,
                          ControlArray<FormLabel>& headings, ControlArray<ctlPelgor>& gauges,
                          ControlArray<FormLabel>& values, const char* caption) {
        auto* frame = PlacedAt<FormFrame>(parent, place.frame);
        frames.set(i, frame);
        headings.set(i, HeadingAt(frame, heading, place.heading, caption));
        gauges.set(i, PlacedAt<ctlPelgor>(frame, place.gauge));
        values.set(i, ValueBoxAt(frame, place.value));
    };
    gaugeFrame(airFlow, w.fraLuftstrom, w.lblLuftstrom, w.ctlLuft, w.lblLuft, "Luftstrom");
    // The chamber frame's value box is filed as lblMelderZustand.
    gaugeFrame(chamber, w.fraKammer, w.lblKammer, w.ctlKammer, w.lblMelderZustand, "Detektorzustand");
}

FormLabel* PlaceSettingsHeading(QWidget* frame, const QFont& heading, int top, int width,
                                const QString& caption) {
    // The left edge is fixed; only top and width vary per window.
    auto* kopf = TwipsLabel(frame, 240, top, width, 240, caption, Qt::AlignCenter);
    kopf->setFont(heading);
    return kopf;
}

ModulePicture PlaceModulePicture(QWidget* frame, const ModulePicturePlace& place) {
    ModulePicture m{};
    m.picture = TwipsPlaced<FormImage>(frame, 135, place.top, 3000, 3540);
    // The front picture is made for the size the image has once placed.
    m.picture->setPicture(FrontModulePicture(m.picture->size()));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m.initButton =
        TwipsLabel(frame, 270, place.top + 825, 2070, 195, QStringLiteral("Taster Luftstrom-Init"), right);
    m.diagnosisLed =
        TwipsLabel(frame, 255, place.top + 1035, 2085, 195, QStringLiteral("Diagnose LED"), right);
    m.connection = TwipsLabel(frame, place.connectionLeft, place.top + 1740, place.connectionWidth, 195,
                              QStringLiteral("Elektr. Anschluss"), right);
    // From the name to the terminal strip at the foot of the module.
    const int tickY = place.top + 1830;
    // Runs from tickLeft to the vertical line at 2190 and 15 further, over that line's width; with
    // tickLeft 1000 it is 1205 wide.
    m.connectionTick = TwipsLine(frame, place.tickLeft, tickY, 2190 - place.tickLeft + 15, 15, false);
    m.connectionLine = TwipsLine(frame, 2190, tickY, 15, 1335, false);
    // With namesIgnoreMouse the three names pass mouse events to whatever lies beneath them.
    if (place.namesIgnoreMouse) {
        for (QWidget* name : {static_cast<QWidget*>(m.initButton), static_cast<QWidget*>(m.diagnosisLed),
                              static_cast<QWidget*>(m.connection)})
            name->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return m;
}

void PlaceModulePicture(QWidget* frame, int i, const ModulePictureArrays& arrays,
                        const ModulePicturePlace& place) {
    // Builds through the returning variant and stores each of the six parts at index i of its
    // array.
    const ModulePicture m = PlaceModulePicture(frame, place);
    arrays.picture->set(i, m.picture);
    arrays.initButton->set(i, m.initButton);
    arrays.diagnosisLed->set(i, m.diagnosisLed);
    arrays.connection->set(i, m.connection);
    arrays.connectionTick->set(i, m.connectionTick);
    arrays.connectionLine->set(i, m.connectionLine);
}

void PlaceModulePicture(QWidget* frame, const ModulePictureSlots& into, const ModulePicturePlace& place) {
    // Same parts as the indexed variant, written through the six pointers instead.
    const ModulePicture m = PlaceModulePicture(frame, place);
    *into.picture = m.picture;
    *into.initButton = m.initButton;
    *into.diagnosisLed = m.diagnosisLed;
    *into.connection = m.connection;
    *into.connectionTick = m.connectionTick;
    *into.connectionLine = m.connectionLine;
}

SettingsColumn PlaceSettingsColumn(QWidget* frame, const SettingsColumnPlace& place,
                                   ControlArray<QFrame>& separators, int firstSeparator) {
    const SettingsColumnPlace::Edges& e = place.edges;
    SettingsColumn column;
    for (std::size_t r = 0; r < kSettingsRows.size(); ++r) {
        // Rows 6 and 7 are the software and serial numbers in kSettingsRows; they get
        // right-aligned names and boxes starting at numberBoxLeft.
        const bool number = r >= 6;
        const int top = place.tops[r];
        const QString caption = QString::fromUtf8(kSettingsRows[r].caption);
        // The number rows' names end right-aligned before their boxes.
        column.names[r] = number ? TwipsLabel(frame, e.nameLeft, top + 30, e.numberBoxLeft - 105 - e.nameLeft,
                                              195, caption, Qt::AlignRight | Qt::AlignVCenter)
                                 : TwipsLabel(frame, e.nameLeft, top + 30, e.nameWidth, 195, caption);
        FormLabel* value = number ? TwipsValueBox(frame, e.numberBoxLeft, top, e.valueRight - e.numberBoxLeft,
                                                  255, Qt::AlignRight | Qt::AlignVCenter)
                                  : TwipsValueBox(frame, e.valueLeft, top, e.valueRight - e.valueLeft, 255);
        // Each row takes its design text from place.designs at the same index.
        value->setText(QString::fromUtf8(place.designs[r]));
        column.values[r] = value;
    }
    // Separators midway between the rows.
    for (std::size_t r = 0; r + 1 < kSettingsRows.size(); ++r) {
        // 255 is the value box height, so gapTop is where row r's box ends; with tops 100 and 500
        // the gap runs from 355 to 500 and middle is 427.
        const int gapTop = place.tops[r] + 255;
        const int middle = (gapTop + place.tops[r + 1]) / 2;
        // Seven separators for eight rows, filed from firstSeparator on, each 30 high and centred
        // on middle; a second column must start at least seven places later or it overwrites them.
        separators.set(firstSeparator + int(r),
                       TwipsLine(frame, e.nameLeft, middle - 15, e.valueRight - e.nameLeft, 30, true));
    }
    return column;
}

void FileSettingsRows(ModuleWindowControls& w, int i, const SettingsColumn& column) {
    for (std::size_t r = 0; r < kSettingsRows.size(); ++r) {
        (w.*kSettingsRows[r].name).set(i, column.names[r]);
        (w.*kSettingsRows[r].value).set(i, column.values[r]);
    }
}
