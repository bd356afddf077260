#pragma once
// frmAbout: the host program with its stored version, this program with its own, and the two
// ownership lines. Shown modal; OK closes it.
#include "service/base/caption_pass.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void cmdOK_Click();

    QLabel* picIcon = nullptr;
    QLabel* lblTolvadVersion = nullptr;
    QLabel* lblDisplay = nullptr;
    std::array<QLabel*, 2> lblCopyright{};
    QPushButton* cmdOK = nullptr;
    // What the caption pass writes.
    CaptionTargets captions;
};
