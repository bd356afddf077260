#pragma once
// The controls every detector-module window holds under the same names (Drelma, DrelmKesa,
// DrelmNet, DrelmKesQVB, DrelmKes), indexed by module (0, 1) unless a comment says otherwise:
// the state tabs' frames, lamps, bar graph, gauges and relay boxes, and the settings tabs' rows.
// The window builds them; its decoders, reports, logs and captions read them by these names.
#include "plugins/common/form_controls.h"

#include <array>

class ctlPelgor;
class ctlRelais;
class ctlStavik;

struct ModuleWindowControls {
    // --- State tabs -----------------------------------------------------------------------
    ControlArray<FormFrame> fraZustand;
    ControlArray<FormFrame> fraStatus;
    ControlArray<FormLabel> lblStatus;
    ControlArray<FormPicture> picStoerung;
    ControlArray<FormPicture> picBetrieb;
    ControlArray<FormLabel> lblStoerung;
    ControlArray<FormLabel> lblBetrieb;
    ControlArray<FormFrame> fraRauchpegel;
    ControlArray<FormLabel> lblRauchpegelAnzeige;
    ControlArray<FormLabel> lblRauchpegel;
    ControlArray<ctlStavik> ctlRauchpegel;
    ControlArray<FormPicture> picHA;
    ControlArray<FormPicture> picVA;
    ControlArray<FormPicture> picIA;
    ControlArray<FormImage> imgHA;
    ControlArray<FormImage> imgVA;
    ControlArray<FormImage> imgIA;
    ControlArray<FormLabel> lblHA;
    ControlArray<FormLabel> lblVA;
    ControlArray<FormLabel> lblIA;
    ControlArray<FormFrame> fraRelais;
    ControlArray<FormLabel> lblRelais;
    ControlArray<FormLabel> lblRelaisHA;
    ControlArray<FormLabel> lblRelaisVA;
    ControlArray<FormLabel> lblRelaisIA;
    ControlArray<FormLabel> lblRelaisST;
    ControlArray<ctlRelais> ctlRelaisHA;
    ControlArray<ctlRelais> ctlRelaisVA;
    ControlArray<ctlRelais> ctlRelaisIA;
    ControlArray<ctlRelais> ctlRelaisST;
    ControlArray<FormFrame> fraTemperatur;
    ControlArray<FormLabel> lblTemperatur; // 2i "Temperatur", 2i + 1 "Luftstrom"
    ControlArray<FormLabel> lblLuftTemperatur;
    ControlArray<FormFrame> fraLuftstrom;
    ControlArray<FormLabel> lblLuftstrom;
    ControlArray<ctlPelgor> ctlLuft;
    ControlArray<FormLabel> lblLuft;
    ControlArray<FormFrame> fraKammer;
    ControlArray<FormLabel> lblKammer;
    ControlArray<ctlPelgor> ctlKammer;
    ControlArray<FormLabel> lblMelderZustand;
    // Reception rows, one per tab (picDataLED is the device window's).
    ControlArray<FormLabel> lblDataLED;
    ControlArray<FormLabel> lblDataLEDnv;

    // --- Settings tabs --------------------------------------------------------------------
    ControlArray<FormLabel> lblEinstKopf;
    ControlArray<FormFrame> fraDilSw;
    ControlArray<FormImage> imgDIL; // 10i + k: switch k + 1
    ControlArray<FormLabel> lblSW1_2;
    ControlArray<FormLabel> lblEmpfindlichkeit;
    ControlArray<FormLabel> lblSW3_4;
    ControlArray<FormLabel> lblAlarmVerzZeit;
    ControlArray<FormLabel> lblSW5_6;
    ControlArray<FormLabel> lblStoerSchwelle;
    ControlArray<FormLabel> lblSW7_8;
    ControlArray<FormLabel> lblStoerVerzZeit;
    ControlArray<FormLabel> lblSW9;
    ControlArray<FormLabel> lblSpeicher;
    ControlArray<FormLabel> lblSW10;
    ControlArray<FormLabel> lblFilter;
    ControlArray<FormLabel> lblBezSoftwareNr;
    ControlArray<FormLabel> lblSoftwareNr;
    ControlArray<FormLabel> lblBezSerNr;
    ControlArray<FormLabel> lblSerNr;
    ControlArray<FormImage> imgSwitch; // 0 the "off" picture, 1 the "on" picture
};

// The eight settings rows of a module in design order, six settings, then software and serial
// number: the name, the value box and the name's design caption.
struct SettingsRowControls {
    ControlArray<FormLabel> ModuleWindowControls::*name;
    ControlArray<FormLabel> ModuleWindowControls::*value;
    const char* caption;
};
inline constexpr std::array<SettingsRowControls, 8> kSettingsRows = {{
    {&ModuleWindowControls::lblSW1_2, &ModuleWindowControls::lblEmpfindlichkeit, "Sensibilität (Hauptalarm)"},
    {&ModuleWindowControls::lblSW3_4, &ModuleWindowControls::lblAlarmVerzZeit, "Alarmverzögerung"},
    {&ModuleWindowControls::lblSW5_6, &ModuleWindowControls::lblStoerSchwelle, "Luftstrombereich"},
    {&ModuleWindowControls::lblSW7_8, &ModuleWindowControls::lblStoerVerzZeit, "Störungsverzögerung"},
    {&ModuleWindowControls::lblSW9, &ModuleWindowControls::lblSpeicher, "Störung speichernd"},
    {&ModuleWindowControls::lblSW10, &ModuleWindowControls::lblFilter, "DELVARI"},
    {&ModuleWindowControls::lblBezSoftwareNr, &ModuleWindowControls::lblSoftwareNr, "Software Nr.:"},
    {&ModuleWindowControls::lblBezSerNr, &ModuleWindowControls::lblSerNr, "Ser. Nr.:"},
}};
