// Plug-in events in the host: the relays of the seven plug-in variables and Event_Handler.
#include "host/frm_main.h"

#include "files/log_data.h"
#include "host/cls_log.h"
#include "host/globals.h"
#include "host/mod_settings.h"
#include "host/pdf_help.h"
#include "host/plugin_slot.h"
#include "link/device_families.h"
#include "platform/process_start.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

// HostEventNr: the numbers under which plug-in events reach Event_Handler.
enum HostEventNr : std::int16_t {
    EVT_FORMCLOSED = 0,
    EVT_HELP = 1,
    EVT_SEND = 2,
    EVT_STORE = 3,
    EVT_LOAD = 4,
    EVT_SCHNITTSTELLE = 5,
    EVT_SPRACHE = 6,
    EVT_INFO = 7,
    EVT_TEMPERATUR = 8,
    EVT_RAUCHPEGEL = 9,
    EVT_DEVICESELECTED = 10,
    EVT_KILLDISPLAY = 11,
    EVT_DATALOG = 12,
};

QByteArray toVariantBytes(const std::vector<std::uint8_t>& data) {
    return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
}

Bytes fromVariantBytes(const QVariant& v) {
    const QByteArray a = v.toByteArray();
    return Bytes(a.begin(), a.end());
}

QString closedLine(int deviceNumber, int displayCount) {
    return LogTimePrefix() + QStringLiteral(" -> display ") + QString::number(deviceNumber) +
           QStringLiteral(" (") + QString::number(displayCount) + QStringLiteral(") closed");
}

} // namespace

// Subscribes the host to the events that it takes from a family (the relay table): every
// family sends the first eight events; units, log data, device selection, kill display and
// the detector switch only where the class has them.
void ConnectPluginRelays(frmMain& host, DisplayPlugin* plugin, int family) {
    const DeviceFamily* row = FindDeviceFamily(family);
    const std::uint32_t events = row ? row->events : 0;
    const std::int16_t dev = std::int16_t(family);
    frmMain* h = &host;
    const QVariant zero(0);
    // Each relay holds a guard: the handler may release the object that raised the event.
    auto relay = [h, plugin, dev, zero](std::int16_t event, QVariant a1, QVariant a2, QVariant a3) {
        PluginCallGuard guard(plugin);
        h->Event_Handler(event, dev, a1, a2, a3);
    };
    QObject::connect(plugin, &DisplayPlugin::NotifyFormClosed, h,
                     [relay, zero] { relay(EVT_FORMCLOSED, zero, zero, zero); });
    QObject::connect(plugin, &DisplayPlugin::NotifyHelp, h,
                     [relay](std::int16_t nr, std::int16_t x, std::int16_t y) {
                         relay(EVT_HELP, QVariant(int(nr)), QVariant(int(x)), QVariant(int(y)));
                     });
    QObject::connect(plugin, &DisplayPlugin::NotifySend, h,
                     [relay, zero](const std::vector<std::uint8_t>& data) {
                         relay(EVT_SEND, toVariantBytes(data), zero, zero);
                     });
    if (events & kEventStoreSerial) {
        QObject::connect(plugin, &DisplayPlugin::NotifyStore, h,
                         [relay](const std::vector<std::uint8_t>& data, double serial, const QString& path) {
                             relay(EVT_STORE, toVariantBytes(data), QVariant(serial), QVariant(path));
                         });
    } else {
        QObject::connect(plugin, &DisplayPlugin::NotifyStore, h,
                         [relay, zero](const std::vector<std::uint8_t>& data, double, const QString&) {
                             relay(EVT_STORE, toVariantBytes(data), zero, zero);
                         });
    }
    QObject::connect(plugin, &DisplayPlugin::NotifyLoad, h,
                     [relay, zero] { relay(EVT_LOAD, zero, zero, zero); });
    QObject::connect(plugin, &DisplayPlugin::NotifySchnittstelle, h,
                     [relay, zero] { relay(EVT_SCHNITTSTELLE, zero, zero, zero); });
    QObject::connect(plugin, &DisplayPlugin::NotifySprache, h,
                     [relay, zero] { relay(EVT_SPRACHE, zero, zero, zero); });
    QObject::connect(plugin, &DisplayPlugin::NotifyInfo, h,
                     [relay](const QString& device, const QString& version, const QString& compiled) {
                         relay(EVT_INFO, QVariant(device), QVariant(version), QVariant(compiled));
                     });
    if (events & kEventUnits) {
        QObject::connect(plugin, &DisplayPlugin::NotifyTemperatur, h, [relay, zero](std::int16_t nr) {
            relay(EVT_TEMPERATUR, QVariant(int(nr)), zero, zero);
        });
        QObject::connect(plugin, &DisplayPlugin::NotifyRauchpegel, h, [relay, zero](std::int16_t nr) {
            relay(EVT_RAUCHPEGEL, QVariant(int(nr)), zero, zero);
        });
    }
    if (events & kEventDataLog) {
        // The line comes second in the event and second to Event_Handler; the name first.
        QObject::connect(plugin, &DisplayPlugin::NotifyDataLog, h,
                         [relay, zero](const QString& line, const QString& fileName) {
                             relay(EVT_DATALOG, QVariant(fileName), QVariant(line), zero);
                         });
    }
    if (events & kEventDeviceSelected) {
        QObject::connect(plugin, &DisplayPlugin::NotifyDeviceSelected, h,
                         [relay, zero](double) { relay(EVT_DEVICESELECTED, zero, zero, zero); });
    }
    if (events & kEventKillDisplay) {
        QObject::connect(plugin, &DisplayPlugin::NotifyKillDisplay, h,
                         [relay, zero] { relay(EVT_KILLDISPLAY, zero, zero, zero); });
    }
    if (events & kEventShowDetector) {
        // The one relay that does not go through Event_Handler: DTR off selects detector 2.
        QObject::connect(plugin, &DisplayPlugin::NotifyShowDetector, h, [h, plugin](std::int16_t nr) {
            PluginCallGuard guard(plugin);
            h->comMSComm1().setDtr(nr != 2);
        });
    }
}

void frmMain::Event_Handler(std::int16_t intEvent, std::int16_t intDevice, const QVariant& vntArg1,
                            const QVariant& vntArg2, const QVariant& vntArg3) {
    const QVariant arg1 = vntArg1;
    const QVariant arg2 = vntArg2;
    const QVariant arg3 = vntArg3;
    switch (intEvent) {
    case EVT_FORMCLOSED:
    case EVT_KILLDISPLAY:
        if (PluginSlot* slot = PluginVariable(intDevice); slot && intDevice != 9)
            slot->release();
        gLog().Out(closedLine(intDevice, mintDisplayCount));
        mintDisplayCount = 0;
        ShowHostWindow();
        if (intEvent == EVT_FORMCLOSED) {
            // The host ends once the raising call has returned, also while windows of the
            // released plug-in are still up.
            close();
            platform::EndProgram();
        }
        break;
    case EVT_HELP:
        ShowHelp(std::int16_t(arg1.toInt()), std::int16_t(arg2.toInt()), std::int16_t(arg3.toInt()));
        break;
    case EVT_SEND:
        if (const DeviceFamily* family = FindDeviceFamily(intDevice); family && family->hasPlugin()) {
            if (family->sendWithCrc)
                StartTmrToLeerCmd();
            // The technician clicked for it: a command that cannot go out for a lost port is not
            // lost in silence. (A send that fails now is the loss itself, said by its own box.)
            const bool refused = portLost_;
            MakeSendString(fromVariantBytes(arg1), family->sendWithCrc);
            if (refused)
                commandNotSent();
        }
        break;
    case EVT_STORE:
        StoreData(fromVariantBytes(arg1), intDevice, arg2.toDouble(), arg3.toString());
        break;
    case EVT_LOAD:
        mnuLaden_Click();
        break;
    case EVT_SCHNITTSTELLE:
    case EVT_SPRACHE:
        setWindowState(Qt::WindowNoState);
        show();
        if (intEvent == EVT_SCHNITTSTELLE)
            mnuSchnittstelle_Click();
        else
            mnuSprache_Click();
        setWindowState(Qt::WindowMinimized);
        break;
    case EVT_INFO:
        ShowInfo(arg1.toString(), arg2.toString(), arg3.toString());
        break;
    case EVT_TEMPERATUR:
        SaveTemperature(std::int16_t(arg1.toInt()));
        break;
    case EVT_RAUCHPEGEL:
        SaveSmoke(std::int16_t(arg1.toInt()));
        break;
    case EVT_DEVICESELECTED:
        if (const DeviceFamily* family = FindDeviceFamily(intDevice);
            family && (family->events & kEventDeviceSelected))
            StartTmrToLeerCmd();
        break;
    case EVT_DATALOG:
        AppendLogDataLine(arg1.toString(), arg2.toString());
        break;
    default:
        gLog().Out(LogTimePrefix() + QStringLiteral(" -> Event_Handler: Event ") + QString::number(intEvent) +
                   QStringLiteral(" unknown!"));
        break;
    }
}
