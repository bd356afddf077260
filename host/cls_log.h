#pragma once
// The host log "Tolvad3.log": only written after Init (the /LOG switch); every line is
// appended with CR LF, whole or not at all, and the file is closed again at once, so others can
// read it.
#include <QString>

class clsLog {
public:
    // Creates the file when missing and switches the log on. Failures leave it off.
    void Init(const QString& fileName);
    // Appends one line; does nothing while the log is off. Failures are ignored.
    void Out(const QString& text);

    bool isOn() const { return !fileName_.isEmpty(); }
    QString fileName() const { return fileName_; }

private:
    QString fileName_;
};

// The time prefix of a log line: the short date, a blank and the long time of now.
QString LogTimePrefix();

// The default log file: "Tolvad3.log" in the data folder.
QString DefaultLogFileName();
