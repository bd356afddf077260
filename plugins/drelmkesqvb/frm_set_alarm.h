#pragma once
// The alarm-threshold editor of the QVB devices: main-alarm, pre-alarm and info-alarm level of
// one detector module (device 9 uses the main alarm only). It checks the entries and raises
// NotifySend with the command {device, 4, detector, HA, VA, IA}; the plug-in class relays the
// command and unloads the editor. The class's FormLanguage writes its captions and messages.
// It differs from the model's editor in PluginCommon (two levels), hence its own namespace.
#include "plugins/drelmkesqvb/drelmkesqvb_export.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class FormImage;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace drelmkesqvb {

class DRELMKESQVB_EXPORT frmSetAlarm : public QDialog {
    Q_OBJECT
public:
    explicit frmSetAlarm(QWidget* parent = nullptr);

    // Prepares the editor before it is shown: keeps the device and detector numbers, writes the
    // three levels into their boxes and, for device 9, hides the pre- and info-alarm rows.
    void SetDetector(std::int16_t intDeviceNumber, std::int16_t intDetectorNr, std::int16_t intHALevel,
                     std::int16_t intVALevel, std::int16_t intIALevel);

    QFrame* fraSetAlarm = nullptr;
    FormImage* imgHA = nullptr;
    FormImage* imgVA = nullptr;
    FormImage* imgIA = nullptr;
    QLineEdit* txtHALevel = nullptr;
    QLineEdit* txtVALevel = nullptr;
    QLineEdit* txtIALevel = nullptr;
    std::array<QLabel*, 3> lblSetAlarmLegend{};
    // The message texts; they are never shown themselves.
    std::array<QLabel*, 6> lblMessageString{};
    QPushButton* cmdSendAlarmLevel = nullptr;
    QPushButton* cmdCancelAlarmLevel = nullptr;

signals:
    void NotifySend(const std::vector<std::uint8_t>& vntData);

public slots:
    void cmdSendAlarmLevel_Click();
    void cmdCancelAlarmLevel_Click();

private:
    void showError(const QString& text);

    std::int16_t mintDeviceNumber = 0;
    std::int16_t mintDetectorNr = 0;
};

} // namespace drelmkesqvb
