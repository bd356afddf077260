#pragma once
// The alarm-threshold editor: main-alarm and pre-alarm level of one detector module. It checks
// the entries and raises NotifySend with the command; its owner relays the command and closes
// the editor. The owner's language routine writes the captions and message texts.
#include "plugins/common/plugin_common_export.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class FormImage;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class PLUGIN_COMMON_EXPORT frmSetAlarm : public QDialog {
    Q_OBJECT
public:
    explicit frmSetAlarm(QWidget* parent = nullptr);

    // Called by the opener before it shows the window. intIALevel is not used: the hidden
    // info-alarm box takes the pre-alarm level, as the command does.
    void SetDetector(std::int16_t intDeviceNumber, std::int16_t intDetectorNr, std::int16_t intHALevel,
                     std::int16_t intVALevel, std::int16_t intIALevel);

    QFrame* fraSetAlarm;
    FormImage* imgHA;
    FormImage* imgVA;
    FormImage* imgIA;
    QLineEdit* txtHALevel;
    QLineEdit* txtVALevel;
    QLineEdit* txtIALevel;
    std::array<QLabel*, 3> lblSetAlarmLegend{};
    std::array<QLabel*, 6> lblMessageString{};
    QPushButton* cmdSendAlarmLevel;
    QPushButton* cmdCancelAlarmLevel;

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
