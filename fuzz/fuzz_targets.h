#pragma once
// The fuzz targets: each takes one input and checks its properties with FUZZ_CHECK. libFuzzer
// calls one of them per executable (libfuzzer_main.cpp); the replay test calls each with the
// files under corpus/<name>/ and regressions/<name>/.
#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

#define TOLVAD_FUZZ_TARGET(name, function) int function(const std::uint8_t* data, std::size_t size);
#include "fuzz/fuzz_targets.def"
#undef TOLVAD_FUZZ_TARGET

} // namespace fuzz
