#pragma once
// The About box of a display-control library: name, version, copyright and a button that
// starts the system-information tool. The three control libraries differ only in the texts
// they pass in (frmAboutPelgor, frmAboutStavik, frmAboutRelais).
#include <QDialog>
#include <QPixmap>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

struct ControlAboutInfo {
    QString library;            // "Pelgor": also the title of the message box
    QString caption;            // window caption, e.g. "Über das Pelgor Control"
    QString title;              // lblTitle, e.g. "Pelgor Control"
    QString unavailableMessage; // shown when the system-information tool cannot be started
    QPixmap icon;               // 16 x 15 picture of the library; a plain one when null
    int major = 1;
    int minor = 0;
    int revision = 0;
};

class ControlAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit ControlAboutBox(const ControlAboutInfo& info, QWidget* parent = nullptr);

    // Finds and starts the system-information tool (the setting SysInfo, else a common tool
    // found on the search path); shows the library's message when none can be started.
    void StartSysInfo();

    // The tool StartSysInfo would start, or an empty text when there is none.
    static QString FindSysInfoTool();

    // Shows the box modally (through the dialog seam) and releases it when it closes.
    static void ShowModal(const ControlAboutInfo& info, QWidget* parent = nullptr);
    // Shows this box modally through the dialog seam, so tests can answer it.
    int execModal();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QFrame* Line1[2] = {nullptr, nullptr};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();

    ControlAboutInfo info_;
};
