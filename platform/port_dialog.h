#pragma once
// The port dialog both programs show (the host's dlgSchnittstelle, Quenda's frmInterface): a
// frame with "COM" and the list of "Off" and the ports 1..16, OK and Cancel. The probe writes
// "--" for a port that would not open; such a port cannot be chosen. Each program's dialog
// connects the buttons to its own handlers and gives the texts of its language.
#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class PortDialog : public QDialog {
    Q_OBJECT
public:
    // offText: entry 0 of the list until the language gives its own.
    explicit PortDialog(const QString& offText, QWidget* parent = nullptr);

    // The entry chosen is a port the probe found unusable ("--").
    bool ChosenPortFailed() const;
    // After the probe: entry k is the lost port the program still waits for (0 for none). It
    // is chosen, and where the probe could not open it, it reads lostText instead of "--", so
    // that OK keeps the wait.
    void ShowAwaitedPort(int k, const QString& lostText);
    // The entry ShowAwaitedPort marked as lost (0 for none).
    int lostEntry() const { return lostEntry_; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblCOMPort = nullptr;
    QComboBox* cboPort = nullptr;
    QPushButton* cmdOKButton = nullptr;
    QPushButton* cmdCancelButton = nullptr;

private:
    int lostEntry_ = 0;
};
