#pragma once
// devsim on a pseudo-terminal for the service program's system tests, and what they read back.
#include "testsupport/devsim_line.h"
#include "testsupport/program_process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>
#include <csignal>
#include <sys/types.h>

namespace quendasystem {

using testsupport::ReadLines;
using testsupport::Received;
using testsupport::ReceivedFrames;
using testsupport::Simulator;

// Ends a process that a program under test started (found by ProgramsRunning).
inline void endProcess(qint64 pid) {
    ::kill(pid_t(pid), SIGKILL);
}

} // namespace quendasystem
