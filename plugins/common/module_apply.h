#pragma once
// The module-window applier: the steps that write a decoded telegram into a two-module window
// (Drelma, DrelmKesa, DrelmNet, DrelmKesQVB; DrelmKes and Drelm1 take single steps), each in
// the order every family takes it. A family's DataDisp and FrameZ call them between its own
// steps; the log and report texts stay in its class, which hands them in as targets (where
// they go), and what differs per family is its ModuleApplyLayout (panel_decode.h). The windows
// share the control names; the views share ModulePanel's fields and the detector state
// (melderZustand, kammerWert).
#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/panel_apply.h"

#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

// The reception lamps of all five tabs, dark again after 200 ms.
template <class Window> void ShowReception(Window* w) {
    for (int t = 0; t < 5; ++t) {
        w->picDataLED(t)->setBackColor(vbGreen);
        w->lblDataLEDnv(t)->setVisible(false);
        w->lblDataLED(t)->setVisible(true);
    }
    Window::EnableTimer(w->tmrDataLED);
}

// Module 2's messages and tabs while the device reports it, or not: a module-2 tab that goes
// away while it is shown gives way to the first tab. hideTabs: the tabs are hidden as well as
// disabled. alsoShown(shown) runs right after the message group, for what else of module 2 a
// family shows.
template <class Window, class AlsoShown>
void ShowModule2(Window* w, bool shown, std::initializer_list<int> tabs, bool hideTabs, AlsoShown alsoShown) {
    w->fraSammelFehlerDM(1)->setVisible(shown);
    alsoShown(shown);
    const int current = w->SSTab1->currentIndex();
    if (!shown && std::find(tabs.begin(), tabs.end(), current) != tabs.end())
        w->SSTab1->setCurrentIndex(0);
    // Setting a tab's state again would lay out the whole tab row.
    for (int tab : tabs) {
        if (hideTabs && w->SSTab1->isTabVisible(tab) != shown)
            w->SSTab1->setTabVisible(tab, shown);
        if (w->SSTab1->isTabEnabled(tab) != shown)
            w->SSTab1->setTabEnabled(tab, shown);
    }
}
template <class Window>
void ShowModule2(Window* w, bool shown, std::initializer_list<int> tabs, bool hideTabs) {
    ShowModule2(w, shown, tabs, hideTabs, [](bool) {});
}

// The lamp states of a two-module window as the board decoded them; the next blink tick paints
// them.
inline void KeepLampStates(const std::array<LEDModus, 8>& leds, LEDModus& betrieb, LEDModus& stoerung,
                           std::array<LEDModus, 2>& ia, std::array<LEDModus, 2>& va,
                           std::array<LEDModus, 2>& ha) {
    betrieb = leds[kLampBetrieb];
    stoerung = leds[kLampStoerung];
    ia[0] = leds[kLampIA0];
    va[0] = leds[kLampVA0];
    ha[0] = leds[kLampHA0];
    ia[1] = leds[kLampIA1];
    va[1] = leds[kLampVA1];
    ha[1] = leds[kLampHA1];
}

// Both bar graphs take the smoke levels.
template <class Window> void ShowSmokeBars(Window* w, const std::array<float, 2>& levels) {
    for (int i = 0; i < 2; ++i) {
        if (w->ctlRauchpegel(i)->AzWert() != levels[std::size_t(i)])
            w->ctlRauchpegel(i)->SetAzWert(levels[std::size_t(i)]);
    }
}

// The four relay boxes of module i.
template <class Window> void ShowRelays(Window* w, int i, const RelayView& r) {
    ShowRelayLabel(w->lblRelaisHA(i), r.ha);
    ShowRelayLabel(w->lblRelaisVA(i), r.va);
    ShowRelayLabel(w->lblRelaisIA(i), r.ia);
    ShowRelayLabel(w->lblRelaisST(i), r.st);
}

// Where a two-module class keeps what its relays say, per module: the report's marks ("X" or
// "-") and the value log's ("1" or "0") of the main-alarm and fault relays.
struct RelayMarkTargets {
    std::array<QString, 2>& ha;
    std::array<QString, 2>& va;
    std::array<QString, 2>& ia;
    std::array<QString, 2>& st;
    std::array<QString, 2>& logHA;
    std::array<QString, 2>& logST;
};

// Both modules' relay boxes, and their marks kept in the class.
template <class Window>
void ShowRelays(Window* w, const std::array<RelayView, 2>& relays, const RelayMarkTargets& marks) {
    for (int i = 0; i < 2; ++i) {
        const std::size_t n = std::size_t(i);
        const RelayView& r = relays[n];
        ShowRelays(w, i, r);
        marks.ha[n] = r.strHA;
        marks.va[n] = r.strVA;
        marks.ia[n] = r.strIA;
        marks.st[n] = r.strST;
        marks.logHA[n] = r.logHA;
        marks.logST[n] = r.logST;
    }
}

// The connection board's sixteen message boxes with their labels (600 ...).
template <class Window> void ShowBoardMessages(Window* w, const std::array<MessageMark, 16>& marks) {
    for (int k = 0; k < 16; ++k)
        ShowMessageMark(w->picErrAkt(600 + k), w->lblErr(600 + k), marks[std::size_t(k)]);
}

// Where a class of devices 5, 6 and 12 keeps what the connection board gives it: the module
// count as handled, the lamp states and the relay marks.
struct BoardTargets {
    std::int16_t& moduleCount;
    LEDModus& betrieb;
    LEDModus& stoerung;
    std::array<LEDModus, 2>& ia;
    std::array<LEDModus, 2>& va;
    std::array<LEDModus, 2>& ha;
    RelayMarkTargets relays;
};

// The connection board of devices 5, 6 and 12 in its window, in this order: first showing and
// caption, reception lamps, module 2 (tabs 2 and 3; hideModule2Tabs: hidden as well as
// disabled), board software number, lamp states, bar graphs, relays, board messages and the
// cut-off indicator (board messages 4 and 6).
template <class Window>
void ShowBoard(Window* w, const BoardView& v, bool hideModule2Tabs, const BoardTargets& keep) {
    ShowWithCaption(w, v.caption);
    ShowReception(w);
    if (v.module2Tabs != Module2Tabs::Unchanged)
        ShowModule2(w, v.module2Tabs == Module2Tabs::Available, {2, 3}, hideModule2Tabs);
    keep.moduleCount = static_cast<std::int16_t>(v.moduleCount);
    w->lblAPSoftware(0)->setText(v.apSoftware);
    w->lblAPSoftware(1)->setText(v.apSoftware);
    KeepLampStates(v.leds, keep.betrieb, keep.stoerung, keep.ia, keep.va, keep.ha);
    ShowSmokeBars(w, v.rauchpegel);
    ShowRelays(w, v.relays, keep.relays);
    ShowBoardMessages(w, v.boardMessages);
    for (int i = 0; i < 2; ++i) {
        SetForeColour(w->lblAbschaltung(i), v.abschaltungLabel);
        w->picAbschaltung(i)->setBackColor(v.abschaltungBox);
    }
}

// The eight detector message boxes of module m (32 ... and 72 ...).
template <class Window> void ShowDetectorMessages(Window* w, int m, const std::array<MessageMark, 8>& marks) {
    const int firstBox = m == 0 ? 32 : 72;
    for (int k = 0; k < 8; ++k)
        ShowMessageMark(w->picErrAkt(firstBox + k), nullptr, marks[std::size_t(k)]);
}

// Module i's readings: the smoke-level text, the air-flow band and the deviation from the band
// the gauge then holds ("--" when the telegram's limits are the same), the air
// temperature, the detector state and the chamber gauge (-100 to +100 % in hundredths).
// Returns the deviation's log text when there is one.
template <class Window, class View>
std::optional<QString> ShowModuleReadings(Window* w, int i, const View& v) {
    std::optional<QString> logDeviation;
    w->lblRauchpegel(i)->setText(v.rauchpegel);
    ctlPelgor* luft = w->ctlLuft(i);
    WriteGaugeBand(luft, v.luft);
    if (v.luft.limitsDiffer) {
        // What the gauge holds is what counts.
        const float p =
            AirFlowPercent(luft->AzLimitMax(), luft->AzLimitMin(), luft->AzWert(), luft->AzSollWert());
        w->lblLuft(i)->setText(FormatPattern(p, u"0") + QStringLiteral(" %"));
        logDeviation = FormatPattern(p, u"0");
    } else {
        w->lblLuft(i)->setText(QStringLiteral("--"));
    }
    w->lblLuftTemperatur(i)->setText(v.luftTemperatur);
    w->lblMelderZustand(i)->setText(v.melderZustand);
    SetChamberGauge(w->ctlKammer(i), v.kammerWert);
    return logDeviation;
}

// Module i's DIL switches in the parked on and off pictures; with tags also the Tag "1" or "0"
// that later steps and the report read back.
template <class Window> void ShowDilSwitches(Window* w, int i, const std::array<bool, 10>& dil, bool tags) {
    const QPixmap& on = w->imgSwitch(1)->Picture();
    const QPixmap& off = w->imgSwitch(0)->Picture();
    for (int k = 0; k < 10; ++k) {
        FormImage* image = w->imgDIL(10 * i + k);
        image->setPicture(dil[std::size_t(k)] ? on : off);
        if (tags)
            image->setProperty("Tag", dil[std::size_t(k)] ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// Module i's sensitivity, alarm delay and fault delay.
template <class Window> void ShowModuleDelays(Window* w, int i, const ModulePanel& v) {
    w->lblEmpfindlichkeit(i)->setText(v.empfindlichkeit);
    w->lblAlarmVerzZeit(i)->setText(v.alarmVerzZeit);
    w->lblStoerVerzZeit(i)->setText(v.stoerVerzZeit);
}

// DataDisp of a class of devices 5, 6 and 12 once the telegram is kept: the connection board
// (ShowBoard), then FrameZ of module 1 and of module 2, whatever the module count.
template <class Plugin, class Window>
void ShowBoardAndModules(Plugin* plugin, Window* w, const TakenTelegram& taken, const PanelSettings& settings,
                         const ModuleApplyLayout& layout, const BoardTargets& keep) {
    ShowBoard(w, DecodeBoard(taken.telegram, taken.time, settings, keep.moduleCount), layout.hideModule2Tabs,
              keep);
    for (int i = 0; i < 2; ++i)
        plugin->FrameZ(taken.telegram, static_cast<std::int16_t>(i),
                       static_cast<std::int16_t>(layout.moduleOffsets[std::size_t(i)]));
}

// Where a two-module class keeps its modules' value-log texts.
struct ModuleLogTargets {
    std::array<QString, 2>& rauchpegel;
    std::array<QString, 2>& luftstrom;
    std::array<QString, 2>& temperatur;
    std::array<QString, 2>& zustand; // the detector state
    std::array<QString, 2>& sensibilitaet;
    std::array<QString, 2>& luftBereich;
};

// Module i from its smoke level to its delays, in the order every two-module family takes them:
// the readings (ShowModuleReadings), the detector messages where the layout draws them, the DIL
// switches, the sensitivity and the delays, with the log texts they give. The block starts at
// offs; logZustand is the detector state's log text, which each family's view names its own way.
template <class Window, class View>
void ShowModuleValues(Window* w, const Bytes& telegram, int i, int offs, const View& v,
                      const QString& logZustand, const ModuleApplyLayout& layout,
                      const ModuleLogTargets& logs) {
    const std::size_t n = std::size_t(i);
    if (v.logRauchpegel)
        logs.rauchpegel[n] = *v.logRauchpegel;
    if (const std::optional<QString> deviation = ShowModuleReadings(w, i, v))
        logs.luftstrom[n] = *deviation;
    logs.temperatur[n] = v.logTemperatur;
    logs.zustand[n] = logZustand;
    if (!layout.messagesOfBoth) {
        ShowDetectorMessages(w, i, DetectorMessages(telegram, offs + kDetectorMessagesInBlock));
    } else if (i == 0) {
        for (int m = 0; m < 2; ++m)
            ShowDetectorMessages(w, m, DetectorMessages(telegram, (*layout.messagesOfBoth)[std::size_t(m)]));
    }
    ShowDilSwitches(w, i, v.dil, layout.switchTags);
    logs.sensibilitaet[n] = v.logSensibilitaet;
    ShowModuleDelays(w, i, v);
}

// Module i's air-flow range, fault latching, DELVARI filter, serial and software number, in this
// order, for the families that grey a feature area the device lacks and keep its values: without
// air-flow monitoring the range, its log text and the gauge's range keep what an earlier telegram
// gave them, without DELVARI the filter. plugin's display switches Anzeige_Luftstrom and
// Anzeige_Delvari show or grey the areas.
template <class Window, class Plugin>
void ShowModuleFeatures(Window* w, Plugin* plugin, int i, const ModulePanel& v,
                        const ModuleLogTargets& logs) {
    const auto modul = static_cast<std::int16_t>(i + 1);
    if (v.airFlowMonitor) {
        plugin->Anzeige_Luftstrom(true, modul);
        logs.luftBereich[std::size_t(i)] = v.logLuftBereich;
        w->lblStoerSchwelle(i)->setText(v.stoerSchwelle);
        SetGaugeValue(w->ctlLuft(i), &ctlPelgor::AzBereich, &ctlPelgor::SetAzBereich, v.azBereich);
    } else {
        plugin->Anzeige_Luftstrom(false, modul);
    }
    w->lblSpeicher(i)->setText(v.speicher);
    if (v.delvari) {
        plugin->Anzeige_Delvari(true, modul);
        w->lblFilter(i)->setText(v.filter);
    } else {
        plugin->Anzeige_Delvari(false, modul);
    }
    w->lblSerNr(i)->setText(v.serNr);
    w->lblSoftwareNr(i)->setText(v.softwareNr);
}
