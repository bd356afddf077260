// frmDisplay: the one-click buttons. The reset and identify buttons only hand their command to
// a builder, which stores it and schedules it with SendCommand; the two dialog buttons apply the
// language again and open their dialog.
#include "service/device_window/frm_display.h"

#include "platform/dialogs.h"
#include "service/base/globals.h"
#include "service/base/mod_global.h"
#include "service/values/mod_comands.h"

namespace {

// The tab that carries the localisation ("NIVARO").
constexpr int kLocalizationTab = 5;

} // namespace

void frmDisplay::connectButtons() {
    for (const auto& [index, button] : cmdAlarmReset)
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdAlarmReset_Click(i); });
    for (const auto& [index, button] : cmdErrReset)
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdErrReset_Click(i); });
    for (const auto& [index, button] : cmdExtinguisherIdent)
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdExtinguisherIdent_Click(i); });
    for (const auto& [index, button] : cmdExtinguisherMessages)
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdExtinguisherMessages_Click(i); });
    for (const auto& [index, button] : cmdShowLocLearnMode)
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdShowLocLearnMode_Click(i); });
}

void frmDisplay::cmdAlarmReset_Click(int Index) {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildResetAlarmAndFaultCommand(*values, commandInputs(), Index == 1 ? 4 : 16);
}

void frmDisplay::cmdErrReset_Click(int /*Index*/) {
    // Both buttons reset the whole message memory.
    if (clsQuendValues* values = ValueModelOrNull())
        BuildResetMessagesCommand(*values, commandInputs(), 16);
}

void frmDisplay::cmdExtinguisherIdent_Click(int Index) {
    if (clsQuendValues* values = ValueModelOrNull())
        BuildExtinguisherIdentCommand(*values, commandInputs(), std::int16_t(Index));
}

void frmDisplay::cmdExtinguisherMessages_Click(int Index) {
    SetLanguage(gCurLanguage);
    if (showExtinguishDetails)
        showExtinguishDetails(Index);
}

void frmDisplay::cmdShowLocLearnMode_Click(int Index) {
    // The device's own switch as the window shows it, not the settings editor's box.
    if (chkLocalization(0)->checkState() == Qt::Unchecked) {
        platform::MsgBox(gMsgEnableLocalization, vbOKOnly | vbInformation, gMsgTitle);
        return;
    }
    SetLanguage(gCurLanguage);
    const QString caption =
        tabDisplay->tabText(kLocalizationTab) + QStringLiteral(" - ") + cmdShowLocLearnMode(Index)->text();
    if (showLocalizeLearn)
        showLocalizeLearn(Index, caption);
}
