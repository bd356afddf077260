#pragma once
// frmProtocol: the protocol report window. Protocol_Create asks for the two comment lines,
// builds section 1 (the device part) and section 2 (settings and extinguishing modules) from
// what the device window shows, and shows both in one box, modeless. Saving writes the two
// sections as built to a text file; printing prints them as two jobs, so section 2 starts on
// a sheet of its own. What is typed into the shown box reaches neither.
#include "plugins/common/form_controls.h"
#include "service/base/caption_pass.h"

#include <QDialog>
#include <QString>

class frmDisplay;
class QPushButton;
class QTextEdit;

class frmProtocol : public QDialog {
    Q_OBJECT
public:
    explicit frmProtocol(QWidget* parent = nullptr);

    // The program's one report window, loaded on first use; Unload discards it.
    static frmProtocol* Default();
    static bool IsLoaded();
    static void Unload();

    // Builds both sections from the device window and shows the report.
    void Protocol_Create(frmDisplay& display);

    // 0 the shown report, 1 section 1 and 2 section 2 (hidden; what is printed).
    ControlArray<QTextEdit> rtxtProtocol;
    QPushButton* cmdSave;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePrint;
    QPushButton* cmdCancel;
    CaptionTargets captions;

    // The section texts as the builders left them (CR LF line ends).
    QString SectionText(int section) const;

    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdSavePrint_Click();
    void cmdCancel_Click();

private:
    void BuildProtocolDevicePart(frmDisplay& display);
    void BuildProtocolExtinguisherPart(frmDisplay& display);
    void setSection(int section, const QString& text);

    QString mSection1;
    QString mSection2;
};
