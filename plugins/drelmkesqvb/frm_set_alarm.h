#pragma once
// The alarm-threshold editor of the QVB devices: main-alarm, pre-alarm and info-alarm level of
// one detector module (device 9 uses the main alarm only). It checks the entries and raises
// NotifySend with the command {device, 4, detector, HA, VA, IA}; the plug-in class relays the
// command and unloads the editor. The class's FormLanguage writes its captions and messages.
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QDialog>
#include <cstdint>
#include <vector>

namespace drelmkesqvb {

class DRELMKESQVB_EXPORT frmSetAlarm : public QDialog {
    Q_OBJECT
public:
    explicit frmSetAlarm(QWidget* parent = nullptr);

    // Prepares the editor before it is shown.
    void SetDetector(std::int16_t intDeviceNumber, std::int16_t intDetectorNr, std::int16_t intHALevel,
                     std::int16_t intVALevel, std::int16_t intIALevel);

signals:
    void NotifySend(const std::vector<std::uint8_t>& vntData);

private:
    std::int16_t mintDeviceNumber = 0;
    std::int16_t mintDetectorNr = 0;
};

} // namespace drelmkesqvb
