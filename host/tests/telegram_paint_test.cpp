// One paint per telegram through the dispatcher: the real device-12 plug-in, its window shown,
// a telegram that changes several properties of some controls paints each changed control once,
// before the dispatch returns, and nothing that stayed as it was.
#include "plugins/drelma/frm_drelma.h"
#include "real_plugin_host.h"
#include "testsupport/display_paints.h"
#include "testsupport/telegram_builders.h"
#include "tools/devsim/drelma_telegram.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

frmDrelma* shownDeviceWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<frmDrelma*>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

TEST(TelegramPaint, TheDispatcherPaintsEachChangedControlOnceBeforeItReturns) {
    hosttest::RealPluginHost real;
    frmMain* host = real.host.get();

    devsim::DrelmaPlayer device(false);
    host->TelegramDispatch(hosttest::Stamp(device.nextFrame()));
    frmDrelma* window = shownDeviceWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    testsupport::Settle();

    // Air flow with its band and set point (one gauge, several properties), a chamber value,
    // the relays and the smoke bars.
    QString error;
    ASSERT_TRUE(device.set(QStringLiteral("m1.airflow=130 m1.airflow.set=110 m1.airflow.low=70 "
                                          "m1.airflow.high=150 m1.chamber=620 m1.chamber.cal=560 "
                                          "relays=0x0F bar1=40 bar2=60 m1.smoke=400 m2.smoke=300"),
                           error))
        << error.toStdString();
    const testsupport::ControlStates before = testsupport::DisplayControlStates(*window);
    testsupport::PaintCounter paints(window);
    host->TelegramDispatch(hosttest::Stamp(device.nextFrame()));
    // No event loop has run since: what shows was painted inside the dispatch.
    const testsupport::ChangedControls changed = testsupport::ExpectOnePaintPerChangedControl(
        before, testsupport::DisplayControlStates(*window), paints);
    EXPECT_GE(changed.changed, 4);
    EXPECT_GE(changed.several, 1);
    EXPECT_TRUE(real.dialogs.boxes.empty());
}

} // namespace
