#pragma once
// frmQuenda, the start form of the service program: it owns the serial port, the four link
// timers, the receive and send LEDs, the tray icon and the menus, and the other windows of the
// program. Loading it starts everything; unloading it ends the program.
//   frm_quenda.cpp           window, start-up, menus, captions, tray, closing, the other windows
//   frm_quenda_link.cpp      receive path, LEDs, send path, device search tick
//   frm_quenda_dispatch.cpp  DispatchTelegram, the hand-over to Tolvad3
//   frm_quenda_files.cpp     data files, AutoSave and the PDF help
#include "link/bytes.h"
#include "link/serial_port.h"
#include "platform/line_loss_boxes.h"
#include "platform/port_note.h"
#include "platform/start_window.h"
#include "service/base/caption_pass.h"
#include "service/device_window/start_form.h"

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

class frmQuenda : public QMainWindow, public StartForm {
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
    bool CloseApplication() override;
    // Removes the tray icon and unloads the other windows.
    void Form_Unload();
    void mnuLoad_Click();
    void mnuCloseApp_Click();
    void mnuInterface_Click();
    void mnuLanguage_Click();
    void mnuInfo_Click();
    // What the device window's menus call.
    void ShowInterface() override { mnuInterface_Click(); }
    void ShowLoadFile() override { mnuLoad_Click(); }
    void ShowLanguage() override { mnuLanguage_Click(); }
    void ShowInfo() override { mnuInfo_Click(); }
    QWidget& form() override { return *this; }

    // ---- tray icon ----
    void AddTrayIcon();
    void UpdateTrayIcon();
    void RemoveTrayIcon();
    // The icon's mouse message: 514 (left button up) and 515 (double click) raise the visible
    // windows.
    void TrayCallback(int message);
    bool trayIconAdded() const { return mblnTrayIcon; }

    // ---- captions (SetLanguage) ----
    // The controls of a window of the caption pass, loading the window (hidden) when it is
    // not loaded; null for a window that is not there.
    CaptionTargets* CaptionTargetsOf(const QString& form);

    // ---- serial line ----
    serial::SerialPort& comMSComm1() override { return *port_; }
    void SetComPort(int port) override;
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
    void MakeSendString(const Bytes& data, bool withCRC) override;
    void SendString(const QByteArray& s);
    void RestartSearchTimer();
    // Opens the port again when it was lost; the search tick tries it while the port is closed.
    void tmrZeroCommand_Timer();
    // ---- a lost port (frm_quenda_port_loss.cpp) ----
    // The port closed itself (device gone, a send failed): shown on the LEDs, the captions and
    // the tray, said once in a box, and tried again by every search tick until it is back.
    bool portLost() const { return portLost_; }
    int lostPortNumber() const { return lostPortNumber_; }
    // A language was chosen: the note of a loss (and the lost port in the port dialog) in it.
    void LanguageChosen();
    // The technician chose a port or a data file: the lost port is not waited for any more.
    void EndPortLoss();
    // The port came back but the device shown has not answered yet: the note "connection lost"
    // stays, the device window asks nothing, and the search tick looks for the device.
    bool awaitingAnswer() const { return awaitingAnswer_; }
    // A command cannot go out while the line is lost or not yet answered: true then, and the
    // technician is told once (no second box while the first is open).
    bool commandRefused() override;
    // How long "connection restored" stays after the device answered again.
    QTimer backNoteTimer;
    static constexpr int kBackNoteMs = 5000;
    std::int16_t searchTick() const { return mintZeroCommandTick; }
    // Starts Tolvad3 beside the program (with the data file when one was shown) and ends.
    void StartHostProgram(const QString& file);

    // ---- data files and help (frm_quenda_files.cpp) ----
    // Displays a data file's telegrams (the file's path as given; an empty path asks for one).
    // A file that cannot be read whole is refused with a message before anything changes.
    void LoadFile(const QString& path);
    // Reads a data file (an empty path asks for one) into the telegrams to replay; false when
    // cancelled, unreadable or holding a telegram the dispatcher would drop, with the refusal
    // shown unless cancelled.
    bool ReadDataFile(const QString& filter, std::vector<Bytes>& telegrams, QString path);
    // Saves the device window's content: from a data cycle the day's AutoSave file of the
    // serial number (nothing for serial 0 or while a loaded file is shown), from the menu a
    // file the user names. A failed write is said with the file and the reason, an AutoSave's
    // once per file.
    void MakeSaveString(const Bytes& data, double serial, SaveCall from) override;
    // Writes the data-file line whole or not at all; 0, or the error number of the failure.
    int WriteDataFile(const QString& path, const Bytes& data);
    // Mode 1 opens help file fileNo at the topic in the PDF viewer, mode 2 names file, topic
    // and remark in a box; other modes do nothing.
    void ShowHelp(std::int16_t fileNo, std::int16_t mode, std::int16_t target,
                  const QString& remark) override;

    // ---- the other windows ----
    DeviceWindow& frmDisplay();
    frmDeviceSearch& DeviceSearchWindow() override;
    frmInterface* interfaceWindow() const;
    frmLanguage* languageWindow() const;
    frmConnect* connectWindow() const;
    // Captions, centres and shows the connect box for a device that announced itself.
    void ShowConnectBox(const QString& serial) override;
    void UnloadInterface();
    void UnloadLanguage();
    void UnloadConnect() override;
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
    platform::LinkLamp lamp_{mintLedState, [this] { UpdateTrayIcon(); }};
    // Where Tolvad3 and the help files are looked for; the program's own folder unless a test
    // points it elsewhere.
    QString programFolder;
    QString ProgramFolder() const;
    // The data file Tolvad3 started this program with (empty when started by hand): its
    // records of the host's families are never handed back.
    QString handedOverFile;
    // Bytes taken from the port since the last read; no real telegram comes near the bound.
    static constexpr qsizetype kReceiveBound = 8192;
    qsizetype bufferedBytes() const { return rxBuffer_.size(); }

signals:
    // Every stored telegram the receive path hands on, just before DispatchTelegram.
    void telegramStored(const Bytes& telegram);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keeps the note of a lost port behind a caption the caption pass writes anew.
    void changeEvent(QEvent* event) override;

private:
    void buildWindow();
    frmInterface& loadInterface();
    frmLanguage& loadLanguage();
    frmAbout& loadAbout();
    frmConnect& loadConnect();
    void takePending();
    void onPortLost();
    void showPortLostBox();
    void lossBox();
    void commandRefusedBox();
    // The device shown has answered on a line that came back.
    void deviceAnswered(const QString& serial);
    bool tryReopenPort();
    void endPortLoss(bool back);
    enum class PortNote { None, Lost, Back };
    void showPortNote(PortNote note);
    int trayImage() const;
    bool askBeforeClosing();
    void finishClosing();
    void unloadAbout();

    QSystemTrayIcon* trayIcon_ = nullptr;
    bool mblnTrayIcon = false;
    // A hand-over was tried while a file was being replayed: the rest of it is not dispatched.
    bool handOverTried_ = false;
    // The hand-over's question or box is open: telegrams meanwhile start no second one.
    bool handOverRunning_ = false;
    // While a handed-over file is loaded: the host families' records passed over.
    bool passOverHandOver_ = false;
    int passedOver_ = 0;
    CaptionTargets captions_;
    std::int16_t mintZeroCommandTick = 0;
    QByteArray rxBuffer_;
    bool portLost_ = false;
    bool awaitingAnswer_ = false;
    platform::LineLossBoxes lossBoxes_{[this] { lossBox(); }, [this](bool) { commandRefusedBox(); }};
    int lostPortNumber_ = 0;
    PortNote portNote_ = PortNote::None;
    platform::PortCaptionNote portCaptions_;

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
