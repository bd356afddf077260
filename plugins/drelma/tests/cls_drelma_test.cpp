// clsDrelma: creation, instance numbers, languages, units, display switches, lamps, relays.
#include "plugins/drelma/cls_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"
#include "plugins/common/frm_hex_dump.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/common/frm_set_alarm.h"
#include "plugins/drelma/frm_drelma.h"
#include "plugins/drelma/tests/drelma_report_telegrams.h"
#include "plugins/drelma/tests/drelma_telegram_fixture.h"
#include "testsupport/language_checks.h"
#include "testsupport/test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelma.txt");

using Command = std::vector<std::uint8_t>;

// A stored telegram of the Drelma layout with a valid time stamp, two modules.
Command StoredTelegram() {
    // Byte 9 at 2 reports two modules. sum() runs after the set, as in the decode tests, and its
    // bytes are returned.
    drelma_test::Telegram t;
    t.set(9, 2);
    return t.sum().b;
}

} // namespace

// InstanceCount is shared by all objects and never goes back. Destroying the first object does not
// free its number, so the second object gets before + 2.
TEST(ClsDrelma, EachObjectDrawsTheNextInstanceNumber) {
    const std::int32_t before = clsDrelma::InstanceCount();
    auto first = std::make_unique<clsDrelma>();
    EXPECT_EQ(first->DebugID(), before + 1);
    first.reset();
    // A family change creates a new object: it gets the next number, not the first again.
    auto second = std::make_unique<clsDrelma>();
    EXPECT_EQ(second->DebugID(), before + 2);
    EXPECT_EQ(clsDrelma::InstanceCount(), before + 2);
}

// A new plug-in builds its window but neither shows nor captions it. The logger, alarm-level and
// development menus stay hidden, and the legend boxes already carry their colours.
TEST(ClsDrelma, CreationPreparesAHiddenWindow) {
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_FALSE(w->mnuLogger->isVisible());
    EXPECT_FALSE(w->mnuLogger->isEnabled());
    EXPECT_FALSE(w->mnuSetAlarmLevelModule01->isVisible());
    EXPECT_FALSE(w->mnuSetAlarmLevelModule02->isVisible());
    EXPECT_FALSE(w->mnuDevelop->isVisible());
    EXPECT_TRUE(w->mnuProtokoll->isVisible());
    EXPECT_EQ(w->picLegende(0)->BackColor(), vbYellow);
    EXPECT_EQ(w->picLegende(1)->BackColor(), vbWindowBackground);
    EXPECT_TRUE(w->picLegende(1)->HasDot());
    EXPECT_FALSE(w->picLegende(0)->HasDot());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->ctlRauchpegel(i)->AzBalkenFarbe(), vbYellow);
        EXPECT_EQ(w->ctlRauchpegel(i)->AzVgFarbe(), vbBlue);
        EXPECT_EQ(w->ctlLuft(i)->AzLimitFarbe(), vbYellow);
        EXPECT_EQ(w->ctlKammer(i)->AzWertFarbe(), vbBlue);
        EXPECT_EQ(w->fraFireAlarm(i)->BorderStyle(), 0);
        EXPECT_EQ(w->fraActionAlarm(i)->BorderStyle(), 0);
        EXPECT_TRUE(w->fraInfoAlarm(i)->isHidden());
        EXPECT_TRUE(w->lblRelaisIA(i)->isHidden());
        EXPECT_FALSE(w->fraActionAlarm(i)->isHidden());
        // Design values of the display controls.
        EXPECT_EQ(w->ctlRauchpegel(i)->AzModus(), 4);
        EXPECT_EQ(w->ctlRauchpegel(i)->SkWerteAnz(), 11);
        EXPECT_FLOAT_EQ(w->ctlRauchpegel(i)->AzWert(), 2.3f);
        EXPECT_EQ(w->ctlKammer(i)->AzModus(), 2);
        EXPECT_EQ(w->ctlLuft(i)->SkHauptStriche(), 16);
        EXPECT_EQ(w->ctlLuft(i)->AzBalkenBreite(), 18);
        EXPECT_EQ(w->ctlLuft(i)->AzHgFarbe(), 0xFFFFFFu);
        EXPECT_FLOAT_EQ(w->ctlKammer(i)->AzWert(), -23.6f);
        EXPECT_FLOAT_EQ(w->ctlLuft(i)->AzWert(), 0.0f);
    }
}

TEST(ClsDrelma, EntriesOfHiddenMenusCannotBeTriggered) {
    // Neither from the start nor after telegrams: a hidden menu offers nothing, also not to a
    // shortcut or the accessibility interface, which trigger the entries directly.
    testsupport::DialogRecorder dialogs;
    clsDrelma plugin;
    plugin.FormLanguage(2);
    plugin.DataDisp(drelma_test::OneModuleTelegram().b);
    // Two English one-module telegrams are fed first, so the entries must stay disabled even after
    // decoding.
    plugin.DataDisp(drelma_test::OneModuleTelegram().b);
    frmDrelma* w = plugin.DeviceWindow();
    QSignalSpy refresh(w, &frmDrelma::NotifyRefreshData);
    QSignalSpy levels(w, &frmDrelma::NotifyShowAlarmLevels);
    for (QAction* entry : {w->mnuLogData, w->mnuDevA, w->mnuDevB, w->mnuHEX, w->mnuSetAlarmLevelModule01,
                           w->mnuSetAlarmLevelModule02}) {
        EXPECT_FALSE(entry->isEnabled()) << entry->text().toStdString();
        entry->trigger();
    }
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_EQ(levels.count(), 0);
    EXPECT_FALSE(frmHexDump::IsLoaded() && frmHexDump::Default()->isVisible());
    EXPECT_FALSE(frmDevA::IsLoaded() && frmDevA::Default()->isVisible());
    // The entry for creating a record stays enabled.
    EXPECT_TRUE(w->mnuProtokollErstellen->isEnabled());
}

TEST(ClsDrelma, UnsupportedLanguageWarnsOncePerChangeOfTheNumber) {
    struct Case {
        std::vector<std::int32_t> calls;
        std::size_t boxes;
    };
    // Numbers 0 to 4 pass silently. An unsupported number warns once however often it repeats, so
    // 5, 5, 5 gives one box. It warns again after any change, so 5, 1, 5 and 5, 6 give two. −1
    // warns as well.
    const Case cases[] = {
        {{5, 5, 5}, 1}, {{5, 1, 5}, 2}, {{5, 6}, 2}, {{0}, 0}, {{2}, 0}, {{0, 2, 1, 3, 4}, 0}, {{-1}, 1},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh recorder and plug-in, so no earlier warning state carries over.
        testsupport::DialogRecorder dialogs;
        clsDrelma plugin;
        for (std::int32_t id : c.calls)
            plugin.FormLanguage(id);
        ASSERT_EQ(dialogs.boxes.size(), c.boxes) << c.calls.size();
        testsupport::ExpectOnlyLanguageWarnings(dialogs);
    }
}

TEST(ClsDrelma, LanguageCaptionsTheWindow) {
    testsupport::DialogRecorder dialogs;
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    auto tabs = [&] {
        QStringList t;
        for (int k = 0; k < w->SSTab1->count(); ++k)
            t << w->SSTab1->tabText(k);
        return t;
    };
    // Languages 3 and 4 caption the five tabs, and LanguageText reads from the language in force.
    plugin.FormLanguage(3);
    EXPECT_EQ(tabs(), (QStringList{"Etats cellule 1", "Réglages cellule 1", "Etats cellule 2",
                                   "Réglages cellule 2", "Causes de dérangement"}));
    plugin.FormLanguage(4);
    EXPECT_EQ(tabs(), (QStringList{"Status Module 1", "Instellingen Module 1", "Status Module 2",
                                   "Instellingen Module 2", "Storingsmeldingen"}));
    EXPECT_EQ(plugin.LanguageText(51), QStringLiteral("zeer groot"));

    // Language 2 reaches headings, relay texts with their leading space, gauge marks, message
    // captions, buttons and menus, and opens no dialog.
    plugin.FormLanguage(2);
    EXPECT_EQ(w->lblEinstKopf(1)->text(), QStringLiteral("Detector module 2"));
    EXPECT_EQ(w->lblDMMeldungen(0)->text(), QStringLiteral("Detector module 1"));
    EXPECT_EQ(w->lblRelaisHA(0)->text(), QStringLiteral(" Fire alarm"));
    EXPECT_EQ(w->lblRelaisIA(1)->text(), QStringLiteral(" Alert alarm"));
    EXPECT_EQ(w->lblRelaisST(1)->text(), QStringLiteral(" Fault"));
    EXPECT_EQ(w->lblTemperatur(2)->text(), QStringLiteral("Temperature"));
    EXPECT_EQ(w->lblTemperatur(3)->text(), QStringLiteral("air flow"));
    EXPECT_EQ(w->ctlLuft(1)->MarkenTxtSoll(), QStringLiteral("setpoint"));
    EXPECT_EQ(w->ctlKammer(0)->MarkenTxtMax(), QStringLiteral("max."));
    EXPECT_EQ(w->lblErr(612)->text(), QStringLiteral("Air flow too small"));
    EXPECT_EQ(w->lblErr(75)->text(), QStringLiteral("Air pressure out of range / potentiometer"));
    EXPECT_EQ(w->cmdResetAlarm(0)->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->cmdResetAllMessages->text(), QStringLiteral("Reset"));
    EXPECT_EQ(w->lblDataLEDnv(4)->text(), QStringLiteral("Reception (Device init)"));
    EXPECT_EQ(w->mnuHilfe->text(), QStringLiteral("?"));
    EXPECT_EQ(w->mnuRauchpegel->text(), QStringLiteral("Smoke level"));
    // Texts the language leaves alone: the unit entries and the parked cut-off captions.
    EXPECT_EQ(w->mnuFahrenheit->text(), QStringLiteral("°F"));
    // The parked cut-off captions keep their design text in every language.
    EXPECT_EQ(w->lblErr(604)->text(), QStringLiteral("Abschaltplatine, angeschlossen"));
    EXPECT_EQ(w->lblErr(607)->text(), QStringLiteral("n.a."));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(ClsDrelma, FirstSettingsCallTicksTheUnitsLaterCallsDoNot) {
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    // Only the first DLLSettings call sets the unit check marks; (2, 2) ticks °F and %/ft.
    plugin.DLLSettings(2, 2);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_FALSE(w->mnuCelsius->isChecked());
    EXPECT_TRUE(w->mnuProzentFuss->isChecked());
    EXPECT_FALSE(w->mnuProzentMeter->isChecked());
    plugin.FormLanguage(2);
    plugin.DataDisp(StoredTelegram());
    // The units from DLLSettings reach the decoded texts, not just the menu.
    EXPECT_TRUE(w->lblLuftTemperatur(0)->text().endsWith(QStringLiteral(" °F")));
    EXPECT_TRUE(w->lblRauchpegel(0)->text().endsWith(QStringLiteral(" %/ft")));
    // A later call changes the units of the next telegram, not the check marks.
    plugin.DLLSettings(1, 1);
    EXPECT_TRUE(w->mnuFahrenheit->isChecked());
    EXPECT_TRUE(w->mnuProzentFuss->isChecked());
    plugin.DataDisp(StoredTelegram());
    EXPECT_TRUE(w->lblLuftTemperatur(0)->text().endsWith(QStringLiteral(" °C")));
    EXPECT_TRUE(w->lblRauchpegel(0)->text().endsWith(QStringLiteral(" %/m")));

    clsDrelma other;
    // A second value of 7, neither 1 nor 2, still ticks %/m on a fresh plug-in.
    other.DLLSettings(1, 7);
    EXPECT_TRUE(other.DeviceWindow()->mnuCelsius->isChecked());
    EXPECT_TRUE(other.DeviceWindow()->mnuProzentMeter->isChecked());
    EXPECT_FALSE(other.DeviceWindow()->mnuProzentFuss->isChecked());
}

TEST(ClsDrelma, DisplaySwitchesGreyAndRestoreTheSelectedModules) {
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    for (int i = 0; i < 2; ++i) {
        w->lblLuft(i)->setText(QStringLiteral("12 %"));
        w->lblFilter(i)->setText(QStringLiteral("On"));
        w->lblRauchpegel(i)->setText(QStringLiteral("1.000 %/m"));
    }
    // 0 and 4 select nothing.
    for (std::int16_t m : {std::int16_t(0), std::int16_t(4)}) {
        plugin.Anzeige_Luftstrom(false, m);
        plugin.Anzeige_Delvari(false, m);
        plugin.Anzeige_Rauchpegel(false, m);
        plugin.Anzeige_Kammerwert(false, m);
        plugin.Anzeige_Temperatur(false, m);
    }
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("12 %"));
    EXPECT_EQ(w->lblLuftstrom(1)->ForeColor(), vbButtonText);
    EXPECT_TRUE(w->ctlLuft(1)->Enabled());

    // Greying module 2's air flow empties its texts, gives them button-face backgrounds and grey
    // captions, and disables its gauge; module 1 is untouched.
    plugin.Anzeige_Luftstrom(false, 2);
    EXPECT_EQ(w->lblLuft(0)->text(), QStringLiteral("12 %"));
    EXPECT_TRUE(w->lblLuft(1)->text().isEmpty());
    EXPECT_EQ(w->lblLuft(1)->BackColor(), vbButtonFace);
    EXPECT_EQ(w->lblStoerSchwelle(1)->BackColor(), vbButtonFace);
    // Message 76 greys with module 2's air-flow area, while 36, the same row in module 1, keeps
    // its colour.
    for (FormLabel* l : {w->lblErr(76), w->lblLuftstrom(1), w->lblSW5_6(1), w->lblSW7_8(1)})
        EXPECT_EQ(l->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblErr(36)->ForeColor(), vbButtonText);
    EXPECT_FALSE(w->ctlLuft(1)->Enabled());
    EXPECT_TRUE(w->ctlLuft(0)->Enabled());
    // Passing true restores the window background, normal caption colour and the enabled gauge.
    plugin.Anzeige_Luftstrom(true, 2);
    EXPECT_EQ(w->lblLuft(1)->BackColor(), vbWindowBackground);
    EXPECT_EQ(w->lblLuftstrom(1)->ForeColor(), vbButtonText);
    EXPECT_TRUE(w->ctlLuft(1)->Enabled());

    plugin.Anzeige_Delvari(false, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblSW10(i)->ForeColor(), vbGrayText);
        EXPECT_TRUE(w->lblFilter(i)->text().isEmpty());
    }
    plugin.Anzeige_Kammerwert(false, 1);
    EXPECT_FALSE(w->ctlKammer(0)->Enabled());
    EXPECT_EQ(w->lblKammer(0)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblMelderZustand(0)->BackColor(), vbButtonFace);
    // Module 2's temperature captions are lblTemperatur(2) and (3); index 1 keeps its colour.
    plugin.Anzeige_Temperatur(false, 2);
    EXPECT_EQ(w->lblTemperatur(2)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblTemperatur(3)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblTemperatur(1)->ForeColor(), vbButtonText);
    EXPECT_EQ(w->lblLuftTemperatur(1)->BackColor(), vbButtonFace);

    // Greying the smoke area of module 1 also hides its alarm images, greys its lamps and
    // captions, and empties its smoke text; module 2 keeps "1.000 %/m".
    plugin.Anzeige_Rauchpegel(false, 1);
    EXPECT_FALSE(w->ctlRauchpegel(0)->Enabled());
    EXPECT_TRUE(w->ctlRauchpegel(1)->Enabled());
    EXPECT_TRUE(w->imgHA(0)->isHidden());
    EXPECT_FALSE(w->imgHA(1)->isHidden());
    EXPECT_EQ(w->lblHA(0)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->picVA(0)->BackColor(), vbButtonFace);
    EXPECT_TRUE(w->lblRauchpegel(0)->text().isEmpty());
    EXPECT_EQ(w->lblRauchpegel(1)->text(), QStringLiteral("1.000 %/m"));
    plugin.Anzeige_Rauchpegel(true, 1);
    EXPECT_TRUE(w->ctlRauchpegel(0)->Enabled());
    EXPECT_FALSE(w->imgVA(0)->isHidden());
    EXPECT_EQ(w->lblRauchpegel(0)->BackColor(), vbWindowBackground);
}

TEST(ClsDrelma, GreyedSmokeAreaKeepsItsLampsGreyThroughTheBlinks) {
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    // After module 2's smoke area is greyed, NotifyBlink in either phase leaves its alarm lamps
    // button-face. The other lamps stay window-coloured because no telegram has lit them.
    plugin.Anzeige_Rauchpegel(false, 2);
    for (bool phase : {true, false, true}) {
        emit w->NotifyBlink(phase);
        EXPECT_EQ(w->picHA(1)->BackColor(), vbButtonFace);
        EXPECT_EQ(w->picVA(1)->BackColor(), vbButtonFace);
        EXPECT_EQ(w->picIA(1)->BackColor(), vbButtonFace);
        EXPECT_EQ(w->picHA(0)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->picBetrieb(0)->BackColor(), vbWindowBackground);
        EXPECT_EQ(w->picStoerung(1)->BackColor(), vbWindowBackground);
    }
}

TEST(ClsDrelma, WindowEventsReachTheHost) {
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    QSignalSpy send(&plugin, &DisplayPlugin::NotifySend);
    QSignalSpy closed(&plugin, &DisplayPlugin::NotifyFormClosed);
    QSignalSpy help(&plugin, &DisplayPlugin::NotifyHelp);
    QSignalSpy info(&plugin, &DisplayPlugin::NotifyInfo);
    QSignalSpy temp(&plugin, &DisplayPlugin::NotifyTemperatur);
    QSignalSpy smoke(&plugin, &DisplayPlugin::NotifyRauchpegel);
    QSignalSpy load(&plugin, &DisplayPlugin::NotifyLoad);
    QSignalSpy port(&plugin, &DisplayPlugin::NotifySchnittstelle);
    QSignalSpy language(&plugin, &DisplayPlugin::NotifySprache);
    QSignalSpy store(&plugin, &DisplayPlugin::NotifyStore);

    // Each window action reaches the host as a DisplayPlugin signal. This reset click sends the
    // command {12, 1, 2}.
    w->cmdResetAlarm(2)->click();
    ASSERT_EQ(send.size(), 1);
    EXPECT_EQ(send[0][0].value<std::vector<std::uint8_t>>(), (Command{12, 1, 2}));
    w->picErrAkt(612)->setFocus();
    // With focus on message 612, help reports (12, 2, 13).
    w->HelpMouseDown(13, 1);
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help[0][0].value<std::int16_t>(), 12);
    EXPECT_EQ(help[0][1].value<std::int16_t>(), 2);
    EXPECT_EQ(help[0][2].value<std::int16_t>(), 13);
    w->mnuInfo->trigger();
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info[0][0].toString(), QStringLiteral("VESTRA ALMIRA"));
    EXPECT_EQ(info[0][2].toString(), QString());
    // Ticking °F and %/ft reports 2 for each, once apiece.
    w->mnuFahrenheit->trigger();
    w->mnuProzentFuss->trigger();
    ASSERT_EQ(temp.size(), 1);
    EXPECT_EQ(temp[0][0].value<std::int16_t>(), 2);
    ASSERT_EQ(smoke.size(), 1);
    EXPECT_EQ(smoke[0][0].value<std::int16_t>(), 2);
    w->mnuLaden->trigger();
    w->mnuSchnittstelle->trigger();
    w->mnuSprache->trigger();
    EXPECT_EQ(load.size(), 1);
    EXPECT_EQ(port.size(), 1);
    EXPECT_EQ(language.size(), 1);

    // Save hands over the kept telegram.
    plugin.FormLanguage(2);
    plugin.DataDisp(StoredTelegram());
    // Saving hands over the telegram kept from DataDisp, together with 0.0 and an empty text.
    w->mnuSpeichern->trigger();
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store[0][0].value<std::vector<std::uint8_t>>(), StoredTelegram());
    EXPECT_EQ(store[0][1].toDouble(), 0.0);
    EXPECT_TRUE(store[0][2].toString().isEmpty());

    // A close from the window reports NotifyFormClosed once and leaves the window hidden.
    w->close();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(w->isVisible());
}

TEST(ClsDrelma, ReleaseUnloadsTheWindowWithoutReportingAClose) {
    auto plugin = std::make_unique<clsDrelma>();
    plugin->FormLanguage(1);
    plugin->DataDisp(StoredTelegram());
    QPointer<frmDrelma> w = plugin->DeviceWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    QSignalSpy closed(plugin.get(), &DisplayPlugin::NotifyFormClosed);
    // Destroying the plug-in deletes its window, which the QPointer sees as null. Unlike a close
    // from the window, it emits no NotifyFormClosed.
    plugin.reset();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(closed.size(), 0);
}

TEST(ClsDrelma, FirstTelegramShowsTheWindowWithItsTimeStamp) {
    clsDrelma plugin;
    frmDrelma* w = plugin.DeviceWindow();
    plugin.FormLanguage(2);
    Command shortTelegram = StoredTelegram();
    // One byte short is ignored, so the window stays hidden and uncaptioned; the full telegram
    // then shows it.
    shortTelegram.pop_back();
    plugin.DataDisp(shortTelegram);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    plugin.DataDisp(StoredTelegram());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("VESTRA ALMIRA - [")));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("]")));
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(w->picDataLED(t)->BackColor(), vbGreen);
    EXPECT_TRUE(w->tmrDataLED->isActive());
}

TEST(ClsDrelma, LanguageCaptionsTheCommonDialogs) {
    clsDrelma plugin;
    // FormLanguage captions the shared comment and record dialogs of this library, which the test
    // loads through Default, as well as the alarm-level editor.
    plugin.FormLanguage(2);
    frmKommentar* kommentar = frmKommentar::Default(kReportLibrary);
    EXPECT_EQ(kommentar->windowTitle(), QStringLiteral("Create record"));
    EXPECT_EQ(kommentar->fraKommentar->title(), QStringLiteral("Comment"));
    EXPECT_EQ(kommentar->cmdOK->text(), QStringLiteral("OK"));
    frmProtokoll* protokoll = frmProtokoll::Default(kReportLibrary);
    EXPECT_EQ(protokoll->windowTitle(), QStringLiteral("Record"));
    EXPECT_EQ(protokoll->cmdSpeichernDrucken->text(), QStringLiteral("Save and print"));
    EXPECT_EQ(protokoll->cmdAbbrechen->text(), QStringLiteral("Close"));
    frmSetAlarm* editor = plugin.AlarmLevelEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cmdSendAlarmLevel->text(), QStringLiteral("Assume"));
    EXPECT_EQ(editor->lblSetAlarmLegend[2]->text(), QStringLiteral("% bargraph level"));
    EXPECT_EQ(editor->lblMessageString[0]->text(), QString());
    EXPECT_EQ(editor->lblMessageString[2]->text(),
              QStringLiteral("Fire alarm value range exceeded! Allowed range: "));
    EXPECT_EQ(editor->lblMessageString[3]->text(), QStringLiteral("Input values are not plausible!"));
    EXPECT_EQ(editor->lblMessageString[5]->text().right(1), QStringLiteral(" "));

    // Switching to language 1 recaptions dialogs that already exist, among them the editor kept
    // from before.
    plugin.FormLanguage(1);
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->cmdAbbrechen->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(editor->lblMessageString[4]->text(),
              QStringLiteral("Wertebereich überschritten!  Erlaubter Bereich: "));
}

TEST(ClsDrelma, EditorCommandIsRelayedAndTheEditorUnloaded) {
    clsDrelma plugin;
    plugin.FormLanguage(2);
    QSignalSpy send(&plugin, &DisplayPlugin::NotifySend);
    QPointer<frmSetAlarm> editor = plugin.AlarmLevelEditor();
    editor->SetDetector(12, 2, 60, 40, 30);
    // SetDetector followed by the send button puts the command {12, 4, 2, 60, 40, 40} on
    // NotifySend.
    editor->cmdSendAlarmLevel->click();
    ASSERT_EQ(send.size(), 1);
    EXPECT_EQ(send[0][0].value<std::vector<std::uint8_t>>(), (Command{12, 4, 2, 60, 40, 40}));
    // The editor is removed by deferred deletion, so the test lets the loop run and flushes
    // DeferredDelete before checking the pointer.
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    // A fresh editor, captioned and bound again, takes its place.
    ASSERT_NE(plugin.AlarmLevelEditor(), nullptr);
    EXPECT_EQ(plugin.AlarmLevelEditor()->cmdSendAlarmLevel->text(), QStringLiteral("Assume"));
    // The new editor's command is relayed just like the first one's.
    plugin.AlarmLevelEditor()->SetDetector(12, 1, 50, 50, 50);
    plugin.AlarmLevelEditor()->cmdSendAlarmLevel->click();
    EXPECT_EQ(send.size(), 2);
}

TEST(ClsDrelma, LoggingStartShowsTheMarkedLoggingWindow) {
    clsDrelma plugin;
    plugin.FormLanguage(2);
    plugin.DataDisp(StoredTelegram());
    frmDrelma* w = plugin.DeviceWindow();
    frmLogData* log = plugin.LogDataWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->isVisible());
    EXPECT_FALSE(log->LoggingOn());
    // NotifyShowLogData shows the log window with logging on, window ident 1 and a caption naming
    // the device, and it disables the window's log entry.
    emit w->NotifyShowLogData();
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(log->LoggingOn());
    EXPECT_EQ(log->lblWindowIdentString->text(), QStringLiteral("1"));
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Logging data... VESTRA ALMIRA"));
    EXPECT_FALSE(w->mnuLogData->isEnabled());
}

TEST(ClsDrelma, ReleaseUnloadsTheSharedWindowsToo) {
    auto plugin = std::make_unique<clsDrelma>();
    plugin->FormLanguage(2);
    frmDevA::Default();
    frmHexDump::Default();
    QPointer<frmLogData> log = plugin->LogDataWindow();
    QPointer<frmSetAlarm> editor = plugin->AlarmLevelEditor();
    // Captioning builds neither dialog of the report; their first use does, with the captions.
    EXPECT_FALSE(frmKommentar::IsLoaded(kReportLibrary));
    EXPECT_FALSE(frmProtokoll::IsLoaded(kReportLibrary));
    EXPECT_EQ(plugin->Protokoll()->windowTitle(), QStringLiteral("Record"));
    EXPECT_EQ(plugin->Kommentar()->windowTitle(), QStringLiteral("Create record"));
    // Release unloads every shared window the plug-in used: both report dialogs, frmDevA,
    // frmHexDump, the log window and the editor.
    plugin.reset();
    EXPECT_FALSE(frmKommentar::IsLoaded(kReportLibrary));
    EXPECT_FALSE(frmProtokoll::IsLoaded(kReportLibrary));
    EXPECT_FALSE(frmDevA::IsLoaded());
    EXPECT_FALSE(frmHexDump::IsLoaded());
    EXPECT_TRUE(log.isNull());
    EXPECT_TRUE(editor.isNull());

    // Captions still waiting for a dialog go with the plug-in as a loaded dialog would: the
    // next one starts with its design texts.
    auto captionedOnly = std::make_unique<clsDrelma>();
    captionedOnly->FormLanguage(2);
    captionedOnly.reset();
    // The German design captions show that the pending English ones went with the plug-in. Both
    // dialogs are unloaded again so later tests start without them.
    EXPECT_EQ(frmKommentar::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protokoll erstellen"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protokoll"));
    frmKommentar::Unload(kReportLibrary);
    frmProtokoll::Unload(kReportLibrary);
}
