#pragma once
// What the device-window tests of the plug-ins share. The language walk of the layout tests:
// for each language the test brings its window up, then the layout check runs on every tab, the
// tab captions are checked when asked, and with the named environment variable set a picture of
// every tab is saved. And the close box of a device window.
//
// Header only and written against the plug-ins' tab control (FormTabs, with wrappingTabBar())
// and device window (DeviceWindowBase) as template types, so testsupport needs no plug-in
// library.
#include "testsupport/layout_check.h"

#include <QDir>
#include <QFontMetrics>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// With the variable set to a folder: a picture of every tab, named <name>_tab<t>.png.
template <class Tabs>
void SaveTabPictures(QWidget& window, Tabs& tabs, const char* folderVariable, const QString& name) {
    const QString shots = qEnvironmentVariable(folderVariable);
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    for (int t = 0; t < tabs.count(); ++t) {
        tabs.setCurrentIndex(t);
        QTest::qWait(20);
        window.grab().save(QStringLiteral("%1/%2_tab%3.png").arg(shots, name).arg(t));
    }
    tabs.setCurrentIndex(0);
}

// The tab row fits the tab control, and every caption fits its tab (on two lines at most);
// empty when they do.
template <class Tabs> std::string TabCaptionProblems(const Tabs& tabs) {
    std::string problems;
    const auto* bar = tabs.wrappingTabBar();
    if (bar->sizeHint().width() > tabs.width())
        problems += "tab row " + std::to_string(bar->sizeHint().width()) + " wider than " +
                    std::to_string(tabs.width()) + "\n";
    for (int t = 0; t < tabs.count(); ++t) {
        const QRect room = bar->captionRect(t);
        const QRect need =
            QFontMetrics(bar->font())
                .boundingRect(room, Qt::AlignCenter, bar->wrappedCaption(tabs.tabText(t), room.width()));
        if (!room.contains(need))
            problems += "tab " + std::to_string(t) + " needs " + std::to_string(need.width()) + "x" +
                        std::to_string(need.height()) + " has " + std::to_string(room.width()) + "x" +
                        std::to_string(room.height()) + "\n";
    }
    return problems;
}

struct LanguageLayout {
    std::vector<int> languages = {1, 2, 3, 4};
    // Brings the window into the language with its values and shows it (a fatal failure in it
    // ends the walk).
    std::function<void(int language)> show;
    // What the window lays over each other on purpose.
    std::function<LayoutCheck()> check;
    bool tabCaptions = false;
    // Further checks on the shown window in this language.
    std::function<void(int language)> more;
    // The environment variable naming the picture folder, and the picture name with %1 for the
    // language.
    const char* pictureFolderVariable = nullptr;
    QString pictureName;
    // Put before "language N" in failure messages (another variant the test walks).
    std::string context;
};

// The layout problems of windows that take their texts from the language, in every language:
// `language` brings them into it, `windows` names them; each is shown, checked and hidden.
// One line per problem, after the language; empty when every window holds.
inline std::string WindowProblemsInEveryLanguage(const std::function<void(int language)>& language,
                                                 const std::function<std::vector<QWidget*>()>& windows) {
    std::string problems;
    for (int l = 1; l <= 4; ++l) {
        language(l);
        for (QWidget* window : windows()) {
            const std::string found = ShownLayoutProblems(*window);
            if (!found.empty())
                problems += "language " + std::to_string(l) + ": " + found + "\n";
        }
    }
    return problems;
}

template <class Tabs> void CheckEveryLanguage(QWidget& window, Tabs& tabs, const LanguageLayout& how) {
    for (int language : how.languages) {
        const std::string where = how.context + "language " + std::to_string(language);
        how.show(language);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << where;
        EXPECT_EQ(LayoutProblems(&window, how.check ? how.check() : LayoutCheck{}), "") << where;
        if (how.tabCaptions) {
            EXPECT_EQ(TabCaptionProblems(tabs), "") << where;
        }
        if (how.more)
            how.more(language);
        if (how.pictureFolderVariable)
            SaveTabPictures(window, tabs, how.pictureFolderVariable, how.pictureName.arg(language));
    }
}

} // namespace testsupport

namespace testsupport {

// A device window's close box hides it and reports the closing once, while the window stays
// loaded (its blink clock runs on); the exit menu does the same; unloading from code after that
// hides it and reports nothing more.
template <class Window> void ExpectCloseBoxHidesAndReportsOnce(Window& w) {
    int closed = 0;
    QObject::connect(&w, &Window::NotifyFormClosed, [&] { ++closed; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(w.tmrBlink->isActive());

    w.show();
    w.mnuBeenden->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed, 2);

    w.show();
    w.Unload();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed, 2);
}

} // namespace testsupport
