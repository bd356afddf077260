// The texts each plug-in is quoted to show for a text number are the texts of its own string
// table. The fixture holds the quoted texts family by family; the tables are read from
// resources/, the files the plug-ins build in, with the parser the plug-ins use.
#include "platform/string_table.h"
#include "testsupport/quoted_texts.h"

#include <QString>
#include <gtest/gtest.h>

TEST(QuotedTexts, EveryPlugInTableHoldsTheTextsQuotedForIt) {
    const QString resources = QStringLiteral(TOLVAD_RESOURCES_DIR);
    testsupport::ExpectQuotedTexts(resources + QStringLiteral("/tests/quoted_texts_plugins.tsv"),
                                   [&](const QString& table) -> const platform::StringTable* {
                                       const platform::StringTable& texts = platform::StringTable::get(
                                           resources + QLatin1Char('/') + table + QStringLiteral(".txt"));
                                       return texts.all().isEmpty() ? nullptr : &texts;
                                   });
}
