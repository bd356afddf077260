#pragma once
// frmQuenda, the start form of the service program: it owns the serial port, the four link
// timers, the receive and send LEDs, the tray icon and the menus, and the other windows of the
// program. Loading it starts everything; unloading it ends the program.
//   frm_quenda.cpp           window, start-up, menus, captions, tray, closing, the other windows
//   frm_quenda_link.cpp      receive path, LEDs, send path, device search tick
//   frm_quenda_dispatch.cpp  DispatchTelegram, the hand-over to Tolvad3, data files
#include "link/bytes.h"
#include "link/serial_port.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSystemTrayIcon;

class DeviceWindow;
class IndicatorBox;
class frmAbout;
class frmConnect;
class frmDeviceSearch;
class frmInterface;
class frmLanguage;

class frmQuenda : public QMainWindow {
    Q_OBJECT
    std::unique_ptr<serial::SerialPort> port_;

public:
    // The port is the serial line the form drives; without one it builds the real adapter.
    explicit frmQuenda(std::unique_ptr<serial::SerialPort> port = nullptr, QWidget* parent = nullptr);
    ~frmQuenda() override;

    // ---- program life ----
    // The start-up; arguments are the program's arguments without its own name.
    void Form_Load(const QStringList& arguments = {});
    // Asks first when the device reports its buzzer off; then stops the timers, closes the port
    // and unloads everything. False when the user said No.
    bool CloseApplication();
    // Removes the tray icon and unloads the other windows.
    void Form_Unload();
    void mnuLoad_Click();
    void mnuCloseApp_Click();
    void mnuInterface_Click();
    void mnuLanguage_Click();
    void mnuInfo_Click();
    // What the device window's menus call.
    void ShowInterface() { mnuInterface_Click(); }
    void ShowLoadFile() { mnuLoad_Click(); }
    void ShowLanguage() { mnuLanguage_Click(); }
    void ShowInfo() { mnuInfo_Click(); }

    // ---- tray icon ----
    void AddTrayIcon();
    void UpdateTrayIcon();
    void RemoveTrayIcon();
    // The icon's mouse message: 514 (left button up) and 515 (double click) raise the visible
    // windows.
    void TrayCallback(int message);
    bool trayIconAdded() const { return mblnTrayIcon; }

    // ---- captions (SetLanguage) ----
    void ApplyCaptions(int language);
    // Loads every other window that is not loaded and captions it.
    void CaptionOtherWindows(int language);

    // ---- serial line ----
    serial::SerialPort& comMSComm1() { return *port_; }
    // Opens the port with its number; false when it will not open.
    bool OpenPort();
    void ClosePort();
    void comMSComm1_OnComm();
    void tmrToRx_Timer();
    void ReadPort();
    void ShowReceivedBytes(const Bytes& bytes);
    void ReceiveLedData();
    void ReceiveLedOk();
    void ReceiveLedOff();
    void SendLedOn();
    void SendLedOff();
    void tmrReceiveLED_Timer();
    void tmrSendLED_Timer();
    void DispatchTelegram(const Bytes& telegram);
    // Frames the payload (with the CRC-16 trailer when asked) and sends it.
    void MakeSendString(const Bytes& data, bool withCRC);
    void SendString(const QByteArray& s);
    void RestartSearchTimer();
    void tmrZeroCommand_Timer();
    std::int16_t searchTick() const { return mintZeroCommandTick; }
    // Starts Tolvad3 beside the program (with the data file when one was shown) and ends.
    void StartHostProgram(const QString& file);
    // Displays a data file's telegrams (the file's path as given; an empty path asks for one).
    void LoadFile(const QString& path);

    // ---- the other windows ----
    DeviceWindow& frmDisplay();
    frmDeviceSearch& DeviceSearchWindow();
    frmInterface* interfaceWindow() const;
    frmLanguage* languageWindow() const;
    frmConnect* connectWindow() const;
    // Captions, centres and shows the connect box for a device that announced itself.
    void ShowConnectBox(const QString& serial);
    void UnloadInterface();
    void UnloadLanguage();
    void UnloadConnect();
    void UnloadDeviceSearch();

    // ---- controls ----
    QMenu* mnuFile = nullptr;
    QAction* mnuLoad = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuCloseApp = nullptr;
    QMenu* mnuSettings = nullptr;
    QAction* mnuInterface = nullptr;
    QAction* mnuLanguage = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuInfo = nullptr;
    IndicatorBox* picReceive = nullptr;
    QLabel* lblReceive = nullptr;
    QLabel* lblSend = nullptr;
    QLabel* picHALVERN = nullptr;
    QLabel* lblAppName = nullptr;
    QGroupBox* fraComSend = nullptr;
    QCheckBox* chkSendEnable = nullptr;
    QPlainTextEdit* txtComSend = nullptr;
    QGroupBox* fraComReceive = nullptr;
    QPlainTextEdit* txtComReceive = nullptr;
    QLabel* lblDevice = nullptr;

    QTimer tmrToRx;
    QTimer tmrZeroCommand;
    QTimer tmrReceiveLED;
    QTimer tmrSendLED;

    // ---- link state ----
    QByteArray mstrLastSent;
    QString mstrLoadedFile;
    bool mblnFromFile = false;
    std::int16_t mintLedState = 0;
    // Where Tolvad3 is looked for; the program folder unless a test points it elsewhere.
    QString hostProgramFolder;
    // Bytes taken from the port since the last read; no real telegram comes near the bound.
    static constexpr qsizetype kReceiveBound = 8192;
    qsizetype bufferedBytes() const { return rxBuffer_.size(); }

signals:
    // Every stored telegram the receive path hands on, just before DispatchTelegram.
    void telegramStored(const Bytes& telegram);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildWindow();
    void takePending();
    bool askBeforeClosing();
    void finishClosing();
    void unloadAbout();

    QSystemTrayIcon* trayIcon_ = nullptr;
    bool mblnTrayIcon = false;
    bool mblnPdfLinked = false;
    std::int16_t mintZeroCommandTick = 0;
    QByteArray rxBuffer_;

    std::unique_ptr<DeviceWindow> display_;
    std::vector<std::unique_ptr<DeviceWindow>> unloaded_;
    QPointer<frmInterface> interface_;
    QPointer<frmLanguage> language_;
    QPointer<frmAbout> about_;
    QPointer<frmConnect> connect_;
    QPointer<frmDeviceSearch> deviceSearch_;
};

// The start form while it exists (the forms of the program reach each other through it).
frmQuenda* QuendaForm();
