// frmQuenda: the dispatcher. Device number 10 goes to the device window; the families the host
// serves hand the line over to Tolvad3; everything else is dropped without a word.
#include "link/device_families.h"
#include "link/telegram_check.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/process_start.h"
#include "plugins/common/byte_conversions.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/base/value_model.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/recognized_text.h"

#include <QLabel>
#include <QLoggingCategory>

// Developer diagnostics, off by default (QT_LOGGING_RULES="quenda.dispatch.debug=true").
Q_LOGGING_CATEGORY(lcQuendaDispatch, "quenda.dispatch", QtWarningMsg)

namespace {
constexpr int kTextNotStarted = 530; // then 531 ended with a status, 532 ended on a signal
} // namespace

void frmQuenda::DispatchTelegram(const Bytes& telegram) {
    const Bytes tel = telegram;
    if (gClosing)
        return;
    // A data file shown instead of the device: a lost port is not tried any more.
    if (mblnFromFile)
        EndPortLoss();
    TelegramHeader header;
    if (!ReadTelegramHeader(tel, header)) {
        qCDebug(lcQuendaDispatch) << "dropped: sum or header," << tel.size() << "bytes";
        return;
    }
    // The long form's length is a signed 16-bit number: 32768 and more do not fit.
    if (header.headerLength == 4 && tel[2] >= 0x80) {
        qCDebug(lcQuendaDispatch) << "dropped: long-form length out of range";
        return;
    }
    const int device = header.deviceNumber;
    const DeviceFamily* family = FindDeviceFamily(device);
    if (!family) {
        qCDebug(lcQuendaDispatch) << "dropped: device number" << device;
        return;
    }
    if (const FamilyCheck check = CheckFamily(tel, header); check != FamilyCheck::Passed) {
        qCDebug(lcQuendaDispatch) << "dropped: device" << device << FamilyCheckText(check);
        return;
    }

    if (!family->serviceProgram && passOverHandOver_) {
        // Tolvad3 sent us this file: its own records stay with it.
        ++passedOver_;
        qCDebug(lcQuendaDispatch) << "passed over: device" << device << "of the file Tolvad3 handed over";
        return;
    }
    if (!family->serviceProgram && handOverRunning_) {
        qCDebug(lcQuendaDispatch) << "dropped: device" << device << "(hand-over running)";
        return;
    }

    ReceiveLedOk();
    lblDevice->setText(RecognizedText(device));
    RestartSearchTimer();

    if (!family->serviceProgram) {
        StartHostProgram(mblnFromFile ? mstrLoadedFile : QString());
        return;
    }

    if (!gQuendValues)
        gQuendValues = NewValueModel();
    const std::size_t h = std::size_t(header.headerLength);
    if (tel.size() < h + 6)
        return;
    const QString serial = QString::number(Byte2ULong(tel[h + 2], tel[h + 3], tel[h + 4], tel[h + 5]));
    const int block = tel[h + 1];
    qCDebug(lcQuendaDispatch).noquote()
        << "device 10 block" << block << "serial" << serial << (mblnFromFile ? "from file" : "from line");
    DeviceWindow& display = frmDisplay();
    if (serial != display.SerialNoCaption() && !gSearchMode) {
        // A device that is not the shown one is taken up only with its block 1.
        if (block != 1) {
            qCDebug(lcQuendaDispatch) << "dropped: block" << block << "of device" << serial;
            return;
        }
        SetLanguage(gCurLanguage);
        ShowConnectBox(serial);
    }
    display.DataDecoder(tel);
    if (awaitingAnswer_)
        deviceAnswered(serial);
    else if (portNote_ == PortNote::Back)
        showPortNote(PortNote::Back); // behind the caption the window has just written
}

void frmQuenda::StartHostProgram(const QString& file) {
    handOverTried_ = true;
    const QString program = platform::JoinPath(ProgramFolder(), QStringLiteral("Tolvad3"));
    if (gClosing) {
        ClosePort();
        CloseApplication();
        return;
    }
    // The device keeps talking while the question or the box is open: no second hand-over.
    handOverRunning_ = true;
    // The question comes before the start, so that the two programs never both hold the port.
    if (!askBeforeClosing()) {
        handOverRunning_ = false;
        return;
    }
    ClosePort();
    // Nothing may open the port again while the box is up: the program ends after it.
    tmrZeroCommand.stop();
    const platform::StartResult started = platform::StartProgram(program, file);
    if (!started.started()) {
        const int block = EffectiveLanguage(gCurLanguage) * 1000;
        const QString problem = platform::StartProblemText(
            started, [block](int k) { return QuendaText(block + kTextNotStarted + k).value_or(QString()); });
        platform::MsgBox(platform::ProgramNotFoundText(program, problem), vbCritical | vbOKOnly,
                         QStringLiteral("Error"));
    }
    handOverRunning_ = false;
    // Ends whether or not Tolvad3 started: the buzzer question was answered before the start.
    finishClosing();
}
