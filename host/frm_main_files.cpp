// Data files in the main window: loading and replaying a file, saving a plug-in's data.
#include "host/frm_main.h"

#include "files/data_files.h"
#include "host/globals.h"
#include "host/mod_language.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

#include <QFileInfo>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kTitle = QStringLiteral("TOLVAD 3");
constexpr int kTextBadDataFile = 255;
constexpr int kTextPassedOver = 256;
} // namespace

void frmMain::mnuLaden_Click() {
    gMenuBusy = true;
    LoadFile(QString());
    gMenuBusy = false;
}

void frmMain::LoadFile(const QString& strFile) {
    const int block = EffectiveLanguage(gLanguage) * 1000;
    QString path = strFile;
    if (path.isEmpty()) {
        const QString filter = HostText(block + 24) + HostText(block + 25);
        path = platform::GetOpenFileName(this, QString(), QString(), DialogFilter(filter));
        if (path.isEmpty())
            return;
    }
    // Checked whole before anything changes: a telegram that no family serves, or that the
    // dispatcher would drop, refuses the file.
    std::vector<Bytes> telegrams;
    if (!ReadReplayableDataFile(path, telegrams)) {
        platform::MsgBox(HostText(block + kTextBadDataFile) + kCrLf + kCrLf + path, vbExclamation | vbOKOnly,
                         kTitle);
        return;
    }
    gCurrentFile = path;
    gFileLoaded = true;
    if (comMSComm1().isOpen()) {
        comMSComm1().close();
        PortReset();
    }
    gMenuBusy = false;
    // A library that would not load is tried again with the file; a line telegram still
    // waiting behind a box is older than the file.
    ForgetFailedPlugins();
    telegramPending_ = false;
    pendingTelegram_.clear();
    for (const PluginVariableEntry& v : PluginVariables())
        v.variable->release();
    mintDisplayCount = 0;
    // The file the service program handed us is never handed back: that would start the two
    // programs in turn for ever.
    passOverHandOver_ = !handedOverFile.isEmpty() && QFileInfo(path) == QFileInfo(handedOverFile);
    passedOver_ = 0;
    for (const Bytes& telegram : telegrams) {
        const int passedBefore = passedOver_;
        Bytes previous = mbytLastTel;
        mbytLastTel = telegram;
        TelegramDispatch(telegram);
        // A record passed over is not what the language menu replays either.
        if (passedOver_ != passedBefore)
            mbytLastTel = std::move(previous);
        if (mblnExeStarted)
            break;
    }
    passOverHandOver_ = false;
    if (passedOver_ > 0) {
        passedOver_ = 0;
        platform::MsgBox(HostText(block + kTextPassedOver) + kCrLf + kCrLf + path, vbInformation | vbOKOnly,
                         kTitle);
    }
}

void frmMain::StoreData(const Bytes& vaData, std::int16_t intDevice, double dblSerialNo,
                        const QString& strFilePath) {
    if (dblSerialNo != 0) {
        QString failure;
        const bool saved =
            AutoSaveData(vaData, intDevice, dblSerialNo, strFilePath, gFileLoaded, platform::Now(), &failure);
        // The scan that asked counts the device only once it is saved, and says a failure once.
        PluginSlot* slot = PluginVariable(intDevice);
        if (!strFilePath.isEmpty() && slot && *slot)
            (*slot)->listFileSaved(saved, failure);
        return;
    }
    QString name = platform::GetSaveFileName(this, QString(), DeviceWord(intDevice),
                                             DialogFilter(QStringLiteral("*.tv3|*.tv3")));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".tv3");
    const QFileInfo existing(name);
    if (existing.exists() && existing.size() > 0) {
        LocaliseForm(gLanguage, kMessageOverwrite);
        if (platform::MsgBox(gMessage, vbYesNo | vbQuestion, kTitle) == vbNo)
            return;
    }
    if (SaveAsTextHex(name, vaData)) {
        LocaliseForm(gLanguage, kMessageSaved);
        platform::MsgBox(gMessage + kCrLf + kCrLf + QFileInfo(name).absoluteFilePath(), vbInformation,
                         kTitle);
    }
}
