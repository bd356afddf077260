/*
 * Walks the visible widget tree of a shown window and collects layout problems as lines of text:
 * children outside their parent, texts that need more room than their widget has, overlapping
 * siblings, texts too close to borders, separator lines and siblings, and gauge mark texts that
 * PelgorMarkProblems rejects. Walker recurses from the window downward. It visits every page of a
 * tab widget by switching to that page and flushing layout requests, and it does not descend into
 * widgets whose children Qt lays out itself. The LayoutCheck supplies the parked widgets, whether
 * overlaps count, and which pairs may overlap by design. LayoutProblems joins the lines without
 * duplicates; ShownLayoutProblems shows the window first.
 */
#include "testsupport/layout_check.h"

#include "controls/gauge/ctl_pelgor.h"
#include "testsupport/layout_text.h"

#include <QTest>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <utility>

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
    // The walk does not descend into these: their inner widgets are placed by Qt, not by the form.
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QMenuBar*>(w);
}

QSize textSize(const QFontMetrics& fm, const QString& text) {
    // TextShowMnemonic leaves the & of an accelerator out of the width, as the widget draws it.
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
    // A label that shows a pixmap or no text has nothing to fit.
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return QString();
    const QRect room = layout::TextRoom(l);
    const QFontMetrics fm(l->font());
    int flags = Qt::TextExpandTabs;
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    // The height limit of 2^20 never clips, so the bounding rect gives the height the text wraps
    // to at the room's width: a text that wraps to three lines needs three line heights.
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, l->text());
    return fitProblem(need.size(), room);
}

QString buttonProblem(const QAbstractButton* b) {
    const QRect room = layout::TextRoom(b);
    if (b->text().isEmpty() || room.isNull())
        return QString();
    QSize need = textSize(QFontMetrics(b->font()), b->text());
    // Only push buttons add the style margin and the icon; check boxes and radio buttons are
    // measured by their text alone.
    if (qobject_cast<const QPushButton*>(b)) {
        // The caption keeps the style's margin off the frame.
        const QStyleOptionButton opt = layout::ButtonOption(b);
        need.rwidth() += b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
        if (!b->icon().isNull())
            need.rwidth() += b->iconSize().width() + 4;
    }
    return fitProblem(need, room);
}

QString groupBoxProblem(const QGroupBox* g) {
    if (g->title().isEmpty())
        return QString();
    const QRect title = layout::GroupBoxTitleRoom(g);
    const int need = textSize(QFontMetrics(g->font()), g->title()).width();
    // The title's room must lie inside the box and be at least as wide as the title text.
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
            // The current page is remembered and set back after every page has been visited, so
            // the check leaves the tab widget showing the page it showed before.
            const int shown = tabs->currentIndex();
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                // The layouts of the newly shown page are applied before its geometries are read.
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
            // Windows of their own, hidden widgets and parked widgets are left out, both from the
            // checks and from the recursion.
            if (w && !w->isWindow() && w->isVisible() && !check_.parked.count(w))
                shown << w;
        }
        for (QWidget* w : shown) {
            const QString here = where + QStringLiteral(" > ") + describe(w);
            // Geometry is in the parent's coordinates, so it must lie wholly inside
            // parent->rect().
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
                // Each unordered pair is checked once; mayOverlap is asked in both orders because
                // the caller's rule may cover only one of them.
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
        if (!qobject_cast<QTabWidget*>(parent))
            checkTextRoom(parent, shown, where);
        for (QWidget* w : shown) {
            if (auto* gauge = qobject_cast<ctlPelgor*>(w))
                checkGaugeMarks(*gauge, where + QStringLiteral(" > ") + describe(w));
        }
        // The recursion comes after this level's checks, so a parent's problems are listed before
        // its children's.
        for (QWidget* w : shown) {
            if (!isComposite(w))
                walk(w, where + QStringLiteral(" > ") + QString::fromLatin1(w->metaObject()->className()) +
                            (w->objectName().isEmpty() ? QString() : QLatin1Char(' ') + w->objectName()));
        }
    }

    bool designedOver(const QWidget* a, const QWidget* b) const {
        return check_.mayOverlap && (check_.mayOverlap(a, b) || check_.mayOverlap(b, a));
    }

    // Texts keep 2 px from their own border, from the border of the frame or picture they sit
    // in, from every shown sibling and every sibling's text; etched separator lines keep 3 px
    // from the controls beside them. A text laid over a control by design must lie well inside
    // it (2 px from its edge or border) or keep clear of it.
    void checkTextRoom(QWidget* parent, const QList<QWidget*>& shown, const QString& where) {
        constexpr int kRoom = 2;
        // A line that separates needs a little more: 2 px from a sunken box reads as its edge.
        constexpr int kLineRoom = 3;
        // seen[i] holds the rectangles that shown[i] covers, compared below with texts moved by
        // the widget's position into the parent's coordinates.
        QVector<QVector<QRect>> seen;
        for (QWidget* w : shown)
            seen << layout::Footprint(w);
        const QRect parentInside = layout::BorderAround(parent);
        // Where a text may lie on control b (in the parent's coordinates): inside its border. A
        // picture draws its own edge, which the check cannot see: it counts as a border of 2 px,
        // as a picture box has.
        const auto insideOf = [](const QWidget* b) {
            QRect inside = layout::InsideBorder(b);
            if (inside.isNull())
                inside = qobject_cast<const QLabel*>(b) ? b->rect() : b->rect().adjusted(2, 2, -2, -2);
            return inside.translated(b->pos());
        };
        // A pair reported as a coming near b is not reported again as b coming near a.
        std::set<std::pair<const QWidget*, const QWidget*>> reported;
        const auto near = [&](int a, int b, const QRect& text, const QString& what, int room) {
            if (reported.count({shown[b], shown[a]}))
                return;
            // Starts at 2^20, so a sibling without a footprint never counts as near.
            int gap = 1 << 20;
            for (const QRect& r : seen[b])
                gap = std::min(gap, layout::Gap(text, r));
            if (gap >= room)
                return;
            // A text laid over b by design passes when it keeps 2 px inside b's inner area.
            if (designedOver(shown[a], shown[b]) && layout::Clearance(text, insideOf(shown[b])) >= kRoom)
                return;
            reported.insert({shown[a], shown[b]});
            problems << where + QStringLiteral(": ") + what + QStringLiteral(" of ") + describe(shown[a]) +
                            (gap < 0 ? QStringLiteral(" runs into ")
                                     : QStringLiteral(" comes within %1 px of ").arg(gap)) +
                            describe(shown[b]);
        };
        for (int a = 0; a < shown.size(); ++a) {
            QWidget* w = shown[a];
            const QString here = where + QStringLiteral(" > ") + describe(w);
            if (layout::IsSeparatorLine(w)) {
                // Against the boxes and controls beside it; texts keep their own 2 px.
                for (int b = 0; b < shown.size(); ++b)
                    if (b != a && !designedOver(w, shown[b]) && !layout::ShowsOnlyText(shown[b]))
                        near(a, b, seen[a].value(0), QStringLiteral("the line"), kLineRoom);
                // A line has no text of its own, so the text checks below do not apply to it.
                continue;
            }
            const QRect own = layout::DrawnText(w);
            QVector<QRect> texts;
            if (!own.isNull()) {
                QRect inside = layout::InsideBorder(w);
                // An opaque box without a drawn border still counts its own rectangle as the edge
                // its text must keep clear of.
                if (inside.isNull() && layout::IsOpaqueBox(w))
                    inside = w->rect();
                if (!inside.isNull() && layout::Clearance(own, inside) < kRoom)
                    problems << here + QStringLiteral(": text comes within %1 px of its own border")
                                           .arg(std::max(0, layout::Clearance(own, inside)));
                texts << own;
            }
            if (auto* gauge = qobject_cast<const ctlPelgor*>(w))
                texts << gaugeMarkTexts(*gauge);
            for (const QRect& ownText : texts) {
                const QRect text = ownText.translated(w->pos());
                if (!parentInside.isNull() && layout::Clearance(text, parentInside) < kRoom)
                    problems << here + QStringLiteral(": text comes within %1 px of the border it sits in")
                                           .arg(std::max(0, layout::Clearance(text, parentInside)));
                for (int b = 0; b < shown.size(); ++b)
                    if (b != a)
                        near(a, b, text, QStringLiteral("the text"), kRoom);
            }
        }
        // When the parent is a group box, its title must keep 2 px from every child's footprint.
        const QRect title = layout::GroupBoxTitle(parent);
        if (!title.isNull()) {
            for (int b = 0; b < shown.size(); ++b) {
                int gap = 1 << 20;
                for (const QRect& r : seen[b])
                    gap = std::min(gap, layout::Gap(title, r));
                if (gap < kRoom)
                    problems
                        << where +
                               QStringLiteral(": the title comes within %1 px of ").arg(std::max(0, gap)) +
                               describe(shown[b]);
            }
        }
    }

    // Where the gauge writes its mark texts now (inside their margin), in its own coordinates.
    static QVector<QRect> gaugeMarkTexts(const ctlPelgor& gauge) {
        QVector<QRect> texts;
        const auto pic = gauge.picture();
        for (std::size_t i = 0; pic && i < pic->marks.size(); ++i) {
            const QRect box = PelgorMarkBox(*pic, i, gauge.MarkenTxtFont());
            if (!box.isNull())
                texts << box.adjusted(1, 1, -1, -1);
        }
        return texts;
    }

    // The gauge's mark texts as it draws them now, and with the set point on either limit
    // (where a device's equal limits put it).
    void checkGaugeMarks(const ctlPelgor& gauge, const QString& here) {
        const PelgorProperties now = gauge.properties();
        // The empty suffix marks the gauge as it is now; the two variants change only the set
        // point.
        std::vector<std::pair<QString, PelgorProperties>> variants{{QString(), now}};
        PelgorProperties onLimit = now;
        onLimit.AzSollWert = now.AzLimitMax;
        variants.emplace_back(QStringLiteral(" (set point on the maximum)"), onLimit);
        onLimit.AzSollWert = now.AzLimitMin;
        variants.emplace_back(QStringLiteral(" (set point on the minimum)"), onLimit);
        for (const auto& [which, p] : variants) {
            PelgorLayout l;
            // Layout and picture are computed from the copied properties, so the gauge itself is
            // never changed.
            ComputePelgorLayout(p, gauge.height(), l);
            const auto pic = PelgorPictureFor(p, l, gauge.width(), gauge.height());
            // A variant without a picture has no marks to check.
            if (!pic)
                continue;
            for (const QString& problem : PelgorMarkProblems(*pic, p.MarkenTxtFont))
                problems << here + QStringLiteral(": ") + problem + which;
        }
    }

    const LayoutCheck& check_;
};

} // namespace

std::string LayoutProblems(QWidget* window, const LayoutCheck& check) {
    Walker walker(check);
    if (!window || !window->isVisible())
        return "the window is not shown";
    // Pending layout requests are delivered first, so geometries are final before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    walker.walk(window, window->objectName().isEmpty()
                            ? QString::fromLatin1(window->metaObject()->className())
                            : window->objectName());
    // Identical lines are kept once; the others keep the order in which they were found.
    walker.problems.removeDuplicates();
    return walker.problems.join(QLatin1Char('\n')).toStdString();
}

std::string ShownLayoutProblems(QWidget& window, AfterCheck after) {
    window.show();
    // Returns early when the window is never exposed; it stays shown in that case.
    if (!QTest::qWaitForWindowExposed(&window))
        return "not exposed";
    std::string problems = LayoutProblems(&window);
    // With AfterCheck::Hide the window is hidden again; otherwise it stays shown for the test's
    // next steps.
    if (after == AfterCheck::Hide)
        window.hide();
    return problems;
}

} // namespace testsupport
