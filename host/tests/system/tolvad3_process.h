#pragma once
// The real Tolvad3 program on a serial line, as the system tests start it: port 1 is the given
// device, English, settings, data and the host log (/LOG) in the given folder, offscreen.
#include "testsupport/program_process.h"

inline void StartTolvad3(QProcess& host, const QString& folder, const QString& device) {
    testsupport::WriteProgramSettings(folder, device);
    testsupport::StartProgram(host, QStringLiteral(TOLVAD3_PATH), folder, {QStringLiteral("/LOG")});
}
