#pragma once
// The device window of the DrelmKesQVB plug-in (devices 8 and 9). It holds every control the
// decoders write; it never reads the telegram itself. User actions leave it as the form events
// below and those of DeviceWindowBase (menus, help, timers, close box), which clsDrelmKesQVB
// relays. It learns which device it serves only through SetDevice.
//
// Four tabs: 0 states of module 1, 1 states of module 2, 2 fault messages, 3 settings.
// Control arrays keep the design indices: index 0 is detector module 1, index 1 module 2,
// except imgDIL (0..9 module 1, 10..19 module 2), cmdResetAlarm (1 and 2 on the state tabs,
// 0 parked), lblTemperatur (2i and 2i + 1), lblStoerung (2: "gespeichert" in frame 0), the
// reception rows (0..4, 3 parked) and the message boxes picErrAkt / lblErr (600 + k board
// message k, 32 + k and 72 + k detector message k of module 1 and 2).
#include "plugins/common/form_controls.h"
#include "plugins/common/module_controls.h"
#include "plugins/common/module_window_base.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <cstdint>

class ctlPelgor;
class ctlStavik;
class ctlRelais;

class frmDrelmKesQVB : public TwoModuleWindowBase, public ModuleWindowControls {
    Q_OBJECT
public:
    explicit frmDrelmKesQVB(QWidget* parent = nullptr);
    ~frmDrelmKesQVB() override;

    // Design client size in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 9150;
    static constexpr int kClientHeightTwips = 6630;

    // The device shown (8 or 9) and its title; every command, help request and Info carries them.
    void SetDevice(std::int16_t intDeviceNumber, const QString& strDeviceName);
    std::int16_t DeviceNumber() const { return mintDeviceNumber; }
    const QString& DeviceName() const { return mstrDeviceName; }

    // The controls every module window holds by the same names are ModuleWindowControls'
    // (module_controls.h); the message tab, the board's software rows and the developer menu are
    // TwoModuleWindowBase's. Here only what this window holds beside them.

    // --- Tabs --------------------------------------------------------------------------
    FormTabs* SSTab1 = nullptr;

    // --- State tabs (fraZustand(i)) -----------------------------------------------------
    ControlArray<FormFrame> fraFireAlarm;   // main-alarm marker: picHA, imgHA
    ControlArray<FormFrame> fraActionAlarm; // pre-alarm marker: picVA, imgVA
    ControlArray<FormFrame> fraInfoAlarm;   // info-alarm marker: picIA, imgIA
    ControlArray<FormLabel> lblHALevel;
    ControlArray<FormLabel> lblVALevel;
    ControlArray<FormLabel> lblIALevel;
    // lblStoerung (the base's): 0, 1; 2 "gespeichert", hidden
    ControlArray<FormPicture> picQVBBus;
    ControlArray<FormLabel> lblQVBBus;
    ControlArray<FormLabel> lblQVBBusReady;

    // --- Messages tab (fraEinstellungen) ----------------------------------------------------
    FormFrame* fraEinstellungen = nullptr;
    FormFrame* Frame4 = nullptr; // legend and reset button

    // --- Settings tab (fraEinstell(0)) ---------------------------------------------------------
    ControlArray<FormFrame> fraDetectorSettings;
    // fraAPSoftware (the base's): 0 visible, 1 parked

    // --- Reception rows, 0..4 (3 parked; picDataLED is the base's) ----------------------------

    // --- Parked controls ------------------------------------------------------------------
    ControlArray<FormLabel> Label5; // 10i + k: the switch digits
    FormLabel* lblModul = nullptr;

    // --- Menus of this window beside the standard ones -------------------------------------
    // (mnuLogger, mnuLogData, cmdResetAllMessages, tmrResetAlarm, tmrResetAllMessages and their
    // handlers are TwoModuleWindowBase's.)
    QAction* mnuSetAlarmLevelModule01 = nullptr;
    QAction* mnuSetAlarmLevelModule02 = nullptr;

    // The help whitelist: true when a request (X, Y) leaves the window.
    static bool HelpRequestAllowed(int X, int Y);

    // The version text of the Info entry for this library's own version.
    using DeviceWindowBase::VersionText;
    static QString VersionText();

signals:
    void NotifyShowAlarmLevels(std::int16_t Nr);

public slots:
    void mnuSetAlarmLevelModule01_Click();
    void mnuSetAlarmLevelModule02_Click();
    void mnuDevA_Click();
    void mnuDevB_Click();
    void mnuHEX_Click();

protected:
    bool HelpRequest(int X, int Y) const override { return HelpRequestAllowed(X, Y); }
    QString accessCodeCaption() const override { return mstrDeviceName; }

private:
    // Layout (frm_drelmkesqvb_layout.cpp, frm_drelmkesqvb_layout_tabs.cpp).
    void buildMenus();
    void buildStateTab(int i, QWidget* page);
    void buildMessagesTab(QWidget* page);
    void buildSettingsTab(QWidget* page);
    void buildReceptionRow(int t, QWidget* page);
    void buildParkedControls(QWidget* parking);
    void applyDesignValues();
    void addMessage(int n, QWidget* parent, int boxX, int textWidth, int y);

    // Handlers (frm_drelmkesqvb_handlers.cpp).
    void Form_Load();
    void SetHelpPointers();

    std::int16_t mintDeviceNumber = 0;
    QString mstrDeviceName;
};
