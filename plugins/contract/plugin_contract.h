#pragma once
// The contract between the host and every display plug-in: the members the host calls on
// each telegram and the events a plug-in raises back. A plug-in reaches the host only
// through these signals; it never calls the host. This header knows nothing of the host.
//
// Calling order per accepted telegram: FormLanguage, DLLSettings (not for device 2),
// DataDisp (DataDecoder for device 7). All calls and all signals run on the one GUI
// thread and the host handles a signal before emit returns (direct connections only).
// Handling an event may release the very object that raised it; the host then deletes it
// only after the raising call has returned, so a plug-in may go on after an emit but
// should not expect further events to reach the host.
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

#if defined(PLUGIN_CONTRACT_BUILD)
#define PLUGIN_CONTRACT_EXPORT Q_DECL_EXPORT
#else
#define PLUGIN_CONTRACT_EXPORT Q_DECL_IMPORT
#endif

// State of one status indicator. The first-generation plug-ins use only the first three.
enum LEDModus : int {
    LED_AUS = 0,      // off
    LED_BLINKEND = 1, // blinking
    LED_AN = 2,       // on
    LED_INAKTIV = 3,  // not available, area greyed
};

class PLUGIN_CONTRACT_EXPORT DisplayPlugin : public QObject {
    Q_OBJECT
public:
    using Telegram = std::vector<std::uint8_t>;

    ~DisplayPlugin() override;

    // The instance number drawn at construction from the plug-in library's own counter.
    std::int32_t DebugID() const { return debugId_; }

    // 1 German, 2 English, 3 French, 4 Dutch; others as the plug-in decides.
    virtual void FormLanguage(std::int32_t lngID) = 0;

    // Display units: intTemp 2 = degrees Fahrenheit, intSmoke 2 = per cent per foot,
    // any other value Celsius and per cent per metre. Classes without units keep the default.
    virtual void DLLSettings(std::int16_t intTemp, std::int16_t intSmoke);

    // One stored telegram (the host's own copy). A size that does not fit the layout
    // has no effect.
    virtual void DataDisp(const Telegram& vaData) = 0;

    // The data member under the name the device-7 plug-in gives it; the host calls this one
    // for device 7 and DataDisp for every other family.
    virtual void DataDecoder(const Telegram& vaData) { DataDisp(vaData); }

    // The host's serial line was lost (open false), or is open again as a new connection: the
    // same port reopened or a port chosen by the technician (open true). A plug-in that polls
    // its device pauses and resumes that polling here and returns true when this call did so,
    // so the host logs it; the others keep the default. Must not release the plug-in. Only this
    // call ends a pause: a telegram handed in meanwhile may be a replay (language change).
    virtual bool lineChanged(bool /*open*/) { return false; }

    // Device 7: how a NotifyStore with a list file went, told before that emit returns. saved:
    // the data file beside the list and the list's line were both written. Otherwise failure
    // names the file that could not be written and why (empty when nothing was tried: a data
    // file is shown). Must not release the plug-in.
    virtual void listFileSaved(bool /*saved*/, const QString& /*failure*/) {}

signals:
    // A command payload for the device, first byte the device number; the host frames it
    // (device 7: with CRC-16 trailer).
    void NotifySend(const std::vector<std::uint8_t>& vntData);
    // The device window was closed; the host ends.
    void NotifyFormClosed();
    // Data to save: the last stored telegram, or a telegram list. dblSerialNo 0 and an empty
    // strFilePath ask for the save dialog; device 7 passes its serial number for the AutoSave
    // file and, during an automatic scan, the list file.
    void NotifyStore(const std::vector<std::uint8_t>& vaData, double dblSerialNo, const QString& strFilePath);
    void NotifyLoad();
    void NotifySchnittstelle();
    void NotifySprache();
    // Nr the help file number, X the mode (1 open the help file, 2 info box), Y the destination.
    void NotifyHelp(std::int16_t Nr, std::int16_t X, std::int16_t Y);
    // Texts for the host's About box.
    void NotifyInfo(const QString& strDevice, const QString& strVersion, const QString& strCompiled);
    // 1 degrees Celsius, 2 degrees Fahrenheit.
    void NotifyTemperatur(std::int16_t Nr);
    // 1 per cent per metre, 2 per cent per foot.
    void NotifyRauchpegel(std::int16_t Nr);
    // Part of the interface, raised by nobody.
    void NotifyProtokoll();
    // One log line and the bare file name it belongs to; the host appends it.
    void NotifyDataLog(const QString& strLogData, const QString& strFileName);
    // Part of the interface, raised by nobody.
    void NotifyRefreshData();
    // Device 1 only: the detector to show, 1 or 2 (the host switches the DTR line).
    void NotifyShowDetector(std::int16_t Nr);
    // Device 7 only: a device was picked; the host restarts its idle poll.
    void NotifyDeviceSelected(double dblSerialNo);
    // Device 7 only: release this plug-in and keep the host running.
    void NotifyKillDisplay();

protected:
    explicit DisplayPlugin(std::int32_t debugId, QObject* parent = nullptr)
        : QObject(parent), debugId_(debugId) {}

private:
    std::int32_t debugId_;
};
