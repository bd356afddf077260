#pragma once
// The caption pass of SetLanguage as data: which control of which window receives which text,
// in the order the pass visits them, and the few settings that go with the pass but depend on
// no language (the start window's size, frames without border, the legend boxes). Nothing
// here touches a widget; caption_pass.h applies the rows to the controls a window registered.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

enum class CaptionAction {
    Text,     // form title, menu entry, label or button caption, frame title
    Item,     // entry `index` of one control: a tab of a tab control, an entry of a list
    MarkSoll, // the mark texts of a chamber gauge (MarkenTxtSoll, MarkenTxtMax, MarkenTxtMin)
    MarkMax,
    MarkMin,
    Hide,       // made invisible
    NoBorder,   // a frame drawn without its border
    BackColor,  // the back colour of a legend box (color)
    Circle,     // the ring of a stored message, drawn into a legend box
    WindowSize, // the outer size of the window in twips
    Global,     // a program-wide text (gTitle, gMsgTitle, ...); index picks gSaveMessages(i)
};

struct CaptionPiece {
    enum Kind {
        TextNumber,     // the string-table text of this number in the language applied
        Literal,        // the text as written
        ProgramVersion, // this program's version, "V1.00.00"
        HostVersion,    // the host program's stored version as the About box shows it
        ControlText,    // the text another control holds at this moment
    };
    Kind kind = Literal;
    int number = 0;
    QString text;    // Literal
    QString form;    // ControlText
    QString control; // ControlText
};

struct CaptionRow {
    QString form;
    QString control; // empty: the form itself
    int index = -1;  // array element (or the entry of an Item row); -1 for a single control
    CaptionAction action = CaptionAction::Text;
    std::vector<CaptionPiece> pieces; // joined in order; no pieces is the empty text
    std::uint32_t color = 0;          // BackColor, as OLE_COLOR
    int widthTwips = 0;               // WindowSize
    int heightTwips = 0;
};

// The twelve windows in the order the pass visits them, then "modGlobal", the message texts
// that are filled after the last window.
const QStringList& CaptionFormOrder();

// Every row of every window, in pass order.
const std::vector<CaptionRow>& CaptionTable();

// The rows of one window, in pass order.
std::vector<const CaptionRow*> CaptionRowsOf(const QString& form);

// What a composed text may need besides the string table.
struct CaptionContext {
    int language = 1; // the effective language, 1..4
    QString programVersion;
    QString hostVersion;
    // The text a control holds now; nothing when the window or the control is not there.
    std::function<std::optional<QString>(const QString& form, const QString& control)> controlText;
};

// The text of a row for the context's language; nothing when one of its pieces is missing
// (a text number the table lacks, a control that is not there), so the row is skipped.
std::optional<QString> ComposeCaption(const CaptionRow& row, const CaptionContext& context);
