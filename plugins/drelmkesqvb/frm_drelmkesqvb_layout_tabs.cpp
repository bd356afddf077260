// frmDrelmKesQVB: the messages tab, the settings tab, the reception rows, the parked controls
// and the design values of the gauges and bar graphs.
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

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
    auto* b = TwipsPlaced<QPushButton>(parent, x, y, 1455, 375);
    b->setText(QStringLiteral("Rückstellen"));
    return b;
}

// Rows of the message frames: two columns of four; a box, then its text.
constexpr int kMessageRows[4] = {480, 705, 930, 1155};
constexpr int kMessageFrameHeight = 1440;

} // namespace

// Places message n as a 495 × 195 twip box at boxX with its caption 585 twips further right, both
// on row y, so 90 twips separate box and text; with boxX 240 the text starts at 825. The caption
// is the design text MessageDesignCaption gives for n.
void frmDrelmKesQVB::addMessage(int n, QWidget* parent, int boxX, int textWidth, int y) {
    placeMessageBox(n, parent, TwipsRect(boxX, y, 495, 195), TwipsRect(boxX + 585, y, textWidth, 195),
                    MessageDesignCaption(n, true));
}

// Stacks three message frames and the legend frame inside the tab's borderless container, each
// 1500 twips below the last (1440 height plus a 60 gap): frames at 0, 1500 and 3000, legend at
// 4500.
void frmDrelmKesQVB::buildMessagesTab(QWidget* page) {
    fraEinstellungen = new FormFrame(page);
    fraEinstellungen->setGeometry(onPage(120, 690, 8790, 5280));
    fraEinstellungen->setBorderStyle(0);
    auto heading = [this](QWidget* frame, const QString& caption) {
        auto* l = TwipsLabel(frame, 240, 150, 8310, 270, caption);
        l->setFont(HeadingFont(font()));
        return l;
    };
    // Left column: box at 240, text up to the middle; right column: box at 4290, text to the
    // frame's edge ("Luchtstroom regelunit - Grenswaarde bereikt" needs the room).
    auto left = [&](int n, QWidget* frame, int row) { addMessage(n, frame, 240, 3420, kMessageRows[row]); };
    // Worked widths: left text runs from 825 to 825 + 3420 = 4245, just short of the right box at
    // 4290; right text runs from 4875 to 8655, inside the 8790-wide frame.
    auto right = [&](int n, QWidget* frame, int row) { addMessage(n, frame, 4290, 3780, kMessageRows[row]); };

    // The connection board: communication and collective fault on the left, the module
    // identifiers and sensitivities on the right.
    fraSammelFehlerAP = TwipsPlaced<FormFrame>(fraEinstellungen, 0, 0, 8790, kMessageFrameHeight);
    // The board frame holds messages 602 and 603 in left rows 0 and 1 and 608 to 611 in the four
    // right rows; left rows 2 and 3 stay empty.
    lblAPMeldungen.set(0, heading(fraSammelFehlerAP, QStringLiteral("Grundplatine")));
    left(602, fraSammelFehlerAP, 0);
    left(603, fraSammelFehlerAP, 1);
    for (int r = 0; r < 4; ++r)
        right(608 + r, fraSammelFehlerAP, r);

    for (int m = 0; m < 2; ++m) {
        auto* frame = TwipsPlaced<FormFrame>(fraEinstellungen, 0, (kMessageFrameHeight + 60) * (m + 1), 8790,
                                             kMessageFrameHeight);
        fraSammelFehlerDM.set(m, frame);
        lblDMMeldungen.set(m, heading(frame, QStringLiteral("Detektormodul %1").arg(m + 1)));
        // Module 1 (m = 0) gets messages 32 to 36, 600, 612 and 613; module 2 gets 72 to 76, 601,
        // 614 and 615. With the board's 602, 603 and 608 to 611 these are the numbers
        // SetHelpPointers gives the help cursor.
        const int first = 32 + 40 * m;
        for (int r = 0; r < 4; ++r)
            left(first + r, frame, r);
        right(first + 4, frame, 0);
        right(600 + m, frame, 1);
        right(612 + 2 * m, frame, 2);
        right(613 + 2 * m, frame, 3);
    }

    // Legend and reset: the two symbols are drawn by the class.
    Frame4 = TwipsPlaced<FormFrame>(fraEinstellungen, 0, (kMessageFrameHeight + 60) * 3, 8790, 705);
    // The first legend box sits at 240 and the second at 3420, each followed by its text 585 twips
    // to the right (825 and 4005).
    for (int k = 0; k < 2; ++k) {
        auto* box = TwipsPlaced<FormPicture>(Frame4, k == 0 ? 240 : 3420, 255, 495, 195);
        box->setBackColor(vbWindowBackground);
        picLegende.set(k, box);
    }
    lblLegende.set(0, TwipsLabel(Frame4, 825, 255, 2475, 195, QStringLiteral("Meldung liegt an")));
    lblLegende.set(1, TwipsLabel(Frame4, 4005, 255, 2985, 195, QStringLiteral("Meldung gespeichert")));
    // At 7155 the 1455-wide button ends at 8610, inside the legend frame.
    cmdResetAllMessages = button(Frame4, 7155, 165);
    connect(cmdResetAllMessages, &QPushButton::clicked, this, &frmDrelmKesQVB::cmdResetAllMessages_Click);
}

void frmDrelmKesQVB::buildSettingsTab(QWidget* page) {
    auto* einstell = new FormFrame(page);
    einstell->setGeometry(onPage(240, 690, 8550, 4230));
    fraEinstell.set(0, einstell);

    // An 80 × 80 twip green lamp without border, answering help topic 35.
    auto* led = TwipsPlaced<FormPicture>(einstell, 150, 150, 80, 80);
    led->setBorder(false);
    led->setBackColor(vbGreen);
    picDiagnoseLED.set(0, led);
    makeHelpable(led, 35);

    // Rows 0 to 5 answer help topics 36 to 41; a 0 marks the two number rows, which get no help.
    constexpr int kHelpTopics[8] = {36, 37, 38, 39, 40, 41, 0, 0};
    for (int i = 0; i < 2; ++i) {
        // The two columns start at 120 and 4290 and are 4140 wide, so the second ends at 8430,
        // inside the 8550-wide frame.
        auto* settings = TwipsPlaced<FormFrame>(einstell, 120 + 4170 * i, 240, 4140, 3900);
        fraDetectorSettings.set(i, settings);
        auto* kopf = TwipsLabel(settings, 0, 0, 4140, 285, QStringLiteral("Detektormodul %1").arg(i + 1),
                                Qt::AlignCenter);
        kopf->setFont(HeadingFont(font()));
        lblEinstKopf.set(i, kopf);
        for (int r = 0; r < 8; ++r) {
            // Rows lie 420 twips apart from 480, so row 7 starts at 3420 and its 255-high box ends
            // at 3675, inside the 3900-high column. Each kSettingsRows entry names, by pointer to
            // member, the label array and value array of its row, so this loop fills eight arrays
            // per module.
            const int y = 480 + 420 * r;
            const bool number = r >= 6;
            // The number boxes reach further left: a software number of eleven digits and more
            // does not fit the width of a setting.
            const int boxX = number ? 2520 : 2880;
            (this->*kSettingsRows[r].name)
                .set(i, TwipsLabel(settings, 60, y + 30, boxX - 120, 195,
                                   QString::fromUtf8(kSettingsRows[r].caption)));
            // The label ends at 60 + (boxX − 120) = boxX − 60, and the box reaches to 3990: 1110
            // twips wide for a setting, 1470 for a number row.
            auto* value = TwipsValueBox(settings, boxX, y, 3990 - boxX, 255);
            (this->*kSettingsRows[r].value).set(i, value);
            if (kHelpTopics[r] != 0)
                makeHelpable(value, kHelpTopics[r]);
        }
    }

    // The settings frame ends at 690 + 4230 = 4920 twips; this software frame starts 90 twips
    // below it.
    auto* ap = new FormFrame(page);
    ap->setGeometry(onPage(240, 5010, 8550, 600));
    fraAPSoftware.set(0, ap);
    lblBezAPSoftware.set(0,
                         TwipsLabel(ap, 180, 225, 4065, 195, QStringLiteral("Grundplatine Software Nr.:")));
    auto* apValue = TwipsValueBox(ap, 4380, 195, 1470, 255);
    lblAPSoftware.set(0, apValue);
}

// Reception row t of a tab: a lamp and two labels sharing one place, the plain text and the
// initialisation text, of which the second starts hidden.
void frmDrelmKesQVB::buildReceptionRow(int t, QWidget* page) {
    auto* led = new FormPicture(page);
    led->setGeometry(onPage(150, 6030, 375, 165));
    led->setBackColor(vbWindowBackground);
    picDataLED.set(t, led);
    // The label is first made at the page's corner and then moved with onPage, because onPage
    // counts from the tab control's corner, not the page's.
    auto* text = TwipsLabel(page, 0, 0, 4020, 210, QStringLiteral("Empfang"));
    text->setGeometry(onPage(630, 6015, 4020, 210));
    lblDataLED.set(t, text);
    auto* notValid = TwipsLabel(page, 0, 0, 4020, 210, QStringLiteral("Empfang (Geräte-Initialisierung)"));
    notValid->setGeometry(onPage(630, 6015, 4020, 210));
    // Each telegram hides it; until the first it would lie over the plain reception text.
    notValid->setVisible(false);
    lblDataLEDnv.set(t, notValid);
}

// Fills the indices no tab uses: reception row 3, board software 1, the DIL switches, the messages
// without a tab, the parked reset buttons, the alarm and relay texts and both switch pictures.
// Nothing here is seen, but the arrays hold every index the class addresses.
void frmDrelmKesQVB::buildParkedControls(QWidget* parking) {
    // The reception row without a tab.
    auto* led = TwipsPlaced<FormPicture>(parking, 0, 0, 375, 165);
    led->setBackColor(vbWindowBackground);
    picDataLED.set(3, led);
    lblDataLED.set(3, TwipsLabel(parking, 450, 0, 3000, 210, QStringLiteral("Empfang")));
    lblDataLEDnv.set(
        3, TwipsLabel(parking, 450, 240, 3000, 210, QStringLiteral("Empfang (Geräte-Initialisierung)")));

    // The board software of a second board frame.
    auto* ap = TwipsPlaced<FormFrame>(parking, 0, 540, 6000, 600);
    fraAPSoftware.set(1, ap);
    lblBezAPSoftware.set(1,
                         TwipsLabel(ap, 180, 225, 3500, 195, QStringLiteral("Grundplatine Software Nr.:")));
    lblAPSoftware.set(1, TwipsValueBox(ap, 3800, 195, 1470, 255));

    // The DIL switches of both modules, with their digits.
    QFont small = font();
    small.setPointSizeF(6.75);
    for (int i = 0; i < 2; ++i) {
        auto* dil = TwipsPlaced<FormFrame>(parking, 6300 + 900 * i, 0, 855, 2730);
        fraDilSw.set(i, dil);
        makeHelpable(dil, 100);
        // Ten switches per module, 240 twips apart from 240. Images are indexed 10 × module +
        // switch, so the third switch of module 2 is 12. The digit is (k + 1) % 10, so the tenth
        // switch reads 0.
        for (int k = 0; k < 10; ++k) {
            auto* sw = TwipsPlaced<FormImage>(dil, 240, 240 + 240 * k, 180, 180);
            sw->setPicture(DilSwitchPicture(false));
            imgDIL.set(10 * i + k, sw);
            makeHelpable(sw, 100);
            auto* nr =
                TwipsLabel(dil, 60, 225 + 240 * k, 165, 210, QString::number((k + 1) % 10), Qt::AlignCenter);
            nr->setFont(small);
            Label5.set(10 * i + k, nr);
        }
    }

    // Messages without a visible place.
    int y = 1200;
    // Ten parked messages, 240 twips apart from 1200; the last lies at 1200 + 9 × 240 = 3360.
    for (int n : {604, 605, 606, 607, 37, 38, 39, 77, 78, 79}) {
        addMessage(n, parking, 0, 3000, y);
        y += 240;
    }

    // The reset buttons the reset sequence clicks, and the parked alarm reset.
    auto* alarm0 = button(parking, 4200, 1200);
    cmdResetAlarm.set(0, alarm0);
    connect(alarm0, &QPushButton::clicked, this, [this] { cmdResetAlarm_Click(0); });
    for (int k = 0; k < 3; ++k) {
        auto* b = button(parking, 4200, 1650 + 450 * k);
        cmdResetFehler.set(k, b);
        connect(b, &QPushButton::clicked, this, [this, k] { cmdResetFehler_Click(k); });
    }

    lblModul = TwipsLabel(parking, 0, 3700, 1500, 195, QStringLiteral("Modul"));
    // Module columns at x 0 and 2000; each stacks its labels, relay texts and relay controls
    // downwards.
    for (int i = 0; i < 2; ++i) {
        const int x = 2000 * i;
        lblHA.set(i, TwipsLabel(parking, x, 4000, 1800, 195, QStringLiteral("Hauptalarm")));
        lblVA.set(i, TwipsLabel(parking, x, 4240, 1800, 195, QStringLiteral("Voralarm")));
        lblIA.set(i, TwipsLabel(parking, x, 4480, 1800, 195, QStringLiteral("Infoalarm")));
        lblHALevel.set(i, TwipsLabel(parking, x, 4720, 900, 195, QString()));
        lblVALevel.set(i, TwipsLabel(parking, x, 4960, 900, 195, QString()));
        lblIALevel.set(i, TwipsLabel(parking, x, 5200, 900, 195, QString()));
        // A left-aligned value box prefilled with its caption, which starts with a space so the
        // text keeps off the box's edge.
        auto relay = [&](ControlArray<FormLabel>& boxes, int ry, const char* caption) {
            auto* box = TwipsValueBox(parking, x, ry, 1800, 255);
            box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            box->setText(QString::fromUtf8(caption));
            boxes.set(i, box);
        };
        relay(lblRelaisHA, 5460, " Hauptalarm");
        relay(lblRelaisVA, 5760, " Voralarm");
        relay(lblRelaisIA, 6060, " Infoalarm");
        relay(lblRelaisST, 6360, " Störung");
        lblLuftDyn.set(i, TwipsLabel(parking, x, 6660, 1035, 255, QString()));
        ctlRelaisHA.set(i, TwipsPlaced<ctlRelais>(parking, x, 7000, 705, 315));
        ctlRelaisVA.set(i, TwipsPlaced<ctlRelais>(parking, x, 7400, 705, 315));
        ctlRelaisIA.set(i, TwipsPlaced<ctlRelais>(parking, x, 7800, 705, 315));
        ctlRelaisST.set(i, TwipsPlaced<ctlRelais>(parking, x, 8200, 705, 315));
    }
    // Hidden models of an open (k = 0) and a closed (k = 1) DIL switch.
    for (int k = 0; k < 2; ++k) {
        auto* sw = TwipsPlaced<FormImage>(parking, 4200 + 300 * k, 3400, 180, 180);
        sw->setPicture(DilSwitchPicture(k == 1));
        sw->setVisible(false);
        imgSwitch.set(k, sw);
    }
}

// Needs the smoke bars and gauges of both modules, so it runs only after the state tabs are built.
void frmDrelmKesQVB::applyDesignValues() {
    // The saved design values of the form.
    for (int i = 0; i < 2; ++i) {
        ApplySmokeBarDesign(ctlRauchpegel(i), BarDesignValue::None);
        ApplyGaugeDesign(ctlLuft(i));
        ApplyGaugeDesign(ctlKammer(i));
    }
}
