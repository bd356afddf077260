// clsDrelmKesa: creation, release, relays, lamps, display switches and units.
#include "plugins/drelmkesa/cls_drelmkesa.h"

#include "plugins/drelmkesa/frm_drelmkesa.h"

#include <gtest/gtest.h>
#include <memory>

TEST(ClsDrelmKesa, CreationPreparesAHiddenWindow) {
    clsDrelmKesa plugin;
    frmDrelmKesa* w = plugin.DeviceWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuDevelop->isVisible());
    EXPECT_EQ(plugin.ModulesShown(), -1);
}
