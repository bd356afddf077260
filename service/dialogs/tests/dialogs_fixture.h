#pragma once
// The device window on the start form's in-memory line, in German, with a value model made
// from named block values and the form timers on virtual time.
#include "service/base/mod_global.h"
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"
#include "testsupport/manual_timer_clock.h"
#include "tools/devsim/quenda_device.h"

namespace dialogstest {

class DialogsTest : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
        window().lblSerialNo(0)->setText(QStringLiteral("12345678"));
        SetLanguage(1);
    }
    // The device reports these values from now on; the window takes in its features.
    void deviceWith(const QString& fields) {
        auto model = displaytest::ModelWith(fields);
        ASSERT_FALSE(HasFatalFailure());
        // The commands stored so far stay with the model, as they do in the program.
        if (auto* old = dynamic_cast<clsQuendValues*>(gQuendValues.get())) {
            model->SetExtinguisherParameter(old->GetExtinguisherParameter());
            model->SetDeviceParameter(old->GetDeviceParameter());
            model->SetTemperatureParameter(old->GetTemperatureParameter());
        }
        gQuendValues = std::move(model);
        window().UpdateDisplay();
    }
    clsQuendValues& values() { return *dynamic_cast<clsQuendValues*>(gQuendValues.get()); }

    testsupport::ManualTimerClock timers; // made before the window, so its timers count on it
};

} // namespace dialogstest

namespace dialogstest {

// The window on the in-memory line with devsim's device 10 at the other end, which takes the
// write commands into its blocks.
class DialogsOnLine : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        SetValueModelFactory([] { return std::make_unique<clsQuendValues>(); });
        ASSERT_NO_FATAL_FAILURE(loadDisplay());
        SetLanguage(1);
    }
    // The device gets what the window wrote and answers it; ms of line time pass.
    void runLine(int ms) {
        for (int t = 0; t < ms; t += 10) {
            timers.advanceMs(10);
            Bytes all = quendatest::fromQ(port->takeWritten());
            while (all.size() >= 4 && all.size() >= std::size_t(all[1]) + 4) {
                const Bytes frame(all.begin(), all.begin() + std::ptrdiff_t(all[1] + 4));
                all.erase(all.begin(), all.begin() + std::ptrdiff_t(frame.size()));
                if (frame[3] >= 0x81)
                    commands.push_back(frame);
                if (const auto answer = device.Receive(frame))
                    receive(*answer);
            }
        }
    }
    // Block 1 announces the device; the cycle runs until the window shows it.
    void connect(const QString& fields) {
        QString error;
        ASSERT_TRUE(device.set(fields, error)) << error.toStdString();
        receive(device.BlockFrame(1));
        runLine(1500);
        ASSERT_TRUE(window().isVisible());
    }

    testsupport::ManualTimerClock timers; // made before the window, so its timers count on it
    devsim::QuendaDevice device{12345678};
    std::vector<Bytes> commands; // the write commands that went out
};

} // namespace dialogstest
