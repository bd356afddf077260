#pragma once
// The data-logger entry behind the access prompt, as every logging window offers it.
#include "plugins/common/frm_p_control.h"
#include "testsupport/test_support.h"

#include <QDialog>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace plugintest {

// The data-logger entry of `w` asks for the access code under `title`: a wrong code and a closed
// prompt refuse, the configured code ticks the entry and shows the logging window once, and
// unticking asks nothing and raises nothing.
template <class Window> void ExpectDataLoggerEntryNeedsTheAccessCode(Window& w, const QString& title) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    int shown = 0;
    QObject::connect(&w, &Window::NotifyShowLogData, [&] { ++shown; });
    QStringList captions;
    QString entry;
    dialogs.onModal = [&](QDialog& dialog) {
        auto* prompt = qobject_cast<frmPControl*>(&dialog);
        EXPECT_NE(prompt, nullptr);
        if (!prompt)
            return int(QDialog::Rejected);
        captions << prompt->windowTitle();
        prompt->txtPC->setText(entry);
        prompt->cmdOK->click();
        return int(QDialog::Accepted);
    };
    entry = QStringLiteral("0000");
    w.mnuLogData->trigger();
    EXPECT_FALSE(w.mnuLogData->isChecked());
    EXPECT_EQ(shown, 0);

    entry = ConfiguredAccessCode();
    w.mnuLogData->trigger();
    EXPECT_TRUE(w.mnuLogData->isChecked());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(captions, (QStringList{title, title}));

    w.mnuLogData->trigger();
    EXPECT_FALSE(w.mnuLogData->isChecked());
    EXPECT_EQ(captions.size(), 2);
    EXPECT_EQ(shown, 1);

    dialogs.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    w.mnuLogData->trigger();
    EXPECT_FALSE(w.mnuLogData->isChecked());
    EXPECT_EQ(shown, 1);
}

} // namespace plugintest
