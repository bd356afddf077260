/*
 * Turns a device family into a live plug-in object, and a failed load into text. CreatePlugin
 * first uses a replacement set through SetPluginCreator. Otherwise it finds the family's row and
 * that library's factory, and asks the factory to create the object. The PluginLoadFailure the
 * factory fills in is turned into words by PluginLoadReason and loaderReason, which add an offset
 * to a language block. The box uses the host's block and the log uses block 2000, in English.
 */
#include "host/plugin_families.h"

#include "files/error_box.h"
#include "host/globals.h"
#include "host/mod_language.h"
#include "host/plugin_registry.h"
#include "link/device_families.h"

#include <QHash>

namespace {

// Offsets within a language block, read as HostText(block + offset); with block 2000,
// kTextLibraryMissing reads text 2274.
constexpr int kTextLibraryMissing = 274;
constexpr int kTextLibraryNoPlugin = 275;
constexpr int kTextLibraryUnreadable = 276;
constexpr int kTextLibraryOtherFamily = 277;
constexpr int kTextNeededMissing = 290;
constexpr int kTextNeededUnreadable = 291;
constexpr int kTextNeededDamaged = 292;
constexpr int kTextLibraryMismatch = 293;
constexpr int kTextLibraryNotLoaded = 294;
constexpr int kTextLibraryDamaged = 295;

// The map from family to replacement creator is a function-local static, built on first use. A
// family found here skips the device-family table and the registry.
QHash<int, PluginCreator>& replacements() {
    static QHash<int, PluginCreator> r;
    return r;
}

// What the loader refused, named: the library file itself or one that it needs.
QString loaderReason(const platform::LibraryLoadError& load, int block) {
    using platform::LibraryLoadError;
    // The needed-library cases put that library's name into the text, and Mismatch also adds the
    // loader's detail. Unknown falls through to the not-loaded text, which carries the loader's
    // raw reason.
    switch (load.kind) {
    case LibraryLoadError::Missing:
        return load.needed ? HostText(block + kTextNeededMissing).arg(load.library)
                           : HostText(block + kTextLibraryMissing);
    case LibraryLoadError::Unreadable:
        return load.needed ? HostText(block + kTextNeededUnreadable).arg(load.library)
                           : HostText(block + kTextLibraryUnreadable);
    case LibraryLoadError::Damaged:
        return load.needed ? HostText(block + kTextNeededDamaged).arg(load.library)
                           : HostText(block + kTextLibraryDamaged);
    case LibraryLoadError::Mismatch:
        return HostText(block + kTextLibraryMismatch).arg(load.library, load.detail);
    case LibraryLoadError::Unknown:
        break;
    }
    return HostText(block + kTextLibraryNotLoaded).arg(load.reason);
}

} // namespace

// A device number not in the table gives 0, the same value as a family without a plug-in.
int PluginFamilyOf(int deviceNumber) {
    const DeviceFamily* family = FindDeviceFamily(deviceNumber);
    return family ? family->pluginSlot : 0;
}

QString PluginLibraryName(int family) {
    const DeviceFamily* row = FindDeviceFamily(family);
    return row && row->hasPlugin() ? QString::fromLatin1(row->library) : QString();
}

// None, and any problem value outside the switch, gives an empty string.
QString PluginLoadReason(const PluginLoadFailure& failure, int block) {
    switch (failure.problem) {
    case PluginLoadFailure::Missing:
        return HostText(block + kTextLibraryMissing);
    case PluginLoadFailure::Unreadable:
        return HostText(block + kTextLibraryUnreadable);
    case PluginLoadFailure::NotAPlugin:
        return HostText(block + kTextLibraryNoPlugin);
    case PluginLoadFailure::OtherFamily:
        return HostText(block + kTextLibraryOtherFamily).arg(failure.otherLibrary);
    case PluginLoadFailure::NotLoaded:
        return loaderReason(failure.load, block);
    case PluginLoadFailure::None:
        break;
    }
    return QString();
}

std::unique_ptr<DisplayPlugin> CreatePlugin(int family, QString& errorText, QString* logText) {
    std::unique_ptr<DisplayPlugin> plugin;
    PluginLoadFailure failure;
    if (auto it = replacements().constFind(family); it != replacements().constEnd())
        plugin = (*it)();
    else if (const DeviceFamily* row = FindDeviceFamily(family); row && row->hasPlugin()) {
        if (const PluginFactory* factory = FindPluginFactory(row->library))
            plugin = factory->create(failure);
    }
    // A null result from a replacement, or from a library not in this build, leaves failure at
    // None. errorText and the log then hold only the Error line, which ends in "()" when the
    // family has no plug-in row.
    if (!plugin) {
        errorText = QStringLiteral("Error ") + QString::number(kErrCannotCreateObject) +
                    QStringLiteral(": ") + ErrorMessage(kErrCannotCreateObject) + QStringLiteral(" (") +
                    PluginLibraryName(family) + QStringLiteral(")");
        QString log = errorText;
        if (failure.problem != PluginLoadFailure::None) {
            // The technician's language in the box; the log is read by whoever gets it, in English.
            errorText += QStringLiteral("\r\n\r\n") + failure.file + QStringLiteral("\r\n") +
                         PluginLoadReason(failure, EffectiveLanguage(gLanguage) * 1000);
            log +=
                QStringLiteral(": ") + failure.file + QStringLiteral(": ") + PluginLoadReason(failure, 2000);
            // Whoever reads the log gets the loader's own words too.
            if (failure.problem == PluginLoadFailure::NotLoaded &&
                failure.load.kind != platform::LibraryLoadError::Unknown)
                log += QStringLiteral(" (") + failure.load.reason + QStringLiteral(")");
        }
        if (logText)
            *logText = log;
    }
    return plugin;
}

// value() gives an empty function when nothing was set, so the first call returns empty. An empty
// creator removes the entry instead of storing it.
PluginCreator SetPluginCreator(int family, PluginCreator creator) {
    PluginCreator previous = replacements().value(family);
    if (creator)
        replacements().insert(family, std::move(creator));
    else
        replacements().remove(family);
    return previous;
}
