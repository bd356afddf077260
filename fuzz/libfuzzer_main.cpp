// The libFuzzer entry of one target; CMake names the target function in TOLVAD_FUZZ_ENTRY.
#include "fuzz/fuzz_targets.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The same locale the unit tests pin, so a finding replays the same way there.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::TOLVAD_FUZZ_ENTRY(data, size);
}
