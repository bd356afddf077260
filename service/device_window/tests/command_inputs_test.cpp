// The window as the command builders read it: the right control behind each name, check boxes
// counted 0, 1, 2, and colours kept on the box.
#include "plugins/common/form_text_box.h"
#include "service/device_window/tests/display_fixture.h"

#include <gtest/gtest.h>

using displaytest::DisplayTest;

TEST_F(DisplayTest, TheBuildersReadTheNamedControls) {
    loadDisplay();
    frmDisplay& w = window();
    DisplayCommandInputs& in = w.commandInputs();

    w.txtSensitivity(1)->setText(QStringLiteral("7"));
    w.txtAltitude->setText(QStringLiteral("350"));
    EXPECT_EQ(in.txtSensitivity(1).text(), QStringLiteral("7"));
    EXPECT_EQ(in.txtAltitude().text(), QStringLiteral("350"));

    // Two boxes held at once stay apart.
    TextBoxInput& first = in.txtPreAlarmThreshold(0);
    TextBoxInput& second = in.txtPreAlarmThreshold(1);
    first.setText(QStringLiteral("40"));
    second.setText(QStringLiteral("55"));
    EXPECT_EQ(w.txtPreAlarmThreshold(0)->text(), QStringLiteral("40"));
    EXPECT_EQ(w.txtPreAlarmThreshold(1)->text(), QStringLiteral("55"));

    in.txtAlarmDelay().setBackColor(vbYellow);
    EXPECT_EQ(TextBoxBackColor(w.txtAlarmDelay), vbYellow);

    w.ctrSensitivity(0)->setMin(3);
    w.ctrSensitivity(0)->setMax(9);
    EXPECT_EQ(in.ctrSensitivity(0).min, 3);
    EXPECT_EQ(in.ctrSensitivity(0).max, 9);
}

TEST_F(DisplayTest, CheckBoxesCountUncheckedCheckedAndGreyed) {
    loadDisplay();
    frmDisplay& w = window();
    DisplayCommandInputs& in = w.commandInputs();

    const struct {
        Qt::CheckState state;
        std::int16_t value;
    } cases[] = {{Qt::Unchecked, vbUnchecked}, {Qt::Checked, vbChecked}, {Qt::PartiallyChecked, vbGrayed}};
    for (const auto& c : cases) {
        w.chkBuzzer(1)->setCheckState(c.state);
        EXPECT_EQ(in.chkBuzzer(1).value(), c.value);
        in.chkRelay(3, 5).setValue(c.value);
        EXPECT_EQ(w.chkRelay3(5)->checkState(), c.state);
    }

    // Visible is the box's own flag: a box on a tab that is not shown still counts.
    EXPECT_TRUE(in.chkRelay(2, 0).visible());
    w.chkRelay2(0)->setVisible(false);
    EXPECT_FALSE(in.chkRelay(2, 0).visible());

    w.optRelay(4)(1)->setChecked(true);
    EXPECT_TRUE(in.optRelay(4, 1).value());
    EXPECT_FALSE(in.optRelay(4, 0).value());
}

TEST_F(DisplayTest, AnElementTheWindowLacksReadsEmpty) {
    loadDisplay();
    DisplayCommandInputs& in = window().commandInputs();
    EXPECT_EQ(in.ExtSerialNoCaption(99), std::nullopt);
    EXPECT_EQ(in.txtSensitivity(7).text(), QString());
    in.txtSensitivity(7).setText(QStringLiteral("1")); // ignored, no crash
    EXPECT_EQ(in.chkDelvari(40).value(), vbUnchecked);
    EXPECT_FALSE(in.chkDelvari(40).visible());
}
