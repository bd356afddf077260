#pragma once
// The service report of the Drelm1 plug-in: a fixed-width page of the detector's state as the
// device window shows it, built from the window's captions, the relay and message marks the
// decoder keeps and eight telegram bytes. clsDrelm1x::BuildProtocol collects the texts, asks
// for the two comment lines and shows the page in the report viewer; the page itself is built
// here without any widget.
#include "link/bytes.h"
#include "plugins/common/protocol_page.h"
#include "plugins/drelm1/drelm1_export.h"

#include <QString>
#include <array>

namespace drelm1 {

// What the page copies from the window and the class.
struct ProtocolTexts {
    QString comment1, comment2;
    QString timeStamp; // the telegram's date and time as text
    QString title;
    std::array<QString, 3> tabs; // tab captions 0..2
    // Settings: legend and value pairs, top to bottom.
    QString sw1_2, empfindlichkeit;
    QString sw3_4, alarmVerzZeit;
    QString sw5_6, stoerSchwelle;
    QString sw7_8, stoerVerzZeit;
    QString sw9, speicher;
    QString sw10, filter;
    QString bezSoftwareNr, softwareNr;
    QString bezSerNr, serNr;
    // Relays: the heading, the main-alarm and fault captions and the "X"/"-" marks.
    QString relais, ha, stoerung;
    QString relayHA, relayST;
    // Measured values.
    QString rauchpegelAnzeige, rauchpegel;
    QString luftstrom, luft;
    QString kammer, melderZustand;
    QString temperatur, luftTemperatur;
    // The messages: legend, captions of the five groups, active (g) and stored (g + 5) marks.
    QString legende0, legende1;
    std::array<QString, 5> cErr;
    std::array<bool, 10> meldung{};
};

// The report page for the kept telegram (59 bytes; missing bytes show blank).
DRELM1_EXPORT ProtocolPage BuildProtocolPage(const ProtocolTexts& texts, const Bytes& telegram);

} // namespace drelm1
