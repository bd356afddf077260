#pragma once
// The single instances of the three service dialogs of the device window: each is made hidden
// on first use, as a child window of frmDisplay, and lives as long as the device window.
class frmDisplay;
class frmDeviceSettings;
class frmExtinguishDetails;
class frmExtinguishSettings;

frmExtinguishDetails& ExtinguishDetailsOf(frmDisplay& display);
frmExtinguishSettings& ExtinguishSettingsOf(frmDisplay& display);
frmDeviceSettings& DeviceSettingsOf(frmDisplay& display);

// Lets the language pass load the three dialogs (hidden) and caption them. Registering again
// changes nothing.
void RegisterServiceDialogCaptions();
