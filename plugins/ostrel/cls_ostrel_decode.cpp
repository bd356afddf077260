// clsOstrel: the telegram decoder and the polling cycle.
#include "plugins/ostrel/cls_ostrel.h"

#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "plugins/common/frm_log_data.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/ostrel_telegram.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"
#include "plugins/ostrel/window/frm_ostrel_list.h"

namespace {

const QString kProductName = QStringLiteral("VESTRA MIRDAN");

} // namespace

void clsOstrel::DataDecoder(const Telegram& vaData) {
    // While the incompatible-device question is open, and after it was answered, nothing
    // more is taken: a repeat must not stack a second question.
    if (mblnIncompatible || !mfrmOstrel)
        return;
    // A telegram too short for its header or with a time stamp that is no moment is dropped
    // before anything changes.
    const std::optional<ostrel::BlockHeader> header = ostrel::ReadBlockHeader(vaData);
    const std::optional<QDateTime> received = ostrel::ReadTimeStamp(vaData);
    if (!header || !received)
        return;
    frmOstrel* w = mfrmOstrel;
    // A telegram proves nothing about the line: the host hands the last one over again after a
    // language change, and shows data files. Only the host ends a pause (lineChanged).

    mdatTelegram = *received;
    if (!mclsValues)
        mclsValues = std::make_unique<clsOstrelValues>();

    if (mblnSearchMode) {
        // The search list takes the serial, whatever the block; nothing else happens.
        if (mfrmOstrelList)
            mfrmOstrelList->AddDevice(header->serialNumber);
        return;
    }

    const double S = header->serialNumber;
    const std::int16_t N = header->block;
    if (S != mdblSerialNo) {
        // Another device: its data and the editors start afresh. The send slot, the modes,
        // the localisation tab and the logs keep their state. The window would show the old
        // device's values under the new serial: it gives way to the collecting window until
        // the new device's first complete set, as after a search choice.
        w->setWindowTitle(QString());
        w->hide();
        mclsValues->DeleteDataArrays();
        mblnSettingsSent = false;
        mblnAirFlowInitSent = false;
        mblnLocParameterSent = false;
        w->cmdSettingsCancel_Click();
        w->cmdAirFlowCancel_Click();
    }
    mdblSerialNo = S;

    if (N == 3) {
        const std::optional<std::uint8_t> compatible = ostrel::CompatibilityByte(vaData, *header);
        if (!compatible)
            return;
        if (*compatible != 1) {
            AskIncompatible(S);
            return;
        }
    }

    if (w->windowTitle().isEmpty() && !mblnAutoScan) {
        frmCollectData* collect = mfrmCollectData;
        collect->setWindowTitle(kProductName + QStringLiteral(" - ") + ostrel::SerialText(S));
        collect->cmdCancel->setText(w->cmdSettingsCancel->text());
        collect->show();
        collect->ShowDataFlow(N);
    }

    const std::int16_t status = N >= 1 && N <= 8 ? mclsValues->SetDataArray(vaData, N) : -1;
    if (status != 0) {
        // Not stored, nothing requested: the repeat timer asks for the block again.
        return;
    }

    const std::int16_t C = mclsValues->CheckDataArrays(S);
    if (N == 8 && C != 0) {
        // The pass ended without a complete set: polling rests until a device answers the
        // host's probe. While the line is away nothing is read anyway, and the send timer
        // stays for a command of the technician.
        if (!linePaused_)
            w->sendQueue()->StopTimers();
        return;
    }
    if (N == 8 && C == 0) {
        // A device without a serial number has no AutoSave name; the host would ask for one
        // after every cycle. Only the save menu asks.
        if (S != 0)
            SaveDeviceData(S, QString());
        if (mfrmLogData && mfrmLogData->LoggingOn()) {
            DataLogMessages(S, true);
            DataLogValues(S);
        } else {
            DataLogMessages(S, false);
            if (!w->mnuLogData->isEnabled()) {
                w->mnuLogData->setEnabled(true);
                w->mnuLogData->setChecked(false);
            }
        }
    }

    if (mblnAutoScan) {
        // The scan window lights its LED, lists a new device and marks a complete one.
        frmOstrelAutoScan* scan = mfrmOstrelAutoScan;
        if (scan)
            scan->DataLED_On();
        if (N == 1 && scan)
            scan->AddDevice(S);
        if (N == 8) {
            w->sendQueue()->StopTimers();
            // The counter and the marks are of saved devices: one without a serial number is
            // never saved, so it stays listed and unmarked.
            if (scan && S != 0 && mclsValues && mclsValues->CheckDataArrays(S) == 0)
                scan->MarkDevice(S);
        } else {
            RequestNext(S, N);
        }
        return;
    }

    const QString title = kProductName + QStringLiteral(" - [") +
                          platform::ShortDateText(mdatTelegram.date()) + QStringLiteral(" ") +
                          platform::LongTimeText(mdatTelegram.time()) + QStringLiteral("]");
    if (w->windowTitle().isEmpty() && N == 8) {
        w->setWindowTitle(title);
        w->show();
        if (mfrmCollectData)
            mfrmCollectData->Unload();
    } else if (!w->windowTitle().isEmpty()) {
        w->setWindowTitle(title);
    }

    for (int i = 0; i < 4; ++i) {
        w->lblSerialNo(i)->setText(ostrel::SerialText(S));
        w->picDataLED(i)->setBackColor(vbGreen);
    }
    frmOstrel::EnableTimer(w->tmrDataLED);

    // A value the device sent without one shows as not readable; the update and the polling go
    // on, so one bad value never stops reading and saving.
    UpdateDisplay(N);
    RequestNext(S, N);
}

void clsOstrel::AskIncompatible(double serial) {
    mblnIncompatible = true;
    mfrmOstrel->sendQueue()->StopTimers();
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    const int answer =
        platform::MsgBox(mstrIncompatible1 + crlf2 + mstrIncompatible2 + crlf2 + mstrIncompatible3,
                         vbYesNo | vbExclamation | vbDefaultButton2,
                         kProductName + QStringLiteral(" - ") + ostrel::SerialText(serial));
    if (answer == vbYes)
        emit NotifyFormClosed();
    else
        emit NotifyKillDisplay();
}

void clsOstrel::RequestNext(double dblSerialNo, std::int16_t intNr) {
    // A queued command must not be replaced by a read; while the line is away nothing is asked.
    if (mblnCommandPending || !mfrmOstrel || linePaused_)
        return;
    const std::int16_t K = ostrel::NextBlock(intNr);
    frmOstrel* w = mfrmOstrel;
    w->ResetTimeout(true);
    w->SendCommand(K, dblSerialNo);
    w->ReadyToSend(true);
    if (!mblnAutoScan)
        w->sendQueue()->RunTimers();
}

bool clsOstrel::lineChanged(bool open) {
    if (!mfrmOstrel)
        return false;
    frmOstrel* w = mfrmOstrel;
    OstrelSendQueue* queue = w->sendQueue();
    if (!open) {
        if (linePaused_)
            return false;
        linePaused_ = true;
        // No repeat while nothing can go out. The send timer goes on: a command the technician
        // gives meanwhile still reaches the host once, which says that it cannot be sent.
        queue->tmrTimeout->stop();
        frmOstrel::EnableTimer(queue->tmrAutoSend);
        return true;
    }
    const bool wasPaused = linePaused_;
    linePaused_ = false;
    // A new connection: nothing asked before is waited for, and another device may be on the
    // line. Polling rests as after construction until a device answers the host's probe.
    queue->tmrTimeout->stop();
    w->ReadyToSend(false);
    mblnCommandPending = false;
    return wasPaused;
}
