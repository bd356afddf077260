// The caption pass of the plug-in windows: a table's rows written into a window's controls in
// order, compositions joined, and a row that cannot be written skipped alone.
#include "plugins/common/caption_pass.h"
#include "plugins/common/form_controls.h"

#include "testsupport/test_support.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <gtest/gtest.h>
#include <map>

using namespace captions;

namespace {

// A window whose menus live in a base class, as the device windows' do.
struct BaseWindow : QWidget {
    QAction* mnuDatei = new QAction(this);
    QMenu* mnuHilfe = new QMenu(this);
};

struct TestWindow : BaseWindow {
    TestWindow() {
        SSTab1->addTab(new QWidget, QStringLiteral("design 0"));
        SSTab1->addTab(new QWidget, QStringLiteral("design 1"));
        for (int n : {32, 72, 600})
            lblErr.set(n, new FormLabel(this));
        picLegende.set(0, new FormPicture(this));
    }
    FormTabs* SSTab1 = new FormTabs(this);
    QGroupBox* fraKommentar = new QGroupBox(this);
    QPushButton* cmdOK = new QPushButton(this);
    ControlArray<FormLabel> lblErr;
    ControlArray<FormPicture> picLegende;
    std::array<QLabel*, 2> lblMessageString{new QLabel(this), new QLabel(this)};
    QString strMsgTitle;
};

using W = TestWindow;

// Text k of a made-up block: "<k>" for the numbers the table holds, nothing for 99.
Lookup Texts() {
    return [](int k) -> std::optional<QString> {
        if (k == 99)
            return std::nullopt;
        return QStringLiteral("<%1>").arg(k);
    };
}

} // namespace

TEST(CaptionPass, WritesEveryKindOfRowInOrder) {
    CaptionTable<W> f;
    f.t(&W::mnuDatei, 1);
    f.t(&W::mnuHilfe, 8);
    f.tab(&W::SSTab1, 1, 11);
    f.t(&W::fraKommentar, 70);
    f.c(&W::cmdOK, {L("OK")});
    f.t(&W::lblErr, {32, 72}, 332);
    f.c(&W::lblErr, 600, {T(36), L(" "), N(2)});
    f.c(&W::lblMessageString, 0, {});
    f.c(&W::lblMessageString, 1, {T(101), L(" ")});
    f.c(&W::strMsgTitle, {L("VESTRA "), T(0)});
    f.set(&W::cmdOK, &QWidget::setToolTip, 71);
    f.backColor(&W::picLegende, 0, vbYellow);
    // A later row for the same control wins, as a later assignment would.
    f.t(&W::lblErr, 72, 333);

    TestWindow w;
    w.lblMessageString[0]->setText(QStringLiteral("design"));
    EXPECT_EQ(ApplyCaptions(&w, f, Texts()), 0);

    EXPECT_EQ(w.mnuDatei->text(), QStringLiteral("<1>"));
    EXPECT_EQ(w.mnuHilfe->title(), QStringLiteral("<8>"));
    EXPECT_EQ(w.SSTab1->tabText(0), QStringLiteral("design 0"));
    EXPECT_EQ(w.SSTab1->tabText(1), QStringLiteral("<11>"));
    EXPECT_EQ(w.fraKommentar->title(), QStringLiteral("<70>"));
    EXPECT_EQ(w.cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(w.cmdOK->toolTip(), QStringLiteral("<71>"));
    EXPECT_EQ(w.lblErr(32)->text(), QStringLiteral("<332>"));
    EXPECT_EQ(w.lblErr(72)->text(), QStringLiteral("<333>"));
    EXPECT_EQ(w.lblErr(600)->text(), QStringLiteral("<36> 2"));
    EXPECT_EQ(w.lblMessageString[0]->text(), QString());
    EXPECT_EQ(w.lblMessageString[1]->text(), QStringLiteral("<101> "));
    EXPECT_EQ(w.strMsgTitle, QStringLiteral("VESTRA <0>"));
    EXPECT_EQ(w.picLegende(0)->BackColor(), vbYellow);
}

TEST(CaptionPass, RowThatCannotBeWrittenIsSkippedAlone) {
    CaptionTable<W> f;
    f.t(&W::lblErr, 32, 99);                     // the text number is missing
    f.c(&W::lblErr, 72, {T(36), L(" "), T(99)}); // one missing piece spoils the whole text
    f.t(&W::lblErr, 601, 250);                   // an element the window does not have
    f.t(&W::lblMessageString, 5, 100);           // beyond a fixed array
    f.backColor(&W::picLegende, 1, vbYellow);    // no such legend box
    f.tab(&W::SSTab1, 0, 10);                    // the rows after them still apply
    f.t(&W::lblErr, 600, 250);

    TestWindow w;
    w.lblErr(32)->setText(QStringLiteral("Detektormodul defekt"));
    w.lblErr(72)->setText(QStringLiteral("Programmstörung"));
    EXPECT_EQ(ApplyCaptions(&w, f, Texts()), 5);
    EXPECT_EQ(w.lblErr(32)->text(), QStringLiteral("Detektormodul defekt"));
    EXPECT_EQ(w.lblErr(72)->text(), QStringLiteral("Programmstörung"));
    EXPECT_EQ(w.SSTab1->tabText(0), QStringLiteral("<10>"));
    EXPECT_EQ(w.lblErr(600)->text(), QStringLiteral("<250>"));

    // A window that is not loaded: nothing to write, every row skipped.
    EXPECT_EQ(ApplyCaptions<W>(nullptr, f, Texts()), 7);
}

TEST(CaptionPass, ComposeJoinsPiecesOrGivesNothing) {
    EXPECT_EQ(Compose({}, Texts()), QString());
    EXPECT_EQ(Compose({L(" "), T(22)}, Texts()), QStringLiteral(" <22>"));
    EXPECT_EQ(Compose({T(97), L(" "), T(24)}, Texts()), QStringLiteral("<97> <24>"));
    EXPECT_EQ(Compose({T(99)}, Texts()), std::nullopt);
    EXPECT_EQ(Compose({T(1)}, Lookup{}), std::nullopt);
}
