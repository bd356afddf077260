#pragma once
// String tables: one UTF-8 text per deliverable, compiled in as a Qt resource. Each line is
// "id<TAB>text" with id = language * 1000 + text number (1 German, 2 English, 3 French,
// 4 Dutch); "\t", "\n" and "\\" are escapes. Lines starting with '#' and empty lines are skipped.
#include <QHash>
#include <QString>
#include <QStringView>

namespace platform {

class StringTable {
public:
    // Loads (once) and returns the table at a resource or file path, e.g. ":/strings/host.txt".
    static const StringTable& get(const QString& path);

    // Parses table text; malformed lines are skipped.
    static StringTable parse(QStringView text);

    bool contains(int id) const { return texts_.contains(id); }
    // The text of an id, or an empty text when it is missing.
    QString text(int id) const { return texts_.value(id); }
    const QHash<int, QString>& all() const { return texts_; }

private:
    QHash<int, QString> texts_;
};

} // namespace platform
