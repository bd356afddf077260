// The telegram dispatcher: checks a stored telegram once more, keeps exactly one plug-in
// object alive, feeds it, and hands device number 10 over to the service program.
#include "host/frm_main.h"

#include "controls/offscreen/display_update.h"
#include "files/error_box.h"
#include "host/cls_log.h"
#include "host/globals.h"
#include "host/mod_language.h"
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
#include <algorithm>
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

bool frmMain::pluginFailed(int deviceNumber) const {
    const int family = PluginFamilyOf(deviceNumber);
    return family != 0 &&
           std::find(failedPlugins_.begin(), failedPlugins_.end(), family) != failedPlugins_.end();
}

void frmMain::TelegramDispatch(const Bytes& telegram) {
    dispatchTelegram(telegram, false);
}

void frmMain::dispatchTelegram(const Bytes& telegram, bool fromLine) {
    // A data file shown instead of the device: a lost port is not tried any more.
    if (gFileLoaded)
        endPortLoss(false);
    // Only the port says that the line is open: a telegram from it does, should the port have
    // opened some way that did not tell the plug-ins. A replay or a file says nothing.
    if (fromLine && pluginsHeardLoss_)
        tellPluginsLine(true);
    if (dispatching_) {
        // A box of this dispatch is open: keep only the newest, so the window shows it after.
        qCDebug(lcDispatch) << "held: a dispatch is still running (a box is open)";
        pendingTelegram_ = telegram;
        pendingFromLine_ = fromLine;
        telegramPending_ = true;
        return;
    }
    dispatching_ = true;
    bool accepted = dispatchOne(telegram);
    if (accepted && fromLine)
        deviceAnsweredAgain();
    while (telegramPending_ && !mblnExeStarted) {
        telegramPending_ = false;
        const Bytes next = std::move(pendingTelegram_);
        const bool nextFromLine = pendingFromLine_;
        pendingTelegram_.clear();
        accepted = dispatchOne(next);
        if (accepted && nextFromLine)
            deviceAnsweredAgain();
    }
    telegramPending_ = false;
    pendingTelegram_.clear();
    dispatching_ = false;
}

bool frmMain::dispatchOne(const Bytes& telegram) {
    // The plug-in gets this copy, never the caller's buffer.
    const Bytes tel = telegram;
    if (mblnExeStarted) {
        qCDebug(lcDispatch) << "dropped: the service program has been started";
        return false;
    }
    TelegramHeader header;
    if (!ReadTelegramHeader(tel, header)) {
        qCDebug(lcDispatch) << "dropped: sum or header," << tel.size() << "bytes";
        return false;
    }
    if (gMenuBusy) {
        qCDebug(lcDispatch) << "dropped: a menu or dialog is busy, device" << header.deviceNumber;
        return false;
    }
    const int device = header.deviceNumber;
    const DeviceFamily* family = FindDeviceFamily(device);
    if (!family) {
        gLog().Out(LogTimePrefix() + QStringLiteral(" -> UNKNOWN DEVICE NUMBER: ") + ByteArrayToHexText(tel));
        return false;
    }
    if (const FamilyCheck check = CheckFamily(tel, header); check != FamilyCheck::Passed) {
        qCDebug(lcDispatch) << "dropped: device" << device << FamilyCheckText(check);
        return false;
    }

    if (family->serviceProgram && passOverHandOver_) {
        // The service program sent us this file: its own records stay with it.
        ++passedOver_;
        qCDebug(lcDispatch) << "passed over: device" << device
                            << "of the file the service program handed over";
        return false;
    }
    if (!family->serviceProgram && pluginFailed(device)) {
        qCDebug(lcDispatch) << "dropped: device" << device << "- its plug-in library would not load";
        return false;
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
        return true;
    }
    if (!own)
        return true;

    if (!*own) {
        QString error;
        QString logText;
        std::unique_ptr<DisplayPlugin> created = CreatePlugin(family->pluginSlot, error, &logText);
        if (!created) {
            // Remembered before the box: the device keeps sending while it is open, and after
            // it, until the technician chooses the port or loads a file.
            failedPlugins_.push_back(family->pluginSlot);
            gLog().Out(LogTimePrefix() + QStringLiteral(" -> ") + logText);
            ErrorBox(QStringLiteral("ERROR"), error);
            return true;
        }
        own->reset(created.release());
        ConnectPluginRelays(*this, own->get(), family->pluginSlot);
        mintDisplayCount = 1;
        ShowHostWindow();
        gLog().Out(displayLine(device, mintDisplayCount, "opened"));
        // Made while the port is lost (the language menu's replay): it must not poll the closed
        // port, so it hears of the loss as the one before it did.
        if (portLost_)
            tellPluginsLine(false);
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
            return true;
        if (family->dllSettings) {
            plugin->DLLSettings(gTemperature, gSmoke);
            if (own->get() != plugin)
                return true;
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
    return true;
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
    // The replay wrote the device windows' captions anew: a loss is still to be seen on them.
    if (portNote_ != PortNote::None)
        showPortNote(portNote_);
}

void frmMain::StartDeviceExe(std::int16_t deviceNumber, const QString& file) {
    const QString folder = serviceProgramFolder.isEmpty() ? platform::ProgramFolder() : serviceProgramFolder;
    const QString program = ServiceProgramPath(folder, deviceNumber);
    if (comMSComm1().isOpen()) {
        comMSComm1().close();
        PortReset();
    }
    if (!mblnExeStarted) {
        // Set before the start: what still arrives while the start is watched or the box is
        // open is dropped, and no second hand-over (nor box) can start.
        mblnExeStarted = true;
        const platform::StartResult started = StartServiceProgram(program, file);
        if (!started.started()) {
            gLog().Out(LogTimePrefix() + QStringLiteral(" -> ") + HandOverFailedLogText(program, started));
            platform::MsgBox(ProgramNotFoundText(program, started, EffectiveLanguage(gLanguage) * 1000),
                             vbCritical | vbOKOnly, QStringLiteral("Error"));
        }
    }
    close();
    platform::EndProgram();
}
