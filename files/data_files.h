#pragma once
// Data files: one text line of "&HXX " groups and CR LF (".tv3", ".tv2" read the same way)
// holding one stored telegram or a telegram list (00, N, N 16-bit lengths, the telegrams).
// AutoSave names and folders, and the save-log line of the automatic scan.
#include "link/bytes.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <vector>

// The device word of a device number: "Almira", "Beltro", "Beltro_a", "Mirdan",
// "QVBi_RAS", or empty. It names AutoSave files and is the save dialog's proposal.
QString DeviceWord(int deviceNumber);

// <device word>_<serial>_<yyyymmdd>.tv3, e.g. Mirdan_123_20070704.tv3.
QString AutoSaveName(int deviceNumber, double serialNo, const QDate& date);

// DataFolder()/AutoSave.
QString AutoSaveFolder();

// The folder part of a list file path ("" when it has none).
QString ListFileFolder(const QString& listFile);

// The line appended to the list file after an AutoSave: "<date> <time> -> " and the saved
// file, with "ERROR SAVING -> " before the file when the save failed.
QString SaveLogLine(const QDateTime& when, bool saved, const QString& savedFile);

// Reads a data-file line: length / 5 rounded groups, each read from its first four
// characters, which must be "&H" and two hex digits. False for anything else, and for an
// empty line.
bool ParseHexDataLine(const QString& line, Bytes& data);

// The longest first line the reader takes, its line end included; a longer one makes the file
// unreadable. The line of the largest data file the writer makes is far shorter (32767 groups
// of five).
constexpr qsizetype kMaxDataLineLength = 1 << 20;

// Reads the first line of a data file with the LF that ends it. False, with `line` cut at
// kMaxDataLineLength bytes, when the line runs on past that bound.
bool ReadDataFileLine(QIODevice& device, QByteArray& line);

// Reads the first line of a data file (CR LF or LF) and parses it. False at once for what is
// not a regular file (folder, named pipe, device, socket), and for a line past the bound.
bool ReadHexDataFile(const QString& path, Bytes& data);

// Splits file data into the telegrams to replay: a telegram list when byte 0 is 00 and byte 1
// is not, otherwise the whole data as one telegram. False when a list is inconsistent: a
// length of 32768 or more, or lengths reaching past the end. A zero length is skipped.
bool SplitDataFile(const Bytes& data, std::vector<Bytes>& telegrams);

// Reads a data file and splits it into the telegrams to replay, and checks every one as the
// line and the dispatchers check a telegram: sum, header, a device number that has a family, a
// frame size that family sends, length, CRC-16 and time stamp. A list record of zeros only (a block the
// device had not sent when it was saved) is passed over. False when the file is unreadable, holds nothing to
// replay or any telegram would be refused, so a loader can refuse the whole file before anything changes.
bool ReadReplayableDataFile(const QString& path, std::vector<Bytes>& telegrams);

// Writes the data-file line and CR LF, creating the folder (one level) when missing. The file
// is replaced only once it is complete. 0, or the error number of the failure (error_box.h);
// nothing is shown or logged.
int WriteHexDataFile(const QString& path, const Bytes& data);

// Writes the data-file line and CR LF, creating the folder (one level) when missing, and
// logs " -> Save: File [path] stored". On failure shows the error box (title "TOLVAD 3"),
// logs " -> Error writing [path]" and returns false. The file is replaced only once it is
// complete: a failed save leaves an old file as it was and no new one.
bool SaveAsTextHex(const QString& path, const Bytes& data);

// SaveAsTextHex for AutoSave files, whose data cycle saves the same file again and again: a
// failure shows the error box (with `title`) once per file and is logged every time; once the
// file has been written again, its next failure is shown again.
bool AutoSaveAsTextHex(const QString& path, const Bytes& data, const QString& title);

// A filter in the classic "text|pattern|text|pattern|" form as a file dialog filter
// ("text (pattern)" entries separated by ";;", patterns separated by blanks).
QString DialogFilter(const QString& classicFilter);

// Writes the AutoSave file of a device that reported its serial number; nothing while a data
// file is shown. With no list file it goes to AutoSave/, and a failure is shown once per file
// (AutoSaveAsTextHex). With a list file it goes beside it and the list gets its save-log line;
// a failure there is logged but not shown, for the scan that asked says it once for all its
// devices: `failure` gets the file that failed and why (WriteErrorText). True when the file,
// and with a list file its line, were written.
bool AutoSaveData(const Bytes& data, int deviceNumber, double serialNo, const QString& listFile,
                  bool fileLoaded, const QDateTime& now, QString* failure = nullptr);
