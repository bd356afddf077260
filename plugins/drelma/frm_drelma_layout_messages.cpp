// frmDrelma: the messages tab, the reception frames, the parked controls and the design
// values of the gauges and bar graphs.
#include "plugins/drelma/frm_drelma.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "controls/gauge/ctl_pelgor.h"
#include "controls/relay/ctl_relais.h"
#include "plugins/common/form_design.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/message_captions.h"

// Places the 16×16 message picture at (x, y) and its caption label 22 px to the right and 1 px
// higher, 18 high and width − 22 wide. For example, a row at (8, 26) with width 274 gives the
// picture (8, 26) and the label (30, 25, 252, 18). The return value is whatever placeMessageBox
// gives for message n.
FormPicture* frmDrelma::addMessageBox(int n, QWidget* parent, int x, int y, int width,
                                      const QString& caption) {
    return placeMessageBox(n, parent, QRect(x, y, 16, 16), QRect(x + 22, y - 1, width - 22, 18), caption);
}

void frmDrelma::buildMessagesTab(QWidget* page) {
    // Builds one 290×194 frame per detector module, with a bold heading numbered m + 1 and eight
    // message boxes stacked 20 px apart from y 26. The last row starts at 26 + 20 × 7 = 166 and
    // ends at 182, inside the frame.
    auto moduleFrame = [&](int m, int x, const int(&boxes)[8]) {
        auto* frame = Placed<FormFrame>(page, x, 4, 290, 194);
        // Index m of fraSammelFehlerDM is the frame the decode tests expect hidden or shown
        // together with the module-2 tabs, checked there for index 1.
        fraSammelFehlerDM.set(m, frame);
        auto* heading = PlacedLabel(frame, 8, 4, 274, 18, QStringLiteral("Detektormodul %1").arg(m + 1));
        heading->setFont(Boldened(font()));
        lblDMMeldungen.set(m, heading);
        for (int r = 0; r < 8; ++r)
            addMessageBox(boxes[r], frame, 8, 26 + 20 * r, 274, MessageDesignCaption(boxes[r], false));
    };
    // The two frames stand side by side, module 1 at x 6 and module 2 at 302, leaving 6 px after 6
    // + 290. Each list holds the module's five detector messages followed by its three entries in
    // the 600 range.
    moduleFrame(0, 6, {32, 33, 34, 35, 36, 600, 612, 613});
    moduleFrame(1, 302, {72, 73, 74, 75, 76, 601, 614, 615});

    // The board frame sits under module 1 at y 204, six pixels below the module frames' bottom
    // edge of 4 + 194.
    fraSammelFehlerAP = Placed<FormFrame>(page, 6, 204, 290, 88);
    auto* ap = PlacedLabel(fraSammelFehlerAP, 8, 4, 274, 18, QStringLiteral("Anschlußplatine"));
    ap->setFont(Boldened(font()));
    lblAPMeldungen.set(0, ap);
    // Only these three board messages get a visible row here; 604 and 606 to 611 are placed by
    // buildParkedControls.
    const int apBoxes[3] = {602, 603, 605};
    for (int r = 0; r < 3; ++r)
        addMessageBox(apBoxes[r], fraSammelFehlerAP, 8, 26 + 20 * r, 274,
                      MessageDesignCaption(apBoxes[r], false));

    // Legend: an active message is yellow, a stored one carries the dot.
    fraLegende = Placed<FormFrame>(page, 302, 204, 290, 88);
    // The two legend boxes stand 22 px apart, matching their labels at y 7 and 29.
    for (int k = 0; k < 2; ++k) {
        auto* box = Placed<FormPicture>(fraLegende, 8, 8 + 22 * k, 16, 16);
        box->setBackColor(vbWindowBackground);
        picLegende.set(k, box);
    }
    lblLegende.set(0, PlacedLabel(fraLegende, 30, 7, 252, 18, QStringLiteral("Meldung liegt an")));
    lblLegende.set(1, PlacedLabel(fraLegende, 30, 29, 252, 18, QStringLiteral("Meldung gespeichert")));
    cmdResetAllMessages = Placed<QPushButton>(fraLegende, 8, 56, 150, 26);
    cmdResetAllMessages->setText(QStringLiteral("Rückstellen"));
    connect(cmdResetAllMessages, &QPushButton::clicked, this, &frmDrelma::cmdResetAllMessages_Click);
}

// Every reception frame t takes the same rectangle. Its two labels share one spot, so only one of
// them can be seen at a time, and the text for invalid data starts hidden.
void frmDrelma::buildReceptionFrame(int t, QWidget* page) {
    auto* frame = Placed<FormFrame>(page, 364, 356, 228, 26);
    frmEmpfangsLED.set(t, frame);
    auto* led = Placed<FormPicture>(frame, 6, 6, 14, 14);
    led->setBackColor(vbWindowBackground);
    picDataLED.set(t, led);
    lblDataLED.set(t, PlacedLabel(frame, 26, 4, 198, 18, QStringLiteral("Empfang")));
    lblDataLEDnv.set(t, PlacedLabel(frame, 26, 4, 198, 18, QStringLiteral("Empfang (Daten nicht gültig)")));
    lblDataLEDnv(t)->setVisible(false);
}

void frmDrelma::buildParkedControls(QWidget* parking) {
    // Message boxes without a visible place: the cut-off board texts the report reads, and the
    // unassigned messages.
    int y = 0;
    // Thirteen boxes at one per 20 px, so the last one starts at y 240.
    for (int n : {604, 606, 607, 608, 609, 610, 611, 37, 38, 39, 77, 78, 79}) {
        addMessageBox(n, parking, 0, y, 300, MessageDesignCaption(n, false));
        y += 20;
    }
    // The parked reset buttons that the stepped resets click.
    auto* alarm0 = Placed<QPushButton>(parking, 320, 0, 100, 24);
    alarm0->setText(QStringLiteral("Rückstellen"));
    cmdResetAlarm.set(0, alarm0);
    connect(alarm0, &QPushButton::clicked, this, [this] { cmdResetAlarm_Click(0); });
    // k is captured by value, so each of the three buttons calls cmdResetFehler_Click with its own
    // index 0, 1 or 2.
    for (int k = 0; k < 3; ++k) {
        auto* b = Placed<QPushButton>(parking, 320, 30 + 30 * k, 100, 24);
        b->setText(QStringLiteral("Rückstellen"));
        cmdResetFehler.set(k, b);
        connect(b, &QPushButton::clicked, this, [this, k] { cmdResetFehler_Click(k); });
    }
    // One column per module, at x 440 and 740. Labels stand every 20 px, and the four relays every
    // 25 px from y 160.
    for (int i = 0; i < 2; ++i) {
        const int x = 440 + 300 * i;
        lblHA.set(i, PlacedLabel(parking, x, 0, 200, 18, QStringLiteral("Hauptalarm")));
        lblVA.set(i, PlacedLabel(parking, x, 20, 200, 18, QStringLiteral("Voralarm")));
        lblIA.set(i, PlacedLabel(parking, x, 40, 200, 18, QStringLiteral("Infoalarm")));
        lblHALevel.set(i, PlacedLabel(parking, x, 60, 60, 18, QString()));
        lblVALevel.set(i, PlacedLabel(parking, x, 80, 60, 18, QString()));
        lblIALevel.set(i, PlacedLabel(parking, x, 100, 60, 18, QString()));
        // The leading space matches the relay captions the language texts give, such as " Fire
        // alarm".
        auto* relaisIA = PlacedLabel(parking, x, 120, 200, 18, QStringLiteral(" Infoalarm"));
        relaisIA->setBackColor(vbWindowBackground);
        lblRelaisIA.set(i, relaisIA);
        lblLuftDyn.set(i, PlacedLabel(parking, x, 140, 100, 18, QString()));
        ctlRelaisHA.set(i, Placed<ctlRelais>(parking, x, 160, 47, 21));
        ctlRelaisVA.set(i, Placed<ctlRelais>(parking, x, 185, 47, 21));
        ctlRelaisIA.set(i, Placed<ctlRelais>(parking, x, 210, 47, 21));
        ctlRelaisST.set(i, Placed<ctlRelais>(parking, x, 235, 47, 21));
    }
    // imgSwitch(0) gets the picture for false and imgSwitch(1) the one for true. The decode tests
    // expect the DIL images to carry these same pictures, compared by cache key.
    for (int k = 0; k < 2; ++k) {
        auto* sw = Placed<FormImage>(parking, 1040 + 20 * k, 0, 12, 24);
        sw->setPicture(DilSwitchPicture(k == 1));
        imgSwitch.set(k, sw);
    }
}

void frmDrelma::applyDesignValues() {
    // The saved design values of the form.
    for (int i = 0; i < 2; ++i) {
        ApplySmokeBarDesign(ctlRauchpegel(i), BarDesignValue::Last);
        ApplyGaugeDesign(ctlLuft(i));
        ApplyGaugeDesign(ctlKammer(i));
        // This is set after ApplyGaugeDesign, so it replaces any value the design gave; a new
        // window shows -23.6 on both chamber gauges.
        ctlKammer(i)->setProperty("AzWert", -23.6);
    }
}
