// The localisation dialog against devsim's device 10: a learning run started from the dialog
// reaches the device, runs, and its measured time lands in the chosen hole, marked green;
// leaving the learn mode closes the dialog once the device reports it off.
#include "platform/settings_store.h"
#include "plugins/common/form_text_box.h"
#include "service/base/globals.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_display.h"
#include "service/localize_learn/frm_localize_learn.h"
#include "service/localize_learn/localize_learn_host.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "service/shell/tests/system/quenda_on_devsim.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quendasystem;

namespace {

// The start form and the real device window in this process, on devsim's line.
struct WindowOnDevsim {
    // The test's settings store, the scripted dialog answers and the temporary folder that holds
    // the link, the record and the data folder.
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<frmQuenda> form;
    // Set by the factory callback given in start(), once the device window exists.
    frmDisplay* display = nullptr;

    QString record() const { return dir.filePath(QStringLiteral("rec.txt")); }

    // The order matters: globals reset and factories set first, then devsim on a link in the
    // temporary folder, then settings that point COM1 at that link with German captions, and only
    // then the start form, which must have opened the port.
    void start(const QStringList& devsimArgs) {
        ResetQuendaGlobals();
        UseQuendaParts([this](frmDisplay* made) { display = made; });
        const QString link = dir.filePath(QStringLiteral("port1"));
        sim = std::make_unique<Simulator>(
            devsimArgs + QStringList{QStringLiteral("--link"), link, QStringLiteral("--record"), record()});
        ASSERT_TRUE(sim->ready());
        const QString key = QString::fromLatin1(platform::kTolvadKey);
        ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), link));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("1")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("DataFolder"), dir.path()));
        form = std::make_unique<frmQuenda>();
        form->programFolder = dir.filePath(QStringLiteral("no programs here"));
        form->Form_Load();
        ASSERT_TRUE(form->comMSComm1().isOpen());
    }
    // The write commands devsim received, by code.
    QList<int> commandsReceived() const {
        // Each recorded frame is hex text with three characters per byte, so characters 0, 6 and 9
        // begin bytes 0, 2 and 3; frames starting with 02 whose byte 2 is 0A and whose byte 3 is
        // at least 0x81 count, and byte 3 is the code.
        QList<int> codes;
        for (const Received& r : ReceivedFrames(record())) {
            const int code = r.hex.mid(9, 2).toInt(nullptr, 16);
            if (r.hex.startsWith(QStringLiteral("02 ")) && r.hex.mid(6, 2) == QStringLiteral("0A") &&
                code >= 0x81)
                codes << code;
        }
        return codes;
    }
    // The form goes first and its deferred deletions are run before devsim stops; then the
    // factories and globals are reset for the next test.
    ~WindowOnDevsim() {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (sim)
            sim->stop();
        SetDeviceWindowFactory({});
        SetValueModelFactory({});
        ResetQuendaGlobals();
    }
};

} // namespace

// devsim's device starts with two hole windows, 250 to 750 and 751 to 1250, and a learning result
// of 1575 hundredths, which should show as 15.8 s in hole 2.
TEST(LocalizeLearnOnDevsim, ALearnRunFromTheDialogMarksTheMeasuredHole) {
    WindowOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start(
        {QStringLiteral("--device"), QStringLiteral("10"), QStringLiteral("--set"),
         QStringLiteral("DET_GetHasSingleHoleDetection=1 DET_GetLocShouldBeOn=1 DET_GetSuckTime1Min=250 "
                        "DET_GetSuckTime1Max=750 DET_GetSuckTime2Min=751 DET_GetSuckTime2Max=1250 "
                        "DET_GetBlowTime=60 DET_GetSuckFanLocVoltage=10500 DET_GetBlowFanVoltage=12000 "
                        "learn.result=1575")}));
    // Waits up to 10 s for the window and then 5 s for the two holes it read from the device.
    TOLVAD_WAIT_TRUE(t.display && t.display->isVisible(), 10000);
    TOLVAD_WAIT_EQ(t.display->lblLocNumberOfHoles->text(), QStringLiteral("2"), 5000);

    bool learned = false, closedByItself = false;
    t.dialogs.onModal = [&](QDialog& d) {
        auto& f = dynamic_cast<frmLocalizeLearn&>(d);
        // Queued with zero delay so the script runs inside exec() and the form's own timers and
        // the line keep working while it waits.
        QTimer::singleShot(0, &f, [&] {
            // Hole 2, then Start: the device learns and measures 15.75 s.
            f.optLocHole(1)->setChecked(true);
            f.cmdLocSingleHoleLearningStart->click();
            learned = QTest::qWaitFor(
                [&] {
                    return TextBoxBackColor(f.txtLocTime(1)) == vbGreen &&
                           f.txtLocTime(1)->text() == QStringLiteral("15.8");
                },
                15000);
            EXPECT_TRUE(learned) << f.txtLocTime(1)->text().toStdString();
            EXPECT_TRUE(t.display->Localization.LearningActive);
            // 1575 lies past 1250, the end of the last window, so no fire place lamp is lit.
            EXPECT_EQ(f.picLocFirePlaceTest(1)->BackColor(), vbWindowBackground) << "1575 lies in no window";
            // Leaving the learn mode asks, sends 0x87 and closes once the device is back.
            t.dialogs.answers = {vbYes};
            f.cmdLocParameterAbort->click();
        });
        // exec() returns only when the dialog closes itself, which is why closedByItself is set
        // right after it.
        const int result = d.exec();
        closedByItself = true;
        return result;
    };
    LocalizeLearnHostOf(*t.display)->ShowModal(0);
    t.dialogs.onModal = {};
    EXPECT_TRUE(learned);
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(LocalizeLearnHostOf(*t.display)->Loaded(), nullptr);
    EXPECT_FALSE(t.display->Localization.LearningActive);
    // The question shown is the only message box of the run.
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(t.dialogs.boxes[0].prompt.contains(QStringLiteral("Betriebsmodus")));
    // The device got exactly two commands: the one from Start, then 0x87 for leaving the learn
    // mode.
    EXPECT_EQ(t.commandsReceived(), (QList<int>{0x86, 0x87}));
}
