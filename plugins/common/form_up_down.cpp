#include "plugins/common/form_up_down.h"

#include <QToolButton>
#include <algorithm>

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

std::int32_t FormUpDown::clamp(std::int64_t value) const {
    const std::int64_t lo = std::min(min_, max_);
    const std::int64_t hi = std::max(min_, max_);
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

void FormUpDown::setMin(std::int32_t value) {
    min_ = value;
    value_ = clamp(value_);
}

void FormUpDown::setMax(std::int32_t value) {
    max_ = value;
    value_ = clamp(value_);
}

void FormUpDown::setIncrement(std::int32_t value) {
    increment_ = std::max<std::int32_t>(1, value);
}

void FormUpDown::setValue(std::int32_t value) {
    value_ = clamp(value);
    emit Change();
}

void FormUpDown::step(int direction) {
    setValue(clamp(std::int64_t(value_) + std::int64_t(direction) * increment_));
}
