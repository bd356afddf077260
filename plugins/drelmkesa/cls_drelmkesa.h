#pragma once
// clsDrelmKesa: the display plug-in of device number 6 ("VESTRA BELTRO/a"). It owns its
// device window and its logging window, keeps the state between telegrams, relays the
// window's events to the host, paints the status lamps in their blink rhythm and keeps the
// display units. The host calls FormLanguage, DLLSettings and DataDisp per telegram.
//
// The class is split over several files: lifecycle, relays, units, display switches and lamp
// painter (cls_drelmkesa.cpp), the languages (cls_drelmkesa_captions.cpp) and the telegram
// decoding (cls_drelmkesa_decode.cpp with the widget-free decoder in drelmkesa_decoder.*).
//
// DrelmNet (device 5) is this class configured by its variant (drelmkesa_variant.h): the
// protected constructor takes the variant, the library's own instance number and its window.
#include "plugins/common/display_plugin_base.h"
#include "plugins/common/panel_data_log.h"
#include "plugins/common/panel_protocol.h"
#include "plugins/drelmkesa/drelmkesa_export.h"
#include "plugins/drelmkesa/drelmkesa_variant.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class frmDrelmKesa;
class frmLogData;
struct PanelSettings;

class DRELMKESA_EXPORT clsDrelmKesa : public DisplayPluginBase {
    Q_OBJECT
public:
    clsDrelmKesa();
    ~clsDrelmKesa() override;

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

    // The device window and the logging window, for the decoders and for tests.
    frmDrelmKesa* DeviceWindow() const;
    frmLogData* LogDataWindow() const;

    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();

    // Read access for tests and the report: the kept telegram, its time, the module layout
    // shown and the lamp states.
    const Telegram& KeptTelegram() const { return vaTelegram; }
    const QDateTime& TelegramTime() const { return datTelegram; }
    std::int16_t ModulesShown() const { return intModulesShown; }
    LEDModus LedBetrieb() const { return ledBetrieb; }
    LEDModus LedStoerung() const { return ledStoerung; }
    LEDModus LedHA(int i) const { return ledHA[std::size_t(i)]; }
    LEDModus LedVA(int i) const { return ledVA[std::size_t(i)]; }
    LEDModus LedIA(int i) const { return ledIA[std::size_t(i)]; }
    QString RelaisHA(int i) const { return strRelaisHA[std::size_t(i)]; }
    QString RelaisVA(int i) const { return strRelaisVA[std::size_t(i)]; }
    QString RelaisIA(int i) const { return strRelaisIA[std::size_t(i)]; }
    QString RelaisST(int i) const { return strRelaisST[std::size_t(i)]; }
    QString LogHauptalarm(int i) const { return strLogHauptalarm[std::size_t(i)]; }
    QString LogStoerung(int i) const { return strLogStoerung[std::size_t(i)]; }
    QString LogRauchpegel(int i) const { return strLogRauchpegel[std::size_t(i)]; }
    QString LogEmpfindlichkeit(int i) const { return strLogEmpfindlichkeit[std::size_t(i)]; }
    QString LogMelderZustand(int i) const { return strLogMelderZustand[std::size_t(i)]; }
    QString LogLuft(int i) const { return strLogLuft[std::size_t(i)]; }
    QString LogLuftBereich(int i) const { return strLogLuftBereich[std::size_t(i)]; }
    QString LogTemperatur(int i) const { return strLogTemperatur[std::size_t(i)]; }

protected:
    // A family built on this code: its variant, the instance number from its own library's
    // counter, and its device window (taken over; a frmDrelmKesa or a class derived from it).
    clsDrelmKesa(const drelmkesa::Variant& variant, std::int32_t debugId, frmDrelmKesa* window);

    const drelmkesa::Variant& variant() const { return variant_; }

private slots:
    // Relays of the device window's events that the class handles itself. The plain ones
    // (send, form closed, load, port, language, help, info, the two units) go to the host
    // signal to signal (DisplayPluginBase::RelayWindowEvents).
    void mfrmDrelmKesa_NotifyBlink(bool blnPhase);
    void mfrmDrelmKesa_NotifyStore();
    void mfrmDrelmKesa_NotifyProtokoll();
    void mfrmDrelmKesa_NotifyShowLogData();
    void mfrmDrelmKesa_NotifyRefreshData();

private:
    // Paints the eight status lamps for the blink phase.
    void paintLeds(bool blnPhase);
    // The language texts and units the decoders use (cls_drelmkesa_decode.cpp).
    PanelSettings decodeSettings() const;
    // Languages (cls_drelmkesa_captions.cpp).
    void captionDeviceWindow(int block);
    void captionCommonDialogs(int block);
    // The data logger (drelmkesa_datalog.cpp): the per-telegram bookkeeping after module 2 is
    // shown, the value and event logs, and what they read at that moment.
    void DataLogHandOff();
    PanelLogView logView() const;
    PanelDataLog mDataLog{QStringLiteral("BeltroA")};

    // The detail windows (cls_drelmkesa_detail.cpp): the detailed messages from the whole
    // telegram, the raw values of module Index from its block at offs.
    void DevAForm(const Telegram& vaData);
    void DevBForm(const Telegram& vaData, std::int16_t Index, std::int16_t offs);

    // The service report (drelmkesa_protocol.cpp): comment lines, the page, the viewer.
    void BuildProtocol();
    // The page's family differences: module blocks and relay lines.
    PanelProtocolLayout mProtocolLayout;

    drelmkesa::Variant variant_;

    // The objects owned by this plug-in (unloaded by the destructor).
    QPointer<frmDrelmKesa> mfrmDrelmKesa;
    QPointer<frmLogData> mfrmLogData;

    // Copy of the last accepted telegram and its time stamp.
    Telegram vaTelegram;
    QDateTime datTelegram;
    // Module layout shown: -1 before the first telegram, then 1 or 2.
    std::int16_t intModulesShown = -1;

    // Status lamps.
    LEDModus ledBetrieb = LED_AUS;
    LEDModus ledStoerung = LED_AUS;
    std::array<LEDModus, 2> ledIA{LED_AUS, LED_AUS};
    std::array<LEDModus, 2> ledVA{LED_AUS, LED_AUS};
    std::array<LEDModus, 2> ledHA{LED_AUS, LED_AUS};

    // Relay marks per module: "X"/"-" for the report, "1"/"0" for the value log.
    std::array<QString, 2> strRelaisHA{};
    std::array<QString, 2> strRelaisVA{};
    std::array<QString, 2> strRelaisIA{};
    std::array<QString, 2> strRelaisST{};
    std::array<QString, 2> strLogHauptalarm{};
    std::array<QString, 2> strLogStoerung{};

    // Module values for the value log, in %/m and degrees Celsius.
    std::array<QString, 2> strLogRauchpegel{};
    std::array<QString, 2> strLogEmpfindlichkeit{};
    std::array<QString, 2> strLogMelderZustand{};
    std::array<QString, 2> strLogLuft{};
    std::array<QString, 2> strLogLuftBereich{};
    std::array<QString, 2> strLogTemperatur{};
    // The decoded serial numbers: module 1's names the log files, exactly.
    std::array<std::uint32_t, 2> serialNumber{};

    // Texts of the current language (FormLanguage): the title, the air-flow ranges 1..4
    // (element 0 unused) and the words for a switch on and off. The language number itself
    // is the base's mintLanguage.
    QString strTitle;
    std::array<QString, 5> strLuftBereich{};
    QString strEin;
    QString strAus;

    // Units: 2 means degrees Fahrenheit or per cent per foot.
    std::int16_t intTempUnit = 0;
    std::int16_t intSmokeUnit = 0;
    bool blnUnitMenusSet = false;
};
