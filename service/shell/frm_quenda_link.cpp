// frmQuenda: the serial line. Receive path (321 ms after the first receive event of a burst,
// never restarted), the LEDs, the send path and the device search tick.
#include "link/hex_text.h"
#include "link/link_log.h"
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "platform/clock.h"
#include "platform/date_text.h"
#include "service/shell/frm_quenda.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {
// The block-1 answer of a device of this number has the bytes of the block-1 request.
constexpr std::uint8_t kOwnDevice = 0x0A;

QString dumpText(const Bytes& bytes) {
    return platform::GeneralDateText(platform::Now()) + QStringLiteral("\n\n") + StringToHex(bytes);
}

// The monitor is hidden in normal use. Its text goes straight into the document, which lays the
// text out when it is shown; the edit's own setPlainText lays it out at once, with every block.
void showDump(QPlainTextEdit* monitor, const Bytes& bytes) {
    monitor->document()->setPlainText(dumpText(bytes));
}
} // namespace

bool frmQuenda::OpenPort() {
    rxBuffer_.clear();
    tmrToRx.stop();
    return port_->open();
}

void frmQuenda::ClosePort() {
    if (port_->isOpen())
        port_->close();
    tmrToRx.stop();
    rxBuffer_.clear();
}

// ---- receive path ----

void frmQuenda::takePending() {
    rxBuffer_ += port_->readAll();
    if (rxBuffer_.size() > kReceiveBound)
        rxBuffer_.remove(0, rxBuffer_.size() - kReceiveBound);
}

void frmQuenda::comMSComm1_OnComm() {
    takePending();
    // The quiet time runs from the first receive event of a burst; later ones leave it be.
    if (!tmrToRx.isActive())
        tmrToRx.start();
}

void frmQuenda::tmrToRx_Timer() {
    tmrToRx.stop();
    if (port_->isOpen())
        ReadPort();
}

void frmQuenda::ReadPort() {
    if (!port_->isOpen())
        return;
    ReceiveLedData();
    takePending();
    const Bytes bytes(rxBuffer_.begin(), rxBuffer_.end());
    rxBuffer_.clear();
    ShowReceivedBytes(bytes);
    qCDebug(lcLinkRaw).noquote() << "burst of" << bytes.size() << "bytes:" << StringToHex(bytes);

    Bytes stored;
    if (!StoreBurstLogged(bytes, mstrLastSent, platform::Now(), stored,
                          "echo of our own send or a search request", kOwnDevice))
        return;
    mblnFromFile = false;
    emit telegramStored(stored);
    DispatchTelegram(stored);
}

void frmQuenda::ShowReceivedBytes(const Bytes& bytes) {
    showDump(txtComReceive, bytes);
}

// ---- LEDs ----

void frmQuenda::ReceiveLedData() {
    lamp_.receiving();
    tmrReceiveLED.start();
}

void frmQuenda::ReceiveLedOk() {
    lamp_.received();
    tmrReceiveLED.start();
}

void frmQuenda::ReceiveLedOff() {
    lamp_.receiveOff();
}

void frmQuenda::SendLedOn() {
    lamp_.sending();
    tmrSendLED.start();
}

void frmQuenda::SendLedOff() {
    lamp_.sendOff();
}

void frmQuenda::tmrReceiveLED_Timer() {
    ReceiveLedOff();
    tmrReceiveLED.stop();
}

void frmQuenda::tmrSendLED_Timer() {
    SendLedOff();
    tmrSendLED.stop();
}

// ---- send path ----

void frmQuenda::MakeSendString(const Bytes& data, bool withCRC) {
    Bytes frame;
    if (!BuildSendFrame(data, withCRC, frame))
        return;
    SendString(QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
}

void frmQuenda::SendString(const QByteArray& s) {
    if (!port_->isOpen())
        return;
    showDump(txtComSend, Bytes(s.begin(), s.end()));
    mstrLastSent = s;
    if (chkSendEnable->isChecked()) {
        if (!port_->write(s)) {
            // The port refused the bytes: it is closed and lost, as if the adapter had been
            // pulled; the search tick reports it and tries it again.
            onPortLost();
            return;
        }
        SendLedOn();
    }
    RestartSearchTimer();
}

// ---- device search and keep-alive ----

void frmQuenda::RestartSearchTimer() {
    tmrZeroCommand.stop();
    tmrZeroCommand.start();
}

void frmQuenda::tmrZeroCommand_Timer() {
    if (!port_->isOpen() && !tryReopenPort()) {
        lblDevice->setText(QStringLiteral("COM port OFF"));
        return;
    }
    ++mintZeroCommandTick;
    switch (mintZeroCommandTick) {
    case 1:
        lblDevice->setText(QStringLiteral("searching for Quend..//...."));
        MakeSendString({0x0A, 0x01, 0x00, 0x00, 0x00, 0x00}, true);
        break;
    case 2:
        lblDevice->setText(QStringLiteral("searching for Ostrel....//.."));
        MakeSendString({0x07, 0x01, 0x00, 0x00, 0x00, 0x00}, true);
        break;
    default:
        mintZeroCommandTick = 0;
        lblDevice->setText(QStringLiteral("searching for Drelm......//"));
        SendString(QByteArray::fromRawData("\x02\x00\x00\x02", 4));
        break;
    }
}
