#pragma once
// The device-window layout walks the module families' layout tests share: the window with the
// widest values its decoders can write, and the window showing a decoded telegram, each in
// every language (testsupport::CheckEveryLanguage does the walk).
#include "testsupport/test_support.h"
#include "testsupport/window_layout.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <type_traits>
#include <utility>

namespace plugintest {

// The widest texts a module family's decoders write into the value labels of each module; the
// defaults are those most families share. The mainboard text goes where the window has that
// label.
struct WidestTexts {
    QString smokeLevel;
    QString airFlow = QStringLiteral("-100 %");
    QString detectorState = QStringLiteral("-100 %");
    QString airTemperature = QStringLiteral("-148.0 °F");
    QString sensitivity = QStringLiteral("65.535 %/ft");
    QString softwareNumber = QStringLiteral("65535.255.255");
    QString mainboardSoftware = QStringLiteral("65535.255.255");
};

// Fills the value labels of both modules with `texts`, the three word values with the plug-in's
// own texts 51 to 53.
template <class Window, class Plugin>
void FillWidestModuleValues(Window& w, Plugin& plugin, const WidestTexts& texts) {
    for (int i = 0; i < 2; ++i) {
        w.lblRauchpegel(i)->setText(texts.smokeLevel);
        w.lblLuft(i)->setText(texts.airFlow);
        w.lblMelderZustand(i)->setText(texts.detectorState);
        w.lblLuftTemperatur(i)->setText(texts.airTemperature);
        w.lblEmpfindlichkeit(i)->setText(texts.sensitivity);
        w.lblAlarmVerzZeit(i)->setText(QStringLiteral("255 s"));
        w.lblStoerSchwelle(i)->setText(plugin.LanguageText(51));
        w.lblStoerVerzZeit(i)->setText(QStringLiteral("1092 min"));
        w.lblSpeicher(i)->setText(plugin.LanguageText(52));
        w.lblFilter(i)->setText(plugin.LanguageText(53));
        w.lblSoftwareNr(i)->setText(texts.softwareNumber);
        w.lblSerNr(i)->setText(QStringLiteral("4294967295"));
        if constexpr (requires { w.lblAPSoftware(i); })
            w.lblAPSoftware(i)->setText(texts.mainboardSoftware);
    }
}

// The level markers of one module, which the design lets move over each other when two levels
// are close.
template <class Window> bool LevelMarkersOfOneModule(const Window& w, const QWidget* a, const QWidget* b) {
    for (int i = 0; i < 2; ++i) {
        const std::set<const QWidget*> markers = {w.fraFireAlarm(i), w.fraActionAlarm(i), w.fraInfoAlarm(i)};
        if (markers.count(a) && markers.count(b))
            return true;
    }
    return false;
}

// The page begins where the layout counted on, whatever the captions.
template <class Window> std::function<void(int)> PageOriginCheck(Window& w) {
    return [&w](int) { EXPECT_EQ(w.SSTab1->widget(0)->mapTo(w.SSTab1, QPoint(0, 0)), w.PageOrigin()); };
}

// The walk over the window brought up by `fill` (values, units) in each language, with `title`
// (asked once the language is set) as its caption: the layout check and the tab captions.
template <class Plugin, class Window>
testsupport::LanguageLayout WidestValuesWalk(Plugin& plugin, Window& w,
                                             const std::function<void(int language)>& fill,
                                             const std::function<QString()>& title) {
    testsupport::LanguageLayout how;
    how.show = [&plugin, &w, fill, title](int language) {
        plugin.FormLanguage(language);
        fill(language);
        w.setWindowTitle(title());
        w.show();
    };
    how.tabCaptions = true;
    return how;
}

// The walk over the window as `feed` leaves it (units, a telegram through DataDisp) in each
// language, the blink clock run once, so the blinking parts show too.
template <class Plugin, class Window>
testsupport::LanguageLayout DecodedWalk(Plugin& plugin, Window& w,
                                        const std::function<void(int language)>& feed) {
    testsupport::LanguageLayout how;
    how.show = [&plugin, &w, feed](int language) {
        plugin.FormLanguage(language);
        feed(language);
        ASSERT_TRUE(w.isVisible());
        w.tmrBlink_Timer();
    };
    return how;
}

// What a family's layout test walks besides the values: its window's layout check, whether the
// page origin is checked too, and where the pictures go (the environment variable naming the
// folder, the name with %1 for the language).
template <class Window> struct WindowWalk {
    std::function<testsupport::LayoutCheck(const Window&)> check;
    bool pageOrigin = false;
    const char* pictureFolderVariable = nullptr;
    QString pictureName;
};

template <class Window>
void ApplyWindowWalk(const WindowWalk<Window>& walk, Window& w, testsupport::LanguageLayout& how) {
    how.check = [&walk, &w] { return walk.check(w); };
    if constexpr (requires { w.PageOrigin(); }) {
        if (walk.pageOrigin)
            how.more = PageOriginCheck(w);
    } else {
        EXPECT_FALSE(walk.pageOrigin) << "the window has no page origin to check";
    }
    how.pictureFolderVariable = walk.pictureFolderVariable;
    how.pictureName = walk.pictureName;
}

template <class Plugin>
using DeviceWindowOf = std::remove_pointer_t<decltype(std::declval<Plugin&>().DeviceWindow())>;

// A new `Plugin`'s window in every language with the widest values `fill(plugin, window)` writes
// (degrees Celsius, per cent per metre), captioned `title(plugin)`: the walk of WidestValuesWalk.
template <class Plugin, class Fill, class Title>
void CheckWidestValuesInEveryLanguage(const WindowWalk<DeviceWindowOf<Plugin>>& walk, Fill fill,
                                      Title title) {
    testsupport::DialogRecorder dialogs;
    Plugin plugin;
    DeviceWindowOf<Plugin>* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how = WidestValuesWalk(
        plugin, *w,
        [&](int) {
            plugin.DLLSettings(1, 1);
            fill(plugin, *w);
        },
        [&] { return title(plugin); });
    ApplyWindowWalk(walk, *w, how);
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}

// A new `Plugin`'s window in every language as `feed(plugin, language)` leaves it (units, a
// telegram through DataDisp): the walk of DecodedWalk.
template <class Plugin, class Feed>
void CheckDecodedInEveryLanguage(const WindowWalk<DeviceWindowOf<Plugin>>& walk, Feed feed) {
    testsupport::DialogRecorder dialogs;
    Plugin plugin;
    DeviceWindowOf<Plugin>* w = plugin.DeviceWindow();
    testsupport::LanguageLayout how = DecodedWalk(plugin, *w, [&](int language) { feed(plugin, language); });
    ApplyWindowWalk(walk, *w, how);
    testsupport::CheckEveryLanguage(*w, *w->SSTab1, how);
}

} // namespace plugintest
