// The logger's items: the order and count of a full pass, the texts of items and values, and
// the blocks a pass needs.
#include "service/device_window/tests/block_fixture.h"
#include "service/logger/logger_items.h"
#include "service/values/cls_quend_values.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using logger::LoggerValue;

// Item pairs the text ItemText builds from the model's strLabel and strUnit at the moment a value
// reaches AddValue with the value itself.
struct Item {
    QString text;
    LoggerValue value;
};

// Every item of a pass as AddValue sees it.
std::vector<Item> collect(clsQuendValues& model, const std::function<void(logger::AddValueFn)>& pass) {
    std::vector<Item> items;
    // The callback reads model.strLabel and model.strUnit only when add is called, so each text is
    // whatever label and unit the pass had set just before handing over that value.
    pass([&](const LoggerValue& value) {
        items.push_back({logger::ItemText(model.strLabel, model.strUnit), value});
    });
    return items;
}

// LogAllGroups runs every group in turn, so the items come back in the order the groups emit them,
// which is the order the indices below rely on.
std::vector<Item> fullPass(clsQuendValues& model) {
    return collect(model, [&](const logger::AddValueFn& add) { logger::LogAllGroups(model, add); });
}

// Sets the default QLocale for one scope and restores it in the destructor, so a test that
// switches to German leaves no locale behind for the tests after it.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale takes the default in force at that moment, and members are
    // built before the constructor body runs, so saved_ holds the locale from before setDefault.
    QLocale saved_;
};

// Indices are zero-based: item 0 is the serial number and item 1 opens the air-flow group, so each
// start is the running sum of the group sizes.
TEST(LoggerItems, AFullPassGivesTheItemsInTheirOrder) {
    auto model = displaytest::ModelWith(QString());
    const std::vector<Item> items = fullPass(*model);
    ASSERT_EQ(items.size(), std::size_t(logger::kLoggerItemCount));
    EXPECT_EQ(items.front().text, QStringLiteral("Seriennummer des Quenda"));
    EXPECT_EQ(items[1].text, QStringLiteral("Akt. Luftstrom [m/s]"));
    EXPECT_EQ(items.back().text, QStringLiteral("Löscheinschub 10: Freigabeeingang vorhanden"));

    // Where each group begins: 1, 26, 29, 23, 23, 42, 30, 5 x 16, 16, 12, 32, 10 x 27 items.
    const std::vector<std::pair<int, QString>> starts = {
        {1, QStringLiteral("Akt. Luftstrom [m/s]")},
        {27, QStringLiteral("Maximale Lüfterspannung [mV]")},
        {56, QStringLiteral("Detektor 1: Seriennummer")},
        {79, QStringLiteral("Detektor 2: Seriennummer")},
        {102, QStringLiteral("Softwarenummer")},
        {144, QStringLiteral("NTC Fühler 1: Aktuelle Temperatur [°C]")},
        {174, QStringLiteral("Relais 1 Bit 00: Relais Verknüpfungsmaske")},
        {254, QStringLiteral("Bit 00: Relais Ereignismaske")},
        {270, QStringLiteral("Max. Zeitverzug zw. 2 Tasten [s/100]")},
        {282, QStringLiteral("Relais Isoliert/blockiert")},
        {314, QStringLiteral("Löscheinschub 1: Seriennummer")},
        {557, QStringLiteral("Löscheinschub 10: Seriennummer")},
    };
    // Worked from the sizes above: 1+26 = 27, 27+29 = 56, 56+23 = 79, 79+23 = 102, 102+42 = 144,
    // 144+30 = 174, 174+5·16 = 254, and 314+9·27 = 557 for the tenth module's first item.
    for (const auto& [index, text] : starts)
        EXPECT_EQ(items[std::size_t(index)].text, text) << "item " << index;
    // The group ends that are easy to mix up.
    EXPECT_EQ(items[55].text, QStringLiteral("Lokalisierung fertig, Brandort lokalisiert"));
    // 143 = 144−1 is the controller group's last item; a group that grew or shrank by one would
    // move this text.
    EXPECT_EQ(items[143].text, QStringLiteral("Akku angeschaltet"));
    // 173 = 174−1 is the sensor group's last item.
    EXPECT_EQ(items[173].text, QStringLiteral("NTC Fühler 5: NTC Fühler Zustand"));
    // 253 = 174+80−1 is the last bit of the fifth relay mask.
    EXPECT_EQ(items[253].text, QStringLiteral("Relais 5 Bit 15: Relais Verknüpfungsmaske"));
    // 313 = 314−1 is the state group's last item, just before the first extinguishing module.
    EXPECT_EQ(items[313].text, QStringLiteral("Firmware unterstützt programmierbare Relais"));
    // The five relay states stand between CTRL_GetActivated and CTRL_GetReleased.
    EXPECT_EQ(items[129].text, QStringLiteral("Ansteuerzustand"));
    // Inside the controller group, which starts at 102, the relay states sit at offsets 28 to 32.
    EXPECT_EQ(items[130].text, QStringLiteral("Zustand Relais 1"));
    EXPECT_EQ(items[134].text, QStringLiteral("Zustand Relais 5"));
    EXPECT_EQ(items[135].text, QStringLiteral("Auslösezustand"));
}

// Each group is run on its own, so a wrong count is traced to one group and not only to the total.
// Only one relay mask and one module are run; the strides of the start table above take every mask
// as 16 items and every module as 27.
TEST(LoggerItems, EachGroupGivesItsNumberOfItems) {
    auto model = displaytest::ModelWith(QString());
    clsQuendValues& v = *model;
    using Group = std::function<void(const logger::AddValueFn&)>;
    const std::vector<std::pair<int, Group>> groups = {
        {1, [&](auto& a) { logger::LogSerialNumber(v, a); }},
        {26, [&](auto& a) { logger::LogAirFlowValues(v, a); }},
        {29, [&](auto& a) { logger::LogLocalizationValues(v, a); }},
        {23, [&](auto& a) { logger::LogDetector1Values(v, a); }},
        {23, [&](auto& a) { logger::LogDetector2Values(v, a); }},
        {42, [&](auto& a) { logger::LogControllerValues(v, a); }},
        {30, [&](auto& a) { logger::LogSensorValues(v, a); }},
        {16, [&](auto& a) { logger::LogRelayMask(v, 4, a); }},
        {16, [&](auto& a) { logger::LogRelayEventMask(v, a); }},
        {12, [&](auto& a) { logger::LogButtonValues(v, a); }},
        {32, [&](auto& a) { logger::LogStateValues(v, a); }},
        {27, [&](auto& a) { logger::LogExtinguisherValues(v, 9, a); }},
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<Item> items = collect(v, groups[g].second);
        // g is the group's position in the table and is printed with a failing check.
        EXPECT_EQ(int(items.size()), groups[g].first) << "group " << g;
        for (const Item& item : items)
            EXPECT_FALSE(item.text.startsWith(QStringLiteral("ERROR"))) << "group " << g;
    }
}

// A QSet drops duplicate texts, so its size equals the item count only when no two items share a
// text.
TEST(LoggerItems, EveryItemOfAPassIsToldApartByItsText) {
    auto model = displaytest::ModelWith(QString());
    QSet<QString> texts;
    for (const Item& item : fullPass(*model))
        texts.insert(item.text);
    EXPECT_EQ(texts.size(), logger::kLoggerItemCount);
}

TEST(LoggerItems, ValuesKeepTheGettersTypesAndShowAsTheLocaleWritesThem) {
    // The guard makes German the default locale, which the one-argument LoggerValueText below uses
    // for its decimal comma.
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // The fixture string sets single getters to chosen values; the second argument is expected
    // back as item 0, the serial number.
    auto model = displaytest::ModelWith(
        QStringLiteral(
            "DET_GetFlowValue=12.5 DET_GetHasFlow=1 DET_GetLearningIsOn=0 DET_GetDetSerialNum(1)=4000000000 "
            "GetSoftwareNum=1234.05.007 GetNumResets=123456 DISP_GetLedE=3 EXT_GetSerialNum(9)=987654321"),
        12345678);
    const std::vector<Item> items = fullPass(*model);
    // textOf uses the one-argument LoggerValueText, so the expected texts follow the default
    // locale the guard set: 12.5 shows as "12,5".
    const auto textOf = [&](int index) { return logger::LoggerValueText(items[std::size_t(index)].value); };
    struct Case {
        int index;
        QString text;
    };
    const std::vector<Case> cases = {
        {0, QStringLiteral("12345678")},      // GetSerialNum, a double
        {1, QStringLiteral("12,5")},          // DET_GetFlowValue, a single
        {13, QStringLiteral("1")},            // DET_GetHasFlow, a flag
        {52, QStringLiteral("0")},            // DET_GetLearningIsOn
        {79, QStringLiteral("4000000000")},   // detector 2's serial number
        {102, QStringLiteral("1234.05.007")}, // the controller's software number, a text
        {110, QStringLiteral("123456")},      // GetNumResets, a counter as single
        {304, QStringLiteral("3")},           // DISP_GetLedE, a two-bit state
        {557, QStringLiteral("987654321")},   // module 10's serial number
    };
    // The item's own text is printed with a failing case, which shows which getter went wrong.
    for (const Case& c : cases)
        EXPECT_EQ(textOf(c.index), c.text) << items[std::size_t(c.index)].text.toStdString();
    // These checks pin the variant alternative each getter gives, independent of how its text
    // looks.
    EXPECT_TRUE(std::holds_alternative<double>(items[0].value));
    EXPECT_TRUE(std::holds_alternative<float>(items[1].value));
    EXPECT_TRUE(std::holds_alternative<std::int16_t>(items[13].value));
    EXPECT_TRUE(std::holds_alternative<QString>(items[102].value));
}

// Each value is formatted with an explicit German and English locale rather than the default one.
TEST(LoggerItems, ValueTextsByType) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        LoggerValue value;
        QString de;
        QString en;
    };
    const std::vector<Case> cases = {
        {LoggerValue(12.5f), QStringLiteral("12,5"), QStringLiteral("12.5")},
        {LoggerValue(0.1f), QStringLiteral("0,1"), QStringLiteral("0.1")}, // a single's own digits
        {LoggerValue(-3.25f), QStringLiteral("-3,25"), QStringLiteral("-3.25")},
        {LoggerValue(1234567.f), QStringLiteral("1234567"), QStringLiteral("1234567")}, // no group sign
        {LoggerValue(std::int16_t(-7)), QStringLiteral("-7"), QStringLiteral("-7")},
        {LoggerValue(4294967295.0), QStringLiteral("4294967295"), QStringLiteral("4294967295")},
        {LoggerValue(QStringLiteral("0123.005.009")), QStringLiteral("0123.005.009"),
         QStringLiteral("0123.005.009")},
        {LoggerValue(logger::NoValue{}), QStringLiteral("#"), QStringLiteral("#")},
    };
    // Without OmitGroupSeparator, QLocale would write 1234567 as "1.234.567" in German and
    // "1,234,567" in English.
    QLocale de = german;
    de.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale en = english;
    en.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const Case& c : cases) {
        EXPECT_EQ(logger::LoggerValueText(c.value, de), c.de);
        EXPECT_EQ(logger::LoggerValueText(c.value, en), c.en);
    }
}

// An exponent field of all ones is an infinity or NaN in an IEEE single; the pass still gives an
// item for it, as NoValue, so the count and every later index stay put.
TEST(LoggerItems, AFloatWithoutAValueIsAnItemAllTheSame) {
    auto model = displaytest::ModelWith(QString());
    // DET_GetFlowValue at byte 8 of block 2: an exponent field of 255.
    Bytes block2;
    // Get and Set return 0 on success; only block 2 is read back, changed at the two bytes and
    // written again.
    ASSERT_EQ(model->GetDataArray(block2, 2), 0);
    block2[8] = 0x7F;
    block2[9] = 0x80;
    ASSERT_EQ(model->SetDataArray(block2, 2), 0);
    const std::vector<Item> items = fullPass(*model);
    ASSERT_EQ(items.size(), std::size_t(logger::kLoggerItemCount));
    // The changed value is still item 1 and its text is "#", as for any NoValue.
    EXPECT_TRUE(std::holds_alternative<logger::NoValue>(items[1].value));
    EXPECT_EQ(logger::LoggerValueText(items[1].value), QStringLiteral("#"));
}

// A unit is appended after a blank in square brackets; an empty unit gives the label alone, with
// no empty brackets.
TEST(LoggerItems, ItemTextCarriesItsUnitInBrackets) {
    EXPECT_EQ(logger::ItemText(QStringLiteral("Akt. Luftstrom"), QStringLiteral("m/s")),
              QStringLiteral("Akt. Luftstrom [m/s]"));
    EXPECT_EQ(logger::ItemText(QStringLiteral("Brandort"), QString()), QStringLiteral("Brandort"));
}

TEST(LoggerItems, APassNeedsBlocksOneTwoThreeAndFive) {
    // A default-constructed model holds no blocks, so a pass lacks all of them.
    clsQuendValues empty;
    EXPECT_FALSE(logger::PassBlocksPresent(empty));

    auto full = displaytest::ModelWith(QString());
    EXPECT_TRUE(logger::PassBlocksPresent(*full));

    // Block 4 is never asked for: a pass does without it.
    clsQuendValues noBlock4;
    for (std::int16_t block : {1, 2, 3, 5}) {
        Bytes data;
        ASSERT_EQ(full->GetDataArray(data, block), 0);
        ASSERT_EQ(noBlock4.SetDataArray(data, block), 0);
    }
    EXPECT_TRUE(logger::PassBlocksPresent(noBlock4));

    // Block 4 is copied here too, so each of the four failures can come only from the block left
    // out.
    for (std::int16_t missing : {1, 2, 3, 5}) {
        clsQuendValues partial;
        for (std::int16_t block = 1; block <= 5; ++block) {
            Bytes data;
            ASSERT_EQ(full->GetDataArray(data, block), 0);
            if (block != missing) {
                ASSERT_EQ(partial.SetDataArray(data, block), 0);
            }
        }
        EXPECT_FALSE(logger::PassBlocksPresent(partial)) << "block " << missing << " missing";
    }
    // DeleteDataArrays drops every block of the full model, which makes it count as missing them
    // again.
    full->DeleteDataArrays();
    EXPECT_FALSE(logger::PassBlocksPresent(*full));
}

} // namespace
