/*
 * Applies the caption table to live Qt objects. ApplyCaptionRows takes one window's rows and
 * resolves each row through that window's CaptionTargets, or through the program-wide text
 * variables for Global rows. It then hands the row to a setter chosen by the row's action and the
 * target's Qt type. Each setter returns false when the target's type cannot take the value, and
 * the caller only counts such rows as skipped. Two registries in function-local statics let
 * windows take part: per-window loaders that build a hidden window on request, and a single lookup
 * that the start form installs.
 */
#include "service/base/caption_pass.h"

#include "plugins/common/form_controls.h"
#include "plugins/common/twips.h"
#include "service/base/globals.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace {

// What the title bar and the borders take of a window's outer size.
constexpr int kDecorationWidth = 8;
// Subtracted from the table's outer window size to get the size passed to resize, because resize
// sets the inner size.
constexpr int kDecorationHeight = 31;

// Resolves a Global row's name to the program-wide string it writes. gSaveMessages is the only
// indexed entry and accepts only 0 or 1; for the mapped names the index is ignored. An unknown
// name gives null, so applyRow skips the row.
QString* globalText(const QString& name, int index) {
    static const std::map<QString, QString*> texts{
        {QStringLiteral("gTitle"), &gTitle},
        {QStringLiteral("gFileFilter"), &gFileFilter},
        {QStringLiteral("gFileFilterAll"), &gFileFilterAll},
        {QStringLiteral("gMsgTitle"), &gMsgTitle},
        {QStringLiteral("gMsgNormalMode"), &gMsgNormalMode},
        {QStringLiteral("gMsgNotPossible"), &gMsgNotPossible},
        {QStringLiteral("gMsgCheckStandard"), &gMsgCheckStandard},
        {QStringLiteral("gMsgEnableLocalization"), &gMsgEnableLocalization},
        {QStringLiteral("gMsgFileNotFound"), &gMsgFileNotFound},
        {QStringLiteral("gMsgReaderNotFound"), &gMsgReaderNotFound},
        {QStringLiteral("gMsgBuzzerOff"), &gMsgBuzzerOff},
        {QStringLiteral("gMsgReallyExit"), &gMsgReallyExit},
        {QStringLiteral("gMsgBadDataFile"), &gMsgBadDataFile},
        {QStringLiteral("gMsgPassedOver"), &gMsgPassedOver},
    };
    if (name == QStringLiteral("gSaveMessages"))
        return index == 0 || index == 1 ? &gSaveMessages[std::size_t(index)] : nullptr;
    const auto it = texts.find(name);
    return it == texts.end() ? nullptr : it->second;
}

// A declared property only: setProperty on an unknown name would make a dynamic one.
bool setDeclaredProperty(QObject* target, const char* name, const QVariant& value) {
    // indexOfProperty is negative for a name the class does not declare. setProperty can still
    // return false when the value does not convert or the property cannot be written.
    if (target->metaObject()->indexOfProperty(name) < 0)
        return false;
    return target->setProperty(name, value);
}

bool setCaption(QObject* target, const QString& text) {
    // The first matching type wins, so a top-level QLabel gets its label text rather than a window
    // title. A plain widget is titled only when it is a window.
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        menu->setTitle(text);
        return true;
    }
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(text);
        return true;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(target)) {
        frame->setTitle(text);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(text);
        return true;
    }
    if (auto* widget = qobject_cast<QWidget*>(target); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
        return true;
    }
    // A control of our own that keeps its caption as a property.
    return setDeclaredProperty(target, "Caption", text) || setDeclaredProperty(target, "text", text);
}

// Here index is the entry inside a tab widget, tab bar or combo box. An index outside 0..count-1
// falls through to false and never adds an entry.
bool setItem(QObject* target, int index, const QString& text) {
    if (auto* tabs = qobject_cast<QTabWidget*>(target); tabs && index >= 0 && index < tabs->count()) {
        tabs->setTabText(index, text);
        return true;
    }
    if (auto* bar = qobject_cast<QTabBar*>(target); bar && index >= 0 && index < bar->count()) {
        bar->setTabText(index, text);
        return true;
    }
    if (auto* list = qobject_cast<QComboBox*>(target); list && index >= 0 && index < list->count()) {
        list->setItemText(index, text);
        return true;
    }
    return false;
}

bool removeBorder(QObject* target) {
    if (auto* frame = qobject_cast<FormFrame*>(target)) {
        frame->setBorderStyle(0);
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(target)) {
        group->setFlat(true);
        return true;
    }
    if (auto* frame = qobject_cast<QFrame*>(target)) {
        frame->setFrameShape(QFrame::NoFrame);
        return true;
    }
    return false;
}

// Two control types take the colour through their own setter. Any other object must declare a
// BackColor property, which receives the colour as an unsigned 32-bit value.
bool setBackColor(QObject* target, OLE_COLOR color) {
    if (auto* box = qobject_cast<FormPicture*>(target)) {
        box->setBackColor(color);
        return true;
    }
    if (auto* label = qobject_cast<FormLabel*>(target)) {
        label->setBackColor(color);
        return true;
    }
    return setDeclaredProperty(target, "BackColor", QVariant::fromValue(quint32(color)));
}

bool hide(QObject* target) {
    if (auto* action = qobject_cast<QAction*>(target)) {
        action->setVisible(false);
        return true;
    }
    if (auto* widget = qobject_cast<QWidget*>(target)) {
        widget->setVisible(false);
        return true;
    }
    return false;
}

// Only a widget in its normal state is resized. The twips are converted to pixels and the
// decoration is taken off, so the row's width and height are treated as the outer size.
bool resizeWindow(QObject* target, int widthTwips, int heightTwips) {
    auto* window = qobject_cast<QWidget*>(target);
    // A maximised or minimised window cannot be sized.
    if (!window || window->isMaximized() || window->isMinimized() || window->isFullScreen())
        return false;
    window->resize(TwipsToPixels(widthTwips) - kDecorationWidth,
                   TwipsToPixels(heightTwips) - kDecorationHeight);
    return true;
}

// Maps each of the three mark actions to the property name it is written to. Other actions give
// null, but applyRow calls this only in the three mark cases.
const char* markProperty(CaptionAction action) {
    switch (action) {
    case CaptionAction::MarkSoll:
        return "MarkenTxtSoll";
    case CaptionAction::MarkMax:
        return "MarkenTxtMax";
    case CaptionAction::MarkMin:
        return "MarkenTxtMin";
    default:
        return nullptr;
    }
}

// Global rows need no targets, so they are written even when targets is null; every other row
// fails without targets. An Item row is looked up with index -1, and row.index then picks the
// entry inside the control: a tab row with index 3 finds tabDisplay itself and renames its fourth
// tab. A row whose text cannot be composed is skipped before any setter runs.
bool applyRow(const CaptionRow& row, const CaptionTargets* targets, const CaptionContext& context) {
    if (row.action == CaptionAction::Global) {
        QString* global = globalText(row.control, row.index);
        const auto text = ComposeCaption(row, context);
        if (!global || !text)
            return false;
        *global = *text;
        return true;
    }
    if (!targets)
        return false;
    // An Item row names an entry of one control, not an array element.
    QObject* target = targets->find(row.control, row.action == CaptionAction::Item ? -1 : row.index);
    if (!target)
        return false;
    switch (row.action) {
    case CaptionAction::Text: {
        const auto text = ComposeCaption(row, context);
        return text && setCaption(target, *text);
    }
    case CaptionAction::Item: {
        const auto text = ComposeCaption(row, context);
        return text && setItem(target, row.index, *text);
    }
    case CaptionAction::MarkSoll:
    case CaptionAction::MarkMax:
    case CaptionAction::MarkMin: {
        const auto text = ComposeCaption(row, context);
        return text && setDeclaredProperty(target, markProperty(row.action), *text);
    }
    case CaptionAction::Hide:
        return hide(target);
    case CaptionAction::NoBorder:
        return removeBorder(target);
    case CaptionAction::BackColor:
        return setBackColor(target, OLE_COLOR(row.color));
    case CaptionAction::Circle:
        // Only a FormPicture can draw the dot; any other target counts as a skipped row.
        if (auto* box = qobject_cast<FormPicture*>(target)) {
            box->DrawDot();
            return true;
        }
        return false;
    case CaptionAction::WindowSize:
        return resizeWindow(target, row.widthTwips, row.heightTwips);
    case CaptionAction::Global:
        break;
    }
    return false;
}

// Loaders are keyed by window name and kept in a function-local static that is constructed on
// first use, so a registration made during static initialisation still finds it.
std::map<QString, CaptionFormLoader>& loaders() {
    static std::map<QString, CaptionFormLoader> all;
    return all;
}

} // namespace

// A second add with the same name and index replaces the earlier target.
void CaptionTargets::add(const QString& control, int index, QObject* target) {
    targets_[{control, index}] = target;
}

// An empty name returns the window whatever the index. The QPointer turns a deleted control, or a
// deleted window, into null.
QObject* CaptionTargets::find(const QString& control, int index) const {
    if (control.isEmpty())
        return form_.data();
    const auto it = targets_.find({control, index});
    return it == targets_.end() ? nullptr : it->second.data();
}

// Rows are applied in the table's order for that window. Each failed row adds one to the count,
// and the pass carries on.
int ApplyCaptionRows(const QString& form, const CaptionTargets* targets, const CaptionContext& context) {
    int skipped = 0;
    for (const CaptionRow* row : CaptionRowsOf(form)) {
        if (!applyRow(*row, targets, context))
            ++skipped;
    }
    return skipped;
}

// Reads back the same types that setCaption writes, in the same order, but has no property
// fallback. A control captioned through a Caption or text property therefore reads as no value.
std::optional<QString> CaptionOf(const QObject* control) {
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* widget = qobject_cast<const QWidget*>(control); widget && widget->isWindow())
        return widget->windowTitle();
    return std::nullopt;
}

// operator[] inserts an empty entry when none exists, so the returned previous loader is then
// empty. An empty new loader erases the entry instead of being stored.
CaptionFormLoader SetCaptionFormLoader(const QString& form, CaptionFormLoader loader) {
    CaptionFormLoader previous = std::move(loaders()[form]);
    if (loader)
        loaders()[form] = std::move(loader);
    else
        loaders().erase(form);
    return previous;
}

// Returns null when no loader is registered or the stored one is empty; otherwise returns the
// loader's own result, which may also be null.
CaptionTargets* LoadCaptionForm(const QString& form, const DeviceWindowAccess& deviceWindow) {
    const auto it = loaders().find(form);
    return it == loaders().end() || !it->second ? nullptr : it->second(deviceWindow);
}

namespace {

CaptionFormLookup& lookup() {
    static CaptionFormLookup l;
    return l;
}

} // namespace

// Moving out of the static and then assigning leaves exactly the new lookup. Passing {} makes
// CaptionFormTargets return null for every window.
CaptionFormLookup SetCaptionFormLookup(CaptionFormLookup l) {
    CaptionFormLookup previous = std::move(lookup());
    lookup() = std::move(l);
    return previous;
}

CaptionTargets* CaptionFormTargets(const QString& form) {
    return lookup() ? lookup()(form) : nullptr;
}
