#pragma once
// The layout test of the comment dialog and the report viewer that a plug-in fills in its
// language, shared by the plug-ins' layout tests.
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "testsupport/window_layout.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace plugintest {

// The layout problems of the library's two dialogs (and of the windows `more` names) in the
// plug-in's four languages; empty when all hold. The dialogs are unloaded afterwards.
template <class Plugin>
std::string ReportDialogProblemsInEveryLanguage(Plugin& plugin,
                                                const std::function<std::vector<QWidget*>()>& more = {}) {
    const std::string problems = testsupport::WindowProblemsInEveryLanguage(
        [&](int language) { plugin.FormLanguage(language); },
        [&] {
            std::vector<QWidget*> windows{plugin.Kommentar(), plugin.Protokoll()};
            if (more)
                for (QWidget* w : more())
                    windows.push_back(w);
            return windows;
        });
    frmProtokoll::Unload(plugin.Library());
    frmKommentar::Unload(plugin.Library());
    return problems;
}

} // namespace plugintest
