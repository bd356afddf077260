#pragma once
// Checks the plug-ins' language tests share: a string table that holds the same texts in each
// of its four language blocks, and the warning for a language number a plug-in has no texts
// for.
#include "platform/dialogs.h"
#include "platform/string_table.h"
#include "testsupport/test_support.h"

#include <QString>
#include <gtest/gtest.h>
#include <set>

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

// Every box shown is the warning for an unsupported language number.
inline void ExpectOnlyLanguageWarnings(const DialogRecorder& dialogs) {
    for (const auto& box : dialogs.boxes) {
        EXPECT_EQ(box.prompt, QStringLiteral("Selected language in diagnosis module not supported!\n "));
        EXPECT_EQ(box.title, QStringLiteral("TOLVAD3"));
        EXPECT_EQ(box.style, int(vbExclamation | vbOKOnly));
    }
}

} // namespace testsupport
