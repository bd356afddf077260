/*
 * Packs the five blocks that GetDataArray returns for block numbers 1 to 5 behind a 12-byte
 * header, so they become one byte list for saving.
 */
#include "service/device_window/save_content.h"

#include "service/values/cls_quend_values.h"

#include <array>

Bytes SaveContent(const clsQuendValues& values) {
    std::array<Bytes, 5> blocks;
    // The 12 header bytes are 0, 5 and five two-byte lengths. For example, five 40-byte blocks
    // give 12 + 200 = 212 bytes.
    std::size_t total = 12;
    for (std::int16_t i = 0; i < 5; ++i) {
        values.GetDataArray(blocks[std::size_t(i)], std::int16_t(i + 1));
        total += blocks[std::size_t(i)].size();
    }
    Bytes content(total, 0);
    content[0] = 0;
    content[1] = 5;
    std::size_t at = 12;
    for (std::size_t i = 0; i < 5; ++i) {
        // Every block is far below 65536 bytes, so the split cannot fail.
        clsQuendValues::UInt2Byte(std::int32_t(blocks[i].size()), content[2 + 2 * i], content[3 + 2 * i]);
        std::copy(blocks[i].begin(), blocks[i].end(), content.begin() + std::ptrdiff_t(at));
        at += blocks[i].size();
    }
    return content;
}
