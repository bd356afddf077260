#include "controls/offscreen/display_update.h"
#include "controls/offscreen/shown_picture.h"
#include "testsupport/test_support.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A control in the manner of the gauge: a band of colour whose height is its value.
class Band : public QWidget {
public:
    using QWidget::QWidget;
    ShownPicture shown{this, [this] { return picture(); }};
    QColor colour = Qt::blue;
    int rows = 10;
    int paints = 0;
    QRegion lastPainted;

    void set(QColor c, int r) {
        colour = c;
        rows = r;
        DisplayUpdate::redraw(shown);
    }
    std::optional<QImage> picture() const {
        QImage image(size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(0, height() - rows, width(), rows, colour);
        return image;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        lastPainted = event->region();
        if (const auto image = shown.forPaint(event->region()))
            QPainter(this).drawImage(0, 0, *image);
    }
};

} // namespace

TEST(ShownPicture, ChangedRectHoldsEveryDifferingPixel) {
    QImage a(20, 10, QImage::Format_RGB32);
    a.fill(Qt::white);
    struct Case {
        QList<QPoint> changed;
        QRect expected;
    } cases[] = {
        {{}, QRect()},
        {{QPoint(0, 0)}, QRect(0, 0, 1, 1)},
        {{QPoint(19, 9)}, QRect(19, 9, 1, 1)},
        {{QPoint(3, 7), QPoint(15, 2)}, QRect(QPoint(3, 2), QPoint(15, 7))},
        {{QPoint(0, 5), QPoint(19, 5)}, QRect(0, 5, 20, 1)},
    };
    for (const Case& c : cases) {
        QImage b = a.copy();
        for (const QPoint& p : c.changed)
            b.setPixel(p, qRgb(1, 2, 3));
        EXPECT_EQ(ShownPicture::ChangedRect(a, b), c.expected) << c.changed.size();
    }
    EXPECT_EQ(ShownPicture::ChangedRect(a, QImage(20, 12, QImage::Format_RGB32)), QRect(0, 0, 20, 12));
}

// A picture drawn at the end of a telegram whose paint has not come yet must not be put on the
// screen once the control has changed again: that paint draws the control as it is.
TEST(ShownPicture, APaintAfterAnotherChangeDrawsTheControlAsItIs) {
    QWidget form;
    form.resize(60, 120);
    auto* band = new Band(&form);
    band->setGeometry(5, 5, 40, 100);
    testsupport::ShowAndSettle(form);

    {
        DisplayUpdate telegram;
        band->set(Qt::blue, 30);
    }
    EXPECT_LE(band->lastPainted.boundingRect().height(), 20) << "only the rows that changed";
    EXPECT_TRUE(testsupport::ScreenShowsAWholeNewPicture(form));

    // The end of a telegram has drawn and marked a picture, but its paint is still to come
    // (the window is not on the screen just then) when a click changes the control again.
    band->colour = Qt::green;
    band->rows = 60;
    band->shown.markChanged();
    band->set(Qt::red, 50); // outside a telegram: paints at once
    testsupport::Settle();
    EXPECT_EQ(QColor(testsupport::ScreenOf(form).pixel(20, 90)).name().toStdString(), "#ff0000");
    EXPECT_TRUE(testsupport::ScreenShowsAWholeNewPicture(form));

    // The same value again moves no pixel and paints nothing.
    const int paints = band->paints;
    {
        DisplayUpdate telegram;
        band->set(Qt::red, 50);
    }
    testsupport::Settle();
    EXPECT_EQ(band->paints, paints);
}
