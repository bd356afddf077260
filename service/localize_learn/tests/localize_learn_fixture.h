#pragma once
// The localisation dialog over the real device window, on the start form's in-memory line:
// device values from small block fixtures, form timers on virtual time, the modal run scripted.
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"
#include "service/localize_learn/frm_localize_learn.h"
#include "service/localize_learn/localize_learn_host.h"
#include "service/values/cls_quend_values.h"
#include "testsupport/manual_timer_clock.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace learntest {

// Windows of holes at 5, 10 and 20 s, blow time 75 s, fans 10.5 and 12 V, NIVARO on.
inline const QString kThreeHoles = QStringLiteral(
    "DET_GetSuckTime1Min=250 DET_GetSuckTime1Max=750 DET_GetSuckTime2Min=751 DET_GetSuckTime2Max=1500 "
    "DET_GetSuckTime3Min=1501 DET_GetSuckTime3Max=2500 DET_GetSuckTime4Min=0 DET_GetSuckTime4Max=0 "
    "DET_GetSuckTime5Min=0 DET_GetSuckTime5Max=0 DET_GetBlowTime=75 DET_GetSuckFanLocVoltage=10500 "
    "DET_GetBlowFanVoltage=12000 DET_GetLocShouldBeOn=1 DET_GetLearningIsOn=0 DET_GetLocIsActive=0");

class LocalizeLearnTest : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
        if (HasFatalFailure())
            return;
        // The device the commands are addressed to, as the window shows it after its block 1.
        window().lblSerialNo(0)->setText(QStringLiteral("12345678"));
        update(kThreeHoles);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DisplayTest::TearDown();
    }

    // The value model with devsim's device and these fields, then one display update.
    void update(const QString& fields) {
        fields_ = fields_.isEmpty() ? fields : fields_ + QLatin1Char(' ') + fields;
        auto model = displaytest::ModelWith(fields_);
        ASSERT_FALSE(HasFatalFailure());
        gQuendValues = std::move(model);
        window().UpdateDisplay();
    }
    clsQuendValues& values() { return *dynamic_cast<clsQuendValues*>(gQuendValues.get()); }

    LocalizeLearnHost& host() { return *LocalizeLearnHostOf(window()); }
    // Runs the dialog modally in this mode; the script is what the technician does meanwhile.
    void open(std::int16_t mode, const std::function<void(frmLocalizeLearn&)>& script) {
        ended = 0;
        dialogs.onModal = [&](QDialog& d) {
            QObject::connect(&d, &QDialog::finished, [this] { ++ended; });
            script(dynamic_cast<frmLocalizeLearn&>(d));
            return int(QDialog::Rejected);
        };
        host().ShowModal(mode);
        dialogs.onModal = {};
    }
    // The write commands that went on the line since the last call: their payloads without
    // the CRC. The window's request timer gets 300 ms to send what waits.
    std::vector<Bytes> sentCommands() {
        timers.advanceMs(300);
        const QByteArray w = port->takeWritten();
        std::vector<Bytes> commands;
        for (qsizetype i = 0; i + 4 <= w.size();) {
            const int n = std::uint8_t(w[i + 1]);
            if (std::uint8_t(w[i]) != 0x02 || n < 4 || i + 4 + n > w.size()) {
                ADD_FAILURE() << "not a frame at " << i << ": " << w.toHex(' ').toStdString();
                break;
            }
            const Bytes payload(w.begin() + i + 2, w.begin() + i + n);
            if (payload[1] >= 0x81)
                commands.push_back(payload);
            i += n + 4;
        }
        return commands;
    }
    // The codes of sentCommands().
    std::vector<int> sentCodes() {
        std::vector<int> codes;
        for (const Bytes& c : sentCommands())
            codes.push_back(c[1]);
        return codes;
    }
    static int word(const Bytes& payload, std::size_t at) {
        return payload.at(at) * 256 + payload.at(at + 1);
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }

    // How often the dialog's modal run was ended (done()) during open().
    int ended = 0;
    testsupport::ManualTimerClock timers; // made before the windows, so their timers count on it

private:
    QString fields_;
};

} // namespace learntest
