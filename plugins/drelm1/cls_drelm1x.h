#pragma once
// clsDrelm1x: the display plug-in of device number 1, a single detector ("VESTRA ALMIRA"). It
// owns its device window and its logging window, keeps the state between telegrams, relays the
// window's events to the host, paints the three status lamps in their blink rhythm and keeps
// the display units. The host calls FormLanguage, DLLSettings and DataDisp per telegram.
//
// The window's detector menu raises NotifyShowDetector (1 or 2): the host switches the DTR line
// of its port, which is how the connection chooses detector module I or II.
//
// The class is split over several files: lifecycle, relays, units and lamp painter
// (cls_drelm1x.cpp), the languages (cls_drelm1x_captions.cpp), the telegram (cls_drelm1x_decode.cpp
// with the widget-free decoder in drelm1_decoder.*), the report (drelm1_protocol.*) and the logs
// (drelm1_datalog.cpp).
#include "plugins/common/data_log.h"
#include "plugins/common/display_plugin_base.h"
#include "plugins/drelm1/drelm1_export.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class frmDrelm1x;
class frmLogData;
struct PanelSettings;

class DRELM1_EXPORT clsDrelm1x : public DisplayPluginBase {
    Q_OBJECT
public:
    clsDrelm1x();
    ~clsDrelm1x() override;

    // --- Members the host calls ------------------------------------------------------------
    void DataDisp(const Telegram& vaData) override;
    void FormLanguage(std::int32_t lngID) override;
    void DLLSettings(std::int16_t intTemp, std::int16_t intSmoke) override;

    // The device window and the logging window, for tests.
    frmDrelm1x* DeviceWindow() const;
    frmLogData* LogDataWindow() const;

    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();

    // Read access for tests: the kept telegram and its time, the lamps, the message groups,
    // the relay marks, the serial number and the value-log columns.
    const Telegram& KeptTelegram() const { return mvntTelegram; }
    const QDateTime& TelegramTime() const { return mdatTelegram; }
    LEDModus LedStoerung() const { return mledStoerung; }
    LEDModus LedHA() const { return mledHA; }
    LEDModus LedBetrieb() const { return mledBetrieb; }
    bool Meldung(int k) const { return mblnMeldung[std::size_t(k)]; }
    QString RelaisHA() const { return mstrRelaisHA; }
    QString RelaisStoerung() const { return mstrRelaisStoerung; }
    double SerialNo() const { return mdblSerialNo; }
    // The eight value-log columns in their order.
    std::array<QString, 8> LogColumns() const;

private slots:
    // Relays of the device window's events that the class handles itself. The plain ones
    // (send, form closed, load, port, language, help, info, the two units) go to the host
    // signal to signal (DisplayPluginBase::RelayWindowEvents).
    void mfrmDrelm1x_NotifyBlink(bool blnPhase);
    void mfrmDrelm1x_NotifyStore();
    void mfrmDrelm1x_NotifyProtokoll();
    void mfrmDrelm1x_NotifyShowDetector(std::int16_t Nr);
    void mfrmDrelm1x_NotifyShowLogData();

private:
    // The language texts and units the decoder uses (cls_drelm1x_decode.cpp).
    PanelSettings decodeSettings() const;
    // Languages (cls_drelm1x_captions.cpp).
    void captionDeviceWindow(int block);

    // The service report (drelm1_protocol.cpp).
    void BuildProtocol();
    // The value and event logs (drelm1_datalog.cpp).
    void DataLogMessages(double dblSerialNo, bool blnActive);
    void DataLogValues(double dblSerialNo);
    void raiseLogLine(const QString& line, const QString& fileName);

    // The objects owned by this plug-in (unloaded by the destructor).
    QPointer<frmDrelm1x> mfrmDrelm1x;
    QPointer<frmLogData> mfrmLogData;

    // Status lamps.
    LEDModus mledStoerung = LED_AUS;
    LEDModus mledHA = LED_AUS;
    LEDModus mledBetrieb = LED_AUS;

    // Copy of the last accepted telegram, its time stamp and the detector's serial number.
    Telegram mvntTelegram;
    QDateTime mdatTelegram;
    double mdblSerialNo = 0;

    // Relay marks for the report, "X" or "-".
    QString mstrRelaisHA;
    QString mstrRelaisStoerung;
    // Message groups: g active, g + 5 stored.
    std::array<bool, 10> mblnMeldung{};
    // The display switches of the last telegram.
    bool mblnReinigung = false;
    bool mblnKeinLuftstrom = false;
    bool mblnKeineSensibilitaet = false;
    bool mblnKeinKammerwert = false;

    // The value-log columns, in %/m and degrees Celsius.
    QString mstrLogRauchpegel;
    QString mstrLogSensibilitaet;
    QString mstrLogKammer;
    QString mstrLogLuftstrom;
    QString mstrLogLuftBereich;
    QString mstrLogTemperatur;
    QString mstrLogHA;
    QString mstrLogStoerung;

    // Texts of the current language (FormLanguage): the title, the range words and the words
    // for a switch on and off. The language number itself is the base's mintLanguage.
    QString mstrDevice;
    QString mstrKlein;
    QString mstrMittel;
    QString mstrGross;
    QString mstrSehrGross;
    QString mstrEin;
    QString mstrAus;

    // Units: 2 means degrees Fahrenheit or per cent per foot.
    std::int16_t mintTemperatur = 0;
    std::int16_t mintRauchpegel = 0;
    bool mblnUnitsShown = false;

    // The event log's memory: the started flag and the five group states (set back at every
    // start of logging), and the main alarm's state, which outlives a logging period.
    EventLogState mGroupLogState{5};
    bool mblnLogHA = false;
    // The value log's count of telegrams.
    ValueLogCounter mValueLogCounter;
};
