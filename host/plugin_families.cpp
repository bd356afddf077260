#include "host/plugin_families.h"

#include "files/error_box.h"
#include "link/telegram_check.h"
#include "plugins/drelma/cls_drelma.h"

#include <QHash>

// One entry per family whose library is built; a family without an entry gets the
// dispatcher's error box. Add a family like this:
//     #include "plugins/drelma/cls_drelma.h"
//     case 12: return std::make_unique<clsDrelma>();
namespace {

std::unique_ptr<DisplayPlugin> builtInPlugin(int family) {
    switch (family) {
    case 12:
        return std::make_unique<clsDrelma>();
    default:
        return nullptr;
    }
}

QHash<int, PluginCreator>& replacements() {
    static QHash<int, PluginCreator> r;
    return r;
}

} // namespace

int PluginFamilyOf(int deviceNumber) {
    if (deviceNumber == 9)
        return 8;
    return deviceNumber != 10 && IsKnownDeviceNumber(deviceNumber) ? deviceNumber : 0;
}

QString PluginLibraryName(int family) {
    switch (family) {
    case 1:
        return QStringLiteral("Drelm1");
    case 2:
        return QStringLiteral("DrelmKes");
    case 5:
        return QStringLiteral("DrelmNet");
    case 6:
        return QStringLiteral("DrelmKesa");
    case 7:
        return QStringLiteral("Ostrel");
    case 8:
        return QStringLiteral("DrelmKesQVB");
    case 12:
        return QStringLiteral("Drelma");
    default:
        return QString();
    }
}

std::unique_ptr<DisplayPlugin> CreatePlugin(int family, QString& errorText) {
    std::unique_ptr<DisplayPlugin> plugin;
    if (auto it = replacements().constFind(family); it != replacements().constEnd())
        plugin = (*it)();
    else
        plugin = builtInPlugin(family);
    if (!plugin) {
        errorText = QStringLiteral("Error ") + QString::number(kErrCannotCreateObject) +
                    QStringLiteral(": ") + ErrorMessage(kErrCannotCreateObject) + QStringLiteral(" (") +
                    PluginLibraryName(family) + QStringLiteral(")");
    }
    return plugin;
}

PluginCreator SetPluginCreator(int family, PluginCreator creator) {
    PluginCreator previous = replacements().value(family);
    if (creator)
        replacements().insert(family, std::move(creator));
    else
        replacements().remove(family);
    return previous;
}
