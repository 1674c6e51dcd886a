// The Microsoft C run-time's rand: a linear-congruential generator with one state per thread.
// Defined here so that the program's calls bind to this sequence instead of the C library's, whose
// sequence differs and whose state the whole process shares. <cstdlib> is left out on purpose: the C
// library marks its declaration noexcept, which this definition need not repeat.

#include <cstdint>

namespace {

// Every thread starts as if it had been seeded with 1; nothing in the program seeds it.
thread_local uint32_t randomState = 1;

}  // namespace

extern "C" int rand(void) {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7FFF);
}
