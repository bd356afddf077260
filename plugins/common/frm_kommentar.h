#pragma once
// The comment dialog of the service report: two comment lines for the head of the page.
// One instance per plug-in library, created on first use; the report procedure shows it
// modally, reads the two lines and unloads it, so every report starts with empty lines.
#include "plugins/common/plugin_common_export.h"

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

class PLUGIN_COMMON_EXPORT frmKommentar : public QDialog {
    Q_OBJECT
public:
    explicit frmKommentar(QWidget* parent = nullptr);

    // The instance of a plug-in library (DisplayPluginBase::Library()), created (loaded) when
    // there is none.
    static frmKommentar* Default(const QString& library);
    // True while the library's instance exists.
    static bool IsLoaded(const QString& library);
    // Destroys the library's instance; the next Default() starts with empty lines.
    static void Unload(const QString& library);
    // Applies to the library's instance now when it is loaded, else when it is first created
    // (captions: a window that never writes a report does not build the dialog).
    static void ApplyWhenLoaded(const QString& library, std::function<void(frmKommentar*)> apply);

    QGroupBox* fraKommentar;
    QLineEdit* txtKommentar1;
    QLineEdit* txtKommentar2;
    QPushButton* cmdOK;

private slots:
    void cmdOK_Click();
};
