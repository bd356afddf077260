#pragma once
// SetComPort of modGlobal: the one step of it that drives the start form's port, so it stays
// with the shell (the rest is service/base/mod_global.h).

// Closes the start form's port, opens port 1..16 (any other number leaves it closed as 0) and
// stores the number when it differs from the stored one. A port that will not open leaves it
// closed and the stored number as it was.
void SetComPort(int port);
