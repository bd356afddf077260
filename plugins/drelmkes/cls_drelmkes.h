#pragma once
// clsDrelmKes: the display plug-in of device number 2 (VESTRA BELTRO, up to two detector
// modules, a 182-byte telegram). It owns its device window, keeps the last accepted telegram
// for saving, relays the window's events to the host and paints the eight status lamps on the
// window's blink tick. The host calls FormLanguage and DataDisp per telegram; there is no
// settings member, no report and no logging.
//
// The class is split over several files: lifecycle, relays and lamp painter (cls_drelmkes.cpp),
// the languages (cls_drelmkes_captions.cpp) and the telegram (cls_drelmkes_decode.cpp, with the
// widget-free decoder in drelmkes_decoder.*).
#include "link/bytes.h"
#include "plugins/common/display_plugin_base.h"
#include "plugins/common/mod_startup.h"
#include "plugins/drelmkes/drelmkes_export.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class frmDrelmKes;
struct PanelSettings;

namespace drelmkes {
// The library's start procedure (modStartup::Main), run once before its first object.
DRELMKES_EXPORT const modStartup::StartValues& StartValues();
} // namespace drelmkes

class DRELMKES_EXPORT clsDrelmKes : public DisplayPluginBase {
    Q_OBJECT
public:
    clsDrelmKes();
    ~clsDrelmKes() override;

    // --- Members the host calls ------------------------------------------------------------
    void DataDisp(const Telegram& vaData) override;
    void FormLanguage(std::int32_t lngID) override;

    // --- Further members of the class --------------------------------------------------------
    // One module block into the window: Index 0 or 1, offs where the block starts (37, 105).
    // DataDisp is its only caller; a block that does not fit the telegram changes nothing.
    void FrameZ(const Telegram& vaData, std::int16_t Index, std::int16_t offs);
    // Bereich / Aufloesung x n as "##0.00"; nothing for Aufloesung 0.
    std::optional<QString> Spannung(float n, float Bereich, float Aufloesung) const;
    QString IntHexStr(std::uint8_t n1, std::uint8_t n2) const;
    QString LongHexStr(std::uint8_t n1, std::uint8_t n2, std::uint8_t n3, std::uint8_t n4) const;

    // The device window, for tests.
    frmDrelmKes* DeviceWindow() const;
    // The library's instance counter: how many objects have been created since it was loaded.
    static std::int32_t InstanceCount();

    // Read access for tests: the kept telegram and the eight lamp states.
    const Telegram& KeptTelegram() const { return mvntTelegram; }
    LEDModus LedStoerung() const { return mledStoerung; }
    LEDModus LedBetrieb() const { return mledBetrieb; }
    LEDModus LedIA(int i) const { return i == 0 ? mledIA1 : mledIA2; }
    LEDModus LedVA(int i) const { return i == 0 ? mledVA1 : mledVA2; }
    LEDModus LedHA(int i) const { return i == 0 ? mledHA1 : mledHA2; }
    // Sets a lamp state as the decoders do, for the painter's tests (any number, 3 included).
    void SetLampStates(LEDModus stoerung, LEDModus betrieb, LEDModus ia1, LEDModus ia2, LEDModus va1,
                       LEDModus va2, LEDModus ha1, LEDModus ha2);

private slots:
    void mfrmDrelmKes_NotifyBlink(bool blnPhase);
    void mfrmDrelmKes_NotifyStore();

private:
    // The texts the module decoder takes from the language (cls_drelmkes_decode.cpp).
    PanelSettings decodeSettings() const;
    // The window's captions in a block (cls_drelmkes_captions.cpp).
    void captionDeviceWindow(int block);

    QPointer<frmDrelmKes> mfrmDrelmKes;

    // Copy of the last accepted telegram (182 bytes), empty before the first.
    Telegram mvntTelegram;

    // Texts of the current language: the title, the range words and the words for a switch
    // on and off.
    QString mstrDevice;
    QString mstrKlein;
    QString mstrMittel;
    QString mstrGross;
    QString mstrSehrGross;
    QString mstrEin;
    QString mstrAus;

    // The eight lamp states, painted on the next blink tick.
    LEDModus mledStoerung = LED_AUS;
    LEDModus mledBetrieb = LED_AUS;
    LEDModus mledIA1 = LED_AUS;
    LEDModus mledIA2 = LED_AUS;
    LEDModus mledVA1 = LED_AUS;
    LEDModus mledVA2 = LED_AUS;
    LEDModus mledHA1 = LED_AUS;
    LEDModus mledHA2 = LED_AUS;

    // FormLanguage's memory: the number of the last call that set every text.
    std::int32_t mlngLanguageID = 0;
    bool mblnLanguageSet = false;
};
