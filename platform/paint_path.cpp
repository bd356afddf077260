/*
 * Sets QT_XCB_NO_MITSHM to 1, so repaints go over the X connection.
 */
#include "platform/paint_path.h"

#include "platform/process_start.h"

#include <QByteArray>

namespace platform {

void PaintThroughTheConnection() {
    SetOwnEnvironmentVariable("QT_XCB_NO_MITSHM", QByteArray("1"));
}

} // namespace platform
