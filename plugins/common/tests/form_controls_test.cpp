// The building blocks of the device windows: colours kept as set, the stored-message dot,
// tab captions on two lines, control arrays by design index.
#include "plugins/common/form_controls.h"

#include "testsupport/display_paints.h"
#include "testsupport/test_support.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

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

// Labels of the same colours share what they can, but each keeps what its own parent shows.
TEST(FormControls, LabelsOfTheSameColoursKeepTheirOwnParentsOtherColours) {
    QWidget form;
    const QColor grounds[] = {QColor(10, 20, 30), QColor(200, 210, 220)};
    std::vector<FormLabel*> plain, opaque;
    for (const QColor& ground : grounds) {
        auto* frame = new QWidget(&form);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ground);
        pal.setColor(QPalette::Base, ground.lighter());
        frame->setPalette(pal);
        for (int i = 0; i < 2; ++i) {
            auto* label = new FormLabel(frame);
            label->setForeColor(vbRed);
            plain.push_back(label);
            auto* box = new FormLabel(frame);
            box->setBackColor(vbYellow);
            opaque.push_back(box);
        }
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const QColor& ground = grounds[i / 2];
        SCOPED_TRACE(i);
        EXPECT_EQ(plain[i]->palette().color(QPalette::Window), ground);
        EXPECT_EQ(plain[i]->palette().color(QPalette::Base), ground.lighter());
        EXPECT_EQ(plain[i]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(plain[i]->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(opaque[i]->palette().color(QPalette::Window), QColor(255, 255, 0));
        EXPECT_EQ(opaque[i]->palette().color(QPalette::Base), ground.lighter());
        EXPECT_EQ(opaque[i]->palette().color(QPalette::WindowText), OleColorToQColor(vbButtonText));
    }

    // A colour of its own that a label was given besides stays when its fore colour changes.
    FormLabel marked(&form);
    QPalette own = marked.palette();
    own.setColor(QPalette::Highlight, QColor(1, 2, 3));
    marked.setPalette(own);
    marked.setForeColor(vbRed);
    EXPECT_EQ(marked.palette().color(QPalette::Highlight), QColor(1, 2, 3));
    EXPECT_EQ(marked.palette().color(QPalette::WindowText), QColor(255, 0, 0));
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

TEST(FormControls, WhatAControlAlreadyShowsIsNotPaintedAgain) {
    QWidget form;
    form.resize(240, 200);
    auto* label = new FormLabel(&form);
    label->setGeometry(0, 0, 80, 20);
    label->setText(QStringLiteral("12 %"));
    auto* box = new FormPicture(&form);
    box->setGeometry(0, 30, 16, 16);
    auto* image = new FormImage(&form);
    image->setGeometry(0, 50, 20, 20);
    auto* tabs = new FormTabs(&form);
    tabs->setGeometry(0, 80, 240, 120);
    tabs->addTab(new QWidget, QStringLiteral("Status"));
    tabs->addTab(new QWidget, QStringLiteral("Settings"));
    QPixmap on(8, 8), off(8, 8);
    on.fill(Qt::green);
    off.fill(Qt::gray);
    box->setBackColor(vbWindowBackground);
    box->DrawDot();
    image->setPicture(on);
    testsupport::ShowAndSettle(form);
    testsupport::PaintCounter paints(&form);

    // In order: each first sets what the control shows already, then something new.
    struct Case {
        const char* what;
        QWidget* control;
        std::function<void()> same;
        std::function<void()> changed;
    };
    const Case cases[] = {
        {"fore colour", label, [&] { label->setForeColor(vbButtonText); },
         [&] { label->setForeColor(vbGrayText); }},
        {"first back colour", label, [&] { label->setForeColor(vbGrayText); },
         [&] { label->setBackColor(vbYellow); }},
        {"back colour again", label, [&] { label->setBackColor(vbYellow); },
         [&] { label->setBackColor(vbRed); }},
        {"dot", box, [&] { box->DrawDot(); }, [&] { box->Cls(); }},
        {"back colour of a box", box, [&] { box->setBackColor(vbWindowBackground); },
         [&] { box->setBackColor(vbYellow); }},
        {"the dot a back colour clears", box, [&] { box->Cls(); }, [&] { box->DrawDot(); }},
        {"back colour clears the dot", box, [&] { box->setForeColor(vbWindowText); },
         [&] { box->setBackColor(vbYellow); }},
        {"fill colour", box, [&] { box->setFillColor(vbBlack); }, [&] { box->setFillColor(vbRed); }},
        {"border", box, [&] { box->setBorder(true); }, [&] { box->setBorder(false); }},
        {"picture", image, [&] { image->setPicture(QPixmap(on)); }, [&] { image->setPicture(off); }},
        {"stretch", image, [&] { image->setStretch(true); }, [&] { image->setStretch(false); }},
        {"tab caption", tabs->tabBar(), [&] { tabs->setTabText(1, QStringLiteral("Settings")); },
         [&] { tabs->setTabText(1, QStringLiteral("Einstellungen")); }},
    };
    for (const Case& c : cases) {
        paints.reset();
        c.same();
        testsupport::Settle();
        EXPECT_EQ(paints.count(), 0) << c.what;
        c.changed();
        testsupport::Settle();
        EXPECT_GT(paints.count(c.control), 0) << c.what;
    }
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Einstellungen"));
}

TEST(FormControls, ATelegramPaintsEachChangedControlOnceWhenItHasBeenApplied) {
    QWidget form;
    form.resize(120, 80);
    auto* label = new FormLabel(&form);
    label->setGeometry(0, 0, 80, 20);
    auto* box = new FormPicture(&form);
    box->setGeometry(0, 30, 16, 16);
    auto* image = new FormImage(&form);
    image->setGeometry(0, 50, 20, 20);
    QPixmap first(8, 8), second(8, 8);
    first.fill(Qt::green);
    second.fill(Qt::gray);
    testsupport::ExpectOnePaintEachAfter(form, {label, box, image}, [&] {
        label->setText(QStringLiteral("12 %"));
        label->setBackColor(vbYellow);
        label->setForeColor(vbRed);
        box->setBackColor(vbYellow);
        box->DrawDot();
        image->setPicture(first);
        image->setPicture(second);
    });
}

// A lamp on a tab page repaints from the page up (the page paints the pane under it), and what
// reaches the screen after many small repaints is what a whole new picture of the window shows.
TEST(FormControls, ATabPagePaintsThePaneUnderItsChangingControls) {
    QWidget form;
    ApplyDesignFace(&form);
    form.resize(300, 220);
    auto* tabs = new FormTabs(&form);
    tabs->setGeometry(6, 10, 288, 200);
    const std::vector<QWidget*> pages = AddDesignPages(tabs, {"States", "Settings"});
    auto* frame = new FormFrame(pages[0]);
    frame->setGeometry(4, 4, 200, 60);
    auto* lamp = new FormPicture(frame);
    lamp->setGeometry(3, 9, 25, 11);
    // Right at the page's edge, where the pane draws lines of its own.
    auto* edgeLamp = new FormPicture(pages[0]);
    edgeLamp->setGeometry(pages[0]->width() - 10, pages[0]->height() - 8, 10, 8);
    auto* caption = new FormLabel(pages[0]);
    caption->setGeometry(10, 80, 120, 16);
    testsupport::ShowAndSettle(form);
    testsupport::PaintCounter paints(&form);

    const OLE_COLOR colours[] = {vbGreen, vbButtonFace, vbYellow, vbRed};
    for (int i = 0; i < 8; ++i) {
        lamp->setBackColor(colours[i % 4]);
        edgeLamp->setBackColor(colours[(i + 1) % 4]);
        caption->setText(QStringLiteral("Telegram %1").arg(i));
        testsupport::Settle();
    }
    EXPECT_EQ(paints.count(&form), 0) << "the window behind the page";
    EXPECT_EQ(paints.count(tabs), 0) << "the pane behind the page";
    EXPECT_GT(paints.count(pages[0]), 0);

    EXPECT_TRUE(testsupport::ScreenShowsAWholeNewPicture(form))
        << "the screen differs from a whole new picture of the window";

    // On the second page too, once it is shown.
    tabs->setCurrentIndex(1);
    testsupport::Settle();
    auto* other = new FormPicture(pages[1]);
    other->setGeometry(0, 0, 12, 12);
    other->show();
    other->setBackColor(vbRed);
    testsupport::Settle();
    EXPECT_TRUE(testsupport::ScreenShowsAWholeNewPicture(form));
}

// A lamp whose surroundings show one known colour (the window's face, a tab page's pane)
// repaints alone, without the frames and the page under it; where something else lies under it
// (the pane's edge, a frame's border, a lower sibling), those repaint with it as before. Either
// way the screen stays exactly a whole new picture of the window, also when the place changes.
TEST(FormControls, ALampPaintsAloneWhereWhatLiesBehindItIsOneKnownColour) {
    QWidget form;
    ApplyDesignFace(&form);
    form.resize(320, 300);
    auto* client = new QWidget(&form); // the device window's client area: a plain widget
    client->setGeometry(0, 0, 320, 300);
    auto* tabs = new FormTabs(client);
    tabs->setGeometry(6, 90, 300, 200);
    const std::vector<QWidget*> pages = AddDesignPages(tabs, {"States", "Settings"});

    const auto lampIn = [](QWidget* parent, const QRect& place) {
        auto* lamp = new FormPicture(parent);
        lamp->setGeometry(place);
        lamp->show();
        return lamp;
    };
    // Under a corner of the frame, away from the lamps in it.
    auto* besideLabel = new FormLabel(client);
    besideLabel->setGeometry(60, 40, 40, 20);
    besideLabel->setBackColor(vbYellow);
    auto* clientFrame = new FormFrame(client);
    clientFrame->setGeometry(10, 10, 120, 40);
    auto* pageFrame = new FormFrame(pages[0]);
    pageFrame->setGeometry(4, 4, 200, 60);
    auto* underLabel = new FormLabel(pages[0]);
    underLabel->setGeometry(20, 100, 80, 16);
    underLabel->setText(QStringLiteral("under"));
    underLabel->setBackColor(vbYellow);
    auto* colouredFrame = new FormFrame(client);
    colouredFrame->setGeometry(150, 10, 120, 40);
    colouredFrame->setAutoFillBackground(true);
    QPalette yellow = colouredFrame->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    colouredFrame->setPalette(yellow);
    // The pages have their size once the window is shown.
    testsupport::ShowAndSettle(form);

    struct Case {
        const char* where;
        FormPicture* lamp;
        QWidget* behind; // the widget right under the lamp
        bool alone;
    };
    const Case cases[] = {
        {"in a frame on the window's face", lampIn(clientFrame, {6, 6, 14, 14}), clientFrame, true},
        {"in a frame on a tab page", lampIn(pageFrame, {6, 9, 25, 11}), pageFrame, true},
        {"right on a tab page", lampIn(pages[0], {100, 80, 10, 10}), pages[0], true},
        {"in a frame filled yellow", lampIn(colouredFrame, {6, 6, 14, 14}), colouredFrame, true},
        {"on the border of a frame", lampIn(clientFrame, {106, 26, 14, 14}), clientFrame, false},
        {"at the edge of a tab page",
         lampIn(pages[0], {pages[0]->width() - 10, pages[0]->height() - 8, 10, 8}), pages[0], false},
        {"over a label", lampIn(pages[0], {70, 95, 14, 14}), pages[0], false},
    };

    // The two inner lines of the sunken edge show what lies under the box: the screen there is
    // what it is with the box hidden.
    const auto openLinesShowWhatLiesUnder = [&form](FormPicture* lamp) {
        const QPoint column = lamp->mapTo(&form, QPoint(lamp->width() - 2, lamp->height() / 2));
        const QPoint row = lamp->mapTo(&form, QPoint(lamp->width() / 2, lamp->height() - 2));
        const QImage shown = testsupport::ScreenOf(form);
        lamp->hide();
        testsupport::Settle();
        const QImage under = testsupport::ScreenOf(form);
        lamp->show();
        testsupport::Settle();
        return shown.pixel(column) == under.pixel(column) && shown.pixel(row) == under.pixel(row);
    };

    const OLE_COLOR colours[] = {vbGreen, vbButtonFace, vbYellow, vbRed};
    for (const Case& c : cases) {
        testsupport::Settle();
        testsupport::PaintCounter paints(&form);
        for (int i = 0; i < 4; ++i) {
            c.lamp->setBackColor(colours[i]);
            testsupport::Settle();
        }
        EXPECT_GT(paints.count(c.lamp), 0) << c.where;
        EXPECT_EQ(paints.count(c.behind) == 0, c.alone) << c.where;
        EXPECT_TRUE(testsupport::ScreenShowsAWholeNewPicture(form)) << c.where;
        EXPECT_TRUE(openLinesShowWhatLiesUnder(c.lamp)) << c.where;
    }

    // A lamp that painted alone, then with a label put under it and moved onto a frame's
    // border: the screen follows each change.
    FormPicture* lamp = cases[0].lamp;
    auto* late = new FormLabel(clientFrame);
    late->setGeometry(4, 4, 30, 20);
    late->setText(QStringLiteral("late"));
    late->setBackColor(vbYellow);
    late->lower();
    late->show();
    for (const QRect& place : {QRect(6, 6, 14, 14), QRect(106, 26, 14, 14)}) {
        lamp->setGeometry(place);
        lamp->setBackColor(vbRed);
        testsupport::Settle();
        lamp->setBackColor(vbGreen);
        testsupport::Settle();
        EXPECT_TRUE(testsupport::ScreenShowsAWholeNewPicture(form)) << place.x();
        EXPECT_TRUE(openLinesShowWhatLiesUnder(lamp)) << place.x();
    }
}

// A picture on a tab nobody opens is never drawn; opened, it is drawn once.
TEST(FormControls, APictureForTheFirstPaintIsDrawnWhenItsTabIsOpened) {
    QWidget form;
    form.resize(200, 160);
    auto* tabs = new FormTabs(&form);
    tabs->setGeometry(0, 0, 200, 160);
    const std::vector<QWidget*> pages = AddDesignPages(tabs, {"States", "Settings"});
    auto* image = new FormImage(pages[1]);
    image->setGeometry(10, 10, 40, 30);
    int drawn = 0;
    image->setPictureOnFirstPaint([&drawn] {
        ++drawn;
        QPixmap pm(40, 30);
        pm.fill(Qt::red);
        return pm;
    });
    auto* replaced = new FormImage(pages[1]);
    replaced->setGeometry(60, 10, 20, 20);
    replaced->setPictureOnFirstPaint([&drawn] {
        drawn += 100;
        return QPixmap();
    });
    QPixmap green(20, 20);
    green.fill(Qt::green);
    replaced->setPicture(green);

    testsupport::ShowAndSettle(form);
    EXPECT_EQ(drawn, 0) << "its tab is not open";
    EXPECT_TRUE(image->Picture().isNull());

    tabs->setCurrentIndex(1);
    testsupport::Settle();
    EXPECT_EQ(drawn, 1);
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(shown.pixelColor(image->mapTo(&form, QPoint(20, 15))), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(replaced->mapTo(&form, QPoint(10, 10))), QColor(Qt::green));
    image->repaint();
    EXPECT_EQ(drawn, 1) << "drawn once, then kept";
    EXPECT_FALSE(image->Picture().isNull());
}

TEST(FormControls, FirstBackColourMakesTheLabelOpaqueEvenInItsDefault) {
    FormLabel label;
    ASSERT_EQ(label.BackColor(), vbButtonFace);
    label.setBackColor(vbButtonFace);
    EXPECT_TRUE(label.autoFillBackground());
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

    // Placed again: the new control takes the index; the order stays that of the indices.
    FormLabel c, d;
    lblErr.set(600, &c);
    lblErr.set(79, &d);
    lblErr.set(-1, &a);
    EXPECT_EQ(lblErr(600), &c);
    EXPECT_EQ(lblErr(79), &d);
    EXPECT_EQ(lblErr(-1), &a);
    EXPECT_EQ(lblErr(601), nullptr);
    EXPECT_FALSE(lblErr.contains(78));
    std::vector<int> order;
    for (const auto& [index, label] : lblErr)
        order.push_back(index);
    EXPECT_EQ(order, (std::vector<int>{-1, 32, 79, 600}));
}
