// frmDrelmKesa: the messages tab, the reception rows, the parked controls and the design
// values of the gauges and bar graphs.
#include "plugins/drelmkesa/frm_drelmkesa.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_design.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/message_captions.h"
#include "plugins/common/twips.h"

namespace {

QPushButton* button(QWidget* parent, int x, int y) {
    auto* b = TwipsPlaced<QPushButton>(parent, x, y, 1200, 350);
    b->setText(QStringLiteral("Rückstellen"));
    return b;
}

// The heading of a message frame.
FormLabel* heading(QWidget* parent, const QString& caption) {
    auto* l = TwipsLabel(parent, 240, 240, 7575, 270, caption);
    QFont f = l->font();
    f.setPointSizeF(9);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QFrame* divider(QWidget* parent, int top, int height) {
    auto* l = TwipsPlaced<QFrame>(parent, 4260, top, 15, height);
    l->setFrameShape(QFrame::VLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

void frmDrelmKesa::addMessage(int n, QWidget* parent, int boxX, int textX, int textWidth, int y) {
    placeMessageBox(n, parent, TwipsRect(boxX, y, 495, 195), TwipsRect(textX, y, textWidth, 195),
                    MessageDesignCaption(n, false));
}

void frmDrelmKesa::buildMessagesTab(QWidget* page) {
    // Left column: box at 240, text at 795 (not 825) up to the divider; right column: box at
    // 4320, text at 4905 up to the frame's edge. The divider stands just left of the right
    // boxes (not at 4080): "Druck außerhalb gültigen Bereichs / Poti" and the English "Air
    // pressure out of range / potentiometer" need the room and keep 2 px off the divider.
    auto left = [&](int n, QWidget* frame, int y) { addMessage(n, frame, 240, 795, 3450, y); };
    auto right = [&](int n, QWidget* frame, int y) { addMessage(n, frame, 4320, 4905, 3090, y); };

    fraSammelFehlerAP = new FormFrame(page);
    fraSammelFehlerAP->setGeometry(onPage(405, 750, 8055, 1260));
    lblAPMeldungen.set(0, heading(fraSammelFehlerAP, QStringLiteral("Anschlußplatine")));
    left(602, fraSammelFehlerAP, 570);
    left(603, fraSammelFehlerAP, 810);
    right(605, fraSammelFehlerAP, 570);
    Line1.set(4, divider(fraSammelFehlerAP, 570, 435));

    static constexpr int kRows[4] = {615, 855, 1095, 1335};
    for (int m = 0; m < 2; ++m) {
        auto* frame = new FormFrame(page);
        frame->setGeometry(onPage(390, m == 0 ? 2085 : 3870, 8055, 1725));
        fraSammelFehlerDM.set(m, frame);
        lblDMMeldungen.set(m, heading(frame, QStringLiteral("Detektormodul %1").arg(m + 1)));
        const int leftBoxes[4] = {32 + 40 * m, 33 + 40 * m, 34 + 40 * m, 35 + 40 * m};
        const int rightBoxes[4] = {600 + m, 36 + 40 * m, 612 + 2 * m, 613 + 2 * m};
        for (int r = 0; r < 4; ++r) {
            left(leftBoxes[r], frame, kRows[r]);
            right(rightBoxes[r], frame, kRows[r]);
        }
        Line1.set(5 + m, divider(frame, 615, 915));
    }

    // Legend and reset row: the two symbols are drawn by the class.
    Frame4 = new FormFrame(page);
    Frame4->setGeometry(onPage(390, 5640, 8055, 660));
    for (int k = 0; k < 2; ++k) {
        auto* box = TwipsPlaced<FormPicture>(Frame4, k == 0 ? 225 : 4305, 288, 495, 195);
        box->setBackColor(vbWindowBackground);
        picLegende.set(k, box);
    }
    lblLegende.set(0, TwipsLabel(Frame4, 825, 288, 3210, 195, QStringLiteral("Meldung liegt an")));
    // Close to its symbol, so the English "Message is memorized" fits before the button.
    lblLegende.set(1, TwipsLabel(Frame4, 4830, 288, 1905, 195, QStringLiteral("Meldung gespeichert")));
    cmdResetAllMessages = button(Frame4, 6750, 210);
    connect(cmdResetAllMessages, &QPushButton::clicked, this, &frmDrelmKesa::cmdResetAllMessages_Click);
}

void frmDrelmKesa::buildReceptionRow(int t, QWidget* page) {
    auto* row = new FormFrame(page);
    row->setGeometry(onPage(105, 6300, 4800, 375));
    row->setBorderStyle(0);
    frmEmpfangsLED.set(t, row);
    auto* led = TwipsPlaced<FormPicture>(row, 45, 135, 375, 165);
    led->setBackColor(vbWindowBackground);
    picDataLED.set(t, led);
    lblDataLED.set(t, TwipsLabel(row, 525, 120, 4020, 210, QStringLiteral("Empfang")));
    lblDataLEDnv.set(t, TwipsLabel(row, 525, 120, 4020, 210, QStringLiteral("Empfang (Daten nicht gültig)")));
    // Each telegram hides it before the window is first seen; until then it would lie over
    // the plain reception text.
    lblDataLEDnv(t)->setVisible(false);
}

void frmDrelmKesa::buildParkedControls(QWidget* parking) {
    auto* alarm0 = button(parking, 10695, 1485);
    cmdResetAlarm.set(0, alarm0);
    connect(alarm0, &QPushButton::clicked, this, [this] { cmdResetAlarm_Click(0); });
    static constexpr int kFehler[3][2] = {{9960, 3945}, {9915, 5385}, {9915, 6690}};
    for (int k = 0; k < 3; ++k) {
        auto* b = button(parking, kFehler[k][0], kFehler[k][1]);
        cmdResetFehler.set(k, b);
        connect(b, &QPushButton::clicked, this, [this, k] { cmdResetFehler_Click(k); });
    }
    // Board messages 4 and 6..11, and detector messages 5..7 of both modules.
    int y = 2235;
    for (int n : {604, 606, 607, 608, 609, 610, 611}) {
        addMessage(n, parking, 10110, 10710, 3000, y);
        y += 240;
    }
    y = 4605;
    for (int n : {37, 38, 39, 77, 78, 79}) {
        addMessage(n, parking, 10110, 10710, 3000, y);
        y += 363;
    }
    for (int i = 0; i < 2; ++i) {
        const int x = i == 0 ? 135 : 930;
        ctlRelaisHA.set(i, TwipsPlaced<ctlRelais>(parking, x, 7710, 705, 315));
        ctlRelaisVA.set(i, TwipsPlaced<ctlRelais>(parking, x, 8135, 705, 315));
        ctlRelaisIA.set(i, TwipsPlaced<ctlRelais>(parking, x, 8560, 705, 315));
        ctlRelaisST.set(i, TwipsPlaced<ctlRelais>(parking, x, 8985, 705, 315));
        auto* dyn = TwipsLabel(parking, i == 0 ? 105 : 1260, 7320, 1035, 255, QStringLiteral("1,0 %"));
        lblLuftDyn.set(i, dyn);
    }
    for (int k = 0; k < 2; ++k) {
        auto* sw = TwipsPlaced<FormImage>(parking, 11265, k == 0 ? 8565 : 8790, 375, 180);
        sw->setPicture(LyingDilSwitchPicture(k == 1));
        imgSwitch.set(k, sw);
    }
}

void frmDrelmKesa::applyDesignValues() {
    // The saved design values of the form.
    for (int i = 0; i < 2; ++i) {
        ApplySmokeBarDesign(ctlRauchpegel(i), BarDesignValue::First);
        ApplyGaugeDesign(ctlKammer(i));
        ctlKammer(i)->setProperty("AzWert", -23.6);
        ApplyGaugeDesign(ctlLuft(i));
    }
}
