#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "tools/controls_gallery/gallery_window.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(ControlsGallery, EveryControlPaintsInTheWindowPicture) {
    GalleryWindow w;
    w.show();
    ASSERT_EQ(w.gauges.size(), 6u);
    ASSERT_EQ(w.barGraphs.size(), 8u);
    ASSERT_EQ(w.relays.size(), 5u);
    const QImage shot = w.grab().toImage();
    const auto at = [&](QWidget* c, QPoint p) { return QColor(shot.pixel(c->mapTo(&w, p))); };

    for (ctlPelgor* g : w.gauges)
        EXPECT_TRUE(g->picture());

    // The bar graphs in the window show their own pictures: the bottom row of the column
    // carries the bar (or the background when disabled).
    for (ctlStavik* b : w.barGraphs) {
        const auto picture = b->Picture();
        ASSERT_TRUE(picture);
        const auto& l = b->LayoutValues();
        const QPoint bottom(l.CL + 1, l.CT + l.CH - 1);
        EXPECT_EQ(at(b, bottom).rgb(), picture->pixel(bottom));
    }
    EXPECT_EQ(at(w.barGraphs[0],
                 QPoint(w.barGraphs[0]->LayoutValues().CL + 1, w.barGraphs[0]->LayoutValues().VY + 2)),
              QColor(Qt::black));
    EXPECT_EQ(at(w.barGraphs[1],
                 QPoint(w.barGraphs[1]->LayoutValues().CL + 1, w.barGraphs[1]->LayoutValues().VY + 5)),
              QColor(Qt::yellow));

    // Relays: only the closed ones bridge the middle.
    for (ctlRelais* r : w.relays) {
        const bool dark = qGray(at(r, QPoint(r->width() / 2, r->height() / 2)).rgb()) < 100;
        EXPECT_EQ(dark, r->Value() == ctlRelais::REL_ON) << r->Value();
    }
}
