/*
 * Builds and localises the host's About box. The constructor lays the controls out at fixed
 * positions with the shared about-box helpers. ApplyTexts later fills them from the language's
 * text block and from the gInfo globals that ShowInfo sets before opening the box. Closing the box
 * by OK or any other way clears gMenuBusy.
 */
#include "host/frm_about_tolvad2.h"

#include "host/globals.h"
#include "host/mod_language.h"
#include "platform/about_box.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "platform/sys_info.h"

#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

QString AboutProgramLine(const QString& programText, const QString& versionPrefix, int major, int minor,
                         int revision) {
    // Minor and revision are padded to two digits: the texts "Program" and "V" with 1, 0 and 7
    // give "Program,  V1.00.07  ".
    return programText + QStringLiteral(",  ") + versionPrefix + QString::number(major) + QLatin1Char('.') +
           QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0')) + QLatin1Char('.') +
           QStringLiteral("%1").arg(revision, 2, 10, QLatin1Char('0')) + QStringLiteral("  ");
}

QString AboutPluginLine(const QString& moduleText, const QString& versionPrefix, const QString& device,
                        const QString& version, const QString& compiled) {
    // An empty device text gives an empty line, which is what the host's own Info menu gets, since
    // it passes empty strings.
    if (device.isEmpty())
        return QString();
    return moduleText + QLatin1Char(' ') + device + QStringLiteral(",  ") + versionPrefix + version +
           QStringLiteral("  ") + compiled;
}

frmAboutTolvad2::frmAboutTolvad2(QWidget* parent) : QDialog(parent) {
    platform::BuildAboutHead(this, QSize(420, 210), {picIcon, lblTolvad2, lblDLL});
    lblCopyright = new QLabel(this);
    lblCopyright->setGeometry(70, 78, 340, 40);
    lblCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two one-pixel rules, grey above white and one row apart, draw an etched divider.
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setGeometry(10, 130 + i, 400, 1);
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setStyleSheet(i == 0 ? QStringLiteral("color: #808080") : QStringLiteral("color: #ffffff"));
    }
    cmdOK = platform::AddAboutOkButton(this, 150);
    cmdSysInfo = new QPushButton(this);
    cmdSysInfo->setGeometry(310, 180, 95, 26);
    // The system-information button is created hidden, but ApplyTexts still sets its text.
    cmdSysInfo->setVisible(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutTolvad2::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAboutTolvad2::cmdSysInfo_Click);
    // finished also fires on Escape or the close box, so gMenuBusy is cleared however the box
    // closes.
    connect(this, &QDialog::finished, this, &frmAboutTolvad2::Form_Unload);
}

void frmAboutTolvad2::ApplyTexts(int block) {
    if (auto t = FindHostText(block + 17))
        setWindowTitle(*t);
    const auto program = FindHostText(block + 18);
    const auto prefix = FindHostText(block + 19);
    // Each label is set only when all of its texts exist, so a missing text leaves the label as it
    // was.
    if (program && prefix)
        lblTolvad2->setText(AboutProgramLine(*program, *prefix, TOLVAD_VERSION_MAJOR, TOLVAD_VERSION_MINOR,
                                             TOLVAD_VERSION_PATCH));
    const auto module = FindHostText(block + 26);
    if (module && prefix)
        lblDLL->setText(AboutPluginLine(*module, *prefix, gInfoDevice, gInfoVersion, gInfoCompiled));
    const auto copyright = FindHostText(block + 20);
    const auto maker = FindHostText(block + 21);
    if (copyright && maker)
        lblCopyright->setText(*copyright + QStringLiteral("\r\n") + *maker);
    if (auto t = FindHostText(block + 22))
        cmdOK->setText(*t);
    if (auto t = FindHostText(block + 23))
        cmdSysInfo->setText(*t);
}

void frmAboutTolvad2::Form_Load() {
    LocaliseForm(gLanguage, kFormAbout, this);
}

void frmAboutTolvad2::Form_Unload() {
    gMenuBusy = false;
}

void frmAboutTolvad2::cmdOK_Click() {
    gMenuBusy = false;
    accept();
}

void frmAboutTolvad2::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAboutTolvad2::StartSysInfo() {
    // The message appears only when the tool could not be started.
    if (platform::StartSysInfoTool())
        return;
    platform::MsgBox(QStringLiteral("System information programm not found."), vbOKOnly,
                     QStringLiteral("TOLVAD 3"));
}
