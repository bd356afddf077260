/*
 * Keeps the name of the input being replayed and, when a check fails, prints the check's text, its
 * source place and that name to stderr, then aborts.
 */
#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {
std::string& inputName() {
    static std::string name;
    return name;
}
} // namespace

void SetInputName(const std::string& name) {
    inputName() = name;
}

void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)%s%s\n", what, file, line,
                 inputName().empty() ? "" : " input ", inputName().c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
