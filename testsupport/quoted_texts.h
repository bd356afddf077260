#pragma once
// The texts a program must show for ids of its string table, kept in a fixture file apart from
// the table: one line per id, "table<TAB>id<TAB>text<TAB>where it is shown"; lines starting
// with '#' and empty lines are skipped. A text keeps every blank, trailing ones too.
#include "platform/string_table.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// Each line of the fixture at `path` names a table that `tableOf` knows (null for one it does
// not) and an id that holds exactly its text there. A line that is not four fields with a whole
// number as id fails, and so does a fixture without a line.
inline void ExpectQuotedTexts(const QString& path,
                              const std::function<const platform::StringTable*(const QString&)>& tableOf) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    int checked = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const std::string where = path.toStdString() + ":" + std::to_string(n + 1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool isNumber = false;
        const int id = fields.size() == 4 ? fields[1].toInt(&isNumber) : 0;
        const platform::StringTable* texts = isNumber ? tableOf(fields[0]) : nullptr;
        if (!texts) {
            ADD_FAILURE() << where << ": not a known table, id, text, where shown";
            continue;
        }
        ++checked;
        EXPECT_TRUE(texts->contains(id))
            << where << ": no text " << id << " (" << fields[3].toStdString() << ")";
        EXPECT_EQ(texts->text(id).toStdString(), fields[2].toStdString())
            << where << ": text " << id << " (" << fields[3].toStdString() << ")";
    }
    EXPECT_GT(checked, 0) << path.toStdString();
}

// The same for a fixture of one table.
inline void ExpectQuotedTexts(const QString& path, const QString& table, const platform::StringTable& texts) {
    ExpectQuotedTexts(path, [&](const QString& name) { return name == table ? &texts : nullptr; });
}

} // namespace testsupport
