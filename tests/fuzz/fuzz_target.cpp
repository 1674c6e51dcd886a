// The libFuzzer entry shared by the targets: VORPEK_FUZZ_CHECK names the check from parser_checks.h
// that each input goes through. An unsound answer aborts, which libFuzzer reports as a crash and
// keeps the input of.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/parser_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string fault = vorpek::fuzz::VORPEK_FUZZ_CHECK({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) {
        std::fprintf(stderr, "unsound answer: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
