#pragma once
// The access-code prompt that guards data logging. The code is not built in: it is the
// setting AccessCode under the suite's key (four digits, 4711 when unset; a setting that is
// not four digits lets no code pass). It is compared here and never shown, logged or written
// anywhere.
#include "plugins/common/plugin_common_export.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class PLUGIN_COMMON_EXPORT frmPControl : public QDialog {
    Q_OBJECT
public:
    explicit frmPControl(QWidget* owner = nullptr);

    // What a caller does: shows the prompt modally over `owner` with `caption`, reads and resets
    // gblnPControl, unloads the prompt. True when the code was accepted.
    static bool Ask(QWidget* owner, const QString& caption);

    // True when the code was accepted.
    bool gblnPControl = false;

    QLineEdit* txtPC;
    QPushButton* cmdOK;
    std::array<QLabel*, 2> imaKey{};
    QTimer* tmrBlink;

private slots:
    void cmdOK_Click();
    void tmrBlink_Timer();
};

// The configured access code: the setting AccessCode, 4711 when it is not set. Empty when the
// setting is not four decimal digits, so that no entry matches.
PLUGIN_COMMON_EXPORT QString ConfiguredAccessCode();
