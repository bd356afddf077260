// frmCollectData: the progress of the first pass and its Cancel.
#include "plugins/ostrel/window/frm_collect_data.h"

#include "platform/close_box.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/ostrel/window/ostrel_pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>

frmCollectData::frmCollectData(QWidget* parent) : QWidget(parent) {
    // A small fixed window without maximise button, like a progress box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A dialog in all but its class: Escape is its close box.
    platform::EscapeClosesWindow(this);
    setWindowTitle(QStringLiteral("VESTRA MIRDAN"));
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);
    setAutoFillBackground(true);

    fraDevice = Placed<FormFrame>(this, 8, 6, 344, 124);
    picComputer = Placed<FormImage>(fraDevice, 14, 14, 88, 96);
    picComputer->setPicture(ComputerPicture(picComputer->size()));
    for (int i = 0; i < 2; ++i) {
        auto* device = Placed<FormImage>(fraDevice, 244, 14, 86, 96);
        device->setPicture(DevicePicture(device->size(), i));
        picDevice.set(i, device);
    }
    picDevice(1)->hide();

    // The digits travel between the two pictures.
    lblCollectData = PlacedLabel(fraDevice, 108, 50, 130, 24, QString(), Qt::AlignCenter);
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPointSizeF(11);
    digits.setBold(true);
    lblCollectData->setFont(digits);
    lblCollectData->setForeColor(0x00008000u); // dark green

    cmdCancel = Placed<QPushButton>(this, 136, 138, 88, 26);
    cmdCancel->setText(QStringLiteral("Abbrechen"));
    connect(cmdCancel, &QPushButton::clicked, this, &frmCollectData::cmdCancel_Click);

    tmrBlink = new QTimer(this);
    connect(tmrBlink, &QTimer::timeout, this, &frmCollectData::tmrBlink_Timer);

    setFixedSize(360, 172);
}

frmCollectData::~frmCollectData() = default;

void frmCollectData::Form_Load() {
    tmrBlink->setInterval(500);
    tmrBlink->start();
    loaded_ = true;
}

void frmCollectData::showEvent(QShowEvent* event) {
    if (!loaded_)
        Form_Load();
    QWidget::showEvent(event);
}

QString frmCollectData::DataFlowPattern(int intNr) {
    static const char* const kPatterns[] = {"1", "01", "101", "1101", "01101", "001101", "1001101"};
    if (intNr < 1 || intNr > 7)
        return QString();
    return QString::fromLatin1(kPatterns[intNr - 1]);
}

void frmCollectData::ShowDataFlow(std::int16_t intNr) {
    lblCollectData->setText(DataFlowPattern(intNr));
}

void frmCollectData::tmrBlink_Timer() {
    if (mblnFlag) {
        picDevice(1)->hide();
        picDevice(0)->show();
    } else {
        picDevice(0)->hide();
        picDevice(1)->show();
    }
    mblnFlag = !mblnFlag;
}

void frmCollectData::cmdCancel_Click() {
    // The window stays as it is: the release of the plug-in that follows unloads it.
    emit NotifyCollectDataClose();
}

void frmCollectData::Unload() {
    tmrBlink->stop();
    loaded_ = false;
    unloading_ = true;
    close();
    unloading_ = false;
}

void frmCollectData::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // The close box gives up as Cancel does; otherwise the plug-in would go on collecting
    // behind the technician's back and show the window again with the next block.
    event->ignore();
    cmdCancel_Click();
}
