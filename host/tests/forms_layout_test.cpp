// The host's windows in every language: each shown control inside its parent, every text
// fitting its control, no overlapping controls.
#include "host/dlg_schnittstelle.h"
#include "host/frm_about_tolvad2.h"
#include "host/frm_sprachauswahl.h"
#include "main_window_fixture.h"
#include "testsupport/layout_check.h"

#include <QTest>

using namespace shelltest;

namespace {} // namespace

TEST_F(MainWindowTest, HostWindowsFitInEveryLanguage) {
    writeSetting("Port", QStringLiteral("1"));
    for (int language = 1; language <= 4; ++language) {
        gLanguage = language;
        form->Form_Load();
        EXPECT_EQ(testsupport::ShownLayoutProblems(*form), "") << "frmMain, language " << language;
        form->Form_Unload();

        dlgSchnittstelle port;
        port.Form_Load();
        EXPECT_EQ(testsupport::ShownLayoutProblems(port), "") << "dlgSchnittstelle, language " << language;

        frmSprachauswahl choice;
        choice.Form_Load();
        EXPECT_EQ(testsupport::ShownLayoutProblems(choice), "") << "frmSprachauswahl, language " << language;

        // With and without the line of the plug-in that asked for the box.
        for (const QString& device : {QString(), QStringLiteral("VESTRA ALMIRA")}) {
            gInfoDevice = device;
            gInfoVersion = device.isEmpty() ? QString() : QStringLiteral("1.02.03");
            frmAboutTolvad2 about;
            about.Form_Load();
            EXPECT_EQ(testsupport::ShownLayoutProblems(about), "")
                << "frmAboutTolvad2, language " << language;
        }
    }
}
