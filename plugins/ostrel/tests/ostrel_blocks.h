#pragma once
// Stored data blocks of device 7 for the value-model tests, framed and stamped by the link
// code as the host delivers them.
#include "plugins/ostrel/ostrel_fields.h"
#include "testsupport/telegram_builders.h"

#include <initializer_list>
#include <utility>

namespace ostreltest {

// Bytes to put at a position of the stored telegram (counted from the STX byte).
using Put = std::pair<int, Bytes>;

// Block 1..8 of the device with this serial number: data all zeros but the bytes put.
inline Bytes Block(int block, std::uint32_t serial, std::initializer_list<Put> puts = {},
                   const QDateTime& when = QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))) {
    const std::size_t dataBytes =
        std::size_t(ostrel::LastDataPosition(block) - ostrel::FirstDataPosition(block) + 1);
    Bytes payload = {7,
                     std::uint8_t(block),
                     std::uint8_t(serial >> 24),
                     std::uint8_t(serial >> 16),
                     std::uint8_t(serial >> 8),
                     std::uint8_t(serial)};
    payload.resize(payload.size() + dataBytes, 0);
    // Payload index of a stored position: the header before the device number is 2 or 4 bytes.
    const int header = block == 2 ? 4 : 2;
    for (const Put& put : puts) {
        for (std::size_t i = 0; i < put.second.size(); ++i)
            payload.at(std::size_t(put.first - header) + i) = put.second[i];
    }
    Bytes frame;
    BuildSendFrame(payload, true, frame);
    return hosttest::Stamp(frame, when);
}

} // namespace ostreltest
