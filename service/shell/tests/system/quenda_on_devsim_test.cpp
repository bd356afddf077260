// The start form in-process on a real pseudo-terminal against devsim: the probes on a silent
// line, device 10 answering block by block, a missing Tolvad3, and a vanishing device.
#include "link/hex_text.h"
#include "platform/settings_store.h"
#include "quenda_on_devsim.h"
#include "service/base/globals.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/tests/quenda_fixture.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"
#include "tools/devsim/quenda_telegrams.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quendasystem;

namespace {

class ShownSerialWindow : public DeviceWindow {
public:
    QWidget* window() override { return nullptr; }
    void DataDecoder(const Bytes& telegram) override { sizes.push_back(int(telegram.size())); }
    QString SerialNoCaption() const override { return serial; }
    void StopRequests() override {}
    void DeviceSelection(const QString&) override {}
    CaptionTargets* Captions() override { return nullptr; }
    QString serial;
    std::vector<int> sizes;
};

struct QuendaOnDevsim {
    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    QTemporaryDir dir;
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<frmQuenda> form;
    ShownSerialWindow* display = nullptr;

    QString record() const { return dir.filePath(QStringLiteral("rec.txt")); }

    void start(const QStringList& devsimArgs) {
        ResetQuendaGlobals();
        SetDeviceWindowFactory([this](frmQuenda&) {
            auto w = std::make_unique<ShownSerialWindow>();
            display = w.get();
            return std::unique_ptr<DeviceWindow>(std::move(w));
        });
        const QString link = dir.filePath(QStringLiteral("port1"));
        sim = std::make_unique<Simulator>(
            devsimArgs + QStringList{QStringLiteral("--link"), link, QStringLiteral("--record"), record()});
        ASSERT_TRUE(sim->ready());
        const QString key = QString::fromLatin1(platform::kTolvadKey);
        ASSERT_TRUE(platform::WriteSettingText(QStringLiteral("Ports"), QStringLiteral("COM1"), link));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1")));
        ASSERT_TRUE(platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("2")));
        form = std::make_unique<frmQuenda>();
        form->programFolder = dir.filePath(QStringLiteral("no programs here"));
        form->Form_Load();
        ASSERT_TRUE(form->comMSComm1().isOpen());
    }
    ~QuendaOnDevsim() {
        form.reset();
        if (sim)
            sim->stop();
        SetDeviceWindowFactory({});
        ResetQuendaGlobals();
    }
};

const QString kProbe10 = QStringLiteral("02 08 0A 01 00 00 00 00 2C 53 00 94");
const QString kProbe7 = QStringLiteral("02 08 07 01 00 00 00 00 62 10 00 84");
const QString kEmpty = QStringLiteral("02 00 00 02");

} // namespace

TEST(QuendaOnPseudoTerminal, ASilentLineCarriesTheThreeProbesInTurn) {
    QuendaOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(
        t.start({QStringLiteral("--device"), QStringLiteral("12"), QStringLiteral("--silent")}));
    TOLVAD_WAIT_TRUE(ReceivedFrames(t.record()).size() >= 4, 9000);
    const auto frames = ReceivedFrames(t.record());
    const QString expected[] = {kProbe10, kProbe7, kEmpty, kProbe10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[std::size_t(i)].hex, expected[i]) << i;
        if (i > 0) {
            const qint64 gap = frames[std::size_t(i)].ms - frames[std::size_t(i) - 1].ms;
            EXPECT_NEAR(gap, 1789, 150) << i;
        }
    }
    EXPECT_EQ(t.form->lblDevice->text(), QStringLiteral("searching for Quend..//...."));
}

TEST(QuendaOnPseudoTerminal, DeviceTenAnswersItsProbeAndEveryReadRequest) {
    QuendaOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("10")}));
    // The probe's answer is block 1 of a device not seen yet: the connect box, then the decoder.
    TOLVAD_WAIT_TRUE(t.display && !t.display->sizes.empty(), 5000);
    EXPECT_EQ(t.display->sizes[0], 19);
    ASSERT_NE(t.form->connectWindow(), nullptr);
    EXPECT_TRUE(t.form->connectWindow()->isVisible());
    EXPECT_EQ(t.form->connectWindow()->windowTitle(), QStringLiteral("VESTRA TARVEN - 100234"));
    EXPECT_EQ(t.form->lblDevice->text(), QStringLiteral("TARVEN recognized"));

    // The device window would now ask for blocks 2, 3 and 5 of that serial.
    t.display->serial = QStringLiteral("100234");
    const Bytes serial{0x00, 0x01, 0x87, 0x8A};
    for (int block : {2, 3, 5}) {
        const std::size_t before = t.display->sizes.size();
        t.form->MakeSendString({10, std::uint8_t(block), serial[0], serial[1], serial[2], serial[3]}, true);
        TOLVAD_WAIT_TRUE(t.display->sizes.size() > before, 3000);
        const int expected[] = {0, 19, 202, 211, 54, 421};
        EXPECT_EQ(t.display->sizes.back(), expected[block]) << block;
    }

    // The device goes away: the port closes, and the search tick says so.
    t.sim->stop();
    TOLVAD_WAIT_TRUE(!t.form->comMSComm1().isOpen(), 3000);
    t.form->tmrZeroCommand_Timer();
    EXPECT_EQ(t.form->lblDevice->text(), QStringLiteral("COM port OFF"));
}

// A Tolvad3 beside Quenda that ends at once with an error (a broken install), with device 7 on
// the line: one box that says so, and Quenda ends.
TEST(QuendaOnPseudoTerminal, ATolvad3ThatEndsAtOnceWithAnErrorIsSaidOnceAndQuendaEnds) {
    QuendaOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("7")}));
    const QString program = t.dir.filePath(QStringLiteral("programs/Tolvad3"));
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteScript(program, "exit 3"));
    t.form->programFolder = t.dir.filePath(QStringLiteral("programs"));
    t.dialogs.holdMs = 1000;
    TOLVAD_WAIT_TRUE(!t.dialogs.boxes.empty(), 9000);
    TOLVAD_WAIT_TRUE(gClosing, 1000 + 5000);
    EXPECT_TRUE(quendatest::ProgramToldToEnd());
    QTest::qWait(1000);
    ASSERT_EQ(t.dialogs.boxes.size(), 1u) << t.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(t.dialogs.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(t.dialogs.boxes[0].style, vbCritical | vbOKOnly);
    EXPECT_EQ(t.dialogs.boxes[0].prompt, QStringLiteral("Program not found\r\n\r\n") + program +
                                             QStringLiteral("\r\nThe program ended at once with status 3."));
    EXPECT_FALSE(t.form->comMSComm1().isOpen());
    EXPECT_FALSE(t.form->isVisible());
}

TEST(QuendaOnPseudoTerminal, WithoutTolvad3OneBoxAndThenQuendaEnds) {
    QuendaOnDevsim t;
    ASSERT_NO_FATAL_FAILURE(t.start({QStringLiteral("--device"), QStringLiteral("7")}));
    // A technician slow to answer: the line is given up before the box, so the device that
    // goes on living cannot raise a second one.
    t.dialogs.holdMs = 4000;
    // The program's own event loop runs: the device answers, the box, and the program ends.
    EXPECT_TRUE(quendatest::ProgramToldToEnd(9000 + 4000 + 5000));
    ASSERT_EQ(t.dialogs.boxes.size(), 1u) << t.dialogs.prompts().join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(t.dialogs.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(t.dialogs.boxes[0].style, vbCritical | vbOKOnly);
    EXPECT_TRUE(t.dialogs.boxes[0].prompt.startsWith(QStringLiteral("Program not found\r\n\r\n")));
    EXPECT_TRUE(t.dialogs.boxes[0].prompt.endsWith(QStringLiteral("/no programs here/Tolvad3")));
    EXPECT_TRUE(gClosing);
    EXPECT_FALSE(t.form->comMSComm1().isOpen());
    EXPECT_FALSE(t.form->isVisible());
}
