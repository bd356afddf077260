#pragma once
// The pieces of the module windows laid out in twips (Drelm1, DrelmKes, DrelmKesa/DrelmNet,
// DrelmKesQVB) that the families build alike. What differs per family is data: where a piece
// stands and which rows it has. Each piece creates its controls in the design's order and files
// them under the family's control names, the arrays it is handed.
#include "plugins/common/form_controls.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/module_controls.h"
#include "plugins/common/plugin_common_export.h"

#include <QFont>
#include <QRect>
#include <array>

class QFrame;

// --- State tabs -------------------------------------------------------------------------------

// An alarm row beside the bar graph of a smoke-level frame: the lamp at (960, y), the tick from
// the bar graph's edge to it, the name right-aligned under it reaching left to the bar graph,
// and the alarm symbol of `level` (0 main, 1 pre-alarm, 2 info alarm) right of the lamp.
struct AlarmRow {
    ControlArray<FormPicture>* lamp;
    ControlArray<QFrame>* tick;
    ControlArray<FormLabel>* text;
    ControlArray<FormImage>* symbol;
    int y;
    const char* caption;
    int symbolTop;
    int symbolHeight;
    int level;
};
PLUGIN_COMMON_EXPORT void PlaceAlarmRow(QWidget* frame, int i, const AlarmRow& row, int textWidth);

// A row of the device-status frame: lamp, the symbol left of it, the name right of it.
struct StatusRow {
    ControlArray<FormPicture>* lamp;
    ControlArray<FormImage>* symbol;
    ControlArray<FormLabel>* text;
    int y;
    const char* caption;
    StatusSymbol picture;
};
// Where a status row's pieces stand, counted from the row's y: the lamp at (lampX, y), the
// symbol at (symbolX, y - symbolRise), drawn stretched or not, the name at (textX, y - 15).
struct StatusRowPlace {
    int lampX;
    int symbolX;
    int symbolRise;
    int symbolWidth;
    int symbolHeight;
    bool stretchSymbol;
    int textX;
    int textWidth;
};
struct StatusRowParts {
    FormPicture* lamp;
    FormImage* symbol;
    FormLabel* text;
};
PLUGIN_COMMON_EXPORT StatusRowParts PlaceStatusRow(QWidget* frame, int y, const char* caption,
                                                   StatusSymbol picture, const StatusRowPlace& place);
// The same, filed as module i.
PLUGIN_COMMON_EXPORT void PlaceStatusRow(QWidget* frame, int i, const StatusRow& row,
                                         const StatusRowPlace& place);

// A frame with two heading lines ("Temperatur", "Luftstrom") and the air temperature's value;
// `design` is the value's design text, or null for none.
struct TemperatureFramePlace {
    QRect frame;
    QRect firstHeading;
    QRect secondHeading;
    QRect value;
    const char* design;
};
PLUGIN_COMMON_EXPORT void PlaceTemperatureFrame(ModuleWindowControls& w, int i, QWidget* parent,
                                                const QFont& heading, const TemperatureFramePlace& place);

// A gauge frame: heading, gauge, value box.
struct GaugeFramePlace {
    QRect frame;
    QRect heading;
    QRect gauge;
    QRect value;
};
// The air-flow frame ("Luftstrom": fraLuftstrom, ctlLuft, lblLuft), then the detector-state frame
// ("Detektorzustand": fraKammer, ctlKammer, lblMelderZustand).
PLUGIN_COMMON_EXPORT void PlaceGaugeFrames(ModuleWindowControls& w, int i, QWidget* parent,
                                           const QFont& heading, const GaugeFramePlace& airFlow,
                                           const GaugeFramePlace& chamber);

// --- Settings tabs ----------------------------------------------------------------------------

// The heading of a module's settings frame, centred, in the heading font.
PLUGIN_COMMON_EXPORT FormLabel* PlaceSettingsHeading(QWidget* frame, const QFont& heading, int top, int width,
                                                     const QString& caption);

// The front picture of a detector module with the names of what it shows written on it (init
// button, diagnosis LED, connection) and the pointer from the connection's name down to the
// terminal strip; everything counts from the picture's top.
struct ModulePicturePlace {
    int top;
    int connectionLeft;
    int connectionWidth;
    int tickLeft;
    // The names let the mouse through to the picture.
    bool namesIgnoreMouse;
};
struct ModulePicture {
    FormImage* picture;
    FormLabel* initButton;
    FormLabel* diagnosisLed;
    FormLabel* connection;
    QFrame* connectionTick;
    QFrame* connectionLine;
};
PLUGIN_COMMON_EXPORT ModulePicture PlaceModulePicture(QWidget* frame, const ModulePicturePlace& place);
// The same, filed as module i: Image2, lblInitTaster, lblDiagLED, lblAnschluss, Line3, Line4.
struct ModulePictureArrays {
    ControlArray<FormImage>* picture;
    ControlArray<FormLabel>* initButton;
    ControlArray<FormLabel>* diagnosisLed;
    ControlArray<FormLabel>* connection;
    ControlArray<QFrame>* connectionTick;
    ControlArray<QFrame>* connectionLine;
};
PLUGIN_COMMON_EXPORT void PlaceModulePicture(QWidget* frame, int i, const ModulePictureArrays& arrays,
                                             const ModulePicturePlace& place);
// The same for a window of one module, whose controls are single.
struct ModulePictureSlots {
    FormImage** picture;
    FormLabel** initButton;
    FormLabel** diagnosisLed;
    FormLabel** connection;
    QFrame** connectionTick;
    QFrame** connectionLine;
};
PLUGIN_COMMON_EXPORT void PlaceModulePicture(QWidget* frame, const ModulePictureSlots& into,
                                             const ModulePicturePlace& place);

// The eight settings rows in a column: a name and its value box each (kSettingsRows), the two
// number rows' names right-aligned before their wider boxes, and a separator midway between
// every two rows.
struct SettingsColumnPlace {
    struct Edges {
        int nameLeft;
        int nameWidth;
        int valueLeft;
        int valueRight;
        // The number boxes reach further left, to the same right edge: a software number of
        // eleven digits and more does not fit the width of a setting.
        int numberBoxLeft;
    } edges;
    std::array<int, 8> tops;
    // The value boxes' design texts.
    std::array<const char*, 8> designs;
};
struct SettingsColumn {
    std::array<FormLabel*, 8> names{};
    std::array<FormLabel*, 8> values{};
};
// The separators go to separators(firstSeparator) .. separators(firstSeparator + 6).
PLUGIN_COMMON_EXPORT SettingsColumn PlaceSettingsColumn(QWidget* frame, const SettingsColumnPlace& place,
                                                        ControlArray<QFrame>& separators, int firstSeparator);
// Files a column's rows as module i under the shared names.
PLUGIN_COMMON_EXPORT void FileSettingsRows(ModuleWindowControls& w, int i, const SettingsColumn& column);
