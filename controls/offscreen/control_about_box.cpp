#include "controls/offscreen/control_about_box.h"

#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "platform/sys_info.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {
// Design size 5730 x 2775 twips at 15 twips per pixel.
constexpr int kWidth = 382;
constexpr int kHeight = 185;

// Fallback for an info without an icon: a light grey 16 × 15 square, the size of picIcon, with a
// darker outline one pixel in.
QPixmap plainIcon() {
    QPixmap pixmap(16, 15);
    pixmap.fill(QColor(212, 208, 200));
    QPainter p(&pixmap);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(1, 1, 13, 12);
    return pixmap;
}

// Tools that show the machine's hardware and system, tried in this order.
} // namespace

ControlAboutBox::ControlAboutBox(const ControlAboutInfo& info, QWidget* parent)
    : QDialog(parent), info_(info) {
    // Appending the library name gives each library's box its own object name.
    setObjectName(QStringLiteral("frmAbout") + info.library);
    setFixedSize(kWidth, kHeight);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(16, 16, 16, 15);
    picIcon->setPixmap(info.icon.isNull() ? plainIcon() : info.icon);

    lblTitle = new QLabel(info.title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(70, 16, 290, 20);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The title is bold and 1.3 times the inherited point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);

    lblVersion = new QLabel(QStringLiteral("Version"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(70, 42, 290, 16);

    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setGeometry(70, 64, 290, 40);
    lblCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A white and a grey line together form an etched separator.
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the grey top line at row 116 and index 1 the white line just below it; both
        // leave 6 pixels free on each side.
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1[i]->setGeometry(6, 116 + i, kWidth - 12, 1);
        Line1[i]->setAutoFillBackground(true);
        QPalette pal = Line1[i]->palette();
        pal.setColor(QPalette::Window, i == 0 ? QColor(128, 128, 128) : QColor(255, 255, 255));
        Line1[i]->setPalette(pal);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Both buttons are 96 wide, end 12 pixels from the right edge and sit 28 pixels apart.
    cmdOK->setGeometry(kWidth - 108, 126, 96, 24);
    // Enter presses OK.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(kWidth - 108, 154, 96, 24);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    // Load
    setWindowTitle(info.caption);
    lblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(info.major).arg(info.minor).arg(info.revision));
    lblCopyright->setText(QStringLiteral("Copyright \u00A9 Halvern\nHalvern Brandmeldetechnik"));
}

void ControlAboutBox::cmdOK_Click() {
    accept();
}

void ControlAboutBox::cmdSysInfo_Click() {
    StartSysInfo();
}

// Only forwards to the platform lookup.
QString ControlAboutBox::FindSysInfoTool() {
    return platform::FindSysInfoTool();
}

void ControlAboutBox::StartSysInfo() {
    // A true result means the tool was started, so no message follows.
    if (platform::StartSysInfoTool())
        return;
    platform::MsgBox(info_.unavailableMessage, vbOKOnly, info_.library);
}

void ControlAboutBox::ShowModal(const ControlAboutInfo& info, QWidget* parent) {
    // The dialog lives on the stack and is destroyed once execModal returns.
    ControlAboutBox box(info, parent);
    box.execModal();
}

int ControlAboutBox::execModal() {
    return platform::ExecModal(*this);
}
