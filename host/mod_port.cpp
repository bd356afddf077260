/*
 * Opens the serial port by number and runs the port dialog. OpenPort leaves an open port on the
 * same number alone, reopens on a different number and closes on any number outside 1..16, marking
 * each close or open in changed. SelectPort probes all 16 numbers, restores the prior state, shows
 * the dialog and repeats while the chosen port fails to open. It then writes the result to gPort
 * and stores it.
 */
#include "host/mod_port.h"

#include "host/dlg_schnittstelle.h"
#include "host/globals.h"
#include "host/mod_settings.h"
#include "platform/dialogs.h"

#include <QComboBox>

std::int32_t OpenPort(serial::SerialPort& port, std::int16_t number, bool& changed) {
    // Number 0, for example, closes the port and returns 0, as a successful choice.
    if (number < 1 || number > 16) {
        if (port.isOpen()) {
            port.close();
            changed = true;
        }
        return 0;
    }
    if (port.isOpen() && port.portNumber() != number) {
        port.close();
        changed = true;
    }
    if (!port.isOpen()) {
        port.setPortNumber(number);
        if (!port.open())
            return port.errorNumber() != 0 ? port.errorNumber() : -1;
        changed = true;
    }
    return 0;
}

namespace {
void centre(QWidget& dialog, const QWidget* on) {
    if (!on)
        return;
    const QRect outer = on->frameGeometry();
    // The dialog is placed at the middle of the window's frame, using its own size.
    dialog.move(outer.left() + (outer.width() - dialog.width()) / 2,
                outer.top() + (outer.height() - dialog.height()) / 2);
}
} // namespace

bool SelectPort(serial::SerialPort& port, QWidget* centreOn, bool* cancelled, int awaitedPort) {
    bool changed = false;
    const int oldNumber = port.portNumber();
    const bool wasOpen = port.isOpen();
    // Waiting applies only when the port is closed and the awaited number is in range.
    const bool awaiting = !wasOpen && awaitedPort >= 1 && awaitedPort <= 16;
    bool failed = false;
    bool keptWaiting = false;
    do {
        failed = false;
        keptWaiting = false;
        dlgSchnittstelle dialog;
        dialog.Form_Load();
        centre(dialog, centreOn);

        // Probing closes the current port. Each item k shows its number if the port opens and "--"
        // if not; item 0 is left as it is.
        for (int k = 1; k <= 16; ++k) {
            if (port.isOpen())
                port.close();
            port.setPortNumber(k);
            const bool ok = port.open();
            dialog.cboPort->setItemText(k, ok ? QString::number(k) : QStringLiteral("--"));
            port.close();
        }
        // The old number is restored and reopened only if it was open. If that reopen fails, the
        // port stays closed and item 0 is preselected.
        port.setPortNumber(oldNumber);
        if (wasOpen)
            port.open();

        // For example, a closed port waiting for 3 preselects item 3.
        const int preselected = port.isOpen() ? port.portNumber() : awaiting ? awaitedPort : 0;
        dialog.cboPort->setCurrentIndex(preselected);
        if (awaiting)
            dialog.ShowAwaitedPort(awaitedPort);
        platform::ExecModal(dialog);

        if (cancelled)
            *cancelled = dialog.cancelled();
        // Cancel leaves the lost port as the chosen one.
        keptWaiting = awaiting && dialog.cancelled();
        if (!dialog.cancelled()) {
            int index = dialog.cboPort->currentIndex();
            // An index outside 0..16, such as -1 when nothing is selected, falls back to the
            // preselected item.
            if (index < 0 || index > 16)
                index = preselected;
            const std::int32_t error = OpenPort(port, std::int16_t(index), changed);
            if (error != 0 && awaiting && index == awaitedPort) {
                // The lost port chosen again while the device is still away: waited for as
                // before, the loss has been said.
                keptWaiting = true;
            } else if (error != 0) {
                platform::Beep();
                platform::MsgBox(port.errorText() + QStringLiteral(" (") + QString::number(error) +
                                     QStringLiteral(")"),
                                 vbInformation | vbOKOnly, QStringLiteral("TOLVAD 3"));
                // The loop builds a new dialog and probes again.
                failed = true;
            }
        }
        dialog.Form_Unload();
    } while (failed);

    // Cancel while waiting for port 5 stores 5 even though the port is closed. A closed port that
    // is not being waited for stores 0.
    gPort = port.isOpen() ? std::int16_t(port.portNumber()) : std::int16_t(keptWaiting ? awaitedPort : 0);
    SavePortSetting();
    return changed;
}
