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

class frmDrelma : public TwoModuleWindowBase {
    Q_OBJECT
public:
    explicit frmDrelma(QWidget* parent = nullptr);
    ~frmDrelma() override;

    // The device number that opens every command and help request of this window.
    static constexpr std::uint8_t kDeviceNumber = 12;
    // Design client size in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 9105;
    static constexpr int kClientHeightTwips = 6945;

    // --- Tabs --------------------------------------------------------------------------
    FormTabs* SSTab1 = nullptr;

    // --- State tabs (fraZustand(i)) -----------------------------------------------------
    ControlArray<FormFrame> fraZustand;
    ControlArray<FormFrame> fraRauchpegel;
    ControlArray<ctlStavik> ctlRauchpegel;
    ControlArray<FormLabel> lblRauchpegelAnzeige;
    ControlArray<FormLabel> lblRauchpegel;
    ControlArray<FormFrame> fraFireAlarm;
    ControlArray<FormFrame> fraActionAlarm;
    ControlArray<FormFrame> fraInfoAlarm;
    ControlArray<FormPicture> picHA;
    ControlArray<FormPicture> picVA;
    ControlArray<FormPicture> picIA;
    ControlArray<FormImage> imgHA;
    ControlArray<FormImage> imgVA;
    ControlArray<FormImage> imgIA;
    ControlArray<QPushButton> cmdResetAlarm; // 1, 2 visible; 0 parked
    ControlArray<FormFrame> fraStatus;
    ControlArray<FormLabel> lblStatus;
    ControlArray<FormPicture> picBetrieb;
    ControlArray<FormLabel> lblBetrieb;
    ControlArray<FormPicture> picStoerung;
    ControlArray<FormLabel> lblStoerung;
    ControlArray<FormPicture> picAbschaltung;
    ControlArray<FormLabel> lblAbschaltung;
    ControlArray<FormFrame> fraRelais;
    ControlArray<FormLabel> lblRelais;
    ControlArray<FormLabel> lblRelaisHA;
    ControlArray<FormLabel> lblRelaisVA;
    ControlArray<FormLabel> lblRelaisIA; // parked and hidden
    ControlArray<FormLabel> lblRelaisST;
    ControlArray<FormFrame> fraTemperatur;
    ControlArray<FormLabel> lblTemperatur; // 2i "Temperatur", 2i + 1 "Luftstrom"
    ControlArray<FormLabel> lblLuftTemperatur;
    ControlArray<FormFrame> fraLuftstrom;
    ControlArray<ctlPelgor> ctlLuft;
    ControlArray<FormLabel> lblLuftstrom;
    ControlArray<FormLabel> lblLuft;
    ControlArray<FormFrame> fraKammer;
    ControlArray<ctlPelgor> ctlKammer;
    ControlArray<FormLabel> lblKammer;
    ControlArray<FormLabel> lblMelderZustand;
    // Parked: alarm legends, level texts, air-flow dynamics, relay symbols.
    ControlArray<FormLabel> lblHA;
    ControlArray<FormLabel> lblVA;
    ControlArray<FormLabel> lblIA;
    ControlArray<FormLabel> lblHALevel;
    ControlArray<FormLabel> lblVALevel;
    ControlArray<FormLabel> lblIALevel;
    ControlArray<FormLabel> lblLuftDyn;
    ControlArray<ctlRelais> ctlRelaisHA;
    ControlArray<ctlRelais> ctlRelaisVA;
    ControlArray<ctlRelais> ctlRelaisIA;
    ControlArray<ctlRelais> ctlRelaisST;

    // --- Settings tabs (fraEinstell(i)) -------------------------------------------------
    ControlArray<FormFrame> fraEinstell;
    ControlArray<FormLabel> lblEinstKopf;
    ControlArray<FormImage> imgModul;
    ControlArray<FormFrame> fraDilSw;
    ControlArray<FormImage> imgDIL; // 10i + k: switch k + 1 (k = 9 is switch "0", i.e. 10)
    ControlArray<FormLabel> lblDilNr;
    ControlArray<FormPicture> picDiagnoseLED;
    ControlArray<FormLabel> lblInitTaster;
    ControlArray<FormLabel> lblDiagLED;
    ControlArray<FormLabel> lblAnschluss;
    ControlArray<FormLabel> lblSW1_2;
    ControlArray<FormLabel> lblEmpfindlichkeit;
    ControlArray<FormLabel> lblSW3_4;
    ControlArray<FormLabel> lblAlarmVerzZeit;
    ControlArray<FormLabel> lblSW5_6;
    ControlArray<FormLabel> lblStoerSchwelle;
    ControlArray<FormLabel> lblSW7_8;
    ControlArray<FormLabel> lblStoerVerzZeit;
    ControlArray<FormLabel> lblSW9;
    ControlArray<FormLabel> lblSpeicher;
    ControlArray<FormLabel> lblSW10;
    ControlArray<FormLabel> lblFilter;
    ControlArray<FormLabel> lblBezSoftwareNr;
    ControlArray<FormLabel> lblSoftwareNr;
    ControlArray<FormLabel> lblBezSerNr;
    ControlArray<FormLabel> lblSerNr;
    ControlArray<FormFrame> fraAPSoftware;
    ControlArray<FormLabel> lblBezAPSoftware;
    ControlArray<FormLabel> lblAPSoftware;
    ControlArray<FormImage> imgSwitch; // parked: 0 the "off" picture, 1 the "on" picture

    // --- Reception frames, one per tab t = 0..4 (picDataLED is the base's) ------------------
    ControlArray<FormFrame> frmEmpfangsLED;
    ControlArray<FormLabel> lblDataLED;
    ControlArray<FormLabel> lblDataLEDnv;

    // --- Messages tab -------------------------------------------------------------------
    FormFrame* fraSammelFehlerAP = nullptr;
    ControlArray<FormLabel> lblAPMeldungen;
    ControlArray<FormFrame> fraSammelFehlerDM;
    ControlArray<FormLabel> lblDMMeldungen;
    ControlArray<FormPicture> picErrAkt;
    ControlArray<FormLabel> lblErr;
    FormFrame* fraLegende = nullptr;
    ControlArray<FormPicture> picLegende;
    ControlArray<FormLabel> lblLegende;
    ControlArray<QPushButton> cmdResetFehler; // parked, 0..2

    // --- Menus of this window beside the standard ones -------------------------------------
    // (mnuLogger, mnuLogData, cmdResetAllMessages, tmrResetAlarm, tmrResetAllMessages and their
    // handlers are TwoModuleWindowBase's.)
    QAction* mnuSetAlarmLevelModule01 = nullptr;
    QAction* mnuSetAlarmLevelModule02 = nullptr;
    QAction* mnuDevelop = nullptr;
    QAction* mnuDevA = nullptr;
    QAction* mnuDevB = nullptr;
    QAction* mnuHEX = nullptr;

    // The help whitelist: true when a request (X, Y) leaves the window.
    static bool HelpRequestAllowed(int X, int Y);

    // The version text of the Info entry: major "." minor "00" "." revision "00".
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
