#pragma once
// Takes a fuzz input apart: single bytes and runs of bytes, zeros once it is used up.
#include "link/bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace fuzz {

class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::size_t remaining() const { return size_ - at_; }

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    // Up to n bytes (fewer at the end).
    Bytes bytes(std::size_t n) {
        n = std::min(n, remaining());
        Bytes out(data_ + at_, data_ + at_ + n);
        at_ += n;
        return out;
    }

    Bytes rest() { return bytes(remaining()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace fuzz
