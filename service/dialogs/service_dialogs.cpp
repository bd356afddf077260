/*
 * Creates each service dialog on its first request as a direct child of the device window and
 * finds it again afterwards, so each dialog type exists once per window. InstallServiceDialogs
 * registers caption loaders under the dialogs' object names. It also sets the device window's
 * callback that selects a module and brings the details dialog forward.
 */
#include "service/dialogs/service_dialogs.h"

#include "service/device_window/frm_display.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_details.h"
#include "service/dialogs/frm_extinguish_settings.h"

namespace {

template <class Form> Form& InstanceOf(frmDisplay& display) {
    // Only direct children count, so a dialog belonging to another window is never reused.
    if (auto* form = display.findChild<Form*>(QString(), Qt::FindDirectChildrenOnly))
        return *form;
    return *new Form(display);
}

// The device window of the start form, when it is ours.
template <class Form> CaptionTargets* CaptionsOf(const DeviceWindowAccess& deviceWindow) {
    // A device window of another type yields null, and no dialog is made.
    auto* display = dynamic_cast<frmDisplay*>(&deviceWindow());
    return display ? &InstanceOf<Form>(*display).captions : nullptr;
}

} // namespace

frmExtinguishDetails& ExtinguishDetailsOf(frmDisplay& display) {
    return InstanceOf<frmExtinguishDetails>(display);
}

frmExtinguishSettings& ExtinguishSettingsOf(frmDisplay& display) {
    return InstanceOf<frmExtinguishSettings>(display);
}

frmDeviceSettings& DeviceSettingsOf(frmDisplay& display) {
    return InstanceOf<frmDeviceSettings>(display);
}

void InstallServiceDialogs(frmDisplay& display) {
    SetCaptionFormLoader(QStringLiteral("frmExtinguishDetails"), CaptionsOf<frmExtinguishDetails>);
    SetCaptionFormLoader(QStringLiteral("frmExtinguishSettings"), CaptionsOf<frmExtinguishSettings>);
    SetCaptionFormLoader(QStringLiteral("frmDeviceSettings"), CaptionsOf<frmDeviceSettings>);
    // The lambda holds the display by reference, so it must not run after that window is gone;
    // raise and activateWindow bring an already open dialog to the front.
    display.showExtinguishDetails = [&display](int module) {
        frmExtinguishDetails& details = ExtinguishDetailsOf(display);
        details.ShowExtDetails(std::int16_t(module));
        details.show();
        details.raise();
        details.activateWindow();
    };
}
