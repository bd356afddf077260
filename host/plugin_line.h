#pragma once
// The live plug-in hears about the host's serial line: lost, or open again as a new connection.
class frmMain;

// Tells the plug-in the variables hold. One that polls its device pauses or resumes, and the
// host log gets one line for it each way.
void TellPluginsLine(frmMain& host, bool open);
