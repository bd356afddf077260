/*
 * Tests the two detail windows of the device plug-ins. DecodeDevA turns a telegram into a view of
 * ticked boxes, box colours and value texts, and DevAForm writes such a view into frmDevA.
 * DecodeDevB reads one module's value block from a given offset, and DevBForm writes it into one
 * column of frmDevB. Telegrams are built from one fill byte with chosen bytes set. A telegram too
 * short for a read ends decoding there, so the later fields stay unset. Both windows are shared
 * instances that Default creates and that closing or Unload removes.
 */
#include "plugins/common/dev_forms.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <set>

namespace {
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
// The full telegram length; tests that need a short telegram build one of 4, 30, 83 or 260 bytes
// instead.
constexpr std::size_t kTelegramSize = 286;

// Builds a full-length telegram of `fill`, then sets each listed byte, so a later pair for the
// same position wins.
DevTelegram telegram(std::initializer_list<std::pair<int, std::uint8_t>> bytes, std::uint8_t fill = 0) {
    DevTelegram t(kTelegramSize, fill);
    for (const auto& [at, value] : bytes)
        t[static_cast<std::size_t>(at)] = value;
    return t;
}

// Collects the indices from `from` to `to`, both included, whose box is ticked; a box the decoder
// left unset counts as not ticked.
std::set<int> ticked(const DevAView& v, int from, int to) {
    std::set<int> result;
    for (int i = from; i <= to; ++i)
        if (v.checked[i].value_or(false))
            result.insert(i);
    return result;
}

TEST(DecodeDevA, BoardMessagesTickActiveStoredAndValid) {
    const DevAView v = DecodeDevA(telegram({{20, 0x05}, {22, 0x04}, {24, 0x07}}), kModelDevLayout, kEnglish);
    // Bits 0 and 2 of byte 20 tick 0 and 2, bit 2 of byte 22 ticks 16 + 2 = 18, and bits 0 to 2 of
    // byte 24 tick 32 to 34.
    EXPECT_EQ(ticked(v, 0, 47), (std::set<int>{0, 2, 18, 32, 33, 34}));
    // Only 32 and 34 turn yellow, the boxes whose message 0 or 2 is ticked in the first group; 33
    // is ticked but keeps the face colour.
    EXPECT_EQ(v.backColor[32], vbYellow);
    EXPECT_EQ(v.backColor[33], vbButtonFace);
    EXPECT_EQ(v.backColor[34], vbYellow);
    // The second byte of each pair holds messages 8..15.
    const DevAView high =
        DecodeDevA(telegram({{19, 0x80}, {21, 0x01}, {23, 0x80}}), kModelDevLayout, kEnglish);
    // Bit 7 of byte 19 ticks 15, bit 0 of byte 21 ticks 16 + 8 = 24 and bit 7 of byte 23 ticks 32
    // + 15 = 47.
    EXPECT_EQ(ticked(high, 0, 47), (std::set<int>{15, 24, 47}));
    EXPECT_EQ(high.backColor[47], vbYellow);
}

TEST(DecodeDevA, DetailedBitsAreBigEndianFields) {
    const DevAView v =
        DecodeDevA(telegram({{28, 0x01}, {25, 0x80}, {32, 0x02}, {33, 0x40}}), kModelDevLayout, kEnglish);
    // Bit 0 of byte 28 ticks 48 and bit 7 of byte 25 ticks 79, so the field starts at the last
    // byte and counts towards lower addresses.
    EXPECT_EQ(ticked(v, 48, 143), (std::set<int>{48, 79, 81, 112 + 30}));
    EXPECT_EQ(v.backColor[112], vbYellow);
    EXPECT_EQ(v.backColor[143], vbYellow);
    EXPECT_EQ(v.backColor[113], vbButtonFace);
}

TEST(DecodeDevA, DetectorMessagesOfBothModules) {
    const DevAView v = DecodeDevA(telegram({{54, 0x08},
                                            {55, 0x01},
                                            {171, 0x80},
                                            {172, 0x02},
                                            {67, 0x01},
                                            {64, 0x80},
                                            {71, 0x04},
                                            {184, 0x02},
                                            {181, 0x01},
                                            {188, 0x80}}),
                                  kModelDevLayout, kEnglish);
    // Each detector module has a block of 8 ticked boxes (144 and 160) and a block of 8 coloured
    // boxes (152 and 168).
    EXPECT_EQ(ticked(v, 144, 175), (std::set<int>{147, 152, 167, 169}));
    EXPECT_EQ(v.backColor[155], vbYellow);
    EXPECT_EQ(v.backColor[175], vbYellow);
    EXPECT_EQ(v.backColor[152], vbButtonFace);
    // The two detailed ranges of 32 boxes per module are 176 and 240 for the ticks and 208 and 272
    // for the colours.
    EXPECT_EQ(ticked(v, 176, 303), (std::set<int>{176, 207, 210, 241, 264, 279}));
    EXPECT_EQ(v.backColor[208], vbYellow);
    EXPECT_EQ(v.backColor[239], vbYellow);
    EXPECT_EQ(v.backColor[273], vbYellow);
    EXPECT_EQ(v.backColor[296], vbYellow);
}

TEST(DecodeDevA, ValuesAndVoltages) {
    const DevAView v =
        DecodeDevA(telegram({{4, 12}, {9, 2}, {12, 0x03}, {13, 0xFF}}), kModelDevLayout, kEnglish);
    // Byte 4 gives the device number and byte 9 the number of detector modules, both as plain
    // decimal text.
    EXPECT_EQ(v.lblGerKennung, "12");
    EXPECT_EQ(v.lblAnzDetModule, "2");
    // Bytes 12 and 13 form 0x03FF = 1023, shown with two decimals and " V". The zero bytes 10 and
    // 11 give 0.00 V.
    EXPECT_EQ(v.lblLuefterspannung, "16.16 V");
    EXPECT_EQ(v.lblDruckspannung, "0.00 V");
    // The locale sets only the decimal sign: the same reading of 1023 shows as 16,16 V in German.
    const DevAView german = DecodeDevA(telegram({{10, 0x02}, {11, 0x00}, {12, 0x03}, {13, 0xFF}}),
                                       kModelDevLayout, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.lblLuefterspannung, "16,16 V");
    EXPECT_EQ(german.lblDruckspannung, "1,25 V"); // 2.5 / 1023 * 512
}

TEST(DecodeDevA, EveryBoxIsWrittenOnEveryRun) {
    // A telegram of all 0xFF must tick every box and one of all 0x00 must untick every box, so
    // each run writes each box.
    const DevAView ones = DecodeDevA(DevTelegram(kTelegramSize, 0xFF), kModelDevLayout, kEnglish);
    const DevAView zeros = DecodeDevA(DevTelegram(kTelegramSize, 0x00), kModelDevLayout, kEnglish);
    for (int i = 0; i < frmDevA::kMeldungCount; ++i) {
        EXPECT_EQ(ones.checked[i], true) << i;
        EXPECT_EQ(zeros.checked[i], false) << i;
    }
    // Coloured: the valid boxes of the board, the stored boxes of the detectors.
    std::set<int> coloured;
    for (int i = 0; i < frmDevA::kMeldungCount; ++i)
        if (ones.backColor[i]) {
            coloured.insert(i);
            EXPECT_EQ(ones.backColor[i], vbYellow) << i;
            EXPECT_EQ(zeros.backColor[i], vbButtonFace) << i;
        }
    std::set<int> expected;
    // The coloured boxes are the board's valid group 32 to 47 and detailed 112 to 143, plus the
    // stored blocks 152 and 168 and the detailed ranges 208 and 272.
    for (int i = 32; i < 48; ++i)
        expected.insert(i);
    for (int i = 112; i < 144; ++i)
        expected.insert(i);
    for (int i : {152, 168})
        for (int k = 0; k < 8; ++k)
            expected.insert(i + k);
    for (int i : {208, 272})
        for (int j = 0; j < 32; ++j)
            expected.insert(i + j);
    EXPECT_EQ(coloured, expected);
}

TEST(DecodeDevA, ShortTelegramStopsWhereItsBytesEnd) {
    // With 30 bytes the board values (bytes up to 24) and the voltages are all read.
    const DevAView v = DecodeDevA(DevTelegram(30, 0xFF), kModelDevLayout, kEnglish);
    EXPECT_TRUE(v.lblDruckspannung.has_value());
    EXPECT_EQ(ticked(v, 0, 47).size(), 48u);
    // Detailed bit 0 reads byte 28, then its stored bit needs byte 32: the run ends there.
    EXPECT_EQ(v.checked[48], true);
    EXPECT_FALSE(v.checked[80].has_value());
    EXPECT_FALSE(v.checked[303].has_value());
    // A 4-byte telegram holds indices 0 to 3 only, so byte 4 cannot be read and even the device
    // number stays unset.
    const DevAView empty = DecodeDevA(DevTelegram(4, 0xFF), kModelDevLayout, kEnglish);
    EXPECT_FALSE(empty.lblGerKennung.has_value());
}

TEST(FrmDevA, HasAllBoxesWithTheirTexts) {
    frmDevA form;
    std::set<QCheckBox*> distinct(form.chkMeldung.begin(), form.chkMeldung.end());
    // All 304 boxes are separate controls and none is missing.
    EXPECT_EQ(distinct.size(), 304u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
    EXPECT_EQ(form.chkMeldung[0]->text(), "");
    EXPECT_EQ(form.chkMeldung[16]->text(), "");
    EXPECT_EQ(form.chkMeldung[32]->text(), "Detektor 1 Komm.-fehler I²C");
    EXPECT_EQ(form.chkMeldung[47]->text(), "Detekt. 2 Luftstr. zu groß, Störung");
    EXPECT_EQ(form.chkMeldung[112]->text(), "Detektor 1 I²C Busfehler");
    EXPECT_EQ(form.chkMeldung[143]->text(), "Anschlußplatine Initialisierungsphase läuft");
    EXPECT_EQ(form.chkMeldung[152]->text(), "Detektormodul defekt");
    EXPECT_EQ(form.chkMeldung[168]->text(), "Detektormodul defekt");
    EXPECT_EQ(form.chkMeldung[208]->text(), "Reset durch ResetPin");
    EXPECT_EQ(form.chkMeldung[301]->text(), "Regelung Regelabweichung zu groß");
    EXPECT_EQ(form.chkMeldung[303]->text(), "frei");
    EXPECT_EQ(form.windowTitle(), "frmDevA");
}

TEST(FrmDevA, FillTicksColoursAndCaptions) {
    frmDevA form;
    DevAForm(form, DevTelegram(kTelegramSize, 0xFF), kModelDevLayout,
             QStringLiteral("Ausführliche Meldungen"), QStringLiteral("VESTRA ALMIRA"));
    // The caption is the first text and the product text joined by " - ".
    EXPECT_EQ(form.windowTitle(), "Ausführliche Meldungen - VESTRA ALMIRA");
    EXPECT_TRUE(form.chkMeldung[79]->isChecked());
    EXPECT_EQ(form.MeldungBackColor(34), vbYellow);
    // The colour must reach the screen: the top-right pixel of box 34, grabbed, is pure yellow.
    const QImage box = form.chkMeldung[34]->grab().toImage();
    EXPECT_EQ(box.pixelColor(box.width() - 1, 0), QColor(255, 255, 0));
    DevAForm(form, telegram({{20, 0x05}, {22, 0x04}, {24, 0x07}, {12, 0x03}, {13, 0xFF}}), kModelDevLayout,
             QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(form.lblLuefterspannung->text(), "16.16 V");
    EXPECT_EQ(form.lblDruckspannung->text(), "0.00 V");
    std::set<int> checked;
    for (int i = 0; i < frmDevA::kMeldungCount; ++i)
        if (form.chkMeldung[i]->isChecked())
            checked.insert(i);
    EXPECT_EQ(checked, (std::set<int>{0, 2, 18, 32, 33, 34}));
    EXPECT_EQ(form.MeldungBackColor(33), vbButtonFace);
    EXPECT_EQ(form.MeldungBackColor(34), vbYellow);
    // A short telegram leaves what it cannot reach as it was.
    DevAForm(form, DevTelegram(30, 0x00), kModelDevLayout, QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_FALSE(form.chkMeldung[0]->isChecked());
    EXPECT_EQ(form.MeldungBackColor(34), vbButtonFace);
}

TEST(DecodeDevB, ValuesOfOneBlock) {
    // The module block starts at this offset, and every position below is relative to it.
    const int d = 43;
    DevTelegram t(kTelegramSize, 0);
    const int firstBytes[] = {35, 37, 39, 41, 43, 115, 57, 59, 67, 69, 71, 48, 50, 52, 54};
    for (int i = 0; i < 15; ++i) {
        // Each value is big-endian: high byte 0x01 and low byte i give 256 + i.
        t[d + firstBytes[i]] = 0x01;
        t[d + firstBytes[i] + 1] = static_cast<std::uint8_t>(i);
    }
    // This overwrites the third value. FF FE read as signed gives -2, not 65534.
    t[d + 39] = 0xFF; // HA threshold FF FE: signed
    t[d + 40] = 0xFE;
    t[d + 61] = 0x42; // 50.4f
    t[d + 62] = 0x49;
    t[d + 63] = 0x99;
    t[d + 64] = 0x9A;
    const std::vector<QString> values = DecodeDevB(t, d, kModelDevLayout, kEnglish);
    // The sixteen texts are the fifteen integers in order, with the float percentage put in as the
    // seventh text.
    const std::vector<QString> expected = {"256", "257", "-2",  "259", "260", "261", "50 %", "262",
                                           "263", "264", "265", "266", "267", "268", "269",  "270"};
    EXPECT_EQ(values, expected);
}

TEST(DecodeDevB, AValueItCannotReadShowsAsSuchAndTheRestGoesOn) {
    DevTelegram t(kTelegramSize, 0);
    // 0x7F80 as the first two float bytes gives the exponent field 255, which shows as "#".
    t[43 + 61] = 0x7F; // exponent field 255: no value
    t[43 + 62] = 0x80;
    t[43 + 58] = 7; // the raw air flow after it
    const std::vector<QString> values = DecodeDevB(t, 43, kModelDevLayout, kEnglish);
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[std::size_t(DevBValue::LuftDyn)], QStringLiteral("#"));
    EXPECT_EQ(values[std::size_t(DevBValue::LuftRohwert)], QStringLiteral("7"));
    // A telegram too short for a value still ends the list there.
    EXPECT_EQ(DecodeDevB(DevTelegram(43 + 40, 0), 43, kModelDevLayout, kEnglish).size(), 2u);
    EXPECT_EQ(DecodeDevB(t, 160, kModelDevLayout, kEnglish).size(), 16u);
    // The sixth value needs byte 160 + 115 = 275, beyond the 260 bytes, so the list stops at five.
    EXPECT_EQ(DecodeDevB(DevTelegram(160 + 100, 0), 160, kModelDevLayout, kEnglish).size(),
              5u); // no bar-graph level
}

TEST(FrmDevB, FillWritesTheModulesColumn) {
    frmDevB form;
    DevTelegram t(kTelegramSize, 0);
    t[160 + 39] = 0xFF;
    t[160 + 40] = 0xFE;
    // Index 1 writes the second column from the block at offset 160. The first column stays as it
    // was.
    DevBForm(form, t, 1, 160, kModelDevLayout, QStringLiteral("Rohdaten"), QStringLiteral("VESTRA ALMIRA"));
    EXPECT_EQ(form.windowTitle(), "Rohdaten - VESTRA ALMIRA");
    EXPECT_EQ(form.lblSchwelleHA[1]->text(), "-2");
    EXPECT_EQ(form.lblLuftDyn[1]->text(), "0 %");
    EXPECT_EQ(form.lblKammerMin[1]->text(), "0");
    EXPECT_EQ(form.lblSchwelleHA[0]->text(), "");
    // An index other than 0 or 1 sets only the caption.
    DevBForm(form, t, 2, 160, kModelDevLayout, QStringLiteral("X"), QStringLiteral("Y"));
    EXPECT_EQ(form.windowTitle(), "X - Y");
    EXPECT_EQ(form.lblSchwelleHA[0]->text(), "");
}

TEST(SharedDetailWindows, CreatedOnFirstUseAndGoneWhenClosed) {
    EXPECT_FALSE(frmDevA::IsLoaded());
    frmDevA* first = frmDevA::Default();
    EXPECT_EQ(frmDevA::Default(), first);
    // Closing and then running the pending deferred deletes leaves no loaded instance.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmDevA::IsLoaded());
    frmDevB::Default();
    EXPECT_TRUE(frmDevB::IsLoaded());
    frmDevB::Unload();
    EXPECT_FALSE(frmDevB::IsLoaded());
}
} // namespace
