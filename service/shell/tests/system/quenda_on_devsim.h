#pragma once
// devsim on a pseudo-terminal for the service program's system tests, and what they read back.
#include "testsupport/devsim_line.h"
#include "testsupport/program_process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTime>

namespace quendasystem {

using testsupport::ReadLines;
using testsupport::Received;
using testsupport::ReceivedFrames;
using testsupport::Simulator;

} // namespace quendasystem
