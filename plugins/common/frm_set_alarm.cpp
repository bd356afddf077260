/*
 * Builds the alarm-level editor for one detector: two level boxes, each beside its alarm symbol,
 * and send and cancel buttons, all inside a boxed frame. The send command uses the device and
 * detector numbers that the last SetDetector call stored, and that call also fills the boxes. Send
 * passes both box texts to CheckAlarmLevels. Each failure shows the text of one hidden message
 * label. Only a result of Ok emits NotifySend, with the command that BuildSetAlarmCommand makes.
 * The legend and message labels are where the wording of the error boxes comes from.
 */
#include "plugins/common/frm_set_alarm.h"

#include "platform/dialogs.h"
#include "plugins/common/alarm_level_check.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_support.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// At most three characters can be typed; whether they are numeric, and the range, are left to
// CheckAlarmLevels.
QLineEdit* levelBox(QWidget* parent, const QRect& r) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(r);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(3);
    return box;
}

// The level index (0 for HA, 1 for VA, 2 for IA) chooses the picture from AlarmSymbolPicture, and
// the picture is stretched to fill r.
FormImage* symbol(QWidget* parent, int level, const QRect& r) {
    auto* img = new FormImage(parent);
    img->setGeometry(r);
    img->setStretch(true);
    img->setPicture(AlarmSymbolPicture(level));
    return img;
}
} // namespace

frmSetAlarm::frmSetAlarm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSetAlarm"));
    setWindowTitle(QStringLiteral("frmSetAlarm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(4155), TwipsToPixels(2340));
    ApplyDesignFont(this);

    fraSetAlarm = new QFrame(this);
    fraSetAlarm->setGeometry(TwipsRect(60, 60, 4035, 2235));
    fraSetAlarm->setFrameShape(QFrame::Box);

    imgHA = symbol(fraSetAlarm, 0, TwipsRect(600, 315, 450, 360));
    txtHALevel = levelBox(fraSetAlarm, TwipsRect(1200, 360, 795, 285));
    imgVA = symbol(fraSetAlarm, 1, TwipsRect(600, 840, 480, 300));
    txtVALevel = levelBox(fraSetAlarm, TwipsRect(1200, 855, 795, 285));
    // Legend i lines up with row i: 405 beside the HA box at 360, 900 beside the VA box at 855,
    // and 1395 beside the hidden IA row at 1350.
    const int legendY[3] = {405, 900, 1395};
    for (int i = 0; i < 3; ++i) {
        // Legend 0's text is also appended to the range in the error texts, so changing it changes
        // those messages too.
        lblSetAlarmLegend[i] = new QLabel(QStringLiteral("% Bargraphpegel"), fraSetAlarm);
        lblSetAlarmLegend[i]->setGeometry(TwipsRect(2100, legendY[i], 1800, 285));
    }

    // The info-alarm row and the message texts are stores; this editor never shows them.
    imgIA = symbol(fraSetAlarm, 2, TwipsRect(600, 1350, 450, 360));
    txtIALevel = levelBox(fraSetAlarm, TwipsRect(1200, 1350, 795, 285));
    imgIA->hide();
    txtIALevel->hide();
    lblSetAlarmLegend[2]->hide();
    // German design texts, replaced by the owner's language routine.
    const QString messages[6] = {
        QString(),
        QStringLiteral("Eingabewert ist nicht numerisch!"),
        QStringLiteral("Wertebereich für Hauptalarm überschritten! Erlaubter Bereich: "),
        QStringLiteral("Eingabewerte sind nicht plausibel!"),
        QStringLiteral("Wertebereich überschritten!  Erlaubter Bereich: "),
        QStringLiteral("Mindestabstand zwischen zwei Alarmschwellen unterschritten! Mindestabstand: "),
    };
    // cmdSendAlarmLevel_Click reads entries 1 to 4 by index, so the order of the messages must
    // stay as it is.
    for (int i = 0; i < 6; ++i) {
        lblMessageString[i] = new QLabel(messages[i], fraSetAlarm);
        lblMessageString[i]->hide();
    }

    cmdSendAlarmLevel = new QPushButton(QStringLiteral("Übernehmen"), fraSetAlarm);
    cmdSendAlarmLevel->setGeometry(TwipsRect(795, 1500, 1200, 350));
    cmdSendAlarmLevel->setDefault(true);
    cmdCancelAlarmLevel = new QPushButton(QStringLiteral("Abbrechen"), fraSetAlarm);
    cmdCancelAlarmLevel->setGeometry(TwipsRect(2100, 1500, 1200, 350));
    connect(cmdSendAlarmLevel, &QPushButton::clicked, this, &frmSetAlarm::cmdSendAlarmLevel_Click);
    connect(cmdCancelAlarmLevel, &QPushButton::clicked, this, &frmSetAlarm::cmdCancelAlarmLevel_Click);
}

void frmSetAlarm::SetDetector(std::int16_t intDeviceNumber, std::int16_t intDetectorNr,
                              std::int16_t intHALevel, std::int16_t intVALevel, std::int16_t /*intIALevel*/) {
    mintDeviceNumber = intDeviceNumber;
    mintDetectorNr = intDetectorNr;
    // QString::number writes plain decimal, so a level of 75 shows as "75" and a negative level
    // keeps its minus sign.
    txtHALevel->setText(QString::number(intHALevel));
    txtVALevel->setText(QString::number(intVALevel));
    txtIALevel->setText(QString::number(intVALevel));
}

void frmSetAlarm::cmdSendAlarmLevel_Click() {
    // The parsed values r.ha and r.va are used only when the check is Ok.
    const AlarmLevelResult r = CheckAlarmLevels(txtHALevel->text(), txtVALevel->text());
    // The text reads min..max, then a space, then legend 0, for example "a..b % Bargraphpegel" for
    // limits a and b.
    const QString range =
        QStringLiteral("%1..%2 ").arg(kAlarmLevelMin).arg(kAlarmLevelMax) + lblSetAlarmLegend[0]->text();
    // Each failure shows one critical box and returns, so nothing is sent and the entered values
    // stay in the boxes for correction.
    switch (r.check) {
    case AlarmLevelCheck::NotNumeric:
        showError(lblMessageString[1]->text());
        return;
    case AlarmLevelCheck::MainAlarmRange:
        showError(lblMessageString[2]->text() + range);
        return;
    case AlarmLevelCheck::NotPlausible:
        showError(lblMessageString[3]->text());
        return;
    case AlarmLevelCheck::ValueRange:
        showError(lblMessageString[4]->text() + range);
        return;
    case AlarmLevelCheck::Ok:
        break;
    }
    // The dialog stays open after a send; only cancel or the close button close it.
    emit NotifySend(BuildSetAlarmCommand(mintDeviceNumber, mintDetectorNr, r.ha, r.va));
}

void frmSetAlarm::cmdCancelAlarmLevel_Click() {
    // Cancel emits nothing, and the boxes keep whatever was typed.
    close();
}

void frmSetAlarm::showError(const QString& text) {
    // The box uses the dialog's current window title, which is "frmSetAlarm" until other code sets
    // one.
    platform::MsgBox(text, vbCritical | vbOKOnly, windowTitle());
}
