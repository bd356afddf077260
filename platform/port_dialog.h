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

    QGroupBox* Frame1 = nullptr;
    QLabel* lblCOMPort = nullptr;
    QComboBox* cboPort = nullptr;
    QPushButton* cmdOKButton = nullptr;
    QPushButton* cmdCancelButton = nullptr;
};
