#pragma once
// The note a program puts after its captions while its serial port is lost or has just come
// back ("... - COM1: connection lost"). The program's own window keeps it behind any caption it
// writes anew (call keep() on its title change); a device window keeps it until it writes the
// caption of its next telegram, which carries the time of the values it shows.
#include <QString>
#include <vector>

class QWidget;

namespace platform {

// How a message names a port: "COM1 (/dev/ttyUSB0)".
QString PortWithDevice(int portNumber);

// A device window's caption as the window wrote it, without the note a PortCaptionNote put
// behind it (what a report head copies).
QString CaptionWithoutPortNote(const QWidget& window);

class PortCaptionNote {
public:
    // Puts " - COMk: text" after the captions of own and of the device windows, in place of the
    // note shown before; an empty text takes the note away.
    void show(QWidget& own, const std::vector<QWidget*>& deviceWindows, int portNumber, const QString& text);
    // The own window's caption was written anew: the note goes behind it again.
    void keep(QWidget& own);
    bool shown() const { return !suffix_.isEmpty(); }

private:
    QString plainCaption_;
    QString suffix_;
};

} // namespace platform
