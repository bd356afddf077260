#pragma once
// FormUpDown: the up-down spinner that stands beside a text box of the value editors. It holds
// a whole number between Min and Max and moves it by Increment with its two arrows; it is not
// bound to its text box. Change is raised on every set of the value, by the arrows or by code,
// so the editor's handler rewrites the text box from it.
//
// A value set by code outside the range is refused, not pulled in: the value stays, Change is
// not raised, and setValue answers with the run-time error the editors show in their error box
// (380, "Invalid property value"). A new range leaves the value alone; callers set the minimum
// before the maximum. The arrows stop at the ends of the range; an arrow that cannot move the
// value raises no Change.
#include "plugins/common/plugin_common_export.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

class PLUGIN_COMMON_EXPORT FormUpDown : public QWidget {
    Q_OBJECT
public:
    // The run-time error of a value outside the range.
    static constexpr int kInvalidPropertyValue = 380;
    static QString ErrorDescription(int number);

    explicit FormUpDown(QWidget* parent = nullptr);

    std::int32_t Min() const { return min_; }
    void setMin(std::int32_t value);
    std::int32_t Max() const { return max_; }
    void setMax(std::int32_t value);
    std::int32_t Increment() const { return increment_; }
    void setIncrement(std::int32_t value);
    std::int32_t Value() const { return value_; }
    // 0 when the value was taken (Change raised), else kInvalidPropertyValue.
    int setValue(std::int64_t value);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int direction);
    std::int64_t low() const;
    std::int64_t high() const;

    QToolButton* up_;
    QToolButton* down_;
    std::int32_t min_ = 0;
    std::int32_t max_ = 10;
    std::int32_t increment_ = 1;
    std::int32_t value_ = 0;
};

// The editors' change handlers: the spinner's value written into its text box, as a whole
// number, or, for a value the spinner holds in a smaller unit (mV, thousandths of %/m), divided
// by `divisor` in a format pattern ("#0.0").
PLUGIN_COMMON_EXPORT void ShowSpinnerValue(const FormUpDown* spinner, QLineEdit* box);
PLUGIN_COMMON_EXPORT void ShowSpinnerValue(const FormUpDown* spinner, QLineEdit* box, double divisor,
                                           QStringView pattern, const QLocale& locale = QLocale());
