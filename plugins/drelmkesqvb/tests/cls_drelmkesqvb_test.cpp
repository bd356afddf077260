// clsDrelmKesQVB: creation, DataDisp and FrameZ into the window, lamps, display switches, units.
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"

#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

#include <gtest/gtest.h>

TEST(ClsDrelmKesQVB, CreationPreparesAHiddenWindow) {
    clsDrelmKesQVB plugin;
    frmDrelmKesQVB* w = plugin.DeviceWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(plugin.modules(), -1);
    EXPECT_EQ(plugin.device(), 0);
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuDevelop->isVisible());
    EXPECT_FALSE(w->mnuSetAlarmLevelModule01->isVisible());
    EXPECT_FALSE(w->mnuSetAlarmLevelModule02->isVisible());
}
