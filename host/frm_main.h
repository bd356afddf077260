#pragma once
// The host's main window: it owns the serial port, the link timers, the receive/send
// indicator, the tray icon and the menus, and carries the whole run time of the host.
// The receive path ends in TelegramDispatch (frm_main_dispatch.cpp); plug-in events arrive in
// Event_Handler (frm_main_events.cpp).
#include "host/plugin_slot.h"
#include "link/bytes.h"
#include "link/receive_path.h"
#include "link/serial_port.h"
#include "platform/line_loss_boxes.h"
#include "platform/port_note.h"
#include "platform/start_window.h"

#include <QByteArray>
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;

class IndicatorBox;

class frmMain : public QMainWindow {
    Q_OBJECT
    // First, so that the references below can name their members.
    std::unique_ptr<serial::SerialPort> port_;
    std::unique_ptr<ReceivePath> rx_;

public:
    // The port is the serial line the window drives; without one it builds the real adapter.
    explicit frmMain(std::unique_ptr<serial::SerialPort> port = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- window life ----
    // Runs when the window is loaded (before it is shown): timers, flags, DTR, port, captions.
    void Form_Load();
    void Form_QueryUnload();
    // Closes the port, stops the link timers, removes the tray icon, logs " -> Log stopped".
    void Form_Unload();
    void Form_Resize();
    void mnuBeenden_Click();
    void mnuInfo_Click();
    // Keeps the three plug-in texts and shows the About box modally.
    void ShowInfo(const QString& strDevice, const QString& strVersion, const QString& strCompiled);
    // Hides and unloads the window, asks for the language, loads and shows it again.
    void ChangeLanguage();

    // ---- serial line ----
    serial::SerialPort& comMSComm1() { return *port_; }
    void mnuSchnittstelle_Click();
    // The receive path lives in ReceivePath (link/receive_path.h); these are its entries
    // under the window's own names.
    void comMSComm1_OnComm();
    void StartTmrToRx();
    void tmrToRx_Timer();
    void RcvDataGet();
    ReceivePath& receivePath() { return *rx_; }
    void DataTx(const QByteArray& frame);
    void StartTmrToTx();
    void tmrToTx_Timer();
    void PortReset();
    // Frames a payload (with the CRC-16 trailer when asked), sends it and logs it.
    void MakeSendString(const Bytes& vntData, bool blnCreateCRC);

    // ---- a lost port (frm_main_port_loss.cpp) ----
    // The port closed itself (device gone, adapter pulled, a send failed): the loss is logged,
    // shown on the indicator, the caption, the tray and the device windows, and said once in a
    // box; reopenTimer then tries the same port at the idle poll's pace until it is back.
    bool portLost() const { return portLost_; }
    // The lost port is open again but the device has not answered yet: the loss stays shown.
    bool awaitingDevice() const { return awaitingDevice_; }
    void tryReopenPort();
    QTimer reopenTimer;
    // How long the note that the connection is back stays after the device's first answer.
    QTimer backNoteTimer;

    // ---- idle poll ----
    void StartTmrToLeerCmd();
    void tmrToLeerCmd_Timer();
    std::int16_t idlePollStep() const { return mintLeerCmdStep; }

    // ---- indicators and tray ----
    void RxLedOn();
    void RxLedRaw();
    void RxLedOff();
    void TxLedOn();
    void TxLedOff();
    void tmrRXLED_Timer();
    // Enables tmrRXLED (an enabled timer keeps running).
    void EnableTmrRXLED();
    void ShowHostWindow();
    void TrayIconAdd();
    void TrayIconUpdate();
    void TrayIconDelete();
    // The tray icon's mouse message: 0x202 (left button up) and 0x203 (double click) restore.
    void TrayIconMessage(int message);
    std::int16_t ledBits() const { return mintLedBits; }
    bool trayIconShown() const { return mblnTrayIcon; }
    // The image index the tray icon shows (only meaningful while it is shown).
    int trayIconImage() const { return mintTrayImage; }
    IndicatorBox* picEmpfang() const { return picEmpfang_; }

    // ---- texts (LocaliseForm, form 1) ----
    void ApplyTexts(int block);
    QMenu* mnuDatei = nullptr;
    QAction* mnuLaden = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuBeenden = nullptr;
    QMenu* mnuEinstellungen = nullptr;
    QAction* mnuSchnittstelle = nullptr;
    QAction* mnuSprache = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction* mnuInfo = nullptr;
    QLabel* lblTOLVADAppName = nullptr;
    QLabel* lblEmpangen = nullptr;
    QLabel* lblSenden = nullptr;

    // The link timers; tests drive them directly. tmrToRx is the receive path's.
    QTimer& tmrToRx;
    QTimer tmrToTx;
    QTimer tmrRXLED;
    QTimer tmrToLeerCmd;

    // Link state; the first two are the receive path's.
    QByteArray& mstrLastSent;
    bool& mblnFirstRead;
    Bytes mbytLastTel;

    // ---- plug-in hosting ----
    void TelegramDispatch(const Bytes& telegram);
    void LoadFile(const QString& strFile);
    void mnuLaden_Click();
    void mnuSprache_Click();
    std::int16_t mintDisplayCount = 0;
    bool mblnExeStarted = false;
    // Where plug-in events arrive (HostEventNr, the variable's device number, arguments; a
    // byte array travels as QByteArray).
    void Event_Handler(std::int16_t intEvent, std::int16_t intDevice, const QVariant& vntArg1,
                       const QVariant& vntArg2, const QVariant& vntArg3);
    void StoreData(const Bytes& vaData, std::int16_t intDevice, double dblSerialNo,
                   const QString& strFilePath);
    void StartDeviceExe(std::int16_t deviceNumber, const QString& file);
    void ErrorBox(const QString& title, const QString& text);
    // The variable of a device number (9 shares manz8); null for numbers without a plug-in.
    PluginSlot* PluginVariable(int deviceNumber);
    // The seven variables with the device number each serves, in the order they are released.
    struct PluginVariableEntry {
        int deviceNumber;
        PluginSlot* variable;
    };
    std::array<PluginVariableEntry, 7> PluginVariables();
    // The seven event-bound plug-in variables.
    PluginSlot manz1{this};
    PluginSlot manz2{this};
    PluginSlot manz5{this};
    PluginSlot manz6{this};
    PluginSlot manz7{this};
    PluginSlot manz8{this};
    PluginSlot manz12{this};
    // Where the service program is looked for; the program folder unless a test points
    // it elsewhere.
    QString serviceProgramFolder;
    // The data file the service program started this one with (empty when started by hand):
    // its device-10 records are never handed back.
    QString handedOverFile;
    // Families whose library would not load: their telegrams are dropped until the technician
    // chooses the port or loads a file.
    bool pluginFailed(int deviceNumber) const;
    void ForgetFailedPlugins() { failedPlugins_.clear(); }
    // ---- end of plug-in hosting ----

signals:
    // Every stored telegram the receive path hands on, just before TelegramDispatch.
    void telegramStored(const Bytes& telegram);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWindow();
    const QIcon& trayIconFor(int bits);
    void onPortLost();
    void showPortLostBox();
    void lossBox();
    // Ends a loss: back (the port reopened; shown as lost until the device answers) or given
    // up for the technician's own choice.
    void endPortLoss(bool back);
    // The device answered on a reopened port.
    void deviceAnsweredAgain();
    // Form_Load during a loss that a reload of the window keeps: the same port, no dialog.
    void reopenKeptLoss();
    // A command a plug-in raised could not go out because the port is lost.
    void commandNotSent();
    void commandNotSentBox(bool underLossBox);
    // Tells the plug-ins that the line is lost or open again, and keeps what they heard last.
    void tellPluginsLine(bool open);
    enum class PortNote { None, Lost, Back };
    void showPortNote(PortNote note);
    // Keeps the note behind a caption written anew (the language's texts).
    void keepPortNote();

    IndicatorBox* picEmpfang_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QIcon trayIcons_[8];
    std::int16_t mintLedBits = 0;
    platform::LinkLamp lamp_{mintLedBits, [this] { TrayIconUpdate(); }};
    bool mblnTrayIcon = false;
    int mintTrayImage = 0;
    std::int16_t mintLeerCmdStep = 0;
    bool loaded_ = false;
    bool portLost_ = false;
    bool awaitingDevice_ = false;
    // Set while the window is unloaded and loaded again (language change): a loss is kept.
    bool reloading_ = false;
    platform::LineLossBoxes lossBoxes_{[this] { lossBox(); },
                                       [this](bool underLossBox) { commandNotSentBox(underLossBox); }};
    // The plug-ins were told that the line is lost and not yet that it is open again.
    bool pluginsHeardLoss_ = false;
    int lostPortNumber_ = 0;
    PortNote portNote_ = PortNote::None;
    platform::PortCaptionNote portCaptions_;

    // A box inside a dispatch runs the event loop while the line goes on talking: a telegram
    // that arrives meanwhile waits here (the newest wins) and is dispatched right after.
    // fromLine: taken from the serial line now (not a file, not the language menu's replay).
    void dispatchTelegram(const Bytes& telegram, bool fromLine);
    // True when the telegram was accepted for a family.
    bool dispatchOne(const Bytes& telegram);
    bool dispatching_ = false;
    bool telegramPending_ = false;
    bool pendingFromLine_ = false;
    Bytes pendingTelegram_;
    std::vector<int> failedPlugins_;
    // While a handed-over file is loaded: device-10 records passed over.
    bool passOverHandOver_ = false;
    int passedOver_ = 0;
};
