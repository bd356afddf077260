#pragma once
// The string-table checks every plug-in's language test makes: the same texts in each of the four
// language blocks, and texts copied exactly. A family names its table and its text numbers once.
#include "platform/string_table.h"
#include "testsupport/language_checks.h"

#include <QString>
#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <span>

namespace plugintest {

// Where a plug-in's string table lies and the numbers of its texts (its language header's
// kStringTable and kTextNumbers).
struct FamilyStrings {
    const char* table;
    std::span<const int> numbers;
};

inline const platform::StringTable& StringTableOf(const FamilyStrings& family) {
    return platform::StringTable::get(QString::fromLatin1(family.table));
}

// The family has `count` distinct text numbers, and each block holds a text for each of them and
// nothing else.
inline void ExpectEveryBlockHoldsTheSameTexts(const FamilyStrings& family, std::size_t count) {
    const std::set<int> numbers(family.numbers.begin(), family.numbers.end());
    ASSERT_EQ(numbers.size(), count);
    testsupport::ExpectBlocksHoldTheSameTexts(StringTableOf(family), numbers);
}

// The family's table holds each text exactly.
inline void ExpectTextsCopiedExactly(const FamilyStrings& family,
                                     std::span<const testsupport::TableText> texts) {
    testsupport::ExpectTableTexts(StringTableOf(family), texts);
}

} // namespace plugintest
