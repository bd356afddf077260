/*
 * One call that runs the file_writes and then the paint_path start-up preparation.
 */
#include "platform/program_start.h"

#include "platform/file_writes.h"
#include "platform/paint_path.h"

namespace platform {

void PrepareProgramStart() {
    LetFileSizeLimitFailWrites();
    PaintThroughTheConnection();
}

} // namespace platform
