// The texts each plug-in is quoted to show for a text number are the texts of its own string
// table. The fixture holds the quoted texts family by family; the tables are read from
// resources/, the files the plug-ins build in, with the parser the plug-ins use.
#include "platform/string_table.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

const QString kResources = QStringLiteral(TOLVAD_RESOURCES_DIR);

struct QuotedText {
    QString table;
    int id = 0;
    QString text;
    QString where;
    int line = 0;
};

// Lines "table<TAB>id<TAB>text<TAB>where quoted"; '#' lines and empty lines are comments. A line
// of another shape is a fault of the fixture, not something to skip.
std::vector<QuotedText> ReadFixture(const QString& path) {
    std::vector<QuotedText> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return rows;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool ok = false;
        const int id = fields.size() == 4 ? fields[1].toInt(&ok) : 0;
        if (!ok) {
            ADD_FAILURE() << "fixture line " << n + 1
                          << " is not table, id, text, where: " << line.toStdString();
            continue;
        }
        rows.push_back({fields[0], id, fields[2], fields[3], n + 1});
    }
    return rows;
}

} // namespace

TEST(QuotedTexts, EveryPlugInTableHoldsTheTextsQuotedForIt) {
    const auto quoted = ReadFixture(kResources + QStringLiteral("/tests/quoted_texts_plugins.tsv"));
    ASSERT_FALSE(quoted.empty());
    std::map<QString, const platform::StringTable*> tables;
    for (const QuotedText& q : quoted) {
        const platform::StringTable*& table = tables[q.table];
        if (!table) {
            table =
                &platform::StringTable::get(kResources + QLatin1Char('/') + q.table + QStringLiteral(".txt"));
            ASSERT_FALSE(table->all().isEmpty()) << "no string table " << q.table.toStdString();
        }
        EXPECT_EQ(table->text(q.id).toStdString(), q.text.toStdString())
            << q.table.toStdString() << " " << q.id << " (" << q.where.toStdString() << "; fixture line "
            << q.line << ")";
    }
}
