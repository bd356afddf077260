#pragma once
// frmProtocolComment: the two comment lines that head section 1 of the protocol report. The
// report loads it fresh for every report, shows it modally and unloads it after reading.
#include "service/base/caption_pass.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

class frmProtocolComment : public QDialog {
    Q_OBJECT
public:
    explicit frmProtocolComment(QWidget* parent = nullptr);

    QGroupBox* fraComment;
    QLineEdit* txtComment1;
    QLineEdit* txtComment2;
    QPushButton* cmdOK;
    CaptionTargets captions;

    void cmdOK_Click();
};
