// The telegram dispatcher: checks a stored telegram once more, keeps exactly one plug-in
// object alive, feeds it, and hands device number 10 over to the service program.
#include "host/frm_main.h"

#include "controls/offscreen/display_update.h"
#include "files/error_box.h"
#include "host/cls_log.h"
#include "host/globals.h"
#include "host/plugin_families.h"
#include "host/service_handover.h"
#include "link/device_families.h"
#include "link/hex_text.h"
#include "link/telegram_check.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/process_start.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <exception>

void ConnectPluginRelays(frmMain& host, DisplayPlugin* plugin, int family);

// Developer diagnostics, off by default (QT_LOGGING_RULES="tolvad.dispatch.debug=true"): one
// line for every telegram the dispatcher drops, and why.
Q_LOGGING_CATEGORY(lcDispatch, "tolvad.dispatch", QtWarningMsg)

namespace {

QString displayLine(int deviceNumber, int displayCount, const char* what) {
    return LogTimePrefix() + QStringLiteral(" -> display ") + QString::number(deviceNumber) +
           QStringLiteral(" (") + QString::number(displayCount) + QStringLiteral(") ") + QLatin1String(what);
}

} // namespace

std::array<frmMain::PluginVariableEntry, 7> frmMain::PluginVariables() {
    return {{{1, &manz1}, {2, &manz2}, {5, &manz5}, {6, &manz6}, {7, &manz7}, {8, &manz8}, {12, &manz12}}};
}

PluginSlot* frmMain::PluginVariable(int deviceNumber) {
    const int slot = PluginFamilyOf(deviceNumber);
    for (const PluginVariableEntry& v : PluginVariables()) {
        if (v.deviceNumber == slot)
            return v.variable;
    }
    return nullptr;
}

void frmMain::TelegramDispatch(const Bytes& telegram) {
    // A data file shown instead of the device: a lost port is not tried any more.
    if (gFileLoaded)
        endPortLoss(false);
    if (dispatching_) {
        // A box of this dispatch is open: keep only the newest, so the window shows it after.
        qCDebug(lcDispatch) << "held: a dispatch is still running (a box is open)";
        pendingTelegram_ = telegram;
        telegramPending_ = true;
        return;
    }
    dispatching_ = true;
    dispatchOne(telegram);
    while (telegramPending_ && !mblnExeStarted) {
        telegramPending_ = false;
        const Bytes next = std::move(pendingTelegram_);
        pendingTelegram_.clear();
        dispatchOne(next);
    }
    telegramPending_ = false;
    pendingTelegram_.clear();
    dispatching_ = false;
}

void frmMain::dispatchOne(const Bytes& telegram) {
    // The plug-in gets this copy, never the caller's buffer.
    const Bytes tel = telegram;
    if (mblnExeStarted) {
        qCDebug(lcDispatch) << "dropped: the service program has been started";
        return;
    }
    TelegramHeader header;
    if (!ReadTelegramHeader(tel, header)) {
        qCDebug(lcDispatch) << "dropped: sum or header," << tel.size() << "bytes";
        return;
    }
    if (gMenuBusy) {
        qCDebug(lcDispatch) << "dropped: a menu or dialog is busy, device" << header.deviceNumber;
        return;
    }
    const int device = header.deviceNumber;
    const DeviceFamily* family = FindDeviceFamily(device);
    if (!family) {
        gLog().Out(LogTimePrefix() + QStringLiteral(" -> UNKNOWN DEVICE NUMBER: ") + ByteArrayToHexText(tel));
        return;
    }
    if (const FamilyCheck check = CheckFamily(tel, header); check != FamilyCheck::Passed) {
        qCDebug(lcDispatch) << "dropped: device" << device << FamilyCheckText(check);
        return;
    }

    if (family->serviceProgram && passOverHandOver_) {
        // The service program sent us this file: its own records stay with it.
        ++passedOver_;
        qCDebug(lcDispatch) << "passed over: device" << device
                            << "of the file the service program handed over";
        return;
    }
    if (family->serviceProgram && handOverFailed_) {
        qCDebug(lcDispatch) << "dropped: the hand-over of device" << device << "failed before";
        return;
    }

    RxLedOn();
    EnableTmrRXLED();
    if (!family->serviceProgram)
        StartTmrToLeerCmd();

    PluginSlot* own = family->serviceProgram ? nullptr : PluginVariable(device);
    for (const PluginVariableEntry& v : PluginVariables()) {
        if (v.variable != own)
            v.variable->release();
    }

    if (family->serviceProgram) {
        gLog().Out(displayLine(device, mintDisplayCount, "opened"));
        StartDeviceExe(std::int16_t(device), gFileLoaded ? gCurrentFile : QString());
        return;
    }
    if (!own)
        return;

    if (!*own) {
        QString error;
        std::unique_ptr<DisplayPlugin> created = CreatePlugin(family->pluginSlot, error);
        if (!created) {
            ErrorBox(QStringLiteral("ERROR"), error);
            return;
        }
        own->reset(created.release());
        ConnectPluginRelays(*this, own->get(), family->pluginSlot);
        mintDisplayCount = 1;
        ShowHostWindow();
        gLog().Out(displayLine(device, mintDisplayCount, "opened"));
    }

    // What the plug-in's calls change in its windows is painted once, when they are over and
    // before the next event is taken.
    DisplayUpdate once;
    // A plug-in may release itself from inside any of these calls (its window closed, kill
    // display, a data file loaded): the guard keeps it alive until the calls are over, and
    // the dispatch stops once the variable no longer holds it.
    DisplayPlugin* plugin = own->get();
    PluginCallGuard guard(plugin);
    try {
        plugin->FormLanguage(gLanguage);
        if (own->get() != plugin)
            return;
        if (family->dllSettings) {
            plugin->DLLSettings(gTemperature, gSmoke);
            if (own->get() != plugin)
                return;
        }
        if (family->dataDecoder)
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
    // What arrived while it was open would only fail the same way and show it again: the
    // next telegram from the line is dispatched as usual.
    telegramPending_ = false;
    pendingTelegram_.clear();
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
        // Remembered before the box: the device keeps answering while it is open, and after
        // it, until the technician reopens the port or loads a file.
        handOverFailed_ = true;
        // Without the service program the host stays: back on the line, its window shown.
        if (portWasOpen && comMSComm1().open())
            PortReset();
        mintDisplayCount = 0;
        ShowHostWindow();
        platform::MsgBox(ProgramNotFoundText(program), vbCritical | vbOKOnly, QStringLiteral("Error"));
        return;
    }
    mblnExeStarted = true;
    close();
    platform::EndProgram();
}
