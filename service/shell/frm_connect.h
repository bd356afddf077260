#pragma once
// frmConnect, the connect box: a blinking "Connecting…" from the moment a device is chosen
// until its first complete data cycle. Cancel pauses the connection.
#include "platform/close_box.h"
#include "service/base/caption_pass.h"

#include <QTimer>

class QGroupBox;
class QLabel;
class QPushButton;

class frmConnect : public CloseBoxDialog {
    Q_OBJECT
public:
    explicit frmConnect(QWidget* parent = nullptr);

    void tmrBlink_Timer();
    // Stops the device window's requests, shows the start form and unloads the box.
    void cmdCancel_Click();

    QGroupBox* fraConnection = nullptr;
    QLabel* lblConnection = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer tmrBlink;
    // What the caption pass writes.
    CaptionTargets captions;

protected:
    // Escape and the close box abandon the connection like Cancel.
    void closeBox() override { cmdCancel_Click(); }

private:
    bool blinkVisible_ = false;
};
