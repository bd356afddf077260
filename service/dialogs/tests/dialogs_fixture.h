#pragma once
// The device window on the start form's in-memory line, in German, with a value model made
// from named block values and the form timers on virtual time.
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"
#include "service/shell/mod_global.h"
#include "testsupport/manual_timer_clock.h"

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
