#include "plugins/common/form_up_down.h"

#include "plugins/common/format_pattern.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

QString FormUpDown::ErrorDescription(int number) {
    return number == kInvalidPropertyValue ? QStringLiteral("Invalid property value") : QString();
}

FormUpDown::FormUpDown(QWidget* parent) : QWidget(parent) {
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void FormUpDown::resizeEvent(QResizeEvent*) {
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

// A minimum above the maximum is allowed: the range is the span between the two.
std::int64_t FormUpDown::low() const {
    return std::min(min_, max_);
}

std::int64_t FormUpDown::high() const {
    return std::max(min_, max_);
}

void FormUpDown::setMin(std::int32_t value) {
    min_ = value;
}

void FormUpDown::setMax(std::int32_t value) {
    max_ = value;
}

void FormUpDown::setIncrement(std::int32_t value) {
    increment_ = std::max<std::int32_t>(1, value);
}

int FormUpDown::setValue(std::int64_t value) {
    if (value < low() || value > high())
        return kInvalidPropertyValue;
    value_ = static_cast<std::int32_t>(value);
    emit Change();
    return 0;
}

void FormUpDown::step(int direction) {
    // Up runs towards the maximum, whichever end that is.
    const std::int64_t towardsMax = max_ >= min_ ? direction : -direction;
    const std::int64_t next = std::clamp(std::int64_t(value_) + towardsMax * increment_, low(), high());
    // An arrow pressed at the end of the range does nothing: the editor's text box keeps what
    // was typed or put there by "Standard".
    if (next == value_)
        return;
    setValue(next);
}

void ShowSpinnerValue(const FormUpDown* spinner, QLineEdit* box) {
    box->setText(QString::number(spinner->Value()));
}

void ShowSpinnerValue(const FormUpDown* spinner, QLineEdit* box, double divisor, QStringView pattern,
                      const QLocale& locale) {
    box->setText(FormatPattern(spinner->Value() / divisor, pattern, locale));
}
