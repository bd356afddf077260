#pragma once
// The comment dialog of the service report: two comment lines for the head of the page.
// One shared instance, created on first use; the report procedure shows it modally, reads the
// two lines and unloads it, so every report starts with empty lines.
#include "plugins/common/plugin_common_export.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class PLUGIN_COMMON_EXPORT frmKommentar : public QDialog {
    Q_OBJECT
public:
    explicit frmKommentar(QWidget* parent = nullptr);

    // The shared instance, created (loaded) when there is none.
    static frmKommentar* Default();
    // True while the shared instance exists.
    static bool IsLoaded();
    // Destroys the shared instance; the next Default() starts with empty lines.
    static void Unload();

    QGroupBox* fraKommentar;
    QLineEdit* txtKommentar1;
    QLineEdit* txtKommentar2;
    QPushButton* cmdOK;

private slots:
    void cmdOK_Click();
};
