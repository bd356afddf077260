#include "service/device_window/frm_display.h"

#include "plugins/common/twips.h"
#include "service/shell/frm_quenda.h"

#include <QApplication>
#include <QCloseEvent>

frmDisplay::frmDisplay(frmQuenda& startForm, QWidget* parent)
    : QMainWindow(parent), startForm_(startForm), captions_(this) {
    createCycle();
    tmrReceiveLED.setSingleShot(true);
    connect(&tmrReceiveLED, &QTimer::timeout, this, &frmDisplay::tmrReceiveLED_Timer);
    buildWindow();
    Form_Load();
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::buildWindow() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont designFont = QApplication::font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, OleColorToQColor(vbButtonFace));
    pal.setColor(QPalette::Button, OleColorToQColor(vbButtonFace));
    setPalette(pal);

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);
    tabDisplay = new FormTabs(client);
    tabDisplay->setGeometry(4, 4, client->width() - 8, client->height() - 8);
    captions_.add(QStringLiteral("tabDisplay"), tabDisplay);
    static const char* const designCaptions[kTabCount] = {"Status",          "Rauchpegel",      "Ereignisse",
                                                          "Einstellungen A", "Einstellungen B", "NIVARO",
                                                          "Buselemente A",   "Buselemente B"};
    for (int t = 0; t < kTabCount; ++t) {
        auto* page = new QWidget;
        tabDisplay->addTab(page, QString::fromUtf8(designCaptions[t]));
        buildSerialStrip(t, page);
    }
}

// The serial number and the reception lamp, at the top right of every tab.
void frmDisplay::buildSerialStrip(int tab, QWidget* page) {
    auto* frame = new FormFrame(page);
    frame->setGeometry(620, 4, 160, 22);
    fraReceiveLED.set(tab, frame);
    captions_.add(QStringLiteral("fraReceiveLED"), tab, frame);
    auto* led = new FormPicture(frame);
    led->setGeometry(4, 4, 14, 14);
    led->setBackColor(vbWindowBackground);
    picReceiveLED.set(tab, led);
    auto* ledLegend = new FormLabel(frame);
    ledLegend->setGeometry(22, 3, 134, 16);
    ledLegend->setText(QStringLiteral("Empfang"));
    lblReceiveLEDLegend.set(tab, ledLegend);
    captions_.add(QStringLiteral("lblReceiveLEDLegend"), tab, ledLegend);

    auto* serialLegend = new FormLabel(page);
    serialLegend->setGeometry(430, 7, 80, 16);
    serialLegend->setText(QStringLiteral("Serien-Nr."));
    serialLegend->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSerialNoLegend.set(tab, serialLegend);
    captions_.add(QStringLiteral("lblSerialNoLegend"), tab, serialLegend);
    auto* serial = new FormLabel(page);
    serial->setGeometry(516, 5, 96, 20);
    serial->setBoxed(true);
    lblSerialNo.set(tab, serial);
    captions_.add(QStringLiteral("lblSerialNo"), tab, serial);
}

void frmDisplay::Form_Load() {
    tmrReceiveLED.setInterval(100);
    tmrAutoSend().stop();
    tmrAutoSend().setInterval(99);
    tmrTimeout().stop();
    tmrTimeout().setInterval(888);
    limits_ = EditorLimits{};
    tabDisplay->setCurrentIndex(0);
    // Runs once after loading, as designed.
    tmrReceiveLED.start();
}

QString frmDisplay::SerialNoCaption() const {
    return lblSerialNo(0)->text();
}

void frmDisplay::DeviceSelection(const QString&) {}

void frmDisplay::ReceiveLedOn() {
    for (const auto& [i, led] : picReceiveLED)
        led->setBackColor(0x00FF00);
    tmrReceiveLED.start();
}

void frmDisplay::tmrReceiveLED_Timer() {
    for (const auto& [i, led] : picReceiveLED)
        led->setBackColor(vbWindowBackground);
    tmrReceiveLED.stop();
}

void frmDisplay::closeEvent(QCloseEvent* event) {
    if (Form_QueryUnload())
        event->ignore();
    else
        event->accept();
}
