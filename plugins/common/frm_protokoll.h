#pragma once
// The report viewer: shows a fixed-width report page and saves it as a text file, prints it,
// or both. One instance per plug-in library, created on first use and shown without blocking; a
// new report of that library replaces the text of its open viewer. Closing it unloads it.
#include "plugins/common/plugin_common_export.h"

#include <QDialog>
#include <QFont>
#include <QString>

#include <QStringList>
#include <functional>

class QPushButton;
class QTextEdit;

class PLUGIN_COMMON_EXPORT frmProtokoll : public QDialog {
    Q_OBJECT
public:
    explicit frmProtokoll(QWidget* parent = nullptr);

    // The instance of a plug-in library (DisplayPluginBase::Library()), created (loaded) when
    // there is none.
    static frmProtokoll* Default(const QString& library);
    static bool IsLoaded(const QString& library);
    // Destroys the library's instance (when its plug-in ends).
    static void Unload(const QString& library);
    // Applies to the library's instance now when it is loaded, else when it is first created
    // (captions: a window that never writes a report does not build the dialog).
    static void ApplyWhenLoaded(const QString& library, std::function<void(frmProtokoll*)> apply);

    // Sets the text of the report box. Lines may end in CR LF or LF.
    void setText(const QString& page);
    // The text of the report box with CR LF line ends, as it is saved.
    QString text() const;

    QTextEdit* rtxtProtokoll;
    QPushButton* cmdSpeichern;
    QPushButton* cmdDrucken;
    QPushButton* cmdSpeichernDrucken;
    QPushButton* cmdAbbrechen;

public slots:
    void cmdSpeichern_Click();
    void cmdDrucken_Click();
    void cmdSpeichernDrucken_Click();
    void cmdAbbrechen_Click();

private:
    QString mLastFile; // offered again by the next save dialog
};

// Saves a report text under `file`, whole or not at all: a failed write leaves an old file as it
// was and says so once in a critical-stop box titled `title`, naming the file and the reason.
// False then.
PLUGIN_COMMON_EXPORT bool SaveProtocolText(const QString& file, const QString& text, const QString& title);

// The fixed-pitch font of reports: DejaVu Sans Mono, 9 points.
PLUGIN_COMMON_EXPORT QFont ProtocolFont();
