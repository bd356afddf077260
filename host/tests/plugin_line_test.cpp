// The live plug-in hears when the line is lost and when it is open again as a new connection
// (the lost port reopened, a port chosen in the port dialog); one that polls its device gets one
// host-log line each way.
#include "host/dlg_schnittstelle.h"
#include "host/frm_sprachauswahl.h"
#include "main_window_fixture.h"
#include "plugins/ostrel/cls_ostrel.h"
#include "tools/devsim/ostrel_device.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace shelltest;

namespace {

// A plug-in that keeps what it was told; `polls` says whether it reports a pause or resume.
class LinePlugin : public DisplayPlugin {
public:
    LinePlugin(bool polls, std::vector<bool>& told) : DisplayPlugin(1), polls_(polls), told_(told) {}
    void FormLanguage(std::int32_t) override {}
    void DataDisp(const Telegram&) override {}
    bool lineChanged(bool open) override {
        told_.push_back(open);
        return polls_;
    }

private:
    bool polls_;
    std::vector<bool>& told_;
};

class PluginLine : public MainWindowTest {
protected:
    void hold(bool polls) {
        form->manz7.reset(new LinePlugin(polls, told));
        form->mintDisplayCount = 1;
    }
    QStringList pollingLines() const {
        return logLines().filter(QStringLiteral(" -> display 7 (1) polling "));
    }
    void choosePort(int entry) {
        dialogs.onModal = [entry](QDialog& d) {
            auto& dlg = dynamic_cast<dlgSchnittstelle&>(d);
            if (entry < 0) {
                dlg.cmdCancelButton_Click();
            } else {
                dlg.cboPort->setCurrentIndex(entry);
                dlg.cmdOKButton_Click();
            }
            return dlg.result();
        };
        form->mnuSchnittstelle_Click();
    }

    std::vector<bool> told;
};

} // namespace

TEST_F(PluginLine, ALossAndTheReopenAreToldOnceEachAndLoggedForAPollingPlugin) {
    loadOnPort1();
    hold(true);
    port->vanish();
    EXPECT_EQ(told, std::vector<bool>{false});
    QCoreApplication::processEvents(); // the loss box
    // Tries that fail tell nothing.
    port->openablePorts.erase(1);
    form->tryReopenPort();
    EXPECT_EQ(told, std::vector<bool>{false});
    port->openablePorts.insert(1);
    form->tryReopenPort();
    ASSERT_TRUE(port->isOpen());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    const QStringList lines = pollingLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" -> display 7 (1) polling paused")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" -> display 7 (1) polling resumed")))
        << lines[1].toStdString();
    // The pause is logged after the loss, the resume after the port is open again.
    const QStringList all = logLines();
    EXPECT_LT(all.indexOf(QRegularExpression(QStringLiteral(".* lost$"))), all.indexOf(lines[0]));
    EXPECT_LT(all.indexOf(QRegularExpression(QStringLiteral(".* open again$"))), all.indexOf(lines[1]));
}

TEST_F(PluginLine, APluginThatDoesNotPollIsToldButNothingIsLogged) {
    loadOnPort1();
    hold(false);
    port->vanish();
    QCoreApplication::processEvents();
    form->tryReopenPort();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(pollingLines().isEmpty());
}

// A port the technician chooses and that is open afterwards is a new connection; Cancel, or no
// port, is not.
TEST_F(PluginLine, APortChosenInTheDialogIsANewConnection) {
    struct Case {
        const char* what;
        bool lostBefore;
        int entry; // -1 Cancel
        std::vector<bool> told;
    };
    const Case cases[] = {
        {"the lost port, back", true, 1, {false, true}},  {"another port while lost", true, 2, {false, true}},
        {"Cancel while lost", true, -1, {false}},         {"no port while lost", true, 0, {false}},
        {"another port while polling", false, 2, {true}}, {"the same port again", false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        told.clear();
        loadOnPort1();
        hold(true);
        if (c.lostBefore) {
            port->vanish();
            QCoreApplication::processEvents();
        }
        port->openablePorts = {1, 2};
        choosePort(c.entry);
        EXPECT_EQ(told, c.told);
    }
}

// A language change while the port is lost reopens it in its reload when the device is back
// by then: that ends the rest of a polling plug-in as the reopen timer's try would.
TEST_F(PluginLine, ALanguageChangeThatReopensTheLostPortTellsThePlugin) {
    loadOnPort1();
    hold(true);
    port->vanish();
    QCoreApplication::processEvents();
    dialogs.onModal = [](QDialog& d) {
        auto& lang = dynamic_cast<frmSprachauswahl&>(d);
        lang.optSprache[2]->setChecked(true);
        lang.cmdOK_Click();
        return lang.result();
    };
    form->mnuSprache_Click();
    ASSERT_TRUE(port->isOpen());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    // The reload counts no display open (its load sets the count to 0), so the line says 0.
    EXPECT_EQ(logLines().filter(QStringLiteral(" -> display 7 (0) polling resumed")).size(), 1);
}

namespace {

// Answers the language dialog with English, as the technician's Settings > Language > OK.
void AnswerLanguage(testsupport::DialogRecorder& dialogs) {
    dialogs.onModal = [](QDialog& d) {
        auto& lang = dynamic_cast<frmSprachauswahl&>(d);
        lang.optSprache[2]->setChecked(true);
        lang.cmdOK_Click();
        return lang.result();
    };
}

} // namespace

// The language menu hands the last telegram over again: that proves nothing about the line, so
// the plug-in is not told it is open. A telegram from the port is: should the port ever open
// without the plug-in being told, the first one tells it.
TEST_F(PluginLine, AReplayTellsNothingButATelegramFromThePortDoes) {
    loadOnPort1();
    hold(true);
    const QByteArray block1 = toQ(devsim::OstrelDevice().BlockFrame(1));
    port->feed(block1);
    form->tmrToRx_Timer();
    ASSERT_EQ(stored.size(), 1u);
    port->vanish();
    QCoreApplication::processEvents();
    port->openablePorts.erase(1);
    AnswerLanguage(dialogs);
    form->mnuSprache_Click();
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(logLines().filter(QStringLiteral(" polling resumed")).isEmpty());

    // Opened behind the host's back; the first burst is thrown away as after any open.
    port->openablePorts.insert(1);
    ASSERT_TRUE(port->open());
    for (int i = 0; i < 2; ++i) {
        port->feed(block1);
        form->tmrToRx_Timer();
    }
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(logLines().filter(QStringLiteral(" polling resumed")).size(), 1);
}

// Ostrel's window closed during a loss (kill display), then the language changed: the replay
// makes a new plug-in, which must not poll the closed port either. No "Port not open!" line,
// no box but the loss box.
TEST_F(PluginLine, APluginMadeDuringALossHearsOfItAndAsksNothing) {
    loadOnPort1();
    port->feed(toQ(devsim::OstrelDevice().BlockFrame(1)));
    form->tmrToRx_Timer();
    ASSERT_NE(dynamic_cast<clsOstrel*>(form->manz7.get()), nullptr);
    port->vanish();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    form->Event_Handler(11, 7, 0, 0, 0); // kill display
    ASSERT_FALSE(form->manz7);

    port->openablePorts.erase(1);
    AnswerLanguage(dialogs);
    form->mnuSprache_Click();
    auto* made = dynamic_cast<clsOstrel*>(form->manz7.get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->LinePaused());
    QTest::qWait(1900);
    EXPECT_TRUE(logLines().filter(QStringLiteral("Port not open!")).isEmpty())
        << logLines().filter(QStringLiteral("Port not open!")).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs.boxes.size(), 1u) << dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(pollingLines().filter(QStringLiteral("paused")).size(), 2);
}
