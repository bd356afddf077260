/*
 * Maps a message box number to its German design caption: detector message k of module 1 (32 + k)
 * and of module 2 (72 + k) share one caption, board messages start at 600, and every number not
 * listed falls to "n.a.".
 */
#include "plugins/common/message_captions.h"

QString MessageDesignCaption(int n, bool withIdentityMessages) {
    // Checked before the switch, so without identity messages boxes 608 to 611 read "n.a."
    // although the switch has captions for them.
    if (!withIdentityMessages && n >= 608 && n <= 611)
        return QStringLiteral("n.a.");
    switch (n) {
    case 32:
    case 72:
        return QStringLiteral("Detektormodul defekt");
    case 33:
    case 73:
        return QStringLiteral("Programmstörung");
    case 34:
    case 74:
        return QStringLiteral("Detektormodul verschmutzt");
    case 35:
    case 75:
        return QStringLiteral("Druck außerhalb gültigen Bereichs / Poti");
    case 36:
    case 76:
        return QStringLiteral("Luftstromregler - Grenzwert erreicht");
    case 600:
    // Board messages 600 to 602 share one caption.
    case 601:
    case 602:
        return QStringLiteral("Kommunikationsfehler");
    case 603:
        return QStringLiteral("Sammelfehler");
    case 604:
        return QStringLiteral("Abschaltplatine, angeschlossen");
    case 605:
        return QStringLiteral("Abschaltlinie gestört");
    case 606:
        return QStringLiteral("Abschaltplatine, hat abgeschaltet");
    case 608:
        return QStringLiteral("Falsche Kennung Detektormodul 1");
    case 609:
        return QStringLiteral("Falsche Kennung Detektormodul 2");
    case 610:
        return QStringLiteral("Falsche Sensibilität Detektormodul 1");
    case 611:
        return QStringLiteral("Falsche Sensibilität Detektormodul 2");
    case 612:
    // 612 and 614 share a caption, as do 613 and 615.
    case 614:
        return QStringLiteral("Luftstrom zu klein");
    case 613:
    case 615:
        return QStringLiteral("Luftstrom zu groß");
    default:
        return QStringLiteral("n.a.");
    }
}
