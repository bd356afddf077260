#pragma once
// The receive path's value part: from one burst of bytes to the stored telegram, the frame
// with its sum replaced by seven time bytes and a new sum.
#include "link/bytes.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdint>

// The seven time bytes: century, year in century, month, day, hour, minute, second.
Bytes TimeStampBytes(const QDateTime& when);

// True when the frame is one a program drops as an echo: the exact last send, or one of the two
// 12-byte search probes (07 or 0A, block 1, serial 0), whoever sent them. A block-1 request of
// answeringDevice (07 01 for the host, 0A 01 for the service program) is not taken for the
// exact echo: that device's block-1 answer carries the same bytes.
bool IsEchoFrame(const Bytes& frame, const QByteArray& lastSent, std::uint8_t answeringDevice = 0x07);

// The stored telegram of a frame: its sum replaced by the time bytes of when and a new sum.
// False when when is no real time or the sum does not fit.
bool StampFrame(const Bytes& frame, const QDateTime& when, Bytes& stored);

// What became of a burst.
enum class BurstResult { Stored, NoFrame, Echo, NoTime };

// Finds the last valid frame in the burst, drops echoes, and stamps it with when into stored.
BurstResult StoreBurst(const Bytes& buffer, const QByteArray& lastSent, const QDateTime& when, Bytes& stored,
                       std::uint8_t answeringDevice = 0x07);

// StoreBurst, saying on tolvad.link why a burst gave no telegram; echoText says what this program
// drops as an echo. True when a stored telegram is to be handed on.
bool StoreBurstLogged(const Bytes& burst, const QByteArray& lastSent, const QDateTime& when, Bytes& stored,
                      const char* echoText, std::uint8_t answeringDevice = 0x07);

// The same, true when a stored telegram is to be handed on.
bool StoreReceivedFrame(const Bytes& buffer, const QByteArray& lastSent, const QDateTime& when,
                        Bytes& stored);
