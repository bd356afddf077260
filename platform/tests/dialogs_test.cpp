#include "platform/dialogs.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(DialogSeam, RecorderAnswersAndRestores) {
    {
        testsupport::DialogRecorder rec;
        rec.answers.push_back(vbNo);
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Really?"), vbYesNo | vbQuestion, QStringLiteral("T")),
                  vbNo);
        EXPECT_EQ(platform::MsgBox(QStringLiteral("Done")), vbOK);
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_EQ(rec.boxes[0].style, vbYesNo | vbQuestion);
        EXPECT_EQ(rec.prompts(), (QStringList{QStringLiteral("Really?"), QStringLiteral("Done")}));
        QDialog d;
        EXPECT_EQ(platform::ExecModal(d), int(QDialog::Rejected));
        platform::Beep();
        EXPECT_EQ(rec.beeps, 1);
    }
    // Nested recorders restore the outer one.
    testsupport::DialogRecorder outer;
    {
        testsupport::DialogRecorder inner;
        platform::MsgBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.boxes.size(), 1u);
    }
    platform::MsgBox(QStringLiteral("outer"));
    EXPECT_EQ(outer.boxes.size(), 1u);
}
