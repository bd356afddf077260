#pragma once
// What the simulated device sends: telegram files (as data files hold them) turned back into
// frames, and a plain default frame for each device number.
#include "link/bytes.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace devsim {

// Reads "&HXX " groups (or bare "XX" groups); nothing on a malformed group.
std::optional<Bytes> ParseHexText(const QString& text);

// The frame a telegram file holds: its "&HXX " groups, a stored telegram turned back into its
// frame. Nothing when the file cannot be read, is empty or holds a malformed group.
std::optional<Bytes> ReadTelegramFile(const QString& path);

// A stored telegram (frame without its sum, seven time bytes, new sum) back to the frame
// the device sent. Anything else is returned unchanged, to be sent as it is.
Bytes FrameFromFileBytes(const Bytes& data);

// A frame of the accepted size for the device number, payload the device number and zeros
// (with the CRC-16 trailer for 7 and 10). Empty for numbers the host never accepts.
Bytes DefaultFrame(int deviceNumber);

// True when the frame is the host's idle probe this device answers: 07 01 00 00 00 00 for 7,
// 0A 01 00 00 00 00 for 10, the empty frame 02 00 00 02 for every other number.
bool IsProbeFor(int deviceNumber, const Bytes& frame);

// Splits received bytes into whole frames (02, length, payload, sum); bytes that are not part
// of a valid frame come back in junk. Incomplete frames at the end stay in buffer.
std::vector<Bytes> TakeFrames(Bytes& buffer, Bytes& junk);

// The named fields of the simulator's builders ("--set", stdin "set"): "name=value name=value"
// with blanks or commas between, into pairs; false with an error naming the first item
// without "=".
bool SplitFieldPairs(const QString& text, std::vector<std::pair<QString, QString>>& pairs, QString& error);
// A whole number of a field, decimal or 0x hex, within [low, high].
bool ParseFieldNumber(const QString& text, qint64 low, qint64 high, qint64& out);
// The four bytes of a float field, first byte first: the IEEE single of a decimal ("21.5"), or
// the raw word of "0x" and up to eight hex digits ("0x7FC00000", a value sent without a value).
std::optional<Bytes> ParseFieldFloat(const QString& text);

} // namespace devsim
