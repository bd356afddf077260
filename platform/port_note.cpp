/*
 * Puts a port note after window captions and takes it off again. PortCaptionNote::show writes one
 * suffix behind the own window's remembered plain caption and behind each device window's caption,
 * and stores it in a dynamic property that CaptionWithoutPortNote later strips. keep re-appends
 * the note when the own caption changes.
 */
#include "platform/port_note.h"

#include "platform/serial_device.h"

#include <QWidget>

namespace platform {

namespace {
QString portName(int number) {
    return QStringLiteral("COM") + QString::number(number);
}

// The note last put behind a device window's caption.
constexpr char kNoteProperty[] = "tolvadPortNote";
} // namespace

QString CaptionWithoutPortNote(const QWidget& window) {
    QString title = window.windowTitle();
    const QString note = window.property(kNoteProperty).toString();
    // The note is chopped only while the caption still ends with it; a caption the window has
    // rewritten since keeps its full text.
    if (!note.isEmpty() && title.endsWith(note))
        title.chop(note.size());
    return title;
}

QString PortWithDevice(int portNumber) {
    return portName(portNumber) + QStringLiteral(" (") + SerialDevicePath(portNumber) + QStringLiteral(")");
}

void PortCaptionNote::show(QWidget& own, const std::vector<QWidget*>& deviceWindows, int portNumber,
                           const QString& text) {
    // The plain caption is taken only while no note is shown, so a second show with another text
    // does not copy the old note into it.
    if (suffix_.isEmpty())
        plainCaption_ = own.windowTitle();
    const QString suffix = text.isEmpty()
                               ? QString()
                               : QStringLiteral(" - ") + portName(portNumber) + QStringLiteral(": ") + text;
    for (QWidget* w : deviceWindows) {
        QString title = w->windowTitle();
        // Example: with suffix_ " - COM1: lost" and an empty new text, the old note is chopped and
        // nothing is appended, so the note is gone.
        if (!suffix_.isEmpty() && title.endsWith(suffix_))
            title.chop(suffix_.size());
        w->setWindowTitle(title + suffix);
        w->setProperty(kNoteProperty, suffix);
    }
    suffix_ = suffix;
    own.setWindowTitle(plainCaption_ + suffix_);
}

void PortCaptionNote::keep(QWidget& own) {
    if (suffix_.isEmpty() || own.windowTitle().endsWith(suffix_))
        return;
    plainCaption_ = own.windowTitle();
    own.setWindowTitle(plainCaption_ + suffix_);
}

} // namespace platform
