#pragma once
// The start form on an in-memory line with the real device window frmDisplay.
#include "service/device_window/frm_display.h"
#include "service/shell/quenda_display.h"
#include "service/shell/tests/quenda_fixture.h"

namespace displaytest {

class DisplayTest : public quendatest::QuendaTest {
protected:
    void SetUp() override {
        QuendaTest::SetUp();
        SetDeviceWindowFactory([](frmQuenda& startForm) { return NewQuendaDisplay(startForm); });
    }
    // The start-up in English; the language pass makes the device window.
    void loadDisplay() {
        loadForm();
        window_ = dynamic_cast<frmDisplay*>(&form->frmDisplay());
        ASSERT_NE(window_, nullptr);
    }
    frmDisplay& window() { return *window_; }

private:
    frmDisplay* window_ = nullptr;
};

} // namespace displaytest
