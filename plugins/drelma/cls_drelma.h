#pragma once
// clsDrelma: the display plug-in of device number 12. It owns its device window, its logging
// window and its alarm-threshold editor, keeps the state between telegrams, relays the
// window's events to the host, paints the status lamps in their blink rhythm and keeps the
// display units. The host calls FormLanguage, DLLSettings and DataDisp per telegram.
//
// The class is split over several files: this class's lifecycle, relays, units, display
// switches and lamp painter (cls_drelma.cpp), the languages (cls_drelma_captions.cpp) and
// the telegram decoding (cls_drelma_decode.cpp and the decoder files beside it).
#include "plugins/common/display_plugin_base.h"
#include "plugins/common/panel_data_log.h"
#include "plugins/drelma/drelma_export.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class frmDrelma;
class frmLogData;
struct PanelSettings;
class frmSetAlarm;

class DRELMA_EXPORT clsDrelma : public DisplayPluginBase {
    Q_OBJECT
public:
    clsDrelma();
    ~clsDrelma() override;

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

    // The device window, for the decoders and for tests.
    frmDrelma* DeviceWindow() const;
    // The plug-in's own logging window and alarm-threshold editor.
    frmLogData* LogDataWindow() const;
    frmSetAlarm* AlarmLevelEditor() const;

    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();

private slots:
    // Relays of the device window's events that the class handles itself. The plain ones
    // (mfrmDrelma_NotifySend, _NotifyFormClosed, _NotifyLoad, _NotifySchnittstelle,
    // _NotifySprache, _NotifyHelp, _NotifyInfo, _NotifyTemperatur, _Notifyrauchpegel) go to the
    // host signal to signal (DisplayPluginBase::RelayWindowEvents).
    void mfrmDrelma_NotifyBlink(bool blnPhase);
    void mfrmDrelma_NotifyStore();
    void mfrmDrelma_NotifyProtokoll();
    void mfrmDrelma_NotifyShowLogData();
    void mfrmDrelma_NotifyShowAlarmLevels(std::int16_t Nr);
    void mfrmDrelma_NotifyRefreshData();
    // Relay of the alarm-threshold editor's command.
    void mfrmSetAlarm_NotifySend(const std::vector<std::uint8_t>& vntData);

private:
    // Paints the eight status lamps for the blink phase.
    void paintLeds(bool blnPhase);
    // Decoding (cls_drelma_decode.cpp): the language and units the decoders use, and the
    // alarm-level markers beside bar graph Index for levels in per cent.
    PanelSettings decodeSettings() const;
    void PlaceAlarmMarkers(int Index, std::int64_t HA, std::int64_t VA, std::int64_t IA);
    void captionDeviceWindow(int block);
    void captionCommonDialogs(int block);
    // Creates the alarm-threshold editor, bound to its event (again after each unload).
    void loadAlarmLevelEditor();

    // The service report (drelma_protocol.cpp): comment lines, the page, the viewer.
    void BuildProtocol();
    // The value and event logs (drelma_datalog.cpp). WriteLogs runs after module 2 is decoded.
    void WriteLogs();
    PanelLogView logView() const;
    PanelDataLog mDataLog{QStringLiteral("Almira")};

    // The objects owned by this plug-in (unloaded by the destructor).
    QPointer<frmDrelma> mfrmDrelma;
    QPointer<frmLogData> mfrmLogData;
    QPointer<frmSetAlarm> mfrmSetAlarm;

    // Copy of the last accepted telegram and its time stamp.
    Telegram mvaData;
    QDateTime mdteData;
    // Module count of the last telegram as handled: -1 after construction, then 1 or 2.
    std::int16_t mintModuleCount = -1;

    // Status lamps.
    LEDModus mLedBetrieb = LED_AUS;
    LEDModus mLedStoerung = LED_AUS;
    std::array<LEDModus, 2> mLedHA{LED_AUS, LED_AUS};
    std::array<LEDModus, 2> mLedVA{LED_AUS, LED_AUS};
    std::array<LEDModus, 2> mLedIA{LED_AUS, LED_AUS};

    // Language texts used by the decoders and the report.
    QString mstrTitle;
    std::array<QString, 5> mstrLuftBereich{}; // 1..4
    QString mstrEin;
    QString mstrAus;

    // Units: 2 means degrees Fahrenheit or per cent per foot.
    std::int16_t mintTemp = 1;
    std::int16_t mintSmoke = 1;
    bool mblnSettingsDone = false;

    // Relay texts per module: "X"/"-" for the report, "1"/"0" for the value log.
    std::array<QString, 2> mstrRelaisHA{};
    std::array<QString, 2> mstrRelaisVA{};
    std::array<QString, 2> mstrRelaisIA{};
    std::array<QString, 2> mstrRelaisST{};
    std::array<QString, 2> mstrLogRelaisHA{};
    std::array<QString, 2> mstrLogRelaisST{};
    // Module values for the value log.
    std::array<QString, 2> mstrLogRauchpegel{};
    std::array<QString, 2> mstrLogSensibilitaet{};
    std::array<QString, 2> mstrLogZustand{};
    std::array<QString, 2> mstrLogLuftstrom{};
    std::array<QString, 2> mstrLogLuftBereich{};
    std::array<QString, 2> mstrLogTemperatur{};
};
