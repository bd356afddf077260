#include "plugins/common/frm_p_control.h"

#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "plugins/common/form_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// Shown, in place of a silent default, when the configured code cannot be a code at all.
const char kInvalidAccessCodeSetting[] =
    "The setting AccessCode is invalid: it must be four digits. No access code is accepted.";

bool isDecimalDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isFourDigitCode(const QString& text) {
    return text.size() == 4 && std::all_of(text.begin(), text.end(), isDecimalDigit);
}

// The two key pictures the prompt alternates: the same key, bit up and bit down.
QPixmap keyPicture(bool flipped) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (flipped) {
        p.translate(0, 32);
        p.scale(1, -1);
    }
    const QColor brass(0xC8, 0x9B, 0x2C);
    p.setPen(QPen(QColor(0x5A, 0x42, 0x0A), 1.5));
    p.setBrush(brass);
    QPainterPath key;
    key.addEllipse(QRectF(2, 9, 13, 13));
    key.addRect(QRectF(14, 14, 16, 4));
    key.addRect(QRectF(24, 18, 3, 5));
    key.addRect(QRectF(19, 18, 3, 4));
    key = key.simplified();
    p.drawPath(key);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5.5, 13.5, 4, 4));
    return pixmap;
}

bool& blinkToggle() {
    // Kept across prompts, as the key simply goes on blinking where it stopped.
    static bool toggle = false;
    return toggle;
}
} // namespace

QString ConfiguredAccessCode() {
    const auto setting =
        platform::ReadSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("AccessCode"));
    if (!setting)
        return QStringLiteral("4711");
    // An administrator's own code that is mistyped must not turn into the well-known default.
    const QString code = setting->trimmed();
    return isFourDigitCode(code) ? code : QString();
}

frmPControl::frmPControl(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmPControl"));
    ApplyDesignFont(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(3585), TwipsToPixels(1575));

    for (int i = 0; i < 2; ++i) {
        imaKey[i] = new QLabel(this);
        imaKey[i]->setObjectName(QStringLiteral("imaKey_%1").arg(i));
        imaKey[i]->setGeometry(12, 20, 32, 32);
        imaKey[i]->setPixmap(keyPicture(i == 1));
        imaKey[i]->hide();
    }

    txtPC = new QLineEdit(this);
    txtPC->setObjectName(QStringLiteral("txtPC"));
    txtPC->setGeometry(60, 24, 150, 24);
    txtPC->setEchoMode(QLineEdit::Password);
    txtPC->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txtPC->setAlignment(Qt::AlignCenter);
    txtPC->setMaxLength(10);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(80, 64, 80, 25);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmPControl::cmdOK_Click);

    tmrBlink = new QTimer(this);
    tmrBlink->setObjectName(QStringLiteral("tmrBlink"));
    connect(tmrBlink, &QTimer::timeout, this, &frmPControl::tmrBlink_Timer);

    // Load: the first key picture, and the blink timer at 1500 ms.
    imaKey[0]->show();
    tmrBlink->stop();
    tmrBlink->setInterval(1500);
    tmrBlink->start();
}

bool frmPControl::Ask(QWidget* owner, const QString& caption) {
    // On the heap: an owner that goes away while the prompt is open takes the prompt with it.
    const QPointer<frmPControl> prompt = new frmPControl(owner);
    prompt->setWindowTitle(caption);
    platform::ExecModal(*prompt);
    if (!prompt)
        return false;
    const bool accepted = prompt->gblnPControl;
    prompt->gblnPControl = false;
    delete prompt.data();
    return accepted;
}

void frmPControl::cmdOK_Click() {
    gblnPControl = true;
    const QString entry = txtPC->text();
    txtPC->clear();
    const QString code = ConfiguredAccessCode();
    if (code.isEmpty() || entry.size() != 4) {
        gblnPControl = false;
    } else {
        // Every position is checked, also after a mismatch.
        for (int i = 0; i < 4; ++i)
            if (!isDecimalDigit(entry[i]) || entry[i] != code[i])
                gblnPControl = false;
    }
    if (!gblnPControl)
        platform::Beep();
    if (code.isEmpty())
        platform::MsgBox(QString::fromUtf8(kInvalidAccessCodeSetting), vbExclamation | vbOKOnly,
                         windowTitle());
    done(gblnPControl ? QDialog::Accepted : QDialog::Rejected);
}

void frmPControl::tmrBlink_Timer() {
    bool& toggle = blinkToggle();
    imaKey[toggle ? 1 : 0]->hide();
    imaKey[toggle ? 0 : 1]->show();
    toggle = !toggle;
}
