/*
 * Edits named properties of one selected object through a dialog of text boxes, converting between
 * text and property values in the user's locale. The constructor lays out one caption and one box
 * per Field, turning twips into pixels, and wires the OK, Cancel and Apply buttons.
 * SelectionChanged reads each property in the apply order into its box while filling_ keeps those
 * texts from marking the page changed. ApplyChanges converts each box's text with TextToValue and
 * writes it through the meta-object system. changed_ and the Apply button's enabled state move
 * together through setChanged, and lastError_ holds the message of the last failure.
 */
#include "controls/offscreen/property_page.h"

#include "controls/offscreen/half_even.h"
#include "platform/dialogs.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kBoxHeight = 330;
constexpr int kButtonRow = 34; // pixels below the design area for OK, Cancel and Apply
constexpr int kLabelHeight = 16;
constexpr int kLabelGap = 4; // pixels kept free right of a caption

// Integer division truncates toward zero: 330 twips give 22 pixels, 20 twips give 1, and negative
// twips also round toward zero.
int px(int twips) {
    return twips / kTwipsPerPixel;
}

// These are the two messages TextToValue leaves in its error output, so every conversion case
// reports the same text.
const QString kTypeMismatch = QStringLiteral("Type mismatch");
const QString kOverflow = QStringLiteral("Overflow");

// This is the default locale with group separators switched off, so 1234 is shown as "1234".
// TextToValue and ValueToText both use it.
QLocale userLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

PropertyPage::PropertyPage(const QString& name, int designWidth, int designHeight, std::vector<Field> fields,
                           QStringList applyOrder, QWidget* parent)
    : QDialog(parent), fields_(std::move(fields)), applyOrder_(std::move(applyOrder)) {
    setObjectName(name);
    setWindowTitle(name);
    // The page is at least 250 pixels wide, and the button row is added below the design height.
    // For example, designWidth 3000 twips gives 200 pixels, which is raised to 250.
    const int width = std::max(px(designWidth), 250);
    const int height = px(designHeight);
    setFixedSize(width, height + kButtonRow);
    // The design font of the pages.
    QFont designFont = font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    for (const Field& f : fields_) {
        auto* lbl = new QLabel(f.property + QLatin1Char(':'), this);
        lbl->setObjectName(QStringLiteral("lbl") + f.property);
        // A caption is wider than its box: it takes the room up to the next caption on its
        // line, or to the page's edge.
        int right = width - kLabelGap;
        // Another caption is on the same line when its top is less than one label height (16 px)
        // away. The nearest such caption to the right sets this caption's right edge, 4 px short
        // of it. Example: captions at 120 and 2400 twips on one row give the first a width of 160
        // − 4 − 8 = 148 px.
        for (const Field& other : fields_) {
            if (other.labelLeft > f.labelLeft && std::abs(px(other.labelTop) - px(f.labelTop)) < kLabelHeight)
                right = std::min(right, px(other.labelLeft) - kLabelGap);
        }
        lbl->setGeometry(px(f.labelLeft), px(f.labelTop), right - px(f.labelLeft), kLabelHeight);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt") + f.property);
        box->setGeometry(px(f.boxLeft), px(f.boxTop), px(f.boxWidth), px(kBoxHeight));
        // Typing marks the page changed and enables Apply. The texts set by SelectionChanged do
        // not, because filling_ is true while it fills the boxes.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                setChanged(true);
        });
    }
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    // The three buttons share the width left after four 6-pixel gaps. At width 250 each is 75
    // wide, at x 6, 87 and 168, placed 4 px below the design area.
    const int buttonWidth = (width - 24) / 3;
    int x = 6;
    for (QPushButton* b : {cmdOK, cmdCancel, cmdApply}) {
        b->setGeometry(x, height + 4, buttonWidth, 24);
        x += buttonWidth + 6;
    }
    cmdOK->setDefault(true);
    // Apply starts disabled; only setChanged enables it.
    cmdApply->setEnabled(false);
    // Shared by Apply and OK. On failure it shows lastError_ in a critical message box titled with
    // the page name and returns false.
    const auto applyWithMessage = [this] {
        if (ApplyChanges())
            return true;
        platform::MsgBox(lastError_, vbCritical, windowTitle());
        return false;
    };
    connect(cmdApply, &QPushButton::clicked, this, [applyWithMessage] { applyWithMessage(); });
    // OK closes at once when nothing was edited. Otherwise it closes only after the apply
    // succeeds, so a failed conversion leaves the dialog open with its message shown.
    connect(cmdOK, &QPushButton::clicked, this, [this, applyWithMessage] {
        if (!changed_ || applyWithMessage())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The box is found by the object name "txt" + property set in the constructor. The result is null
// when no field has that property.
QLineEdit* PropertyPage::textBox(const QString& property) const {
    return findChild<QLineEdit*>(QStringLiteral("txt") + property);
}

QLabel* PropertyPage::label(const QString& property) const {
    return findChild<QLabel*>(QStringLiteral("lbl") + property);
}

void PropertyPage::setChanged(bool changed) {
    changed_ = changed;
    cmdApply->setEnabled(changed);
}

// The object is kept for later applies even when reading fails. An absent property (invalid
// QVariant) ends the fill with an error: boxes filled before it keep their new text, and later
// boxes keep their old text. A property in the apply order with no text box is read but shown
// nowhere.
bool PropertyPage::SelectionChanged(QObject* firstSelected) {
    selected_ = firstSelected;
    lastError_.clear();
    bool ok = true;
    filling_ = true;
    for (const QString& property : applyOrder_) {
        // With no selected object every read is invalid, so a null selection fails at the first
        // property, or succeeds when the apply order is empty.
        const QVariant value = selected_ ? selected_->property(property.toLatin1().constData()) : QVariant();
        if (!value.isValid()) {
            lastError_ = QStringLiteral("Object doesn't support this property or method");
            ok = false;
            break;
        }
        if (QLineEdit* box = textBox(property))
            box->setText(ValueToText(value));
    }
    filling_ = false;
    // Whatever the outcome, the page counts as unchanged after a new selection.
    setChanged(false);
    return ok;
}

bool PropertyPage::ApplyChanges() {
    lastError_.clear();
    if (!selected_) {
        lastError_ = QStringLiteral("Object doesn't support this property or method");
        return false;
    }
    const QMetaObject* meta = selected_->metaObject();
    for (const QString& property : applyOrder_) {
        const int index = meta->indexOfProperty(property.toLatin1().constData());
        QLineEdit* box = textBox(property);
        if (index < 0 || !box) {
            lastError_ = QStringLiteral("Object doesn't support this property or method");
            return false;
        }
        const QMetaProperty prop = meta->property(index);
        QVariant value;
        // A failed conversion returns with lastError_ set by TextToValue; properties earlier in
        // the apply order have already been written.
        if (!TextToValue(box->text(), prop.typeId(), value, lastError_))
            return false;
        prop.write(selected_, value);
    }
    setChanged(false);
    return true;
}

// A string property takes the text untouched, spaces included; every other type is parsed from the
// trimmed text. A bool accepts True or False in any case, or else any number, where zero means
// false.
bool PropertyPage::TextToValue(const QString& text, int metaTypeId, QVariant& value, QString& error) {
    const QLocale locale = userLocale();
    const QString t = text.trimmed();
    if (metaTypeId == QMetaType::QString) {
        value = text;
        return true;
    }
    if (metaTypeId == QMetaType::Bool) {
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            value = t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            return true;
        }
    }
    bool ok = false;
    // Every numeric type starts from one double parsed in the user's locale. Text that does not
    // parse, infinity and not-a-number are all refused as a type mismatch.
    const double d = locale.toDouble(t, &ok);
    if (!ok || !std::isfinite(d)) {
        error = kTypeMismatch;
        return false;
    }
    switch (metaTypeId) {
    case QMetaType::Bool:
        value = d != 0.0;
        return true;
    case QMetaType::Short: {
        // An empty result from RoundInt16 is reported as Overflow.
        const auto r = RoundInt16(d);
        if (!r) {
            error = kOverflow;
            return false;
        }
        value = QVariant::fromValue<short>(*r);
        return true;
    }
    case QMetaType::Int: {
        const auto r = RoundLong(d);
        if (!r) {
            error = kOverflow;
            return false;
        }
        value = int(*r);
        return true;
    }
    case QMetaType::UInt: {
        // With the default rounding mode, halves round to even, so 2.5 gives 2. The accepted range
        // is -2147483648 to 4294967295. A negative value wraps to its 32-bit two's-complement
        // pattern, so -1 gives 4294967295 and -2147483648 gives 2147483648.
        const double r = std::nearbyint(d);
        if (r < -2147483648.0 || r > 4294967295.0) {
            error = kOverflow;
            return false;
        }
        value = r < 0 ? uint(std::int64_t(r) + 4294967296LL) : uint(r);
        return true;
    }
    case QMetaType::Float:
        // Only magnitudes above the largest float overflow; anything smaller, even below float's
        // smallest normal value, is narrowed by the cast.
        if (std::abs(d) > double(std::numeric_limits<float>::max())) {
            error = kOverflow;
            return false;
        }
        value = float(d);
        return true;
    case QMetaType::Double:
        value = d;
        return true;
    // Any other property type, QFont included, cannot be set from text.
    default:
        error = kTypeMismatch;
        return false;
    }
}

// Floats are shown with 7 significant digits and doubles with 15, so a float 0.1 shows as "0.1"
// rather than as its widened double digits. Integers go through 64-bit values without group
// separators, and a font uses QFont's own string form.
QString PropertyPage::ValueToText(const QVariant& value) {
    const QLocale locale = userLocale();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
        return locale.toString(double(value.toFloat()), 'g', 7);
    case QMetaType::Double:
        return locale.toString(value.toDouble(), 'g', 15);
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return locale.toString(value.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return locale.toString(value.toULongLong());
    case QMetaType::QFont:
        return value.value<QFont>().toString();
    default:
        return value.toString();
    }
}
