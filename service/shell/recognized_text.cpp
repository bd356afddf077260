/*
 * Maps a device number to its fixed English status text; 3, 4, 11 and every other unlisted number
 * give an empty string, which callers can test for.
 */
#include "service/shell/recognized_text.h"

QString RecognizedText(int deviceNumber) {
    switch (deviceNumber) {
    case 1:
        return QStringLiteral("ALMIRA recognized");
    case 2:
        return QStringLiteral("BELTRO recognized");
    case 5:
        return QStringLiteral("ALMIRA NET recognized");
    case 6:
        return QStringLiteral("BELTRO/a recognized");
    case 7:
        return QStringLiteral("MIRDAN recognized");
    case 8:
        return QStringLiteral("BELTRO QVB recognized");
    case 9:
        return QStringLiteral("ALMIRA QVB recognized");
    case 10:
        return QStringLiteral("TARVEN recognized");
    case 12:
        return QStringLiteral("ALMIRA/a recognized");
    default:
        return QString();
    }
}
