// frmQuenda: data files (loading and replaying, saving and AutoSave) and the PDF help.
#include "files/data_files.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_writes.h"
#include "platform/help_opener.h"
#include "platform/paths.h"
#include "service/base/globals.h"
#include "service/shell/frm_quenda.h"

#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kDeviceNumber = 10;

// The device window hands over its five blocks as a telegram list; the file also holds one
// trailing 0 element after the last record, which the window may leave to us.
Bytes withTrailingElement(const Bytes& data) {
    if (data.size() < 2 || data[0] != 0 || data[1] == 0)
        return data;
    const std::size_t count = data[1];
    std::size_t end = 2 + 2 * count;
    if (end > data.size())
        return data;
    for (std::size_t k = 0; k < count; ++k)
        end += std::size_t(data[2 + 2 * k]) * 256 + data[3 + 2 * k];
    Bytes content = data;
    if (end == data.size())
        content.push_back(0);
    return content;
}

} // namespace

QString frmQuenda::ProgramFolder() const {
    return programFolder.isEmpty() ? platform::ProgramFolder() : programFolder;
}

void frmQuenda::LoadFile(const QString& path) {
    std::vector<Bytes> telegrams;
    if (!ReadDataFile(gFileFilter + gFileFilterAll, telegrams, path))
        return;
    // The port stays closed after the load; the search tick then shows that it is off.
    ClosePort();
    handOverTried_ = false;
    // The file Tolvad3 sent us is never handed back: the two programs would start each other
    // for ever.
    passOverHandOver_ = !handedOverFile.isEmpty() && QFileInfo(mstrLoadedFile) == QFileInfo(handedOverFile);
    passedOver_ = 0;
    for (const Bytes& telegram : telegrams) {
        mblnFromFile = true;
        DispatchTelegram(telegram);
        // A telegram of another family handed over (or tried to): nothing after it.
        if (gClosing || handOverTried_)
            break;
    }
    passOverHandOver_ = false;
    if (passedOver_ > 0 && !gClosing) {
        passedOver_ = 0;
        platform::MsgBox(gMsgPassedOver + kCrLf + kCrLf + mstrLoadedFile, vbInformation | vbOKOnly, gTitle);
    }
}

bool frmQuenda::ReadDataFile(const QString& filter, std::vector<Bytes>& telegrams, QString path) {
    if (path.isEmpty()) {
        path = platform::GetOpenFileName(this, QString(), QString(), DialogFilter(filter));
        if (path.isEmpty())
            return false;
    }
    // Read and checked whole before anything changes, as Tolvad3 checks its files: a file
    // that is no data file, a list whose lengths do not fit, or a telegram the dispatcher
    // would drop is refused.
    if (!ReadReplayableDataFile(path, telegrams)) {
        platform::MsgBox(gMsgBadDataFile + kCrLf + kCrLf + path, vbExclamation | vbOKOnly, gTitle);
        return false;
    }
    mstrLoadedFile = path;
    return true;
}

void frmQuenda::MakeSaveString(const Bytes& data, double serial, SaveCall from) {
    const Bytes content = withTrailingElement(data);
    if (from == SaveCall::DataCycle) {
        // Only the data of a device on the line, and only one that told its serial number.
        if (serial == 0 || mblnFromFile)
            return;
        const QString name = AutoSaveName(kDeviceNumber, serial, platform::Now().date());
        // Every cycle saves the same file again: its failure is said once, and the device
        // window goes on.
        AutoSaveAsTextHex(platform::JoinPath(AutoSaveFolder(), name), content, gTitle);
        return;
    }
    const QString path = platform::GetSaveFileName(this, QString(), DeviceWord(kDeviceNumber),
                                                   DialogFilter(QStringLiteral("*.tv3|*.tv3")));
    if (path.isEmpty())
        return;
    // Looked at, not opened: answering No must leave no new file behind.
    const QFileInfo existing(path);
    if (existing.exists() && existing.size() > 0 &&
        platform::MsgBox(gSaveMessages[0], vbYesNo | vbQuestion, gTitle) == vbNo)
        return;
    if (const int error = WriteDataFile(path, content); error != 0) {
        platform::MsgBox(platform::WriteErrorText(path, error), vbCritical | vbOKOnly, gTitle);
        return;
    }
    platform::MsgBox(gSaveMessages[1] + kCrLf + kCrLf + path, vbInformation | vbOKOnly, gTitle);
}

int frmQuenda::WriteDataFile(const QString& path, const Bytes& data) {
    // A name without a folder is never written.
    if (!path.contains(QLatin1Char('/')))
        return kErrPathNotFound;
    return WriteHexDataFile(path, data);
}

void frmQuenda::ShowHelp(std::int16_t fileNo, std::int16_t mode, std::int16_t target, const QString& remark) {
    if (mode != 1 && mode != 2)
        return;
    const QString path = platform::JoinPath(ProgramFolder(), platform::HelpFileName(fileNo, gCurLanguage));
    const QString destination = platform::HelpDestination(target);
    if (mode == 2) {
        platform::MsgBox(QStringLiteral("Helptext No. :         ") + QString::number(target) + kCrLf + kCrLf +
                             QStringLiteral("PDF-File :                ") + path + kCrLf + kCrLf +
                             QStringLiteral("PDF-File Target :    ") + destination + kCrLf + kCrLf +
                             QStringLiteral("Remark :                 ") + remark,
                         vbInformation | vbOKOnly, gTitle);
        return;
    }
    const QString viewer = platform::FindPdfViewer();
    if (viewer.isEmpty()) {
        platform::MsgBox(gMsgReaderNotFound, vbInformation | vbOKOnly, gTitle);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(gMsgFileNotFound + kCrLf + kCrLf + path, vbInformation | vbOKOnly, gTitle);
        return;
    }
    // A viewer that does not start ends the request quietly; the user can ask again.
    platform::OpenPdfAt(viewer, path, destination);
}
