// frmMain: the serial line. The receive path's entries under the window's names (the path
// itself is ReceivePath), the send path, port reset and the idle poll.
#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"
#include "link/hex_text.h"
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"

namespace {
QByteArray toByteString(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}
} // namespace

void frmMain::comMSComm1_OnComm() {
    rx_->onReceive();
}

void frmMain::StartTmrToRx() {
    rx_->startQuietTimer();
}

void frmMain::tmrToRx_Timer() {
    rx_->quietTimeExpired();
}

void frmMain::RcvDataGet() {
    rx_->read();
}

void frmMain::DataTx(const QByteArray& frame) {
    if (!port_->isOpen())
        return;
    mstrLastSent = frame;
    if (!port_->write(frame)) {
        // A failed send closes the port (later sends log that it is not open): the line is
        // lost as if the adapter had been pulled, and is tried again.
        onPortLost();
        return;
    }
    StartTmrToTx();
}

void frmMain::StartTmrToTx() {
    tmrToTx.stop();
    tmrToTx.setInterval(100);
    tmrToTx.start();
    TxLedOn();
}

void frmMain::tmrToTx_Timer() {
    tmrToTx.stop();
    TxLedOff();
}

void frmMain::PortReset() {
    rx_->reset();
    tmrToTx.stop();
    tmrToLeerCmd.stop();
    if (port_->isOpen())
        StartTmrToLeerCmd();
}

void frmMain::MakeSendString(const Bytes& vntData, bool blnCreateCRC) {
    Bytes frame;
    if (!BuildSendFrame(vntData, blnCreateCRC, frame))
        return;
    QString line = LogTimePrefix() + QStringLiteral(" -> Out: ") + StringToHex(frame);
    if (port_->isOpen())
        DataTx(toByteString(frame));
    else
        line += QStringLiteral(" -> Error: Port not open!");
    gLog().Out(line);
}

void frmMain::StartTmrToLeerCmd() {
    tmrToLeerCmd.stop();
    tmrToLeerCmd.setInterval(1500);
    tmrToLeerCmd.start();
}

void frmMain::tmrToLeerCmd_Timer() {
    if (!port_->isOpen())
        return;
    ++mintLeerCmdStep;
    switch (mintLeerCmdStep) {
    case 1:
        MakeSendString({0x07, 0x01, 0x00, 0x00, 0x00, 0x00}, true);
        break;
    case 2:
        MakeSendString({0x0A, 0x01, 0x00, 0x00, 0x00, 0x00}, true);
        break;
    default:
        mintLeerCmdStep = 0;
        DataTx(QByteArray::fromRawData("\x02\x00\x00\x02", 4));
        break;
    }
}
