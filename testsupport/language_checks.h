#pragma once
// Checks the plug-ins' language tests share: a string table that holds the same texts in each
// of its four language blocks and the texts it holds, the rule that picks a block, and the
// warning for a language number a plug-in has no texts for.
#include "platform/dialogs.h"
#include "platform/string_table.h"
#include "testsupport/test_support.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <vector>

namespace testsupport {

// Blocks 1000 to 4000 each hold a text for every one of `numbers`, and the table holds nothing
// else.
inline void ExpectBlocksHoldTheSameTexts(const platform::StringTable& table, const std::set<int>& numbers) {
    for (int block : {1000, 2000, 3000, 4000}) {
        for (int k : numbers)
            EXPECT_FALSE(table.text(block + k).isEmpty()) << block + k;
    }
    for (auto it = table.all().begin(); it != table.all().end(); ++it) {
        const int block = it.key() / 1000;
        EXPECT_TRUE(block >= 1 && block <= 4) << it.key();
        EXPECT_EQ(numbers.count(it.key() % 1000), 1u) << it.key();
    }
    EXPECT_EQ(table.all().size(), 4 * qsizetype(numbers.size()));
}

// A text of the table, by its number.
struct TableText {
    int id;
    const char* text;
};

// The table holds each text exactly (UTF-8).
inline void ExpectTableTexts(const platform::StringTable& table, std::span<const TableText> texts) {
    for (const TableText& t : texts)
        EXPECT_EQ(table.text(t.id), QString::fromUtf8(t.text)) << t.id;
}

// The language number asked for and the one asked for before; the block chosen and whether the
// warning comes.
struct LanguageRule {
    std::int32_t lngID;
    std::int32_t last;
    int block;
    bool warn;
};

// `choose(lngID, last)` (a plug-in's ChooseLanguage) follows every rule.
template <class Choose> void ExpectLanguageRules(Choose choose, std::span<const LanguageRule> rules) {
    for (const LanguageRule& r : rules) {
        const auto choice = choose(r.lngID, r.last);
        EXPECT_EQ(choice.block, r.block) << r.lngID << " after " << r.last;
        EXPECT_EQ(choice.warn, r.warn) << r.lngID << " after " << r.last;
    }
}

// FormLanguage called with `calls` on a new plug-in shows `boxes` boxes.
struct WarningCase {
    std::vector<std::int32_t> calls;
    std::size_t boxes;
};

// Every box shown is the warning for an unsupported language number.
inline void ExpectOnlyLanguageWarnings(const DialogRecorder& dialogs) {
    for (const auto& box : dialogs.boxes) {
        EXPECT_EQ(box.prompt, QStringLiteral("Selected language in diagnosis module not supported!\n "));
        EXPECT_EQ(box.title, QStringLiteral("TOLVAD3"));
        EXPECT_EQ(box.style, int(vbExclamation | vbOKOnly));
    }
}

// A new plug-in called with each case's numbers shows that many boxes, each the warning.
template <class Plugin> void ExpectWarningsPerCase(std::span<const WarningCase> cases) {
    for (const WarningCase& c : cases) {
        DialogRecorder dialogs;
        Plugin plugin;
        for (std::int32_t lngID : c.calls)
            plugin.FormLanguage(lngID);
        ASSERT_EQ(dialogs.boxes.size(), c.boxes) << ::testing::PrintToString(c.calls);
        ExpectOnlyLanguageWarnings(dialogs);
    }
}

} // namespace testsupport
