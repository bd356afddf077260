#pragma once
// What both programs do first in main, before the application object.

namespace platform {

// Lets a write past the file-size limit fail like a full disk, and sends repaints over the
// X connection. The time zone is left to the C library, which reads the system's zone again
// whenever it changes (a laptop that travels, a zone corrected), so every time the programs
// show or store is in the zone as it is now.
void PrepareProgramStart();

} // namespace platform
