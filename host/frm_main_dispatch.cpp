// The telegram dispatcher: checks a stored telegram once more, keeps exactly one plug-in
// object alive, feeds it, and hands device number 10 over to the service program.
#include "host/frm_main.h"

#include "files/error_box.h"
#include "host/cls_log.h"
#include "host/globals.h"
#include "host/plugin_families.h"
#include "host/service_handover.h"
#include "link/hex_text.h"
#include "link/telegram_check.h"
#include "platform/dialogs.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <exception>

void ConnectPluginRelays(frmMain& host, DisplayPlugin* plugin, int family);

namespace {

QString displayLine(int deviceNumber, int displayCount, const char* what) {
    return LogTimePrefix() + QStringLiteral(" -> display ") + QString::number(deviceNumber) +
           QStringLiteral(" (") + QString::number(displayCount) + QStringLiteral(") ") + QLatin1String(what);
}

} // namespace

PluginSlot* frmMain::PluginVariable(int deviceNumber) {
    switch (PluginFamilyOf(deviceNumber)) {
    case 1:
        return &manz1;
    case 2:
        return &manz2;
    case 5:
        return &manz5;
    case 6:
        return &manz6;
    case 7:
        return &manz7;
    case 8:
        return &manz8;
    case 12:
        return &manz12;
    default:
        return nullptr;
    }
}

void frmMain::TelegramDispatch(const Bytes& telegram) {
    // The plug-in gets this copy, never the caller's buffer.
    const Bytes tel = telegram;
    if (mblnExeStarted)
        return;
    TelegramHeader header;
    if (!ReadTelegramHeader(tel, header))
        return;
    if (gMenuBusy)
        return;
    const int device = header.deviceNumber;
    if (!IsKnownDeviceNumber(device)) {
        gLog().Out(LogTimePrefix() + QStringLiteral(" -> UNKNOWN DEVICE NUMBER: ") + ByteArrayToHexText(tel));
        return;
    }
    if (!PassesFamilyChecks(tel, header))
        return;

    RxLedOn();
    EnableTmrRXLED();
    if (device != 10)
        StartTmrToLeerCmd();

    PluginSlot* own = device == 10 ? nullptr : PluginVariable(device);
    for (PluginSlot* slot : {&manz1, &manz2, &manz5, &manz6, &manz7, &manz8, &manz12}) {
        if (slot != own)
            slot->release();
    }

    if (device == 10) {
        gLog().Out(displayLine(device, mintDisplayCount, "opened"));
        StartDeviceExe(10, gFileLoaded ? gCurrentFile : QString());
        return;
    }

    const int family = PluginFamilyOf(device);
    if (!*own) {
        QString error;
        std::unique_ptr<DisplayPlugin> created = CreatePlugin(family, error);
        if (!created) {
            ErrorBox(QStringLiteral("ERROR"), error);
            return;
        }
        own->reset(created.release());
        ConnectPluginRelays(*this, own->get(), family);
        mintDisplayCount = 1;
        ShowHostWindow();
        gLog().Out(displayLine(device, mintDisplayCount, "opened"));
    }

    // A plug-in may release itself from inside any of these calls (its window closed, kill
    // display, a data file loaded): the guard keeps it alive until the calls are over, and
    // the dispatch stops once the variable no longer holds it.
    DisplayPlugin* plugin = own->get();
    PluginCallGuard guard(plugin);
    try {
        plugin->FormLanguage(gLanguage);
        if (own->get() != plugin)
            return;
        if (device != 2) {
            plugin->DLLSettings(gTemperature, gSmoke);
            if (own->get() != plugin)
                return;
        }
        if (device == 7)
            plugin->DataDecoder(tel);
        else
            plugin->DataDisp(tel);
    } catch (const std::exception& e) {
        ErrorBox(QStringLiteral("ERROR"), QStringLiteral("Error ") + QString::number(kErrAutomation) +
                                              QStringLiteral(": ") + ErrorMessage(kErrAutomation) +
                                              QStringLiteral(" (") + QString::fromLocal8Bit(e.what()) +
                                              QStringLiteral(")"));
    } catch (...) {
        ErrorBox(QStringLiteral("ERROR"), QStringLiteral("Error ") + QString::number(kErrAutomation) +
                                              QStringLiteral(": ") + ErrorMessage(kErrAutomation));
    }
}

void frmMain::ErrorBox(const QString& title, const QString& text) {
    // The same critical-stop box as the file writers', also never stacked on an open one.
    ShowErrorBox(title, text);
}

void frmMain::mnuSprache_Click() {
    gMenuBusy = true;
    ChangeLanguage(); // its dialog clears gMenuBusy
    if (mbytLastTel.size() > 1)
        TelegramDispatch(mbytLastTel);
}

void frmMain::StartDeviceExe(std::int16_t deviceNumber, const QString& file) {
    const QString folder = serviceProgramFolder.isEmpty() ? platform::ProgramFolder() : serviceProgramFolder;
    const QString program = ServiceProgramPath(folder, deviceNumber);
    const bool portWasOpen = comMSComm1().isOpen();
    if (portWasOpen) {
        comMSComm1().close();
        PortReset();
    }
    if (!mblnExeStarted && !StartServiceProgram(program, file)) {
        platform::MsgBox(ProgramNotFoundText(program), vbCritical | vbOKOnly, QStringLiteral("Error"));
        // Without the service program the host stays: back on the line, its window shown.
        if (portWasOpen && comMSComm1().open())
            PortReset();
        mintDisplayCount = 0;
        ShowHostWindow();
        return;
    }
    mblnExeStarted = true;
    close();
    QCoreApplication::exit(0);
}
