#pragma once
// The service report of the two-module panels (Drelma, DrelmKesa and its variants): one page
// layout, filled from the device window's captions, the class's relay marks and a few telegram
// bytes. A family says only where its module blocks lie and which relay lines it has.
//
// The flow around the page is the plug-in base's: the two comment lines from the library's
// comment dialog (AskProtocolComments), then the page in its report viewer (ShowProtocolPage).
#include "plugins/common/plugin_common_export.h"
#include "plugins/common/protocol_page.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

// What the page copies from the device window for one detector module (index 0 module 1).
struct PanelProtocolModuleTexts {
    QString settingsTab; // tab 1 / tab 3 caption
    QString statesTab;   // tab 0 / tab 2 caption
    // Settings: legend and value pairs, top to bottom.
    QString sw1_2, empfindlichkeit;
    QString sw3_4, alarmVerzZeit;
    QString sw5_6, stoerSchwelle;
    QString sw7_8, stoerVerzZeit;
    QString sw9, speicher;
    QString sw10, filter;
    QString bezSoftwareNr, softwareNr;
    QString bezSerNr, serNr;
    // Relays: heading, legends and the "X"/"-" marks the class keeps.
    QString relais;
    QString ha, va, ia, stoerung;
    QString relayHA, relayVA, relayIA, relayST;
    // Measured values.
    QString rauchpegelAnzeige, rauchpegel;
    QString luftstrom, luft;
    QString kammer, melderZustand;
    QString temperatur, luftTemperatur;
};

struct PanelProtocolTexts {
    QString comment1, comment2;
    QString timeStamp; // the telegram's date and time as text
    QString title;
    QString bezAPSoftware, apSoftware;
    QString abschaltung;
    QString messagesTab; // tab 4 caption
    QString legende0, legende1;
    QString apMeldungen;
    std::array<QString, 2> dmMeldungen;
    std::array<PanelProtocolModuleTexts, 2> modules;
    std::map<int, QString> err; // lblErr captions by box number
    bool oneModule = false;     // the window shows module 1 only: no module-2 half
    // Lines after the board's software number that the class marks itself (a family without the
    // shut-off line gives its own, for example the QVB bus and the stored fault).
    struct MarkLine {
        QString caption;
        bool on = false;
    };
    std::vector<MarkLine> statusLines;
};

// The board messages the model's page lists under the board heading, by number.
inline constexpr std::array<int, 3> kPanelBoardGroup{2, 3, 5};

// Where a family's page differs.
struct PanelProtocolLayout {
    // First byte of each module block: its detector messages (+11 active, +12 stored) are
    // listed, and the hex dump shows them and the detail bytes +21 .. +28.
    std::array<int, 2> moduleOffset{43, 160};
    bool preAlarmLine = true;  // line 20: the pre-alarm relays
    bool infoAlarmLine = true; // line 21: the info-alarm relays
    // The board's message bytes stand this many bytes further on (the QVB board: 2).
    int boardOffset = 0;
    // The board messages under the board heading, by number; the lines below move with their count.
    std::span<const int> boardGroup = kPanelBoardGroup;
    // Width of the two relay headings; the module-2 heading starts in column 44 either way.
    int relayHeadingWidth = 30;
    // Line 6: the shut-off board, written only while one is connected. Status lines of the
    // texts follow it.
    bool shutOffLine = true;
};

// The report page for the kept telegram (missing bytes read as 0). `boxTitle` is the title of
// the cell formatter's message boxes.
PLUGIN_COMMON_EXPORT ProtocolPage BuildPanelProtocolPage(const PanelProtocolTexts& texts,
                                                         std::span<const std::uint8_t> telegram,
                                                         const PanelProtocolLayout& layout,
                                                         const QString& boxTitle);

// What the class keeps for the page's head, as the family names it: the kept telegram's time,
// the title and the relay marks ("X"/"-") of both modules.
struct PanelProtocolMarks {
    const QDateTime& time;
    const QString& title;
    const std::array<QString, 2>& relayHA;
    const std::array<QString, 2>& relayVA;
    const std::array<QString, 2>& relayIA;
    const std::array<QString, 2>& relayST;
};

// Writes the class's marks into the texts: the time stamp, the title and the relay marks.
PLUGIN_COMMON_EXPORT void KeepPanelProtocolMarks(const PanelProtocolMarks& marks, PanelProtocolTexts& x);

// The window's part of the texts, read from any two-module device window (the family windows
// share the control names). The class adds the comments, time stamp, title, relay marks and
// module layout.
template <class Window> void ReadPanelProtocolTexts(const Window& w, PanelProtocolTexts& x) {
    x.bezAPSoftware = w.lblBezAPSoftware(0)->text();
    x.apSoftware = w.lblAPSoftware(0)->text();
    if constexpr (requires { w.lblAbschaltung(0); })
        x.abschaltung = w.lblAbschaltung(0)->text();
    x.messagesTab = w.SSTab1->tabText(4);
    x.legende0 = w.lblLegende(0)->text();
    x.legende1 = w.lblLegende(1)->text();
    x.apMeldungen = w.lblAPMeldungen(0)->text();
    for (int i = 0; i < 2; ++i) {
        const std::size_t n = std::size_t(i);
        x.dmMeldungen[n] = w.lblDMMeldungen(i)->text();
        PanelProtocolModuleTexts& m = x.modules[n];
        m.settingsTab = w.SSTab1->tabText(2 * i + 1);
        m.statesTab = w.SSTab1->tabText(2 * i);
        m.sw1_2 = w.lblSW1_2(i)->text();
        m.empfindlichkeit = w.lblEmpfindlichkeit(i)->text();
        m.sw3_4 = w.lblSW3_4(i)->text();
        m.alarmVerzZeit = w.lblAlarmVerzZeit(i)->text();
        m.sw5_6 = w.lblSW5_6(i)->text();
        m.stoerSchwelle = w.lblStoerSchwelle(i)->text();
        m.sw7_8 = w.lblSW7_8(i)->text();
        m.stoerVerzZeit = w.lblStoerVerzZeit(i)->text();
        m.sw9 = w.lblSW9(i)->text();
        m.speicher = w.lblSpeicher(i)->text();
        m.sw10 = w.lblSW10(i)->text();
        m.filter = w.lblFilter(i)->text();
        m.bezSoftwareNr = w.lblBezSoftwareNr(i)->text();
        m.softwareNr = w.lblSoftwareNr(i)->text();
        m.bezSerNr = w.lblBezSerNr(i)->text();
        m.serNr = w.lblSerNr(i)->text();
        m.relais = w.lblRelais(i)->text();
        m.ha = w.lblHA(i)->text();
        m.va = w.lblVA(i)->text();
        m.ia = w.lblIA(i)->text();
        m.stoerung = w.lblStoerung(i)->text();
        m.rauchpegelAnzeige = w.lblRauchpegelAnzeige(i)->text();
        m.rauchpegel = w.lblRauchpegel(i)->text();
        m.luftstrom = w.lblLuftstrom(i)->text();
        m.luft = w.lblLuft(i)->text();
        m.kammer = w.lblKammer(i)->text();
        m.melderZustand = w.lblMelderZustand(i)->text();
        // Elements 1 and 3 are the air-flow headings of the temperature frames.
        m.temperatur = w.lblTemperatur(2 * i)->text();
        m.luftTemperatur = w.lblLuftTemperatur(i)->text();
    }
    for (int box : {600, 601, 602, 603, 605, 612, 613, 614, 615, 32, 33, 34, 35, 36, 72, 73, 74, 75, 76})
        x.err[box] = w.lblErr(box)->text();
}

// The report's head after the comment dialog has closed: the window's captions and the class's
// marks, both as they stand at that moment. The family adds its own lines and the module count.
template <class Window>
void ReadPanelProtocolHead(const Window& w, const PanelProtocolMarks& marks, PanelProtocolTexts& x) {
    ReadPanelProtocolTexts(w, x);
    KeepPanelProtocolMarks(marks, x);
}
