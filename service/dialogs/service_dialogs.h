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

// Plugs the dialogs into a new device window: the language pass may load (hidden) and caption
// them, and the module buttons open the details.
void InstallServiceDialogs(frmDisplay& display);
