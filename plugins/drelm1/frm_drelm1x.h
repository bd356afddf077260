#pragma once
// The device window of the Drelm1 plug-in (device 1, a single detector). It holds every control
// the decoder writes; it never reads the telegram itself. User actions leave it as the form
// events below and those of DeviceWindowBase (menus, help, timers, close box), which clsDrelm1x
// relays.
//
// Three tabs: states (0), messages (1), settings (2), each with its reception row
// (picDataLED / lblDataLED 0..2). The message rows picCErrAkt / lblCErr 0..4 stand in the
// order 1, 0, 2, 4, 3 from the top. Parked controls lie outside the client area: the cleaning
// button and count, the two relay displays (0 alarm, 1 fault) and the two switch pictures.
//
// Every control stands at its design place in twips (15 per pixel, TwipsToPixels); controls
// directly on a tab page are placed as if the page began at the tab control's own corner.
#include "plugins/common/form_controls.h"
#include "plugins/common/module_window_base.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <cstdint>

class ctlPelgor;
class ctlStavik;
class ctlRelais;

class frmDrelm1x : public LoggingWindowBase {
    Q_OBJECT
public:
    explicit frmDrelm1x(QWidget* parent = nullptr);
    ~frmDrelm1x() override;

    // The device number that opens every command and help request of this window.
    static constexpr std::uint8_t kDeviceNumber = 1;
    // Design client size in twips (15 twips per pixel).
    static constexpr int kClientWidthTwips = 8460;
    static constexpr int kClientHeightTwips = 6585;

    // --- Tabs --------------------------------------------------------------------------
    FormFrame* Frame3 = nullptr; // the separator under the menu bar
    FormTabs* SSTab1 = nullptr;

    // --- Tab 0, states ------------------------------------------------------------------
    FormFrame* fraStatus = nullptr;
    FormLabel* lblStatus = nullptr;
    FormPicture* picStoerung = nullptr;
    FormPicture* picBetrieb = nullptr;
    FormLabel* lblStoerung = nullptr;
    FormLabel* lblBetrieb = nullptr;
    FormImage* imgStoerung = nullptr;
    FormImage* imgBetrieb = nullptr;
    FormFrame* fraRauchpegel = nullptr;
    FormLabel* lblRauchpegelAnzeige = nullptr;
    ctlStavik* ctlRauchpegel = nullptr;
    FormLabel* lblRauchpegel = nullptr;
    FormPicture* picHA = nullptr;
    FormImage* imgHA = nullptr;
    FormLabel* lblHA = nullptr;
    QFrame* Line6 = nullptr; // tick from the bar graph to the main-alarm lamp
    QPushButton* cmdResetAlarm = nullptr;
    FormFrame* fraRelais = nullptr;
    ControlArray<FormLabel> lblRelais; // 0 heading, 1 alarm relay, 2 fault relay
    FormFrame* fraKammer = nullptr;
    ctlPelgor* ctlKammer = nullptr;
    FormLabel* lblKammer = nullptr;
    FormLabel* lblMelderZustand = nullptr;
    FormFrame* fraLuftstrom = nullptr;
    ctlPelgor* ctlLuft = nullptr;
    FormLabel* lblLuftstrom = nullptr;
    FormLabel* lblLuft = nullptr;
    FormFrame* fraTemperatur = nullptr;
    ControlArray<FormLabel> lblTemperatur; // 0 "Temperatur", 1 "Luftstrom"
    FormLabel* lblLuftTemperatur = nullptr;

    // --- Tab 1, messages ------------------------------------------------------------------
    FormFrame* fraFehler = nullptr;
    ControlArray<FormPicture> picCErrAkt; // message groups 0..4
    ControlArray<FormLabel> lblCErr;
    FormFrame* fraFehlerLegende = nullptr;
    ControlArray<FormPicture> picLegende;
    ControlArray<FormLabel> lblLegende;
    QPushButton* cmdResetFehler = nullptr;

    // --- Tab 2, settings ------------------------------------------------------------------
    FormFrame* Frame1 = nullptr;
    FormLabel* lblEinstKopf = nullptr;
    FormImage* Image2 = nullptr; // the module picture
    FormFrame* fraDilSw = nullptr;
    ControlArray<FormImage> imgDIL; // k: switch k + 1
    ControlArray<FormLabel> Label5; // k: "1".."9", "0"
    FormLabel* lblSW1_2 = nullptr;
    FormLabel* lblEmpfindlichkeit = nullptr;
    FormLabel* lblSW3_4 = nullptr;
    FormLabel* lblAlarmVerzZeit = nullptr;
    FormLabel* lblSW5_6 = nullptr;
    FormLabel* lblStoerSchwelle = nullptr;
    FormLabel* lblSW7_8 = nullptr;
    FormLabel* lblStoerVerzZeit = nullptr;
    FormLabel* lblSW9 = nullptr;
    FormLabel* lblSpeicher = nullptr;
    FormLabel* lblSW10 = nullptr;
    FormLabel* lblFilter = nullptr;
    FormLabel* lblBezSerNr = nullptr;
    FormLabel* lblSerNr = nullptr;
    FormLabel* lblBezSoftwareNr = nullptr;
    FormLabel* lblSoftwareNr = nullptr;
    FormLabel* lblInitTaster = nullptr;
    FormLabel* lblDiagLED = nullptr;
    FormLabel* lblAnschluss = nullptr;
    QFrame* Line3 = nullptr; // pointer from lblAnschluss to the terminals
    QFrame* Line4 = nullptr;
    ControlArray<QFrame> Line5;     // 0..6: separators between the settings rows
    ControlArray<FormFrame> Frame2; // 0: the empty frame above the number rows

    // --- Reception rows, one per tab (picDataLED is the base's) ----------------------------
    ControlArray<FormLabel> lblDataLED;

    // --- Parked controls ------------------------------------------------------------------
    QPushButton* cmdReinigen = nullptr;
    // The type is named with :: because the array takes its name.
    ControlArray<::ctlRelais> ctlRelais; // 0 alarm relay, 1 fault relay
    FormLabel* Label8 = nullptr;
    FormLabel* lblAnzReinigungen = nullptr;
    ControlArray<FormImage> imgSwitch; // 0 the "off" picture, 1 the "on" picture

    // --- Menus of this window beside the standard ones -------------------------------------
    // (mnuLogger, mnuLogData and its handler are LoggingWindowBase's.)
    QAction* mnuShowDetector = nullptr;
    QAction* mnuShowDetector01 = nullptr;
    QAction* mnuShowDetector02 = nullptr;

    // The help whitelist: X 0..2 and the topics 0..7 and 100.
    static bool HelpRequestAllowed(int X, int Y);
    // The version text of the Info entry for this library's own version.
    using DeviceWindowBase::VersionText;
    static QString VersionText();

    // The command the cleaning button assembles; nothing sends it.
    const std::vector<std::uint8_t>& CleaningCommand() const { return mvntReinigen; }

signals:
    void NotifyShowDetector(std::int16_t Nr);

public slots:
    void cmdResetAlarm_Click();
    void cmdResetFehler_Click();
    void cmdReinigen_Click();
    void mnuShowDetector01_Click();
    void mnuShowDetector02_Click();

protected:
    bool HelpRequest(int X, int Y) const override { return HelpRequestAllowed(X, Y); }
    QString accessCodeCaption() const override;

private:
    // Layout (frm_drelm1x_layout.cpp).
    void buildMenus();
    void buildStateTab(QWidget* page);
    void buildMessagesTab(QWidget* page);
    void buildSettingsTab(QWidget* page);
    void buildReceptionRow(int t, QWidget* page);
    void buildParkedControls(QWidget* parking);
    void applyDesignValues();

    // Handlers (frm_drelm1x_handlers.cpp).
    void Form_Load();
    void SetHelpPointers();

    std::vector<std::uint8_t> mvntReinigen;
};
