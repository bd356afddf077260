#include "testsupport/layout_check.h"

#include <QTest>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace testsupport {

namespace {

QString textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

// "QPushButton cmdOK "OK" (80,64 80x25)": enough to find the control in the form.
QString describe(const QWidget* w) {
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        s += QLatin1Char(' ') + w->objectName();
    const QString text = textOf(w);
    if (!text.isEmpty())
        s += QStringLiteral(" \"%1\"").arg(text.left(60));
    const QRect g = w->geometry();
    return s + QStringLiteral(" (%1,%2 %3x%4)").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// Widgets whose children are Qt's own business.
bool isComposite(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QMenuBar*>(w);
}

QSize textSize(const QFontMetrics& fm, const QString& text) {
    return fm.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text);
}

// The complaint of a text that needs more room than it has; empty when it fits.
QString fitProblem(const QSize& need, const QRect& room) {
    if (need.width() <= room.width() && need.height() <= room.height())
        return QString();
    return QStringLiteral("text needs %1x%2, has %3x%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

QString labelProblem(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return QString();
    QRect room = l->contentsRect();
    room.adjust(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    int flags = Qt::TextExpandTabs;
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, l->text());
    return fitProblem(need.size(), room);
}

QString buttonProblem(const QAbstractButton* b) {
    if (b->text().isEmpty())
        return QString();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QSize need = textSize(QFontMetrics(b->font()), b->text());
    QRect room;
    if (auto* push = qobject_cast<const QPushButton*>(b)) {
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // The caption keeps the style's margin off the frame.
        need.rwidth() += b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
        if (!b->icon().isNull())
            need.rwidth() += b->iconSize().width() + 4;
    } else if (qobject_cast<const QCheckBox*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (qobject_cast<const QRadioButton*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else {
        return QString();
    }
    return fitProblem(need, room);
}

QString groupBoxProblem(const QGroupBox* g) {
    if (g->title().isEmpty())
        return QString();
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const int need = textSize(QFontMetrics(g->font()), g->title()).width();
    if (g->rect().contains(title) && title.width() >= need)
        return QString();
    return QStringLiteral("title needs %1 from x %2, has %3").arg(need).arg(title.x()).arg(g->width());
}

QString textProblem(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return labelProblem(l);
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return buttonProblem(b);
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return groupBoxProblem(g);
    return QString();
}

class Walker {
public:
    explicit Walker(const LayoutCheck& check) : check_(check) {}

    void walk(QWidget* parent, const QString& where) {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            const int shown = tabs->currentIndex();
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                walkChildren(parent, where + QStringLiteral(" [tab %1]").arg(t));
            }
            tabs->setCurrentIndex(shown);
            return;
        }
        walkChildren(parent, where);
    }

    QStringList problems;

private:
    void walkChildren(QWidget* parent, const QString& where) {
        QList<QWidget*> shown;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && w->isVisible() && !check_.parked.count(w))
                shown << w;
        }
        for (QWidget* w : shown) {
            const QString here = where + QStringLiteral(" > ") + describe(w);
            if (!parent->rect().contains(w->geometry()))
                problems << here + QStringLiteral(": outside its parent (%1x%2)")
                                       .arg(parent->width())
                                       .arg(parent->height());
            const QString text = textProblem(w);
            if (!text.isEmpty())
                problems << here + QStringLiteral(": ") + text;
        }
        // The parts of a tab widget (its bar and its pages) overlap by the style's design.
        if (check_.overlaps && !qobject_cast<QTabWidget*>(parent)) {
            for (int a = 0; a < shown.size(); ++a) {
                for (int b = a + 1; b < shown.size(); ++b) {
                    if (!shown[a]->geometry().intersects(shown[b]->geometry()))
                        continue;
                    if (check_.mayOverlap &&
                        (check_.mayOverlap(shown[a], shown[b]) || check_.mayOverlap(shown[b], shown[a])))
                        continue;
                    problems << where + QStringLiteral(": ") + describe(shown[a]) +
                                    QStringLiteral(" overlaps ") + describe(shown[b]);
                }
            }
        }
        for (QWidget* w : shown) {
            if (!isComposite(w))
                walk(w, where + QStringLiteral(" > ") + QString::fromLatin1(w->metaObject()->className()) +
                            (w->objectName().isEmpty() ? QString() : QLatin1Char(' ') + w->objectName()));
        }
    }

    const LayoutCheck& check_;
};

} // namespace

std::string LayoutProblems(QWidget* window, const LayoutCheck& check) {
    Walker walker(check);
    if (!window || !window->isVisible())
        return "the window is not shown";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    walker.walk(window, window->objectName().isEmpty()
                            ? QString::fromLatin1(window->metaObject()->className())
                            : window->objectName());
    walker.problems.removeDuplicates();
    return walker.problems.join(QLatin1Char('\n')).toStdString();
}

std::string ShownLayoutProblems(QWidget& window, AfterCheck after) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return "not exposed";
    std::string problems = LayoutProblems(&window);
    if (after == AfterCheck::Hide)
        window.hide();
    return problems;
}

} // namespace testsupport
