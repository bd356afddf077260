#pragma once
// The service report of the Drelma plug-in: a fixed-width page of the device's state as the
// device window shows it, built from the window's captions and a few telegram bytes.
// clsDrelma::BuildProtocol collects the texts, asks for the two comment lines and shows the page
// in the report viewer; the page itself is built here without any widget.
#include "link/bytes.h"
#include "plugins/common/protocol_page.h"

#include <QString>
#include <array>
#include <map>

namespace drelma {

// What the page copies from the device window for one detector module (index 0 module 1).
struct ProtocolModuleTexts {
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
    // Relays: heading, legends and the "X"/"-" state texts.
    QString relais;
    QString ha, va, stoerung;
    QString relayHA, relayVA, relayST;
    // Measured values.
    QString rauchpegelAnzeige, rauchpegel;
    QString luftstrom, luft;
    QString kammer, melderZustand;
    QString temperatur, luftTemperatur;
};

struct ProtocolTexts {
    QString comment1, comment2;
    QString timeStamp; // the telegram's date and time as text
    QString title;
    QString bezAPSoftware, apSoftware;
    QString abschaltung;
    QString messagesTab; // tab 4 caption
    QString legende0, legende1;
    QString apMeldungen;
    std::array<QString, 2> dmMeldungen;
    std::array<ProtocolModuleTexts, 2> modules;
    std::map<int, QString> err; // lblErr captions by box number
    bool twoModules = true;     // the decoder shows module 2
};

// The report page for the kept telegram (286 bytes; missing bytes read as 0). `boxTitle` is the
// title of the cell formatter's message boxes.
ProtocolPage BuildProtocolPage(const ProtocolTexts& texts, const Bytes& telegram,
                               const QString& boxTitle = QStringLiteral("Drelma"));

} // namespace drelma
