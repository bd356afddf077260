#pragma once
// The host's About box: the program line with the version, the plug-in line when a plug-in
// asked for the box, and the copyright label.
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

class frmAboutTolvad2 : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutTolvad2(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Unload();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Starts the system-information tool, or says that none was found.
    void StartSysInfo();
    void ApplyTexts(int block);

    QLabel* picIcon = nullptr;
    QLabel* lblTolvad2 = nullptr;
    QLabel* lblDLL = nullptr;
    QLabel* lblCopyright = nullptr;
    QFrame* Line1[2] = {nullptr, nullptr};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

// "Diagnosis program TOLVAD 3,  V1.00.07  " for the given texts and version.
QString AboutProgramLine(const QString& programText, const QString& versionPrefix, int major, int minor,
                         int revision);
// "Display module 12,  V1.2  compiled": the plug-in line, empty without a device text.
QString AboutPluginLine(const QString& moduleText, const QString& versionPrefix, const QString& device,
                        const QString& version, const QString& compiled);
