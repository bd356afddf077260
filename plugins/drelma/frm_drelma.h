#pragma once
// The device window of the Drelma plug-in (device 12). It holds every control the decoders
// write and the report and logs read back; it never reads the telegram itself. User actions
// leave it as the form events below and those of DeviceWindowBase (menus, help, timers, close
// box), which clsDrelma relays to the host.
//
// Control arrays keep the design indices: index 0 is detector module 1, index 1 module 2,
// except imgDIL (0..9 module 1, 10..19 module 2), cmdResetAlarm (1 and 2 on the state tabs,
// 0 parked), lblTemperatur (2i and 2i + 1), the reception frames (one per tab, 0..4) and the
// message boxes picErrAkt / lblErr (600 + k board message k, 32 + k and 72 + k detector
// message k of module 1 and 2). Parked controls lie outside the client area; they hold texts
// and values that the report and the logs read.
#include "plugins/common/form_controls.h"
#include "plugins/common/module_controls.h"
#include "plugins/common/module_window_base.h"

#include <QAction>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdint>
#include <vector>

class ctlPelgor;
class ctlStavik;
class ctlRelais;
class QMenu;

class frmDrelma : public TwoModuleWindowBase, public ModuleWindowControls {
    Q_OBJECT
public:
    explicit frmDrelma(QWidget* parent = nullptr);
    ~frmDrelma() override;

    // The device number that opens every command and help request of this window.
    static constexpr std::uint8_t kDeviceNumber = 12;
    // Design client size in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 9105;
    static constexpr int kClientHeightTwips = 6945;

    // The controls every module window holds by the same names are ModuleWindowControls'
    // (module_controls.h); the message tab, the board's software rows and the developer menu are
    // TwoModuleWindowBase's. Here only what this window holds beside them.

    // --- Tabs --------------------------------------------------------------------------
    FormTabs* SSTab1 = nullptr;

    // --- State tabs (fraZustand(i)) -----------------------------------------------------
    ControlArray<FormFrame> fraFireAlarm;
    ControlArray<FormFrame> fraActionAlarm;
    ControlArray<FormFrame> fraInfoAlarm;
    ControlArray<FormPicture> picAbschaltung;
    ControlArray<FormLabel> lblAbschaltung;
    // lblRelaisIA (the base's): parked and hidden
    // Parked: alarm legends, level texts, air-flow dynamics, relay symbols.
    ControlArray<FormLabel> lblHALevel;
    ControlArray<FormLabel> lblVALevel;
    ControlArray<FormLabel> lblIALevel;

    // --- Settings tabs (fraEinstell(i)) -------------------------------------------------
    ControlArray<FormImage> imgModul;
    ControlArray<FormLabel> lblDilNr;
    ControlArray<FormLabel> lblInitTaster;
    ControlArray<FormLabel> lblDiagLED;
    ControlArray<FormLabel> lblAnschluss;

    // --- Reception frames, one per tab t = 0..4 (picDataLED is the base's) ------------------
    ControlArray<FormFrame> frmEmpfangsLED;

    // --- Messages tab -------------------------------------------------------------------
    FormFrame* fraLegende = nullptr;

    // --- Menus of this window beside the standard ones -------------------------------------
    // (mnuLogger, mnuLogData, cmdResetAllMessages, tmrResetAlarm, tmrResetAllMessages and their
    // handlers are TwoModuleWindowBase's.)
    QAction* mnuSetAlarmLevelModule01 = nullptr;
    QAction* mnuSetAlarmLevelModule02 = nullptr;

    // The help whitelist: true when a request (X, Y) leaves the window.
    static bool HelpRequestAllowed(int X, int Y);

    // The version text of the Info entry for this library's own version.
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
    QString accessCodeCaption() const override;

private:
    // Layout (frm_drelma_layout.cpp, frm_drelma_layout_tabs.cpp).
    void buildMenus();
    void buildStateTab(int i, QWidget* page);
    void buildSettingsTab(int i, QWidget* page);
    void buildMessagesTab(QWidget* page);
    void buildReceptionFrame(int t, QWidget* page);
    void buildParkedControls(QWidget* parking);
    void applyDesignValues();
    FormPicture* addMessageBox(int n, QWidget* parent, int x, int y, int width, const QString& caption);

    // Handlers (frm_drelma_handlers.cpp).
    void Form_Load();
    void SetHelpPointers();
};
