#pragma once
// clsDrelmKesQVB: the display plug-in of device numbers 8 ("VESTRA BELTRO QVBi") and 9
// ("VESTRA ALMIRA QVBi"), detectors with up to two detector modules on a QVB loop bus. The host
// keeps one object for both numbers; which device is connected is taken anew from byte 4 of
// every telegram and handed to the window (SetDevice). The class owns the device window, the
// logging window and the alarm-threshold editor, keeps the state between telegrams, relays the
// window's events to the host and paints the status lamps in their blink rhythm.
//
// The class is split over several files: lifecycle, relays, units, display switches and lamp
// painter (cls_drelmkesqvb.cpp), the languages (cls_drelmkesqvb_captions.cpp) and the telegram
// decoding (cls_drelmkesqvb_decode.cpp with the widget-free decoder in drelmkesqvb_decoder.*).
#include "plugins/common/display_plugin_base.h"
#include "plugins/common/panel_data_log.h"
#include "plugins/drelmkesqvb/drelmkesqvb_datalog.h"
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class frmDrelmKesQVB;
class frmLogData;
struct PanelSettings;
namespace drelmkesqvb {
class frmSetAlarm;
}

class DRELMKESQVB_EXPORT clsDrelmKesQVB : public DisplayPluginBase {
    Q_OBJECT
public:
    clsDrelmKesQVB();
    ~clsDrelmKesQVB() override;

    // --- Members the host calls ------------------------------------------------------------
    void DataDisp(const Telegram& vaData) override;
    void FormLanguage(std::int32_t lngID) override;
    void DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) override;

    // Decodes detector module Index (0 or 1) whose block starts at offs.
    void FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs);

    // Display switches: intModul 1 module 1, 2 module 2, 3 both; blnModus true shows the
    // area, false greys it. Any other intModul does nothing.
    void Anzeige_Rauchpegel(bool blnModus, std::int16_t intModul);
    void Anzeige_Luftstrom(bool blnModus, std::int16_t intModul);
    void Anzeige_Kammerwert(bool blnModus, std::int16_t intModul);
    void Anzeige_Temperatur(bool blnModus, std::int16_t intModul);
    void Anzeige_Delvari(bool blnModus, std::int16_t intModul);

    // The windows of the plug-in, for the decoders and for tests.
    frmDrelmKesQVB* DeviceWindow() const;
    frmLogData* LogDataWindow() const;
    drelmkesqvb::frmSetAlarm* SetAlarmWindow() const;

    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();

    // Read access for tests, the report and the logs.
    const Telegram& keptTelegram() const { return mvntTelegram; }
    const QDateTime& telegramTime() const { return mdatTelegram; }
    std::int16_t device() const { return mintDevice; }
    const QString& deviceTitle() const { return mstrDevice; }
    std::int16_t modules() const { return mintModules; }
    std::int32_t language() const { return mintLanguage; }
    std::int16_t temperatureUnit() const { return mintTemperatur; }
    std::int16_t smokeUnit() const { return mintRauchpegel; }
    LEDModus ledStoerung() const { return mledStoerung; }
    LEDModus ledBetrieb() const { return mledBetrieb; }
    LEDModus ledIA(int i) const { return i == 0 ? mledIA1 : mledIA2; }
    LEDModus ledVA(int i) const { return i == 0 ? mledVA1 : mledVA2; }
    LEDModus ledHA(int i) const { return i == 0 ? mledHA1 : mledHA2; }
    QString protHA(int i) const { return mstrProtHA[std::size_t(i)]; }
    QString protVA(int i) const { return mstrProtVA[std::size_t(i)]; }
    QString protIA(int i) const { return mstrProtIA[std::size_t(i)]; }
    QString protST(int i) const { return mstrProtST[std::size_t(i)]; }
    QString logRauchpegel(int i) const { return mstrLogRauchpegel[std::size_t(i)]; }
    QString logSensibilitaet(int i) const { return mstrLogSensibilitaet[std::size_t(i)]; }
    QString logKammer(int i) const { return mstrLogKammer[std::size_t(i)]; }
    QString logLuftstrom(int i) const { return mstrLogLuftstrom[std::size_t(i)]; }
    QString logLuftBereich(int i) const { return mstrLogLuftBereich[std::size_t(i)]; }
    QString logTemperatur(int i) const { return mstrLogTemperatur[std::size_t(i)]; }
    QString logHA(int i) const { return mstrLogHA[std::size_t(i)]; }
    QString logStoerung(int i) const { return mstrLogStoerung[std::size_t(i)]; }

private slots:
    // Relays of the device window's events that the class handles itself. The plain ones
    // (send, form closed, load, port, language, help, info, the two units) go to the host
    // signal to signal (DisplayPluginBase::RelayWindowEvents).
    void mfrmDrelmKesQVB_NotifyBlink(bool blnPhase);
    void mfrmDrelmKesQVB_NotifyStore();
    void mfrmDrelmKesQVB_NotifyProtokoll();
    void mfrmDrelmKesQVB_NotifyShowLogData();
    void mfrmDrelmKesQVB_NotifyShowAlarmLevels(std::int16_t Nr);
    void mfrmDrelmKesQVB_NotifyRefreshData();
    // The threshold editor's command: relayed to the host, then the editor is unloaded.
    void mfrmSetAlarm_NotifySend(const std::vector<std::uint8_t>& vntData);

private:
    // Paints the eight status lamps for the blink phase.
    void paintLeds(bool blnPhase);
    // The language texts and units the decoders use (cls_drelmkesqvb_decode.cpp).
    PanelSettings decodeSettings() const;
    // Moves the three threshold markers of module Index to their levels.
    void PlaceAlarmMarkers(std::int16_t Index, std::int16_t HA, std::int16_t VA, std::int16_t IA);
    // The per-telegram bookkeeping of the value and event logs, after module 2 is shown
    // (drelmkesqvb_datalog.cpp): both logs while logging is on, else only the event log's stop.
    void DataLogHandOff();
    PanelLogView logView() const;
    PanelDataLog mDataLog{drelmkesqvb::LogProductWord(8), drelmkesqvb::kLogLamps};
    // The service report (drelmkesqvb_protocol.cpp).
    void BuildProtocol();
    // The detail windows (cls_drelmkesqvb_detail.cpp), filled from a stored telegram.
    void DevAForm(const Telegram& vaData);
    void DevBForm(const Telegram& vaData, std::int16_t Index, std::int16_t offs);
    // Languages (cls_drelmkesqvb_captions.cpp).
    void captionDeviceWindow(int block);
    void captionDialogs(int block);

    // The objects owned by this plug-in (unloaded by the destructor).
    QPointer<frmDrelmKesQVB> mfrmDrelmKesQVB;
    QPointer<frmLogData> mfrmLogData;
    QPointer<drelmkesqvb::frmSetAlarm> mfrmSetAlarm;

    // The last accepted telegram, its time stamp, the device number of its byte 4 and the title.
    Telegram mvntTelegram;
    QDateTime mdatTelegram;
    std::int16_t mintDevice = 0;
    QString mstrDevice;
    // Modules laid out on the window: -1 before the first telegram, then 1 or 2.
    std::int16_t mintModules = -1;

    // Units from DLLSettings: 2 is degrees Fahrenheit and %/ft, anything else Celsius and %/m.
    std::int16_t mintTemperatur = 0;
    std::int16_t mintRauchpegel = 0;
    bool mblnUnitMenusSet = false;

    // Status lamps.
    LEDModus mledStoerung = LED_AUS;
    LEDModus mledBetrieb = LED_AUS;
    LEDModus mledIA1 = LED_AUS;
    LEDModus mledIA2 = LED_AUS;
    LEDModus mledVA1 = LED_AUS;
    LEDModus mledVA2 = LED_AUS;
    LEDModus mledHA1 = LED_AUS;
    LEDModus mledHA2 = LED_AUS;

    // Report marks per module: "X" or "-".
    std::array<QString, 2> mstrProtHA{};
    std::array<QString, 2> mstrProtVA{};
    std::array<QString, 2> mstrProtIA{};
    std::array<QString, 2> mstrProtST{};

    // Each module's serial number as decoded; module 1's names the log files.
    std::array<double, 2> mdblSerialNo{};

    // Value-log columns 1 to 6 per module (FrameZ) and 7, 8 ("1" or "0", DataDisp).
    std::array<QString, 2> mstrLogRauchpegel{};
    std::array<QString, 2> mstrLogSensibilitaet{};
    std::array<QString, 2> mstrLogKammer{};
    std::array<QString, 2> mstrLogLuftstrom{};
    std::array<QString, 2> mstrLogLuftBereich{};
    std::array<QString, 2> mstrLogTemperatur{};
    std::array<QString, 2> mstrLogHA{};
    std::array<QString, 2> mstrLogStoerung{};

    // Range and on/off words of the current language (FormLanguage). The language number
    // itself is the base's mintLanguage.
    QString mstrKlein;
    QString mstrMittel;
    QString mstrGross;
    QString mstrSehrGross;
    QString mstrEin;
    QString mstrAus;
};
