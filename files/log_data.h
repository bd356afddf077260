#pragma once
// Log-data files: the host appends the lines that plug-ins raise with NotifyDataLog to
// files in the data folder's LogData/ folder. Every line is opened, appended and closed.
#include <QString>

// Appends the line and CR LF to the file, creating the file and its folder (one level)
// when missing, and writes " -> Save: File [path] stored" to the host log. On failure
// shows the error box (title "TOLVAD 3"), logs " -> Error writing [path]" and returns false.
bool AppendTextLine(const QString& path, const QString& line);

// The append itself, for a writer that reports failures in its own words: the line and CR LF
// go to the end of the file, which is created when missing (its folder is not). A path that
// exists but is no regular file is refused before it is opened. 0 when done, else the error
// number (error_box.h).
int AppendTextLineQuietly(const QString& path, const QString& line);

// The path of a plug-in's log-data file: DataFolder()/LogData/<fileName>. Empty for a name
// that is empty, absolute, or contains "..": a plug-in's name never leaves that folder.
QString LogDataFilePath(const QString& fileName);

// What the host does for NotifyDataLog: creates LogData/ when missing and appends the line
// to the named file there. A refused name is reported like a failed write.
bool AppendLogDataLine(const QString& fileName, const QString& line);
