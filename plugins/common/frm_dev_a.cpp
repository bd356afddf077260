/*
 * Builds a device diagnosis window. It has four small frames with one value label each, a legend
 * of three disabled sample boxes, and four message frames of check boxes captioned from the tables
 * below. Each message box is stored in chkMeldung under an index fixed by its frame and its role
 * (active, stored or valid). Callers colour a box by that index through setMeldungBackColor, so
 * the firstBox arguments of the constructor and the fixed indices in setQvbLayout must stay in
 * step. setQvbLayout switches between the plain and the QVB arrangement by moving frames and
 * swapping some captions; the window is shared through SharedForm.
 */
#include "plugins/common/frm_dev_a.h"

#include "plugins/common/form_controls.h"
#include "plugins/common/form_support.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

namespace {
const char* const kFrei = "frei";

// Board messages k = 0..15.
const char* const kBoardMessages[16] = {
    "Detektor 1 Komm.-fehler I²C",
    "Detektor 2 Komm.-fehler I²C",
    "Anschlußplatine Komm.-fehler I²C",
    "Anschlußplatine Sammelfehler",
    "Abschaltplatine angeschlossen",
    "Abschaltplatine Sammelfehler",
    "Abschaltplatine hat abgeschaltet",
    kFrei,
    kFrei,
    kFrei,
    kFrei,
    kFrei,
    "Detekt. 1 Luftstr. zu klein, Störung",
    "Detekt. 1 Luftstr. zu groß, Störung",
    "Detekt. 2 Luftstr. zu klein, Störung",
    "Detekt. 2 Luftstr. zu groß, Störung",
};

// Detailed board bits j = 0..31.
const char* const kBoardBits[32] = {
    "Detektor 1 I²C Busfehler",
    "Detektor 2 I²C Busfehler",
    "Detektor 1 I²C Lesefehler",
    "Detektor 2 I²C Lesefehler",
    "Detektor 1 I²C Schreibfehler",
    "Detektor 2 I²C Schreibfehler",
    "Detektor 1 Datenfehler CRC",
    "Detektor 2 Datenfehler CRC",
    "Anschlußplatine I²C Busfehler",
    "Anschlußplatine I²C Lesefehler",
    "Anschlußplatine I²C Schreibfehler",
    "Detektor 1 Luftstrom zu klein aktuell",
    "Detektor 2 Luftstrom zu klein aktuell",
    "Detektor 1 Luftstrom zu groß aktuell",
    "Detektor 2 Luftstrom zu groß aktuell",
    "Anschlußplatine Spannung 5V fehlerhaft",
    "Anschlußplatine Spannung 12V fehlerhaft",
    "Anschlußplatine Lüfterspannung fehlerhaft",
    "Anschlußplatine Spannung Druckpoti fehlerhaft",
    "Speicherung neuer Parameter abgebrochen",
    "Parameterspeicher (EEPROM) fehlerhaft",
    kFrei,
    "Anschlußplatine Programmfehler",
    "Anschlußplatine Komm. Diagnose fehlerhaft",
    "Anschlußplatine zu viele Neustarts",
    "Anschlußplatine Prozessorreset unbek. Grund",
    "Anschlußplatine Prozessorreset Jtag-Reset",
    "Anschlußplatine Prozessorreset BrownOut",
    "Anschlußplatine Prozessorreset Watchdog",
    "Anschlußplatine Prozessorreset externer Pin",
    "Anschlußplatine Prozessorreset PowerON",
    "Anschlußplatine Initialisierungsphase läuft",
};

// Detector messages k = 0..7, the same for both modules.
const char* const kDetectorMessages[8] = {
    "Detektormodul defekt",
    "Programmstörung",
    "Detektormodul verschmutzt",
    "Druck außerhalb gültigen Bereichs / Poti",
    "Regler, Stellglied - Grenzwert erreicht",
    kFrei,
    kFrei,
    kFrei,
};

// Detailed detector bits j = 0..31, the same for both modules.
const char* const kDetectorBits[32] = {
    "Reset durch ResetPin",
    "Reset durch PowerON",
    "Reset durch Taktfehler",
    "Reset durch Watchdog",
    "Reset durch Software",
    kFrei,
    kFrei,
    kFrei,
    "Fehler beim Schreiben des Parameterblocks",
    "Checksumme des Parameterblocks falsch",
    "Checksumme des Programms falsch",
    "Fehler bei Speicherung Luft-Init-Daten",
    "Fehler bei Speicherung des Kammerwertes",
    "Fehler Inkrementieren Kaltstartzähler",
    "Fehler Inkrementieren Reinigungszähler",
    kFrei,
    "LED-Helligkeit zu gering",
    "gemessener Rauchpegel ungültig",
    "Kammerwert zu groß",
    "Offset nicht ausgeregelt",
    "Kompensationswert zu klein",
    "Kompensationswert zu groß",
    kFrei,
    kFrei,
    "Messwerte PT100 außerhalb Grenzen",
    "Messwerte Temperatur außerhalb Grenzen",
    "Messwerte Druck außerhalb Grenzen",
    "Reglerwert Temperaturregelung an Grenze",
    "Stellwert Temperaturregelung an Grenze",
    "Regelung Regelabweichung zu groß",
    kFrei,
    kFrei,
};

// What the QVB board names differently: board messages 7..11 and detailed board bits 19..21.
const char* const kQvbBoardMessages[5] = {
    "QVB-Bus betriebsbereit",          "Detekt. 1, falsche Modulkennung", "Detekt. 2, falsche Modulkennung",
    "Detekt. 1, falsche Sensibilität", "Detekt. 2, falsche Sensibilität",
};
// These replace kBoardBits 19..21 in the QVB layout, all three with the kFrei caption.
const char* const kQvbBoardBits[3] = {kFrei, kFrei, kFrei};

// The second row of the QVB window pushes the message frames down by this much.
constexpr int kQvbRow = 48;

// Layout in pixels: boxes 16 apart, one message line 16 (summaries) or 14 (detailed bits) high.
constexpr int kBoxStep = 16;
// Eight summary lines per column, 16 pixels each from kTop 20, end at 148, inside the 152-pixel
// summary frames.
constexpr int kSummaryLine = 16;
// Thirty-two detail lines, 14 pixels each, reach 20 + 448 = 468, inside the 474-pixel detail
// frames.
constexpr int kDetailLine = 14;
constexpr int kTop = 20;

// Width of one of `columns` columns of a message frame.
int columnWidth(const QWidget* frame, int columns) {
    // The 16 pixels are the 8-pixel margins on either side; the 520-pixel board summary frame, for
    // example, gives two columns of 252.
    return (frame->width() - 16) / columns;
}

} // namespace

frmDevA::frmDevA(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDevA"));
    setWindowTitle(QStringLiteral("frmDevA"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Wider than the design (14880 twips), so the longest message texts fit their columns in
    // this font.
    resize(TwipsToPixels(16200), TwipsToPixels(10365));
    ApplyDesignFont(this);

    // The value frames stand 148 pixels apart (144 wide plus 4), with the legend after them at x
    // 600.
    addValueFrame(QStringLiteral("Gerätekennung"), 4, lblGerKennung);
    addValueFrame(QStringLiteral("Anzahl Detektormodule"), 152, lblAnzDetModule);
    addValueFrame(QStringLiteral("Spannung Lüfter"), 300, lblLuefterspannung);
    addValueFrame(QStringLiteral("Spannung Druckpoti"), 448, lblDruckspannung);
    addLegend(600);
    // The two QVB-only frames take the second row at y 52, the same top as the message frames, so
    // they must stay hidden until setQvbLayout moves the message frames down by kQvbRow.
    qvbFrames_ = {addValueFrame(QStringLiteral("OEM-Kennung"), 4, lblOEMKennung, 4 + kQvbRow),
                  addValueFrame(QStringLiteral("Konfig. Anschlussplatine"), 152, lblConfigAP, 4 + kQvbRow)};
    for (QGroupBox* frame : qvbFrames_)
        frame->hide();

    // Board messages in two columns of 8, detailed board bits in one column of 32; each line
    // active / stored / valid with the text.
    messageFrames_[0] =
        addMessageFrame(QStringLiteral("Anschlußplatine - Sammelfehler"), QRect(4, 52, 520, 152));
    // With firstBox 0, the board messages take indices 0..47: 16 active, 16 stored and 16 valid
    // boxes in two columns of 8.
    addBoardLines(messageFrames_[0], 0, kBoardMessages, 2, kSummaryLine);
    messageFrames_[1] =
        addMessageFrame(QStringLiteral("Anschlußplatine - ausführliche Meldungen"), QRect(4, 208, 340, 474));
    // The board bits follow at 48..143: 32 active, 32 stored and 32 valid boxes in a single
    // column.
    addBoardLines(messageFrames_[1], 48, kBoardBits, 1, kDetailLine);

    // Detector messages and bits: module 1 in the left column, module 2 in the right.
    messageFrames_[2] =
        addMessageFrame(QStringLiteral("Detektor 1 und Detektor 2 - Sammelfehler"), QRect(528, 52, 548, 152));
    // The detector messages take indices 144..175: for each module, 8 active and 8 stored boxes.
    addModuleLines(messageFrames_[2], 144, kDetectorMessages, kSummaryLine);
    messageFrames_[3] = addMessageFrame(QStringLiteral("Detektor 1 und Detektor  2 - ausführliche Meldungen"),
                                        QRect(348, 208, 728, 474));
    // The detector bits take indices 176..303.
    addModuleLines(messageFrames_[3], 176, kDetectorBits, kDetailLine);
}

void frmDevA::setQvbLayout(bool qvb) {
    // Returning early when the layout is unchanged keeps the frames and the window height from
    // being shifted twice in the same direction.
    if (qvb == qvb_)
        return;
    qvb_ = qvb;
    // Returning to the plain layout moves the frames up by the same 48 pixels and shrinks the
    // window to match.
    const int shift = qvb ? kQvbRow : -kQvbRow;
    for (QGroupBox* frame : messageFrames_)
        frame->move(frame->x(), frame->y() + shift);
    for (QGroupBox* frame : qvbFrames_)
        frame->setVisible(qvb);
    resize(width(), height() + shift);
    // 32 + k is the valid box of board message k (0 + 2 × 16 + k), the box that carries the
    // caption; message 7, for example, is box 39.
    for (int k = 7; k < 12; ++k)
        chkMeldung[std::size_t(32 + k)]->setText(
            QString::fromUtf8(qvb ? kQvbBoardMessages[k - 7] : kBoardMessages[k]));
    // 112 + j is the valid box of board bit j (48 + 2 × 32 + j), so bit 19 is box 131.
    for (int j = 19; j < 22; ++j)
        chkMeldung[std::size_t(112 + j)]->setText(
            QString::fromUtf8(qvb ? kQvbBoardBits[j - 19] : kBoardBits[j]));
}

// One window is shared under the empty owner name; closing it deletes the window, and the next
// Default call builds a fresh one.
frmDevA* frmDevA::Default() {
    return SharedForm<frmDevA>::Default();
}

bool frmDevA::IsLoaded() {
    return SharedForm<frmDevA>::IsLoaded();
}

void frmDevA::Unload() {
    SharedForm<frmDevA>::Unload();
}

// The OLE colour is kept as a property so MeldungBackColor returns exactly what was set. It is
// also painted into the Window role, which addBox makes the box fill its background with.
void frmDevA::setMeldungBackColor(int index, std::uint32_t oleColor) {
    QCheckBox* box = chkMeldung.at(static_cast<std::size_t>(index));
    box->setProperty("BackColor", QVariant::fromValue(oleColor));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, OleColorToQColor(oleColor));
    box->setPalette(pal);
}

// Every box built by addBox has this property from the start, beginning with vbButtonFace.
std::uint32_t frmDevA::MeldungBackColor(int index) const {
    return chkMeldung.at(static_cast<std::size_t>(index))->property("BackColor").toUInt();
}

// The label comes back through the reference so the constructor can bind the lbl members, while
// the returned frame can be shown or hidden later.
QGroupBox* frmDevA::addValueFrame(const QString& title, int x, QLabel*& label, int y) {
    auto* frame = new QGroupBox(title, this);
    frame->setGeometry(x, y, 144, 44);
    label = new QLabel(frame);
    label->setGeometry(8, 18, 128, 20);
    label->setAlignment(Qt::AlignCenter);
    return frame;
}

void frmDevA::addLegend(int x) {
    auto* frame = new QGroupBox(QStringLiteral("Meldungs-Syntax"), this);
    frame->setGeometry(x, 4, 476, 44);
    const char* const captions[3] = {"Aktuell", "Gespeichert", "(Gültig)"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(frame);
        // The sample boxes use the same kBoxStep spacing as the message lines, in active, stored,
        // valid order, and are disabled so they cannot be ticked.
        box->setGeometry(8 + i * kBoxStep, 20, 14, 14);
        box->setEnabled(false);
        // The captions sit to the right, in the order of the boxes.
        auto* caption = new QLabel(QString::fromUtf8(captions[i]), frame);
        caption->setGeometry(72 + i * 104, 18, 100, 18);
    }
}

QGroupBox* frmDevA::addMessageFrame(const QString& title, const QRect& r) {
    auto* frame = new QGroupBox(title, this);
    frame->setGeometry(r);
    return frame;
}

template <std::size_t N>
void frmDevA::addBoardLines(QWidget* frame, int firstBox, const char* const (&texts)[N], int columns,
                            int lineHeight) {
    // N active boxes, then N stored boxes, then N valid boxes with the texts.
    const int count = static_cast<int>(N);
    const int width = columnWidth(frame, columns);
    // i / perColumn picks the column and i % perColumn picks the row; with 16 messages in 2
    // columns, message 9 lands in column 1, row 1.
    const int perColumn = count / columns;
    for (int i = 0; i < count; ++i) {
        const int x = 8 + (i / perColumn) * width;
        const int y = kTop + (i % perColumn) * lineHeight;
        addBox(frame, firstBox + i, x, y);
        addBox(frame, firstBox + count + i, x + kBoxStep, y);
        // Only the valid box carries the caption; its width is what remains of the column after
        // the two other boxes and a 4-pixel gap.
        addBox(frame, firstBox + 2 * count + i, x + 2 * kBoxStep, y, QString::fromUtf8(texts[i]),
               width - 2 * kBoxStep - 4);
    }
}

template <std::size_t N>
void frmDevA::addModuleLines(QWidget* frame, int firstBox, const char* const (&texts)[N], int lineHeight) {
    // Per module: N active boxes, then N stored boxes with the texts; module 2 follows module 1.
    const int count = static_cast<int>(N);
    const int width = columnWidth(frame, 2);
    for (int module = 0; module < 2; ++module) {
        // Each module takes 2N consecutive indices and its own column: with N 8 and firstBox 144,
        // module 2's active boxes are 160..167 and its stored boxes 168..175.
        const int base = firstBox + module * 2 * count;
        const int x = 8 + module * width;
        for (int i = 0; i < count; ++i) {
            const int y = kTop + i * lineHeight;
            addBox(frame, base + i, x, y);
            // Here the stored box carries the caption, since module lines have no valid box.
            addBox(frame, base + count + i, x + kBoxStep, y, QString::fromUtf8(texts[i]),
                   width - kBoxStep - 4);
        }
    }
}

QCheckBox* frmDevA::addBox(QWidget* frame, int index, int x, int y, const QString& text, int width) {
    auto* box = new QCheckBox(text, frame);
    // The name carries the chkMeldung index, so a box found by name maps straight to its slot.
    box->setObjectName(QStringLiteral("chkMeldung_%1").arg(index));
    // A box without a caption is only as wide as its 14-pixel indicator; `width` is used only for
    // captioned boxes.
    box->setGeometry(x, y, text.isEmpty() ? 14 : width, 14);
    // The whole box, caption included, shows its back colour.
    box->setBackgroundRole(QPalette::Window);
    box->setAutoFillBackground(true);
    // Registering the box and giving it the button-face colour means every message box holds a
    // colour property before any caller sets one.
    chkMeldung[static_cast<std::size_t>(index)] = box;
    setMeldungBackColor(index, vbButtonFace);
    return box;
}
