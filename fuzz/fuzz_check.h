#pragma once
// What a fuzz target does when a property breaks: it names the check and aborts, so libFuzzer
// keeps the input and the replay test fails loudly.
#include <string>

namespace fuzz {

[[noreturn]] void Fail(const char* what, const char* file, int line);

// The input being replayed, named in the failure message ("" under libFuzzer).
void SetInputName(const std::string& name);

} // namespace fuzz

#define FUZZ_CHECK(condition, what)                                                                          \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::fuzz::Fail(what, __FILE__, __LINE__);                                                          \
    } while (false)
