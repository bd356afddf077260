/*
 * Test doubles for the input interfaces that the command builders read. Each fake keeps its value
 * in a public field, so a test sets inputs directly and reads back what a builder wrote, coloured
 * or sent. FakeDisplay gathers the display window's boxes and checkboxes, records each SendCommand
 * code in sent, and answers serial captions from serial and extSerials. The other fakes cover the
 * device settings, localisation learning and extinguisher windows with default texts. slice cuts a
 * payload, and quendBlock builds a stored block with its head and serial number filled in.
 */
#pragma once
// Stand-ins for the windows the command builders read: plain values, a record of what was sent,
// and the editor limits as the device window sets them when it is loaded.
#include "service/values/cls_quend_values.h"
#include "service/values/command_inputs.h"

#include <map>
#include <vector>

// yellow() and window() compare the last colour passed to setBackColor, so a test can tell which
// of the two colours a validation left.
struct FakeTextBox : TextBoxInput {
    QString value;
    OLE_COLOR color = 0x12345678; // neither colour a builder sets

    FakeTextBox() = default;
    // The implicit constructor from QString lets arrays of boxes be initialised from lists of
    // strings, as sensitivity and preAlarm are below.
    FakeTextBox(const QString& text) : value(text) {}
    QString text() const override { return value; }
    void setText(const QString& text) override { value = text; }
    void setBackColor(OLE_COLOR c) override { color = c; }
    bool yellow() const { return color == vbYellow; }
    bool window() const { return color == vbWindowBackground; }
};

struct FakeCheckBox : CheckBoxInput {
    // Checkboxes start unchecked and visible.
    std::int16_t state = vbUnchecked;
    bool shown = true;

    std::int16_t value() const override { return state; }
    void setValue(std::int16_t v) override { state = v; }
    bool visible() const override { return shown; }
};

struct FakeOption : OptionButtonInput {
    bool selected = false;
    bool value() const override { return selected; }
};

struct FakeCombo : ComboBoxInput {
    // The combo starts at index -1 with empty text.
    int index = -1;
    QString entry;
    int listIndex() const override { return index; }
    QString text() const override { return entry; }
};

struct FakeDisplay : DisplayCommandInputs {
    // 258 is 0x00000102, which is why payloads built with this default carry 0, 0, 1, 2 as their
    // serial bytes.
    QString serial = QStringLiteral("258");
    std::map<int, QString> extSerials;
    // Codes are kept in the order SendCommand received them. Tests compare the whole vector, so a
    // refused build must not add a code.
    std::vector<std::int16_t> sent;
    EditorLimits limits;
    bool learning = false;

    FakeTextBox airFlowRange{QStringLiteral("30")};
    FakeTextBox faultMinutes{QStringLiteral("1")};
    FakeTextBox faultSeconds{QStringLiteral("30")};
    FakeTextBox sensitivity[2] = {QStringLiteral("1.5"), QStringLiteral("2")};
    // The spin ranges that ctrSensitivity reports for indices 0 and 1.
    SpinLimits sensitivityRange[2] = {{500, 10000}, {500, 10000}};
    FakeTextBox alarmDelay{QStringLiteral("10")};
    FakeTextBox extinguishDelay{QStringLiteral("20")};
    FakeTextBox preAlarm[2] = {QStringLiteral("60"), QStringLiteral("70")};
    FakeCheckBox localization[2], faultStore[2], dynamicAirflow[2], alarmAfterLoc[2], buzzer[2];
    FakeCheckBox delvari[4];
    FakeTextBox sensorTempAlarm[5] = {QStringLiteral("45.5"), QStringLiteral("60"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0")};
    // Indexed by relay number minus one, because chkRelay and optRelay take relays numbered from
    // 1, with 14 rows per relay.
    FakeCheckBox relayRows[5][14];
    FakeOption relayOptions[5][2];
    FakeTextBox fanVoltage{QStringLiteral("13.5")};
    FakeTextBox altitude{QStringLiteral("0")};
    FakeTextBox airPressure{QStringLiteral("1013")};

    QString SerialNoCaption() const override { return serial; }
    // A missing index gives no value, while a present index returns its text even when it is
    // empty. Tests rely on this to tell an unknown module from one with an empty caption.
    std::optional<QString> ExtSerialNoCaption(int index) const override {
        const auto it = extSerials.find(index);
        if (it == extSerials.end())
            return std::nullopt;
        return it->second;
    }
    void SendCommand(std::int16_t code) override { sent.push_back(code); }
    const EditorLimits& editorLimits() const override { return limits; }
    bool LearningActive() const override { return learning; }
    TextBoxInput& txtAirFlowRange() override { return airFlowRange; }
    TextBoxInput& txtFaultDelayMinutes() override { return faultMinutes; }
    TextBoxInput& txtFaultDelaySeconds() override { return faultSeconds; }
    TextBoxInput& txtSensitivity(int d) override { return sensitivity[d]; }
    SpinLimits ctrSensitivity(int d) const override { return sensitivityRange[d]; }
    TextBoxInput& txtAlarmDelay() override { return alarmDelay; }
    TextBoxInput& txtExtinguishDelay() override { return extinguishDelay; }
    TextBoxInput& txtPreAlarmThreshold(int d) override { return preAlarm[d]; }
    CheckBoxInput& chkLocalization(int i) override { return localization[i]; }
    CheckBoxInput& chkFaultStore(int i) override { return faultStore[i]; }
    CheckBoxInput& chkDynamicAirflow(int i) override { return dynamicAirflow[i]; }
    CheckBoxInput& chkAlarmAfterLoc(int i) override { return alarmAfterLoc[i]; }
    CheckBoxInput& chkBuzzer(int i) override { return buzzer[i]; }
    CheckBoxInput& chkDelvari(int i) override { return delvari[i]; }
    TextBoxInput& txtSensorTempAlarm(int s) override { return sensorTempAlarm[s]; }
    CheckBoxInput& chkRelay(int relay, int row) override { return relayRows[relay - 1][row]; }
    OptionButtonInput& optRelay(int relay, int element) override { return relayOptions[relay - 1][element]; }
    TextBoxInput& txtFanVoltageNormal() override { return fanVoltage; }
    TextBoxInput& txtAltitude() override { return altitude; }
    TextBoxInput& txtAirPressure() override { return airPressure; }
};

struct FakeDeviceSettings : DeviceSettingsInputs {
    FakeTextBox parameters[3] = {QStringLiteral("12000"), QStringLiteral("1000"), QStringLiteral("10")};
    FakeTextBox beta[5] = {QStringLiteral("3950"), QStringLiteral("3950"), QStringLiteral("3950"),
                           QStringLiteral("3950"), QStringLiteral("3950")};
    TextBoxInput& txtParameterValue(int i) override { return parameters[i]; }
    TextBoxInput& txtBetaFactor(int s) override { return beta[s]; }
};

struct FakeLocalizeLearn : LocalizeLearnInputs {
    // Per-hole lower and upper suck times for five holes; only the first two are non-zero by
    // default.
    std::array<std::int32_t, 5> shortest = {500, 1501, 0, 0, 0};
    std::array<std::int32_t, 5> longest = {1500, 2500, 0, 0, 0};
    FakeTextBox locTime[5];
    FakeTextBox blowTime{QStringLiteral("60")};
    FakeTextBox blowFan{QStringLiteral("12.0")};
    FakeTextBox suckFan{QStringLiteral("10.5")};
    FakeTextBox blowMinutes{QStringLiteral("2")};
    FakeTextBox blowSeconds{QStringLiteral("30")};

    const std::array<std::int32_t, 5>& EnteredSuckTimeMin() const override { return shortest; }
    const std::array<std::int32_t, 5>& EnteredSuckTimeMax() const override { return longest; }
    TextBoxInput& txtLocTime(int hole) override { return locTime[hole]; }
    TextBoxInput& txtBlowTime() override { return blowTime; }
    TextBoxInput& txtBlowFanVoltage() override { return blowFan; }
    TextBoxInput& txtSuckFanVoltage() override { return suckFan; }
    TextBoxInput& txtLocTemporaryBlowTimeMinutes() override { return blowMinutes; }
    TextBoxInput& txtLocTemporaryBlowTimeSeconds() override { return blowSeconds; }
};

struct FakeExtinguishSettings : ExtinguishSettingsInputs {
    FakeCombo modules;
    FakeTextBox parameters[3] = {QStringLiteral("4700"), QStringLiteral("1000"), QStringLiteral("10")};
    ComboBoxInput& cboSerialNumber() override { return modules; }
    TextBoxInput& txtParameterValue(int i) override { return parameters[i]; }
};

// Bytes first..first+n-1 of a payload.
inline Bytes slice(const Bytes& data, std::size_t first, std::size_t n) {
    // A range that runs past the end gives an empty vector, never a partial one.
    if (first + n > data.size())
        return {};
    return Bytes(data.begin() + std::ptrdiff_t(first), data.begin() + std::ptrdiff_t(first + n));
}

// A stored block of device 10: zeros, the frame head and the serial number, and the bytes put
// at their stored positions.
inline Bytes quendBlock(int block, std::uint32_t serial = 0,
                        std::initializer_list<std::pair<int, Bytes>> puts = {}) {
    // The same lengths as kSizes in the model test; block must be 1 to 5.
    static const std::size_t sizes[5] = {19, 202, 211, 54, 421};
    Bytes b(sizes[block - 1], 0);
    // Block 5 has a four-byte head (0x02, 0xFF and a two-byte length), the others a two-byte head
    // (0x02 and a one-byte length). So the device, block and serial bytes start at byte 4 or byte
    // 2.
    const std::size_t head = block == 5 ? 4 : 2;
    b[0] = 0x02;
    // The one-byte length is the block size minus 11: block 2 has 202 bytes, so b[1] = 191.
    b[1] = block == 5 ? 0xFF : std::uint8_t(b.size() - 11);
    if (block == 5) {
        // For block 5, 421 - 13 = 408 = 0x0198, so b[2] = 0x01 and b[3] = 0x98.
        b[2] = std::uint8_t((b.size() - 13) >> 8);
        b[3] = std::uint8_t(b.size() - 13);
    }
    b[head] = 10;
    b[head + 1] = std::uint8_t(block);
    // The serial is written most significant byte first, at bytes 4 to 7, or at bytes 6 to 9 for
    // block 5.
    b[head + 2] = std::uint8_t(serial >> 24);
    b[head + 3] = std::uint8_t(serial >> 16);
    b[head + 4] = std::uint8_t(serial >> 8);
    b[head + 5] = std::uint8_t(serial);
    // Positions count from byte 0 of the block, head included, and are applied after the head is
    // written, so a put can overwrite head bytes.
    for (const auto& [position, bytes] : puts)
        std::copy(bytes.begin(), bytes.end(), b.begin() + position);
    return b;
}
