// frmCollectData: the progress of the first pass and its Cancel.
#include "plugins/ostrel/window/frm_collect_data.h"

frmCollectData::frmCollectData(QWidget* parent) : QWidget(parent) {
    lblCollectData = new FormLabel(this);
    cmdCancel = new QPushButton(this);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCollectData::NotifyCollectDataClose);
    tmrBlink = new QTimer(this);
    tmrBlink->setInterval(500);
}

frmCollectData::~frmCollectData() = default;

void frmCollectData::ShowDataFlow(std::int16_t intNr) {
    static const char* const kPatterns[] = {"1", "01", "101", "1101", "01101", "001101", "1001101"};
    lblCollectData->setText(intNr >= 1 && intNr <= 7 ? QString::fromLatin1(kPatterns[intNr - 1]) : QString());
}

void frmCollectData::Unload() {
    hide();
}
