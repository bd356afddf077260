// clsDrelmNet: DrelmKesa's class configured as the device-5 variant. What differs is tested
// here (device number, title, grey, no logger or detail windows, the viewer that outlives the
// object, the start procedure); the shared decoding is DrelmKesa's and tested there.
#include "plugins/drelmnet/cls_drelmnet.h"

#include "controls/gauge/ctl_pelgor.h"
#include "platform/registry.h"
#include "plugins/common/frm_kommentar.h"
#include "plugins/common/frm_protokoll.h"
#include "plugins/drelmnet/drelmnet_variant.h"
#include "plugins/drelmnet/tests/drelmnet_telegram_fixture.h"
#include "testsupport/test_support.h"

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The name the library's report viewer and comment dialog are kept under.
const QString kReportLibrary = QStringLiteral(":/strings/drelmnet.txt");
} // namespace

using drelmnet_test::kModule1;
using drelmnet_test::kModule2;
using drelmnet_test::Telegram;

namespace {

using Command = std::vector<std::uint8_t>;

// Each test gets a fresh plug-in, its window and a record of every command the plug-in sends.
class ClsDrelmNetTest : public ::testing::Test {
protected:
    // w can be read from plugin in the initializer because plugin is declared before w and is
    // therefore built first.
    ClsDrelmNetTest() : w(plugin.DeviceWindow()) {
        QObject::connect(&plugin, &DisplayPlugin::NotifySend,
                         [this](const Command& c) { sent.push_back(c); });
    }
    // Repeats the host's per-telegram order: language, settings, then the data. The language comes
    // from the field, so tests change it before feeding.
    void feed(const Bytes& t) {
        plugin.FormLanguage(language);
        plugin.DLLSettings(1, 1);
        plugin.DataDisp(t);
    }

    testsupport::DialogRecorder dialogs;
    clsDrelmNet plugin;
    frmDrelmNet* w;
    std::int32_t language = 2;
    std::vector<Command> sent;
};

// Every signal of the plug-in contract that the object raised, by name.
struct RaisedSignals {
    // Starting at methodOffset skips QObject's own signals, so only DisplayPlugin's signals are
    // watched. The "2" prefix is the code Qt's SIGNAL() macro puts before a signature.
    explicit RaisedSignals(DisplayPlugin* plugin) {
        const QMetaObject& mo = DisplayPlugin::staticMetaObject;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            if (m.methodType() == QMetaMethod::Signal)
                spies.emplace_back(
                    QString::fromLatin1(m.name()),
                    std::make_unique<QSignalSpy>(plugin, QByteArray("2") + m.methodSignature()));
        }
    }
    // Names of the watched signals that fired at least once since construction.
    QStringList names() const {
        QStringList r;
        for (const auto& [name, spy] : spies) {
            if (!spy->isEmpty())
                r << name;
        }
        return r;
    }
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

// Before any telegram the window is hidden, untitled and on its first tab, and no module count is
// known yet (-1).
TEST_F(ClsDrelmNetTest, CreationPreparesAHiddenWindowWithoutLoggerOrDetailMenus) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(plugin.LogDataWindow(), nullptr);
    EXPECT_EQ(w->mnuLogger, nullptr);
    EXPECT_EQ(w->mnuLogData, nullptr);
    EXPECT_EQ(w->mnuDevelop, nullptr);
    EXPECT_EQ(w->mnuHEX, nullptr);
    // File, Report, Settings and Help: nothing hidden, because nothing else is there.
    QStringList menus;
    // The menu bar holds exactly the four menus listed. Each is visible because the logger and
    // detail menus were never built.
    for (QAction* a : w->menuBar()->actions()) {
        EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
        menus << a->text();
    }
    EXPECT_EQ(menus, (QStringList{w->mnuDatei->text(), w->mnuProtokoll->text(), w->mnuEinstellungen->text(),
                                  w->mnuHilfe->text()}));
    EXPECT_EQ(w->picLegende(0)->BackColor(), vbYellow);
    EXPECT_TRUE(w->picLegende(1)->HasDot());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->ctlKammer(i)->AzWertFarbe(), vbBlue);
    EXPECT_EQ(plugin.ModulesShown(), -1);
}

// DebugID comes from DrelmNet's own counter. Building clsDrelmNet objects leaves clsDrelmKesa's
// count alone, and a clsDrelmKesa leaves DrelmNet's count alone.
TEST(ClsDrelmNetInstances, TheLibraryCountsItsOwnObjects) {
    testsupport::DialogRecorder dialogs;
    const std::int32_t kesaBefore = clsDrelmKesa::InstanceCount();
    const std::int32_t netBefore = clsDrelmNet::InstanceCount();
    clsDrelmNet first;
    clsDrelmNet second;
    EXPECT_EQ(first.DebugID(), netBefore + 1);
    EXPECT_EQ(second.DebugID(), netBefore + 2);
    EXPECT_EQ(clsDrelmKesa::InstanceCount(), kesaBefore);
    clsDrelmKesa kesa;
    EXPECT_EQ(clsDrelmNet::InstanceCount(), netBefore + 2);
    // Q_OBJECT gives both classes their own meta-object names rather than the base's.
    EXPECT_EQ(QString::fromLatin1(first.metaObject()->className()), QStringLiteral("clsDrelmNet"));
    EXPECT_EQ(QString::fromLatin1(first.DeviceWindow()->metaObject()->className()),
              QStringLiteral("frmDrelmNet"));
}

// A telegram of 281 or 283 bytes is refused: the window stays hidden, nothing is kept and the run
// LED stays off. Only the 282-byte telegram is taken.
TEST_F(ClsDrelmNetTest, ADevice5TelegramShowsTheWindowUnderItsTitle) {
    for (std::size_t size : {std::size_t(281), std::size_t(283)}) {
        Bytes t = Telegram().set(17, 0x02).b;
        t.resize(size, 0);
        feed(t);
        EXPECT_FALSE(w->isVisible()) << size;
        EXPECT_TRUE(plugin.KeptTelegram().empty());
        EXPECT_EQ(plugin.LedBetrieb(), LED_AUS);
    }
    // A default-built QLocale copies the current default, so it can be restored afterwards and
    // leave no German default to later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The title uses the locale's date form, not the form language, so every language gives the
    // same dd.MM.yyyy title.
    for (int lang = 1; lang <= 4; ++lang) {
        language = lang;
        feed(Telegram().set(17, 0x02));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("VESTRA ALMIRA - [03.05.2024 10:20:30]")) << lang;
    }
    QLocale::setDefault(previous);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(plugin.LedBetrieb(), LED_AN);
    EXPECT_EQ(plugin.ModulesShown(), 2);

    // The save entry hands all 282 bytes to the host, time stamp and sum included.
    Bytes stored;
    QObject::connect(&plugin, &DisplayPlugin::NotifyStore,
                     [&](const std::vector<std::uint8_t>& v, double, const QString&) { stored = v; });
    w->mnuSpeichern->trigger();
    // The stored copy is the whole telegram as received.
    EXPECT_EQ(stored, Telegram().set(17, 0x02).b);
}

// The fault column reads the other way round from the alarms. All relay bits set marks every alarm
// X with no fault, and all clear turns both fault labels yellow.
TEST_F(ClsDrelmNetTest, AllRelaysSetMarkEveryAlarmAndNoFault) {
    feed(Telegram().set(18, 0xFF));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(plugin.RelaisHA(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.RelaisVA(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.RelaisIA(i), QStringLiteral("X"));
        EXPECT_EQ(plugin.RelaisST(i), QStringLiteral("-"));
        EXPECT_EQ(w->lblRelaisHA(i)->BackColor(), vbRed);
        EXPECT_EQ(w->lblRelaisST(i)->BackColor(), vbWindowBackground);
    }
    feed(Telegram().set(18, 0x00));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->lblRelaisST(i)->BackColor(), vbYellow);
}

// The window's requests leave the class as device-5 events; nothing of the logger or the detail
// windows, and the report is built inside the plug-in.
TEST_F(ClsDrelmNetTest, WindowRequestsLeaveAsDevice5EventsAndNoLogOrRefreshIsEverRaised) {
    // The spies are attached before any telegram, so every signal raised during the test is
    // counted.
    RaisedSignals raised(&plugin);
    std::vector<std::tuple<int, int, int>> helps;
    QObject::connect(&plugin, &DisplayPlugin::NotifyHelp,
                     [&](std::int16_t nr, std::int16_t x, std::int16_t y) { helps.emplace_back(nr, x, y); });
    QStringList info;
    QObject::connect(&plugin, &DisplayPlugin::NotifyInfo,
                     [&](const QString& d, const QString& v, const QString& c) { info << d << v << c; });
    Telegram t;
    t.plainModule(kModule1).plainModule(kModule2).set(18, 0xFF);
    feed(t);
    feed(t);

    // The reset button sends {5, 1, 2} and starts a 500 ms timer. Calling the timer handler
    // directly sends the release {5, 1, 0} and stops it, without waiting.
    w->cmdResetAlarm(2)->click();
    ASSERT_EQ(sent, (std::vector<Command>{{5, 1, 2}}));
    ASSERT_TRUE(w->tmrResetAlarm->isActive());
    EXPECT_EQ(w->tmrResetAlarm->interval(), 500);
    w->tmrResetAlarm_Timer();
    EXPECT_EQ(sent, (std::vector<Command>{{5, 1, 2}, {5, 1, 0}}));
    EXPECT_FALSE(w->tmrResetAlarm->isActive());

    // Shift alone on the detector-state heading asks for the info box of topic 34.
    const QPointF pos(w->lblKammer(0)->width() / 2.0, w->lblKammer(0)->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->lblKammer(0)->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(w->lblKammer(0), &press);
    w->mnuPDFHilfe->trigger();
    // Shift-click on the heading asks for topic 34 with code 2. The PDF help entry asks with code
    // 1 and topic 0, both under device 5.
    EXPECT_EQ(helps, (std::vector<std::tuple<int, int, int>>{{5, 2, 34}, {5, 1, 0}}));

    w->mnuInfo->trigger();
    // The info request carries the title, the version text and an empty third field.
    EXPECT_EQ(info, (QStringList{QStringLiteral("VESTRA ALMIRA"), frmDrelmKesa::VersionText(), QString()}));

    w->mnuProtokollErstellen->trigger();
    w->tmrBlink_Timer();
    // Building the report and a blink tick raise none of the logger, refresh or report signals;
    // only commands left the plug-in.
    const QStringList names = raised.names();
    EXPECT_FALSE(names.contains(QStringLiteral("NotifyDataLog")));
    EXPECT_FALSE(names.contains(QStringLiteral("NotifyRefreshData")));
    EXPECT_FALSE(names.contains(QStringLiteral("NotifyProtokoll")));
    EXPECT_TRUE(names.contains(QStringLiteral("NotifySend")));
}

// The argument after the flag is the module, counted from 1, so module 1 is index 0 of each label
// array.
TEST_F(ClsDrelmNetTest, GreyedAreasAndInactiveLampsTakeTheActiveBorderColour) {
    Telegram t;
    t.plainModule(kModule1).plainModule(kModule2).set(16, 0x01);
    feed(t);
    ASSERT_FALSE(w->lblLuft(0)->text().isEmpty());

    plugin.Anzeige_Luftstrom(false, 1);
    // 0x8000000A is the active-border colour the variant header names. The greyed labels are also
    // emptied, and the error text turns grey.
    for (FormLabel* value : {w->lblLuft(0), w->lblStoerSchwelle(0), w->lblStoerVerzZeit(0)}) {
        EXPECT_EQ(value->BackColor(), 0x8000000Au);
        EXPECT_TRUE(value->text().isEmpty());
    }
    EXPECT_EQ(w->lblErr(36)->ForeColor(), vbGrayText);
    EXPECT_EQ(w->lblLuft(1)->BackColor(), vbWindowBackground);
    EXPECT_FALSE(w->lblLuft(1)->text().isEmpty());
    // Enabling again restores the background but not the text, which stays empty until the next
    // telegram fills it.
    plugin.Anzeige_Luftstrom(true, 1);
    for (FormLabel* value : {w->lblLuft(0), w->lblStoerSchwelle(0), w->lblStoerVerzZeit(0)}) {
        EXPECT_EQ(value->BackColor(), vbWindowBackground);
        EXPECT_TRUE(value->text().isEmpty());
    }

    // With 3 as the module, both modules' filter labels are greyed.
    plugin.Anzeige_Delvari(false, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->lblFilter(i)->BackColor(), vbActiveBorder);
        EXPECT_TRUE(w->lblFilter(i)->text().isEmpty());
    }
    plugin.Anzeige_Temperatur(false, 2);
    EXPECT_EQ(w->lblLuftTemperatur(1)->BackColor(), vbActiveBorder);
    plugin.Anzeige_Kammerwert(false, 1);
    EXPECT_EQ(w->lblMelderZustand(0)->BackColor(), vbActiveBorder);

    // Module 2's alarm lamps go inactive: the active border in either phase; module 1 blinks on.
    plugin.Anzeige_Rauchpegel(false, 2);
    EXPECT_EQ(w->lblRauchpegel(1)->BackColor(), vbActiveBorder);
    // The first blink tick turns module 1's main-alarm lamp red and the second clears it. Module
    // 2's inactive lamps stay in the active-border colour in both phases.
    for (bool phase : {true, false}) {
        w->tmrBlink_Timer();
        for (FormPicture* lamp : {w->picHA(1), w->picVA(1), w->picIA(1)})
            EXPECT_EQ(lamp->BackColor(), vbActiveBorder) << phase;
        EXPECT_EQ(w->picHA(0)->BackColor(), phase ? vbRed : vbWindowBackground);
    }
}

// Deleting the plug-in deletes its device window (the guarded pointer goes null). DrelmNet's
// report viewer stays loaded, shown and filled, under its library name.
TEST(ClsDrelmNetRelease, AnOpenReportViewerOutlivesTheObject) {
    testsupport::DialogRecorder dialogs;
    QPointer<frmDrelmNet> window;
    {
        clsDrelmNet plugin;
        plugin.FormLanguage(1);
        window = plugin.DeviceWindow();
        frmProtokoll::Default(kReportLibrary)->rtxtProtokoll->setPlainText(QStringLiteral("Bericht"));
        frmProtokoll::Default(kReportLibrary)->show();
        ASSERT_TRUE(frmProtokoll::IsLoaded(kReportLibrary));
    }
    EXPECT_TRUE(window.isNull());
    ASSERT_TRUE(frmProtokoll::IsLoaded(kReportLibrary));
    EXPECT_TRUE(frmProtokoll::Default(kReportLibrary)->isVisible());
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->rtxtProtokoll->toPlainText(), QStringLiteral("Bericht"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protokoll"));
    // The comment dialog's captions outlive the object too: they wait until it is built.
    EXPECT_EQ(frmKommentar::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protokoll erstellen"));

    // DrelmKesa's release takes its own viewer with it, never DrelmNet's.
    const QString kesaLibrary = QStringLiteral(":/strings/drelmkesa.txt");
    {
        // DrelmKesa's viewer is not built until Default asks for it, and it is a different window
        // from DrelmNet's.
        clsDrelmKesa kesa;
        kesa.FormLanguage(2);
        EXPECT_FALSE(frmProtokoll::IsLoaded(kesaLibrary)); // built when first used
        EXPECT_NE(frmProtokoll::Default(kesaLibrary), frmProtokoll::Default(kReportLibrary));
    }
    // DrelmKesa's release unloads its own viewer and comment dialog and leaves DrelmNet's open one
    // as it was.
    EXPECT_FALSE(frmProtokoll::IsLoaded(kesaLibrary));
    EXPECT_FALSE(frmKommentar::IsLoaded(kesaLibrary));
    ASSERT_TRUE(frmProtokoll::IsLoaded(kReportLibrary));
    EXPECT_TRUE(frmProtokoll::Default(kReportLibrary)->isVisible());
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->rtxtProtokoll->toPlainText(), QStringLiteral("Bericht"));
    EXPECT_EQ(frmProtokoll::Default(kReportLibrary)->windowTitle(), QStringLiteral("Protokoll"));
    // The test unloads DrelmNet's windows itself, so no open viewer carries into later tests.
    frmProtokoll::Unload(kReportLibrary);
    frmKommentar::Unload(kReportLibrary);
}

// Language 3 is written under the earlier host's key before the first object. The captions still
// follow FormLanguage(2), and no box appears.
TEST(ClsDrelmNetStart, TheEarlierHostsLanguageChangesNoCaption) {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    ASSERT_TRUE(RegWrite(HKEY_LOCAL_MACHINE, QString::fromLatin1(modStartup::kEarlierHostKey),
                         QStringLiteral("Language"), QStringLiteral("3")));
    clsDrelmNet plugin;
    // The start procedure has run by the time the first object exists.
    EXPECT_TRUE(drelmnet::StartValues().gStartTime.isValid());
    plugin.FormLanguage(2);
    EXPECT_EQ(plugin.DeviceWindow()->lblHA(0)->text(), QStringLiteral("Fire alarm"));
    EXPECT_EQ(plugin.DeviceWindow()->mnuDatei->text(), QStringLiteral("File"));
    EXPECT_TRUE(dialogs.boxes.empty());
}
