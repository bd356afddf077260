// The module list rule, the default text of a device value and the module readings, on small
// block fixtures.
#include "service/device_window/tests/block_fixture.h"
#include "service/dialogs/dialog_values.h"

#include <QLocale>

namespace {

using namespace dialogvalues;

TEST(ModuleList, EntriesFollowTheSerialNumbers) {
    struct Case {
        const char* entry;
        double serial;
        const char* next;
    };
    const Case cases[] = {
        {"0", 0, "0"},                     // an empty place stays empty
        {"0", 4711, "4711"},               // a module appears
        {"4711", 4711, "4711"},            // nothing changed
        {"4711", 4712, "4712"},            // another module at that place
        {"4711", 0, "0"},                  // the module disappears
        {"0", 4294967295.0, "4294967295"}, // the largest serial, whole
        {"x", 12, "12"},                   // a text that is no number is written again
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerialEntryText(QString::fromLatin1(c.entry), c.serial), QString::fromLatin1(c.next))
            << c.entry;
}

TEST(SingleText, WholeValuesKeepEveryDigitOthersSevenSignificant) {
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(SingleText(22000.0f), QStringLiteral("22000"));
    EXPECT_EQ(SingleText(50000000.0f), QStringLiteral("50000000"));
    EXPECT_EQ(SingleText(0.0f), QStringLiteral("0"));
    EXPECT_EQ(SingleText(-0.0f), QStringLiteral("0"));
    EXPECT_EQ(SingleText(3400.0f), QStringLiteral("3400"));
    EXPECT_EQ(SingleText(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(SingleText(1234.5678f), QStringLiteral("1234.568"));
    EXPECT_EQ(SingleText(std::optional<float>()), QStringLiteral("#")) << "sent without a value";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SingleText(22.5f), QStringLiteral("22,5"));
    EXPECT_EQ(SingleText(1000000.0f), QStringLiteral("1000000")) << "no group separators";
    QLocale::setDefault(QLocale::c());
}

TEST(ModuleReadings, FailureBitsAndResistorsOfOneModule) {
    auto model = displaytest::ModelWith(QStringLiteral(
        "EXT_GetActualFailures(2,1)=1 EXT_GetSavedFailures(2,1)=1 EXT_GetSavedFailures(2,6)=1 "
        "EXT_GetValidFailureMask(2,1)=1 EXT_GetValidFailureMask(2,6)=1 EXT_GetActualFailures(3,0)=1 "
        "EXT_GetAlarmResistorValue(2)=22000 EXT_GetNormalResistorValue(2)=1000 "
        "EXT_GetResistorValueTolerance(2)=10"));
    ASSERT_TRUE(model);
    const auto lamps = ReadModuleFailureLamps(*model, 2);
    for (int bit = 0; bit < kModuleFailureBits; ++bit) {
        const display::FaultLamp& l = lamps[std::size_t(bit)];
        EXPECT_EQ(l.active, bit == 1) << bit;
        EXPECT_EQ(l.saved, bit == 1 || bit == 6) << bit;
        EXPECT_EQ(l.valid, bit == 1 || bit == 6) << bit;
    }
    const auto texts = ReadModuleResistors(*model, 2);
    EXPECT_EQ(texts[0], QStringLiteral("22000"));
    EXPECT_EQ(texts[1], QStringLiteral("1000"));
    EXPECT_EQ(texts[2], QStringLiteral("10"));
    // A module index outside 0..9 reads nothing.
    for (const display::FaultLamp& l : ReadModuleFailureLamps(*model, 10))
        EXPECT_FALSE(l.active || l.saved || l.valid);
}

} // namespace
