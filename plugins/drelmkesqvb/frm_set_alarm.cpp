/*
 * Builds the alarm-threshold dialog and turns its entries into a command. The constructor lays out
 * three rows of symbol, entry box and legend in a framed box, six hidden labels holding the
 * message texts, and the two buttons. SetDetector must run before the dialog is used, since the
 * send handler reads the device and detector numbers it stores. Sending checks the three texts
 * with CheckAlarmLevels: each failure shows the matching message and returns, and only a passing
 * check emits NotifySend.
 */
#include "plugins/drelmkesqvb/frm_set_alarm.h"

#include "platform/dialogs.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/twips.h"
#include "plugins/drelmkesqvb/drelmkesqvb_alarm_levels.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace drelmkesqvb {

namespace {

QLineEdit* levelBox(QWidget* parent, int y) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(TwipsRect(1200, y, 795, 285));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(3);
    return box;
}

// The image starts 38 twips above the row, so its centre (y + 142) meets that of the 285-high
// entry box (y + 142.5).
FormImage* symbol(QWidget* parent, int level, int y) {
    auto* img = new FormImage(parent);
    img->setGeometry(TwipsRect(600, y - 38, 360, 360));
    img->setStretch(false);
    img->setPicture(AlarmSymbolPicture(level));
    return img;
}

} // namespace

// The window is 4155 × 2655 twips: the frame of 4035 × 2535 plus a 60-twip margin on each side.
frmSetAlarm::frmSetAlarm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSetAlarm"));
    setWindowTitle(QStringLiteral("frmSetAlarm"));
    // Fixed single border, neither minimise nor maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(4155), TwipsToPixels(2655));
    QFont designFont = QApplication::font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    fraSetAlarm = new QFrame(this);
    fraSetAlarm->setGeometry(TwipsRect(60, 60, 4035, 2535));
    fraSetAlarm->setFrameShape(QFrame::Box);
    fraSetAlarm->setFrameShadow(QFrame::Sunken);

    // Three rows: symbol, entry box, legend.
    const int rowY[3] = {300, 795, 1290};
    imgHA = symbol(fraSetAlarm, 0, rowY[0]);
    imgVA = symbol(fraSetAlarm, 1, rowY[1]);
    imgIA = symbol(fraSetAlarm, 2, rowY[2]);
    txtHALevel = levelBox(fraSetAlarm, rowY[0]);
    txtVALevel = levelBox(fraSetAlarm, rowY[1]);
    txtIALevel = levelBox(fraSetAlarm, rowY[2]);
    for (int i = 0; i < 3; ++i) {
        // The first legend's text also ends every message that names a range or distance.
        lblSetAlarmLegend[std::size_t(i)] = new QLabel(QStringLiteral("% Bargraphpegel"), fraSetAlarm);
        lblSetAlarmLegend[std::size_t(i)]->setGeometry(TwipsRect(2100, rowY[i], 1845, 285));
    }

    // German design texts, replaced by the plug-in's language routine. They only hold the
    // texts of the messages, so they stay hidden.
    const QString messages[6] = {
        QString(),
        QStringLiteral("Eingabewert ist nicht numerisch!"),
        QStringLiteral("Wertebereich für Hauptalarm überschritten! Erlaubter Bereich: "),
        QStringLiteral("Eingabewerte sind nicht plausibel!"),
        QStringLiteral("Wertebereich überschritten!  Erlaubter Bereich: "),
        QStringLiteral("Mindestabstand zwischen zwei Alarmschwellen unterschritten! Mindestabstand: "),
    };
    // The send handler reads only entries 1 to 5; entry 0 is left empty.
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(messages[i], this);
        l->setFrameShape(QFrame::Box);
        l->hide();
        lblMessageString[std::size_t(i)] = l;
    }

    cmdSendAlarmLevel = new QPushButton(QStringLiteral("Übernehmen"), fraSetAlarm);
    cmdSendAlarmLevel->setGeometry(TwipsRect(600, 1875, 1335, 375));
    cmdSendAlarmLevel->setDefault(true);
    cmdCancelAlarmLevel = new QPushButton(QStringLiteral("Abbrechen"), fraSetAlarm);
    cmdCancelAlarmLevel->setGeometry(TwipsRect(2100, 1875, 1335, 375));
    connect(cmdSendAlarmLevel, &QPushButton::clicked, this, &frmSetAlarm::cmdSendAlarmLevel_Click);
    connect(cmdCancelAlarmLevel, &QPushButton::clicked, this, &frmSetAlarm::cmdCancelAlarmLevel_Click);
}

void frmSetAlarm::SetDetector(std::int16_t intDeviceNumber, std::int16_t intDetectorNr,
                              std::int16_t intHALevel, std::int16_t intVALevel, std::int16_t intIALevel) {
    mintDeviceNumber = intDeviceNumber;
    mintDetectorNr = intDetectorNr;
    txtHALevel->setText(QString::number(intHALevel));
    txtVALevel->setText(QString::number(intVALevel));
    txtIALevel->setText(QString::number(intIALevel));
    // Visibility is set on every call, so a dialog used for device 9 shows all three rows again
    // when prepared for another device.
    const bool allThree = intDeviceNumber != 9;
    for (QWidget* w :
         {static_cast<QWidget*>(txtVALevel), static_cast<QWidget*>(txtIALevel), static_cast<QWidget*>(imgVA),
          static_cast<QWidget*>(imgIA), static_cast<QWidget*>(lblSetAlarmLegend[1]),
          static_cast<QWidget*>(lblSetAlarmLegend[2])})
        w->setVisible(allThree);
}

void frmSetAlarm::cmdSendAlarmLevel_Click() {
    const AlarmLevels r =
        CheckAlarmLevels(mintDeviceNumber, txtHALevel->text(), txtVALevel->text(), txtIALevel->text());
    // With the leading space a range message reads "…Erlaubter Bereich: min..max % Bargraphpegel".
    const QString legend = QStringLiteral(" ") + lblSetAlarmLegend[0]->text();
    const QString range = QStringLiteral("%1..%2").arg(kLevelMin).arg(kLevelMax) + legend;
    switch (r.check) {
    case AlarmLevelCheck::NotNumeric:
        showError(lblMessageString[1]->text());
        return;
    // Same message form as the value range, but counting from kMainAlarmMin9 instead of kLevelMin.
    case AlarmLevelCheck::MainAlarmRange9:
        showError(lblMessageString[2]->text() + QStringLiteral("%1..%2").arg(kMainAlarmMin9).arg(kLevelMax) +
                  legend);
        return;
    case AlarmLevelCheck::NotPlausible:
        showError(lblMessageString[3]->text());
        return;
    case AlarmLevelCheck::ValueRange:
        showError(lblMessageString[4]->text() + range);
        return;
    case AlarmLevelCheck::MinimumDistance:
        showError(lblMessageString[5]->text() + QString::number(kMinimumDistance) + legend);
        return;
    case AlarmLevelCheck::Ok:
        break;
    }
    // The dialog stays open here; the receiver of NotifySend decides what follows.
    emit NotifySend(BuildThresholdCommand(mintDeviceNumber, mintDetectorNr, r));
}

// Emits nothing; entries are dropped.
void frmSetAlarm::cmdCancelAlarmLevel_Click() {
    close();
}

// Uses the dialog's current window title as the box's title.
void frmSetAlarm::showError(const QString& text) {
    platform::MsgBox(text, vbCritical | vbOKOnly, windowTitle());
}

} // namespace drelmkesqvb
