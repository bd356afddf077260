#pragma once
// The settings file's text, kept line by line. A value is found the way QSettings (IniFormat)
// reads it; setting one value changes only its own line or adds one, so comments, blank lines
// and lines we do not understand stay byte for byte as they were. New lines take the form
// QSettings writes, so files of the old and the new programs read the same.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

class IniText {
public:
    // Nothing when the bytes are no settings text: not UTF-8, a control character other than
    // tab, form feed or a line end, or lines not one of which is a group or a value while some
    // are neither blank nor a comment.
    static std::optional<IniText> Parse(const QByteArray& bytes);

    // The value of a key path "SOFTWARE/Halvern/Tolvad3/Port"; nothing when it is missing.
    std::optional<QString> value(const QString& key) const;
    // True when a value lies below the group path.
    bool hasValuesBelow(const QString& group) const;
    // Sets one value: on its own line when it has one, else on a new line at the end of its
    // group (the first part of the path), else in a new group at the end.
    void setValue(const QString& key, const QString& text);

    QByteArray bytes() const;

    // The forms QSettings writes: a key (a slash becomes a backslash, other characters than
    // letters, digits, '_', '-' and '.' are %-escaped) and a text value (escapes, quotes).
    static QByteArray EscapedKey(const QString& key);
    static QByteArray EscapedValue(const QString& text);

private:
    enum class Kind { Blank, Comment, Group, Value, Unknown };
    struct Line {
        QByteArray text; // without its end
        QByteArray end;  // "\n", "\r\n", "\r", or "" for a last line without one
        Kind kind = Kind::Unknown;
        QString group;            // Group: its path; Value: the group it is in
        QString key;              // Value: the whole key path
        qsizetype valueBegin = 0; // Value: where the value's text starts in text
        qsizetype valueEnd = 0;   // and where it ends (before blanks and a ';' comment)
    };

    static Line ParseLine(const QByteArray& text, const QString& group);
    const Line* findValue(const QString& key) const;
    QByteArray newLineEnd() const;
    void insertLine(std::size_t at, Line line);

    QByteArray bom_;
    std::vector<Line> lines_;
};

} // namespace platform
