// The building blocks of the device windows: colours kept as set, the stored-message dot,
// tab captions on two lines, control arrays by design index.
#include "plugins/common/form_controls.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(FormControls, LabelKeepsTheColourValuesItWasGiven) {
    FormLabel label;
    EXPECT_EQ(label.ForeColor(), vbButtonText);
    EXPECT_FALSE(label.autoFillBackground());
    label.setForeColor(vbGrayText);
    label.setBackColor(vbRed);
    EXPECT_EQ(label.ForeColor(), vbGrayText);
    EXPECT_EQ(label.BackColor(), vbRed);
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(OleColorToQColor(vbWindowBackground), QColor(255, 255, 255));
    EXPECT_EQ(OleColorToQColor(0x80000099u), QColor(Qt::black));
}

TEST(FormControls, StoredMessageDotLastsUntilTheNextBackColour) {
    FormPicture box;
    box.resize(16, 16);
    box.setBackColor(vbWindowBackground);
    box.DrawDot();
    ASSERT_TRUE(box.HasDot());
    QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::black)) << "a filled dot in the middle";
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white)) << "background around it";

    box.setBackColor(vbYellow);
    EXPECT_FALSE(box.HasDot());
    image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(8, 8), QColor(255, 255, 0));
    EXPECT_EQ(box.BackColor(), vbYellow);
}

TEST(FormControls, TabCaptionsBreakIntoTwoEvenLines) {
    WrappingTabBar bar;
    const QFontMetrics fm(bar.font());
    const QString caption = QStringLiteral("Instellingen Module 1");
    EXPECT_EQ(bar.wrappedCaption(caption, fm.horizontalAdvance(caption)), caption);
    EXPECT_EQ(bar.wrappedCaption(caption, fm.horizontalAdvance(caption) - 1),
              QStringLiteral("Instellingen\nModule 1"));
    const QString single = QStringLiteral("Storingsmeldingen");
    EXPECT_EQ(bar.wrappedCaption(single, 10), single) << "one word stays whole";
}

TEST(FormControls, ControlArrayKeepsDesignIndices) {
    ControlArray<FormLabel> lblErr;
    FormLabel a, b;
    lblErr.set(600, &a);
    lblErr.set(32, &b);
    EXPECT_EQ(lblErr(600), &a);
    EXPECT_EQ(lblErr(32), &b);
    EXPECT_EQ(lblErr(0), nullptr);
    EXPECT_EQ(lblErr.size(), 2u);
    EXPECT_EQ(lblErr.begin()->first, 32);
}
