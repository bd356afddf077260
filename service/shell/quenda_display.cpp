/*
 * Makes the program's device window: a frmDisplay whose dialogs object opens the learning dialog,
 * the extinguish and device settings, the report and the logger for that same window.
 * UseQuendaParts registers factories for the value model and the device window, and main calls it
 * before StartQuenda.
 */
#include "service/shell/quenda_display.h"

#include "service/base/value_model.h"
#include "service/device_window/display_dialogs.h"
#include "service/device_window/frm_display.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/localize_learn/localize_learn_host.h"
#include "service/logger/display_logger.h"
#include "service/report/frm_protocol.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "service/values/cls_quend_values.h"

namespace {

class QuendaDisplayDialogs : public DisplayDialogs {
public:
    // The callbacks capture this, so this object has to live as long as the window may call them;
    // learn_ owns the learning host.
    explicit QuendaDisplayDialogs(frmDisplay& window)
        : window_(window), learn_(std::make_unique<LocalizeLearnHost>(window)) {
        window.showLocalizeLearn = [this](int mode, const QString& caption) {
            learn_->Open(std::int16_t(mode), caption);
        };
        window.unloadLocalizeLearn = [this] { learn_->Unload(); };
        // The module and device dialogs: loaded by the language pass, the details by their buttons.
        InstallServiceDialogs(window);
    }

    // The form is filled before it is shown, then raised and activated so that it comes to the
    // front when it is already open.
    void ShowExtinguishSettings() override {
        frmExtinguishSettings& form = ExtinguishSettingsOf(window_);
        form.ShowExtSettings(0);
        form.show();
        form.raise();
        form.activateWindow();
    }
    void ShowDeviceSettings() override {
        frmDeviceSettings& form = DeviceSettingsOf(window_);
        form.ShowDeviceSettings();
        form.show();
        form.raise();
        form.activateWindow();
    }
    void ProtocolCreate() override { frmProtocol::Default()->Protocol_Create(window_); }
    void ShowDeviceLogger() override { ::ShowDeviceLogger(window_); }
    void LoggerCycleComplete() override { ::LoggerCycleComplete(window_); }

private:
    frmDisplay& window_;
    std::unique_ptr<LocalizeLearnHost> learn_;
};

} // namespace

// The lambda is given the new window and makes its own dialogs object, so each window gets a
// separate one.
std::unique_ptr<frmDisplay> NewQuendaDisplay(StartForm& startForm) {
    return std::make_unique<frmDisplay>(
        startForm, [](frmDisplay& window) { return std::make_unique<QuendaDisplayDialogs>(window); });
}

// Each call of the value model factory makes a new clsQuendValues; the window factory passes the
// raw pointer to `made` before ownership moves into the returned DeviceWindow.
void UseQuendaParts(std::function<void(frmDisplay*)> made) {
    SetValueModelFactory([] { return std::make_unique<clsQuendValues>(); });
    SetDeviceWindowFactory([made = std::move(made)](frmQuenda& startForm) {
        auto window = NewQuendaDisplay(startForm);
        if (made)
            made(window.get());
        return std::unique_ptr<DeviceWindow>(std::move(window));
    });
}
