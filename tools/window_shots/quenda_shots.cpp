// Quenda built the way its tests build it: the start form on an in-memory line with the real
// device window and value model, form timers on virtual time, devsim's device 10 answering.
#include "tools/window_shots/quenda_shots.h"

#include "platform/dialogs.h"
#include "platform/process_start.h"
#include "platform/settings_store.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/base/value_model.h"
#include "service/device_window/frm_device_search.h"
#include "service/device_window/frm_display.h"
#include "service/dialogs/frm_device_settings.h"
#include "service/dialogs/frm_extinguish_details.h"
#include "service/dialogs/frm_extinguish_settings.h"
#include "service/dialogs/service_dialogs.h"
#include "service/localize_learn/frm_localize_learn.h"
#include "service/localize_learn/localize_learn_host.h"
#include "service/logger/display_logger.h"
#include "service/logger/frm_logdata_dev.h"
#include "service/report/frm_protocol.h"
#include "service/report/frm_protocol_comment.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_about.h"
#include "service/shell/frm_connect.h"
#include "service/shell/frm_interface.h"
#include "service/shell/frm_language.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/manual_timer_clock.h"
#include "tools/devsim/quenda_device.h"
#include "tools/window_shots/shots.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace windowshots {

namespace {

// Every optional part of the device: two detectors with pre-alarm and DELVARI, air flow,
// localisation, five temperature sensors, programmable relays, a battery, and ten extinguishing
// modules with all their inputs and outputs.
QString EveryFeature() {
    // The string is space-separated name=value pairs, with an index in parentheses where a field
    // has several instances. QuendaDevice::set parses it in QuendaRig::connect.
    QString fields = QStringLiteral(
        "CTRL_GetHasBattery=1 GetHasPreAlarmDisplay=1 GetHasTwoDetectors=1 DET_GetHasFlow=1 "
        "DET_GetHasDynFlow=1 DET_GetHasSingleHoleDetection=1 DET_GetHasDelvari(0)=1 DET_GetHasDelvari(1)=1 "
        "GetHasTemperatureSensors=1 GetHasProgRel=1 DET_GetStaticFlowDevSetPoint=40 "
        "DET_GetAlarmThreshold(0)=100 DET_GetAlarmThreshold(1)=100 DET_GetPreAlarmThreshold(0)=50 "
        "DET_GetPreAlarmThreshold(1)=70 DET_GetDetSerialNum(1)=5002 DET_GetSuckTime1Min=300 "
        "DET_GetSuckTime1Max=400 DET_GetSuckTime2Min=450 DET_GetSuckTime2Max=500 DET_GetBlowTime=20 "
        "DET_GetBlowFanVoltage=12000 DET_GetLocShouldBeOn=1 GetAlarmResistorValue=1500.5 "
        "GetNormalResistorValue=4700 DISP_GetLedFailure=3 DISP_GetLedBlocked=2 ");
    // Temperature sensors 0 to 4.
    for (int s = 0; s < 5; ++s)
        fields += QStringLiteral("TEM_GetHasNTC(%1)=1 ").arg(s);
    // Modules 0 to 9. %1 is the module index each time and %2 its serial number: m = 3 gives
    // EXT_GetSerialNum(3)=7004, so the serials run from 7001 to 7010.
    for (int m = 0; m < 10; ++m)
        fields +=
            QStringLiteral("EXT_GetSerialNum(%1)=%2 EXT_GetHasIgnition(%1)=1 EXT_GetHasCutOffRelay(%1)=1 "
                           "EXT_GetHasManualActivationLine(%1)=1 EXT_GetHasEnableInput(%1)=1 ")
                .arg(m)
                .arg(7001 + m);
    // Only modules 0 and 4 are online and only module 0 is released, so the pictures show both
    // states side by side.
    fields += QStringLiteral("EXT_GetIsOnline(0)=1 EXT_GetIsOnline(4)=1 EXT_GetIsReleased(0)=1 "
                             "EXT_GetAlarmResistorValue(0)=820 EXT_GetNormalResistorValue(0)=2200.25 "
                             "EXT_GetResistorValueTolerance(0)=5");
    return fields;
}

// Copies every byte, keeping the length, into the form the fake port's feed takes.
QByteArray ToQ(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

class QuendaRig {
public:
    // Globals are reset and the parts registered before the form exists. Any process start reports
    // false. Port and language are written before the form is built and loaded, so Form_Load reads
    // them. The fake port's ownership moves into the form, and port_ stays valid as long as form_
    // lives.
    QuendaRig() {
        ResetQuendaGlobals();
        UseQuendaParts();
        previousStarter_ =
            platform::SetProcessStarter([](const QString&, const QStringList&) { return false; });
        const QString key = QString::fromLatin1(platform::kTolvadKey);
        platform::WriteSettingText(key, QStringLiteral("Port"), QStringLiteral("1"));
        platform::WriteSettingText(key, QStringLiteral("Language"), QStringLiteral("2"));
        auto fake = std::make_unique<testsupport::FakeSerialPort>();
        port_ = fake.get();
        form_ = std::make_unique<frmQuenda>(std::move(fake));
        form_->programFolder = programs_.path();
        form_->Form_Load({});
        // What Form_Load wrote is discarded, so runLine's frame parsing starts with an empty
        // buffer.
        port_->takeWritten();
        // window_ stays null if the device window is not a frmDisplay; ShootQuenda checks for
        // that.
        window_ = dynamic_cast<frmDisplay*>(&form_->frmDisplay());
    }
    // Tears down in reverse: the report first, then the form, its deferred deletions, both
    // factories, the process starter and finally the globals.
    ~QuendaRig() {
        frmProtocol::Unload();
        form_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDeviceWindowFactory({});
        SetValueModelFactory({});
        platform::SetProcessStarter(previousStarter_);
        ResetQuendaGlobals();
    }
    frmQuenda& form() { return *form_; }
    frmDisplay* window() { return window_; }

    // The device announces itself with block 1; its read cycle runs until the window shows it.
    bool connect(const QString& fields) {
        // A field string that fails to parse ends the connection attempt before any byte is sent.
        QString error;
        if (!device_.set(fields, error)) {
            std::fprintf(stderr, "window_shots: %s\n", qPrintable(error));
            return false;
        }
        // Block 1 comes in first, followed by 1500 ms of line time, which is 150 steps of 10 ms
        // for the read cycle.
        receive(device_.BlockFrame(1));
        runLine(1500);
        return window_ && window_->isVisible();
    }

private:
    // tmrToRx_Timer is called directly, so the fed bytes are read at once rather than on the
    // form's timer.
    void receive(const Bytes& bytes) {
        port_->feed(ToQ(bytes));
        form_->tmrToRx_Timer();
    }
    // The device gets what the window wrote and answers it; ms of line time pass.
    void runLine(int ms) {
        // Each 10 ms step advances the manual clock, takes whatever the window wrote and cuts it
        // into frames. A frame is all[1] + 4 bytes long, so all[1] = 6 gives a 10-byte frame.
        // Cutting stops at fewer than 4 bytes or an incomplete frame. Each answer is fed back
        // within the same step.
        for (int t = 0; t < ms; t += 10) {
            timers_.advanceMs(10);
            const QByteArray written = port_->takeWritten();
            Bytes all(written.begin(), written.end());
            while (all.size() >= 4 && all.size() >= std::size_t(all[1]) + 4) {
                const Bytes frame(all.begin(), all.begin() + std::ptrdiff_t(all[1] + 4));
                all.erase(all.begin(), all.begin() + std::ptrdiff_t(frame.size()));
                if (const auto answer = device_.Receive(frame))
                    receive(*answer);
            }
        }
    }

    testsupport::ManualTimerClock timers_; // made before the window, so its timers count on it
    QTemporaryDir programs_;
    platform::ProcessStarter previousStarter_;
    testsupport::FakeSerialPort* port_ = nullptr;
    std::unique_ptr<frmQuenda> form_;
    frmDisplay* window_ = nullptr;
    devsim::QuendaDevice device_{12345678};
};

// The window is hidden after its picture so it does not stay shown among the later windows.
int SaveHidden(QWidget& window, const QString& folder, const QString& name) {
    const int n = SaveWindow(window, folder, name);
    window.hide();
    return n;
}

} // namespace

int ShootQuenda(const QString& folder) {
    QuendaRig rig;
    frmDisplay* w = rig.window();
    // Returning 0 here makes main exit with 1, since main needs at least one Quenda picture.
    if (!w || !rig.connect(EveryFeature())) {
        std::fprintf(stderr, "window_shots: Quenda's device window did not come up\n");
        return 0;
    }
    // The comment dialog of the report gets two fixed lines; the learning dialog is pictured
    // where it would run modally.
    QString learnName;
    int written = 0;
    // Setting empty handlers returns the ones main installed. The copy changes only execModal, and
    // the original handlers come back after the loop.
    platform::DialogHandlers previous = platform::SetDialogHandlers({});
    platform::DialogHandlers handlers = previous;
    // Captures written and learnName by reference. The report's comment dialog is filled and
    // answered with its own OK button. A learning dialog is pictured only while learnName is set.
    // Every other modal dialog is rejected here without a picture.
    handlers.execModal = [&](QDialog& d) {
        if (auto* comments = dynamic_cast<frmProtocolComment*>(&d)) {
            comments->txtComment1->setText(QStringLiteral("Annual service"));
            comments->txtComment2->setText(QStringLiteral("J. Berg"));
            comments->cmdOK->click();
            return comments->result();
        }
        if (dynamic_cast<frmLocalizeLearn*>(&d) && !learnName.isEmpty())
            written += SaveHidden(d, folder, learnName);
        return int(QDialog::Rejected);
    };
    platform::SetDialogHandlers(handlers);

    for (int language = 1; language <= 4; ++language) {
        const QString lang = QStringLiteral("_lang%1").arg(language);
        // The language is set and the display updated before the picture, so the captions are
        // redrawn in the new language.
        SetLanguage(language);
        w->UpdateDisplay();
        written += SaveWindow(*w, folder, QStringLiteral("Quenda_frmDisplay") + lang);

        frmExtinguishDetails& details = ExtinguishDetailsOf(*w);
        // Extinguishing module 0's details and settings are pictured; that module is online,
        // released and has resistor values.
        details.ShowExtDetails(0);
        written += SaveHidden(details, folder, QStringLiteral("Quenda_frmExtinguishDetails") + lang);
        frmExtinguishSettings& module = ExtinguishSettingsOf(*w);
        module.ShowExtSettings(0);
        written += SaveHidden(module, folder, QStringLiteral("Quenda_frmExtinguishSettings") + lang);
        frmDeviceSettings& device = DeviceSettingsOf(*w);
        device.ShowDeviceSettings();
        written += SaveHidden(device, folder, QStringLiteral("Quenda_frmDeviceSettings") + lang);

        // The menu action runs the comment dialog through execModal above. The report is pictured
        // only if it actually loaded, then unloaded so the next language builds a new one.
        w->mnuProtocolCreate->trigger();
        if (frmProtocol::IsLoaded())
            written +=
                SaveHidden(*frmProtocol::Default(), folder, QStringLiteral("Quenda_frmProtocol") + lang);
        frmProtocol::Unload();

        w->mnuLogDataDev_Click();
        if (frmLogdataDev* logger = DeviceLoggerOf(*w))
            written += SaveHidden(*logger, folder, QStringLiteral("Quenda_frmLogdataDev") + lang);

        // learnName is set before each ShowModal so execModal can name the picture. Clearing it
        // afterwards keeps any later learning dialog from being saved.
        for (std::int16_t mode = 0; mode <= 1; ++mode) {
            learnName = QStringLiteral("Quenda_frmLocalizeLearn_mode%1").arg(mode) + lang;
            LocalizeLearnHostOf(*w)->ShowModal(mode);
        }
        learnName.clear();

        frmQuenda& start = rig.form();
        written += SaveWindow(start, folder, QStringLiteral("Quenda_frmQuenda") + lang);
        // Each sub-window of the start form is pictured only if it exists.
        if (frmInterface* port = start.interfaceWindow())
            written += SaveHidden(*port, folder, QStringLiteral("Quenda_frmInterface") + lang);
        if (frmLanguage* choice = start.languageWindow())
            written += SaveHidden(*choice, folder, QStringLiteral("Quenda_frmLanguage") + lang);
        if (frmConnect* connect = start.connectWindow())
            written += SaveHidden(*connect, folder, QStringLiteral("Quenda_frmConnect") + lang);
        // A new About window is built for each language, gets that language's captions and is
        // destroyed at the end of the iteration.
        frmAbout about;
        ApplyCaptionRows(QStringLiteral("frmAbout"), &about.captions, CaptionContextFor(language));
        written += SaveHidden(about, folder, QStringLiteral("Quenda_frmAbout") + lang);
        written +=
            SaveHidden(start.DeviceSearchWindow(), folder, QStringLiteral("Quenda_frmDeviceSearch") + lang);
        w->show();
    }
    // Restores the handlers main installed and returns the total across all four languages,
    // counting each tab picture separately.
    platform::SetDialogHandlers(previous);
    return written;
}

} // namespace windowshots
