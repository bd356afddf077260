/*
 * Decodes a stored device telegram into the texts, check states and colours of the two detail
 * windows, then writes them. Reader gives nothing past the telegram's end, and each decoder
 * returns what it has gathered as soon as a byte is missing. DevAForm and DevBForm set only the
 * controls the decoding reached and leave the rest as they stood. DevLayout picks the module block
 * offsets, the bar-graph level and the two-byte shift of the QVB board.
 */
#include "plugins/common/dev_forms.h"

#include "plugins/common/byte_conversions.h"
#include "plugins/common/form_controls.h"
#include "plugins/common/format_pattern.h"
#include "plugins/common/frm_dev_a.h"
#include "plugins/common/frm_dev_b.h"

#include <QCheckBox>
#include <QLabel>

namespace {
// Reads bytes of the telegram; a byte beyond its end gives no value.
class Reader {
public:
    explicit Reader(const DevTelegram& t) : t_(t) {}
    // Negative and past-the-end indexes both give nothing, so computed offsets never read outside
    // the vector.
    std::optional<std::uint8_t> at(int i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= t_.size())
            return std::nullopt;
        return t_[static_cast<std::size_t>(i)];
    }

private:
    const DevTelegram& t_;
};

bool bitSet(std::uint8_t byte, int bit) {
    // Bit 0 is the least significant; e.g. byte 0x05 has bits 0 and 2 set.
    return ((byte >> bit) & 1) != 0;
}

std::uint32_t highlight(bool active) {
    return active ? vbYellow : vbButtonFace;
}

// One message line: the active box, the box whose background shows it, and the stored box.
// Returns false when a byte is missing.
bool decodeLine(const Reader& r, DevAView& v, int activeBox, int activeByte, int colouredBox, int storedBox,
                int storedByte, int bit) {
    // The active byte fills both the active box and the coloured box's background; if the stored
    // byte is then missing, those two stay written and only the stored box stays empty.
    const auto active = r.at(activeByte);
    if (!active)
        return false;
    v.checked[activeBox] = bitSet(*active, bit);
    v.backColor[colouredBox] = highlight(bitSet(*active, bit));
    const auto stored = r.at(storedByte);
    if (!stored)
        return false;
    v.checked[storedBox] = bitSet(*stored, bit);
    return true;
}

std::optional<QString> voltage(const Reader& r, int hiByte, double scale, const QLocale& locale) {
    const auto hi = r.at(hiByte);
    const auto lo = r.at(hiByte + 1);
    if (!hi || !lo)
        return std::nullopt;
    // Ten-bit reading scaled to full range: with scale 2.5, a raw 1023 gives 2.50 V and 512 gives
    // 1.25 V.
    return FormatPattern(scale / 1023.0 * Byte2UInt(*hi, *lo), u"0.00", locale) + QStringLiteral(" V");
}
} // namespace

DevAView DecodeDevA(const DevTelegram& telegram, const DevLayout& layout, const QLocale& locale) {
    const Reader r(telegram);
    DevAView v;

    // A telegram shorter than five bytes leaves every field empty.
    const auto device = r.at(4);
    if (!device)
        return v;
    v.lblGerKennung = QString::number(*device);
    // The QVB board carries its OEM identifier and configuration at 9 and 10; everything after
    // them stands two bytes further on.
    const int o = layout.qvbBoard ? 2 : 0;
    if (layout.qvbBoard) {
        const auto oem = r.at(9), config = r.at(10);
        if (!oem || !config)
            return v;
        v.lblOEMKennung = OemIdentifierText(*oem);
        v.lblConfigAP = QString::number(*config);
    }
    // The module count is byte 9 without the QVB board and byte 11 with it.
    const auto modules = r.at(9 + o);
    if (!modules)
        return v;
    v.lblAnzDetModule = QString::number(*modules);
    v.lblLuefterspannung = voltage(r, 12 + o, 16.16, locale);
    if (!v.lblLuefterspannung)
        return v;
    v.lblDruckspannung = voltage(r, 10 + o, 2.5, locale);
    if (!v.lblDruckspannung)
        return v;

    // Board messages: byte pairs (20, 19) active, (22, 21) stored, (24, 23) valid; the first
    // byte of a pair holds messages 0..7, the second 8..15.
    for (int k = 0; k < 16; ++k) {
        // E.g. message k = 10 without QVB: bit 2, high 1, valid byte 23, active byte 19, stored
        // byte 21; boxes 10 active, 26 stored, 42 valid and coloured.
        const int bit = k % 8;
        const int high = k < 8 ? 0 : 1;
        const auto valid = r.at(24 + o - high);
        if (!valid)
            return v;
        // The valid box is written before the active and stored boxes, so it stays set even when
        // their bytes are missing.
        v.checked[32 + k] = bitSet(*valid, bit);
        if (!decodeLine(r, v, k, 20 + o - high, 32 + k, 16 + k, 22 + o - high, bit))
            return v;
    }

    // Detailed board bits: big-endian 32-bit fields at 25..28 (active), 29..32 (stored), 33..36 (valid).
    for (int j = 0; j < 32; ++j) {
        // s counts bytes back from the field's last byte: j = 9 gives s 1 and bit 1, active byte
        // 27 and stored byte 31 without QVB; boxes 48..79 active, 80..111 stored, 112..143 valid
        // and coloured.
        const int s = j / 8;
        const int bit = j % 8;
        if (!decodeLine(r, v, 48 + j, 28 + o - s, 112 + j, 80 + j, 32 + o - s, bit))
            return v;
        // Unlike the board messages, valid is read after decodeLine, so it is reached only when
        // both other bytes exist.
        const auto valid = r.at(36 + o - s);
        if (!valid)
            return v;
        v.checked[112 + j] = bitSet(*valid, bit);
    }

    // Detector messages: bytes 11 and 12 of each module block.
    const int m1 = layout.moduleOffset[0];
    const int m2 = layout.moduleOffset[1];
    for (int k = 0; k < 8; ++k) {
        // Bit k of block byte 11 is active and of byte 12 stored; the stored box is also the
        // coloured one, e.g. module 1's message 3 is checked and coloured in box 155.
        if (!decodeLine(r, v, 144 + k, m1 + 11, 152 + k, 152 + k, m1 + 12, k))
            return v;
        if (!decodeLine(r, v, 160 + k, m2 + 11, 168 + k, 168 + k, m2 + 12, k))
            return v;
    }

    // Detailed detector bits: big-endian 32-bit fields at bytes 21..24 (active) and 25..28
    // (stored) of each module block.
    for (int j = 0; j < 32; ++j) {
        const int s = j / 8;
        const int bit = j % 8;
        // Same byte order as the board bits, but per module and with no valid byte: module 1 uses
        // boxes 176..207 and 208..239, module 2 uses 240..271 and 272..303, the last of the 304
        // entries.
        if (!decodeLine(r, v, 176 + j, m1 + 24 - s, 208 + j, 208 + j, m1 + 28 - s, bit))
            return v;
        if (!decodeLine(r, v, 240 + j, m2 + 24 - s, 272 + j, 272 + j, m2 + 28 - s, bit))
            return v;
    }
    return v;
}

std::vector<QString> DecodeDevB(const DevTelegram& telegram, int d, const DevLayout& layout,
                                const QLocale& locale) {
    const Reader r(telegram);
    // First byte of each signed 16-bit value, in DevBValue order; the air-flow dynamic value
    // (first byte d + 61) is the single float among them.
    const int firstByte[kDevBValueCount] = {35, 37, 39, 41, 43, 115, 61, 57, 59, 67, 69, 71, 48, 50, 52, 54};
    std::vector<QString> values;
    for (int i = 0; i < kDevBValueCount; ++i) {
        // Offsets add to the block start d; e.g. for the block at 43, RPungefiltert comes from
        // bytes 78 and 79.
        const int at = d + firstByte[i];
        // The empty text keeps the value's slot, so later values still line up with DevBValue
        // order.
        if (static_cast<DevBValue>(i) == DevBValue::SchwelleBG100 && !layout.barGraphLevel) {
            values.push_back(QString()); // beyond the block: the telegram carries no such level
            continue;
        }
        if (static_cast<DevBValue>(i) == DevBValue::LuftDyn) {
            const auto b1 = r.at(at), b2 = r.at(at + 1), b3 = r.at(at + 2), b4 = r.at(at + 3);
            if (!b1 || !b2 || !b3 || !b4)
                return values;
            // A value the device sent without one shows as such; the values after it still do.
            const auto value = Byte2Float(*b1, *b2, *b3, *b4);
            values.push_back(value ? FormatPattern(*value, u"0", locale) + QStringLiteral(" %")
                                   : NotReadableText());
            continue;
        }
        const auto hi = r.at(at), lo = r.at(at + 1);
        if (!hi || !lo)
            return values;
        values.push_back(QString::number(Byte2Int(*hi, *lo)));
    }
    return values;
}

std::vector<QString> DecodeDevBSettings(const DevTelegram& telegram, int d) {
    const Reader r(telegram);
    std::vector<QString> values;
    // Bytes 8, 9 and 115 of the block as two uppercase hex digits, e.g. 10 gives 0A.
    for (int at : {8, 9, 115}) {
        const auto b = r.at(d + at);
        if (!b)
            return values;
        values.push_back(QStringLiteral("%1").arg(*b, 2, 16, QLatin1Char('0')).toUpper());
    }
    // Air-flow threshold and reserve bytes in decimal; block bytes 117 to 119 are not read here.
    for (int at : {116, 120, 121, 122, 123, 124}) {
        const auto b = r.at(d + at);
        if (!b)
            return values;
        values.push_back(QString::number(*b));
    }
    return values;
}

QString OemIdentifierText(std::uint8_t value) {
    switch (value) {
    case 0:
        return QStringLiteral("HALVERN");
    case 1:
        return QStringLiteral("KORVANT");
    default:
        return QString::number(value);
    }
}

void DevAForm(frmDevA& form, const DevTelegram& telegram, const DevLayout& layout, const QString& menuCaption,
              const QString& deviceCaption) {
    form.setWindowTitle(menuCaption + QStringLiteral(" - ") + deviceCaption);
    form.setQvbLayout(layout.qvbBoard);
    // DecodeDevA takes the default QLocale here, so the voltages follow that locale's decimal
    // separator.
    const DevAView v = DecodeDevA(telegram, layout);
    const std::pair<QLabel*, const std::optional<QString>*> labels[] = {
        {form.lblGerKennung, &v.lblGerKennung},
        {form.lblOEMKennung, &v.lblOEMKennung},
        {form.lblConfigAP, &v.lblConfigAP},
        {form.lblAnzDetModule, &v.lblAnzDetModule},
        {form.lblLuefterspannung, &v.lblLuefterspannung},
        {form.lblDruckspannung, &v.lblDruckspannung},
    };
    // Only labels the decoding reached are set; the others keep their previous text.
    for (const auto& [label, text] : labels)
        if (*text)
            label->setText(**text);
    // Likewise a box without a decoded colour keeps its previous background.
    for (int i = 0; i < frmDevA::kMeldungCount; ++i) {
        if (v.checked[i])
            form.chkMeldung[i]->setChecked(*v.checked[i]);
        if (v.backColor[i])
            form.setMeldungBackColor(i, *v.backColor[i]);
    }
}

void DevBForm(frmDevB& form, const DevTelegram& telegram, int index, int offset, const DevLayout& layout,
              const QString& menuCaption, const QString& deviceCaption) {
    form.setWindowTitle(menuCaption + QStringLiteral(" - ") + deviceCaption);
    form.setQvbLayout(layout.qvbBoard);
    if (index != 0 && index != 1)
        return;
    // Pointers to members in DevBValue order, so label i receives values[i]; each LabelPair is
    // indexed by column.
    const frmDevB::LabelPair frmDevB::*const labels[kDevBValueCount] = {
        &frmDevB::lblRPungefiltert, &frmDevB::lblRPgefiltert, &frmDevB::lblSchwelleHA,
        &frmDevB::lblSchwelleVA,    &frmDevB::lblSchwelleIA,  &frmDevB::lblSchwelleBG100,
        &frmDevB::lblLuftDyn,       &frmDevB::lblLuftRohwert, &frmDevB::lblLuftAkt,
        &frmDevB::lblLuftKal,       &frmDevB::lblLuftMin,     &frmDevB::lblLuftMax,
        &frmDevB::lblKammerAkt,     &frmDevB::lblKammerKal,   &frmDevB::lblKammerMax,
        &frmDevB::lblKammerMin,
    };
    const std::vector<QString> values = DecodeDevB(telegram, offset, layout);
    for (std::size_t i = 0; i < values.size(); ++i)
        (form.*labels[i])[static_cast<std::size_t>(index)]->setText(values[i]);
    // Settings are written only for the QVB board, and only when all sixteen values were decoded.
    if (!layout.qvbBoard || values.size() < std::size_t(kDevBValueCount))
        return;
    const frmDevB::LabelPair frmDevB::*const settings[] = {
        &frmDevB::lblModulkonfiguration, &frmDevB::lblDetektorstatus, &frmDevB::lblModulfunktionen,
        &frmDevB::lblLuftstromschwelle,  &frmDevB::lblReservebyte01,  &frmDevB::lblReservebyte02,
        &frmDevB::lblReservebyte03,      &frmDevB::lblReservebyte04,  &frmDevB::lblReservebyte05,
    };
    const std::vector<QString> raw = DecodeDevBSettings(telegram, offset);
    for (std::size_t i = 0; i < raw.size(); ++i)
        (form.*settings[i])[static_cast<std::size_t>(index)]->setText(raw[i]);
}
