// The collecting-data window: the progress patterns, the picture blink, Cancel and the close
// box, alone and through the class.
#include "plugins/ostrel/window/frm_collect_data.h"

#include "plugins/ostrel/cls_ostrel.h"
#include "testsupport/test_support.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

TEST(FrmCollectData, EachBlockShowsItsPattern) {
    frmCollectData w;
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "1"},       {2, "01"}, {3, "101"}, {4, "1101"}, {5, "01101"}, {6, "001101"},
        {7, "1001101"}, {8, ""},   {0, ""},    {9, ""},     {-1, ""},     {255, ""}};
    for (const auto& [block, pattern] : cases) {
        w.lblCollectData->setText(QStringLiteral("x"));
        w.ShowDataFlow(std::int16_t(block));
        EXPECT_EQ(w.lblCollectData->text(), QString::fromLatin1(pattern)) << block;
    }
}

TEST(FrmCollectData, DevicePicturesTakeTurnsEveryHalfSecondWhileLoaded) {
    frmCollectData w;
    EXPECT_FALSE(w.tmrBlink->isActive());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.tmrBlink->isActive());
    EXPECT_EQ(w.tmrBlink->interval(), 500);
    // The flag starts False: the first tick shows picture 1.
    std::vector<int> shown;
    for (int k = 0; k < 3; ++k) {
        w.tmrBlink_Timer();
        EXPECT_NE(w.picDevice(0)->isVisible(), w.picDevice(1)->isVisible());
        shown.push_back(w.picDevice(1)->isVisible() ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1}));

    // Unloaded and shown again: the timer starts anew, the flag goes on where it was.
    w.Unload();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.tmrBlink->isActive());
    w.show();
    EXPECT_TRUE(w.tmrBlink->isActive());
    w.tmrBlink_Timer();
    EXPECT_TRUE(w.picDevice(0)->isVisible());
}

TEST(FrmCollectData, CancelAndTheCloseBoxGiveUpUnloadDoesNot) {
    frmCollectData w;
    int raised = 0;
    QObject::connect(&w, &frmCollectData::NotifyCollectDataClose, [&] { ++raised; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.cmdCancel->click();
    EXPECT_EQ(raised, 1);
    // The window stays until the release of the plug-in unloads it.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.close());
    EXPECT_EQ(raised, 2);
    w.Unload();
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(w.isVisible());
}

TEST(FrmCollectData, CancelReleasesThePlugInThroughTheClass) {
    auto plugin = std::make_unique<clsOstrel>();
    frmCollectData* w = plugin->CollectDataWindow();
    ASSERT_NE(w, nullptr);
    int killed = 0;
    int closed = 0;
    QObject::connect(plugin.get(), &clsOstrel::NotifyKillDisplay, [&] { ++killed; });
    QObject::connect(plugin.get(), &clsOstrel::NotifyFormClosed, [&] { ++closed; });
    w->show();
    w->cmdCancel->click();
    EXPECT_EQ(killed, 1);
    w->close();
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(closed, 0);
    QPointer<frmCollectData> gone(w);
    plugin.reset();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(killed, 2);
}
