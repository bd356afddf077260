#include "controls/bar_graph/skala.h"

#include "controls/bar_graph/stavik_format.h"
#include "platform/dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

namespace stavik {

namespace {

// Design size 3270 x 4455 twips, at 15 twips per pixel.
constexpr int kPageWidth = 218;
constexpr int kPageHeight = 297;

struct Field {
    const char* property;
    QLineEdit* Skala::*box;
    QPoint label; // twips
    QPoint text;  // twips
};

const Field kFields[] = {
    {"SkHauptStriche", &Skala::txtSkHauptStriche, {210, 195}, {210, 473}},
    {"SkUnterStriche", &Skala::txtSkUnterStriche, {1650, 195}, {1650, 473}},
    {"SkStrichBreite", &Skala::txtSkStrichBreite, {210, 886}, {210, 1164}},
    {"SkWerteAnz", &Skala::txtSkWerteAnz, {1650, 886}, {1650, 1164}},
    {"SkFormat", &Skala::txtSkFormat, {210, 1577}, {210, 1855}},
    {"SkEinheit", &Skala::txtSkEinheit, {1650, 1577}, {1650, 1855}},
    {"SkAnfangsWert", &Skala::txtSkAnfangsWert, {210, 2268}, {210, 2546}},
    {"SkWerteBereich", &Skala::txtSkWerteBereich, {1650, 2268}, {1680, 2546}},
};

int Px(int twips) { return int(std::lround(twips / 15.0)); }

struct Failure {
    int number;
    QString text;
};

// The text as the property's type, converted in the user's locale as the classic automation
// layer does: numbers read with the locale's separators, whole numbers rounded half to even.
std::optional<QVariant> Convert(const QString& text, QMetaType type, Failure& failure) {
    const QLocale locale;
    const QString t = text.trimmed();
    switch (type.id()) {
    case QMetaType::QString:
        return QVariant(text);
    case QMetaType::Float:
    case QMetaType::Double: {
        bool ok = false;
        const double d = locale.toDouble(t, &ok);
        if (!ok) {
            failure = {13, QStringLiteral("Type mismatch")};
            return std::nullopt;
        }
        if (type.id() == QMetaType::Float && std::fabs(d) > double(std::numeric_limits<float>::max())) {
            failure = {6, QStringLiteral("Overflow")};
            return std::nullopt;
        }
        return type.id() == QMetaType::Float ? QVariant(float(d)) : QVariant(d);
    }
    case QMetaType::Short:
    case QMetaType::Int: {
        bool ok = false;
        const double d = locale.toDouble(t, &ok);
        if (!ok) {
            failure = {13, QStringLiteral("Type mismatch")};
            return std::nullopt;
        }
        const double r = std::nearbyint(d);
        const double lo = type.id() == QMetaType::Short ? -32768.0 : -2147483648.0;
        const double hi = type.id() == QMetaType::Short ? 32767.0 : 2147483647.0;
        if (r < lo || r > hi) {
            failure = {6, QStringLiteral("Overflow")};
            return std::nullopt;
        }
        return type.id() == QMetaType::Short ? QVariant::fromValue(short(r)) : QVariant(int(r));
    }
    default: {
        QVariant v(text);
        if (!v.convert(type)) {
            failure = {13, QStringLiteral("Type mismatch")};
            return std::nullopt;
        }
        return v;
    }
    }
}

// The property as text, the way the classic conversion writes it.
std::optional<QString> ToText(const QVariant& v) {
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::Float)
        return FormatScaleValue(v.toFloat(), QString(), QLocale());
    if (v.typeId() == QMetaType::Double)
        return QLocale().toString(v.toDouble(), 'g', 15);
    if (!v.canConvert<QString>())
        return std::nullopt;
    return v.toString();
}

} // namespace

const QStringList& Skala::ApplyOrder() {
    static const QStringList order = {"SkFormat",       "SkEinheit",      "SkWerteAnz",     "SkAnfangsWert",
                                      "SkWerteBereich", "SkUnterStriche", "SkHauptStriche", "SkStrichBreite"};
    return order;
}

Skala::Skala(QObject* control, QWidget* parent) : QDialog(parent), control_(control) {
    setObjectName(QStringLiteral("Skala"));
    setWindowTitle(QStringLiteral("Skala"));

    auto* page = new QWidget(this);
    page->setFixedSize(kPageWidth, kPageHeight);
    for (const Field& f : kFields) {
        const QString name = QLatin1String(f.property);
        auto* label = new QLabel(name + QLatin1Char(':'), page);
        label->setObjectName(QStringLiteral("lbl") + name);
        label->setGeometry(Px(f.label.x()), Px(f.label.y()), Px(1125), Px(195));
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("txt") + name);
        edit->setGeometry(Px(f.text.x()), Px(f.text.y()), Px(1125), Px(330));
        label->setBuddy(edit);
        this->*(f.box) = edit;
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                setChanged(true);
        });
    }
    // Keyboard order as on the original page.
    const QList<QLineEdit*> tabs = {txtSkStrichBreite, txtSkHauptStriche, txtSkUnterStriche, txtSkWerteBereich,
                                    txtSkAnfangsWert,  txtSkWerteAnz,     txtSkEinheit,      txtSkFormat};
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
        switch (buttons->buttonRole(b)) {
        case QDialogButtonBox::AcceptRole:
            if (!changed_ || Apply())
                accept();
            break;
        case QDialogButtonBox::ApplyRole:
            Apply();
            break;
        default:
            reject();
            break;
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SelectionChanged(control);
}

QLineEdit* Skala::box(const QString& property) const {
    for (const Field& f : kFields)
        if (property == QLatin1String(f.property))
            return this->*(f.box);
    return nullptr;
}

void Skala::setChanged(bool changed) {
    changed_ = changed;
    buttons->button(QDialogButtonBox::Apply)->setEnabled(changed);
}

bool Skala::SelectionChanged(QObject* control) {
    control_ = control;
    filling_ = true;
    bool complete = control != nullptr;
    for (const QString& name : ApplyOrder()) {
        if (!complete)
            break;
        const auto text = ToText(control->property(name.toLatin1().constData()));
        if (!text) {
            complete = false;
            break;
        }
        box(name)->setText(*text);
    }
    filling_ = false;
    setChanged(false);
    return complete;
}

bool Skala::Apply() {
    if (!control_)
        return false;
    const QMetaObject* meta = control_->metaObject();
    for (const QString& name : ApplyOrder()) {
        const QByteArray key = name.toLatin1();
        const int index = meta->indexOfProperty(key.constData());
        Failure failure{438, QStringLiteral("Object doesn't support this property or method")};
        // Declared properties first; a dynamic property of that name does as well.
        const QMetaType type =
            index >= 0 ? meta->property(index).metaType() : control_->property(key.constData()).metaType();
        std::optional<QVariant> value;
        if (type.isValid())
            value = Convert(box(name)->text(), type, failure);
        // Setting a dynamic property reports false although it stores the value.
        const bool stored = value && (control_->setProperty(key.constData(), *value) || index < 0);
        if (!stored) {
            platform::MsgBox(QStringLiteral("Error %1: %2").arg(failure.number).arg(failure.text),
                             vbOKOnly | vbCritical, windowTitle());
            return false;
        }
    }
    setChanged(false);
    return true;
}

} // namespace stavik
