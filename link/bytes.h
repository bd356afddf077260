#pragma once
// Telegram and file data are plain unsigned bytes.
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
