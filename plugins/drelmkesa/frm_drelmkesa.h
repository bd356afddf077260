#pragma once
// The device window of the DrelmKesa plug-in (device 6). It holds every control the decoders
// write; it never reads the telegram itself. User actions leave it as the form events below
// and those of DeviceWindowBase (menus, help, timers, close box), which clsDrelmKesa relays.
//
// Control arrays keep the design indices: index 0 is detector module 1, index 1 module 2,
// except imgDIL / Label5 (0..9 module 1, 10..19 module 2), cmdResetAlarm (1 and 2 on the state
// tabs, 0 parked), lblTemperatur (2i and 2i + 1), Line5 (7i .. 7i + 6), Line1 (0, 1 the
// info-alarm ticks, 4..6 the column dividers of the messages tab), the reception rows (one
// per tab, 0..4) and the message boxes picErrAkt / lblErr (600 + k board message k, 32 + k
// and 72 + k detector message k of module 1 and 2). Parked controls lie outside the client
// area: the boxes of messages without a place, the fault-reset buttons the reset sequence
// clicks, the relay displays, the dynamic air-flow texts and the two switch pictures.
//
// Every control stands at its design place in twips (15 per pixel, TwipsToPixels); controls
// directly on a tab page are placed as if the page began at the tab control's own corner.
//
// DrelmNet's window (frmDrelmNet) is this window built for its variant: its device number, no
// logger or detail menus (those pointers stay null), and the pre- and info-alarm rows with
// their relay boxes parked below the visible area.
#include "plugins/common/form_controls.h"
#include "plugins/common/module_controls.h"
#include "plugins/common/module_window_base.h"
#include "plugins/drelmkesa/drelmkesa_export.h"
#include "plugins/drelmkesa/drelmkesa_variant.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <cstdint>

class ctlPelgor;
class ctlStavik;
class ctlRelais;

class DRELMKESA_EXPORT frmDrelmKesa : public TwoModuleWindowBase, public ModuleWindowControls {
    Q_OBJECT
public:
    explicit frmDrelmKesa(QWidget* parent = nullptr);
    ~frmDrelmKesa() override;

    // Design client width in twips (15 twips per pixel); the height is the variant's.
    static constexpr int kClientWidthTwips = 9105;

    // The controls every module window holds by the same names are ModuleWindowControls'
    // (module_controls.h); the message tab, the board's software rows and the developer menu are
    // TwoModuleWindowBase's. Here only what this window holds beside them.

    // --- Tabs --------------------------------------------------------------------------
    FormFrame* Frame3 = nullptr; // the separator under the menu bar
    FormTabs* SSTab1 = nullptr;

    // --- State tabs (fraZustand(i)) -----------------------------------------------------
    ControlArray<QFrame> Line6; // tick of the main-alarm lamp
    ControlArray<QFrame> Line1; // 0, 1 tick of the pre-alarm lamp; 4..6 dividers of the messages tab
    ControlArray<QFrame> Line2; // tick of the info-alarm lamp
    ControlArray<FormImage> imgBetrieb;
    ControlArray<FormImage> imgStoerung;
    ControlArray<FormPicture> picAbschaltung;
    ControlArray<FormImage> imgAbschaltung;
    ControlArray<FormLabel> lblAbschaltung;

    // --- Settings tabs (fraEinstell(i), fraAPSoftware(i)) -------------------------------------
    ControlArray<FormImage> Image2; // the module picture
    ControlArray<FormLabel> lblInitTaster;
    ControlArray<FormLabel> lblDiagLED;
    ControlArray<FormLabel> lblAnschluss;
    ControlArray<QFrame> Line3; // pointer from lblAnschluss to the terminals
    ControlArray<QFrame> Line4;
    ControlArray<FormLabel> Label5; // 10i + k: "1".."9", "0"
    ControlArray<QFrame> Line5;     // 7i .. 7i + 6: separators between the settings rows

    // --- Messages tab -------------------------------------------------------------------
    FormFrame* Frame4 = nullptr; // legend and reset row

    // --- Reception rows, one per tab t = 0..4 (picDataLED is the base's) --------------------
    ControlArray<FormFrame> frmEmpfangsLED;

    // --- Parked controls ------------------------------------------------------------------

    // --- Menus of this window beside the standard ones (none in a variant without them) ----
    // (mnuLogger, mnuLogData, cmdResetAllMessages, tmrResetAlarm, tmrResetAllMessages and their
    // handlers are TwoModuleWindowBase's.)

    // The help whitelist: true when a request (X, Y) leaves the window.
    static bool HelpRequestAllowed(int X, int Y);

    // The version text of the Info entry for this library's own version.
    using DeviceWindowBase::VersionText;
    static QString VersionText();

public slots:
    void mnuDevA_Click();
    void mnuDevB_Click();
    void mnuHEX_Click();

protected:
    // The window of a family built on this code (frmDrelmNet).
    frmDrelmKesa(const drelmkesa::Variant& variant, QWidget* parent);

    bool HelpRequest(int X, int Y) const override { return HelpRequestAllowed(X, Y); }
    QString accessCodeCaption() const override;

private:
    // Layout (frm_drelmkesa_layout.cpp, frm_drelmkesa_layout_messages.cpp).
    void buildMenus();
    void buildStateTab(int i, QWidget* page);
    void buildSettingsTab(int i, QWidget* page);
    void buildMessagesTab(QWidget* page);
    void buildReceptionRow(int t, QWidget* page);
    void buildParkedControls(QWidget* parking);
    // The pre- or info-alarm row (level 1 or 2) of module i, below the visible area.
    void buildAlarmRowBelow(int i, int level);
    void applyDesignValues();
    void addMessage(int n, QWidget* parent, int boxX, int textX, int textWidth, int y);

    // Handlers (frm_drelmkesa_handlers.cpp).
    void Form_Load();
    void SetHelpPointers();

    drelmkesa::Variant variant_;
    // Parked controls: beyond the client area, never seen.
    QWidget* parking_ = nullptr;
};
