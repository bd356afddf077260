#pragma once
// The device window of the DrelmKes plug-in (device 2, VESTRA BELTRO). It holds every control
// the decoder writes; it never reads the telegram itself. User actions leave it as the form
// events of DeviceWindowBase (menus, timers, close box), which clsDrelmKes relays. It offers no
// command to the device, no units, no report, no help file and no data logger: those menus of
// the base are hidden.
//
// Four tabs: states of module 1 (0), its settings (1), states of module 2 (2), its settings
// (3). Control arrays keep the design indices: index i is the module (0 or 1), except imgDIL /
// Label5 (10i .. 10i + 9), lblTemperatur (2i and 2i + 1), Line5 (7i .. 7i + 6) and the
// reception rows (picDataLED / lblDataLED / lblDataLEDnv, one per tab, 0..3). Parked controls
// lie outside the client area: the cleaning buttons and counts, the relay displays and the two
// switch pictures.
//
// Every control stands at its design place in twips (15 per pixel, TwipsToPixels); controls
// directly on a tab page are placed as if the page began at the tab control's own corner.
#include "plugins/common/device_window_base.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/module_controls.h"
#include "plugins/drelmkes/drelmkes_export.h"

#include <QFrame>
#include <QPushButton>
#include <cstdint>

class ctlPelgor;
class ctlStavik;
class ctlRelais;

class DRELMKES_EXPORT frmDrelmKes : public DeviceWindowBase, public ModuleWindowControls {
    Q_OBJECT
public:
    explicit frmDrelmKes(QWidget* parent = nullptr);
    ~frmDrelmKes() override;

    static constexpr std::uint8_t kDeviceNumber = 2;
    // Design client size in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 8430;
    static constexpr int kClientHeightTwips = 6360;

    // The controls every module window holds by the same names are ModuleWindowControls'
    // (module_controls.h). Here only what this window holds beside them.

    // --- Tabs --------------------------------------------------------------------------
    FormFrame* Frame3 = nullptr; // the separator under the menu bar
    FormTabs* SSTab1 = nullptr;

    // --- State tabs (fraZustand(i)) -----------------------------------------------------
    ControlArray<FormImage> imgStoerung;
    ControlArray<FormImage> imgBetrieb;
    ControlArray<QFrame> Line1; // tick of the pre-alarm lamp
    ControlArray<QFrame> Line2; // tick of the info-alarm lamp
    ControlArray<QFrame> Line6; // tick of the main-alarm lamp

    // --- Settings tabs (Frame1(i)) ------------------------------------------------------
    ControlArray<FormFrame> Frame1;
    ControlArray<FormImage> Image2; // the module picture
    ControlArray<FormLabel> Label5; // 10i + k: "1".."9", "0"
    ControlArray<FormLabel> lblInitTaster;
    ControlArray<FormLabel> lblDiagLED;
    ControlArray<FormLabel> lblAnschluss;
    ControlArray<QFrame> Line3; // pointer from lblAnschluss to the terminals
    ControlArray<QFrame> Line4;
    ControlArray<QFrame> Line5; // 7i .. 7i + 6: separators between the settings rows

    // --- Reception rows, one per tab j = 0..3 (picDataLED is the base's) --------------------

    // --- Parked controls ------------------------------------------------------------------
    ControlArray<QPushButton> cmdReinigen; // no handler
    ControlArray<FormLabel> Label8;
    ControlArray<FormLabel> lblAnzReinigungen;

    // The version text of the Info entry for this library's own version.
    using DeviceWindowBase::VersionText;
    static QString VersionText();

    // The fault reset {2, 2}. No control, menu or timer calls it: the window offers no
    // command to the device.
    void SendFaultReset();

protected:
    // The help procedure does nothing: no request leaves this window.
    bool HelpRequest(int, int) const override { return false; }

private:
    // Layout (frm_drelmkes_layout.cpp).
    void buildMenus();
    void buildStateTab(int i, QWidget* page);
    void buildSettingsTab(int i, QWidget* page);
    void buildReceptionRow(int j, QWidget* page);
    void buildParkedControls(QWidget* parking);
    void applyDesignValues();
};
