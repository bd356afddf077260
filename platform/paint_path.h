#pragma once
// How the windows' repaints reach an X server.

namespace platform {

// Called first thing in main, before the application object. A device window repaints a few
// small regions with every telegram; through the X server's shared memory each repaint first
// waits for the server to be done with the previous one (a round trip), which costs more than
// sending the changed pixels over the connection. A choice the user made is left alone; the
// programs we start do not get ours.
void PaintThroughTheConnection();

} // namespace platform
