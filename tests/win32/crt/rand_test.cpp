// rand must give the Microsoft run-time's sequence, with one state per thread that starts at 1.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

const std::vector<int> seedOneSequence = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};

std::vector<int> Draw(size_t count) {
    std::vector<int> numbers;
    for (size_t k = 0; k < count; k++) numbers.push_back(rand());
    return numbers;
}

std::vector<int> DrawOnFreshThread(size_t count) {
    std::vector<int> numbers;
    std::thread([&] { numbers = Draw(count); }).join();
    return numbers;
}

TEST(Rand, FreshThreadGivesTheSeedOneSequence) { EXPECT_EQ(DrawOnFreshThread(10), seedOneSequence); }

TEST(Rand, EachThreadHasItsOwnStateStartingAtOne) {
    Draw(5);  // this thread's state moves on; a new thread's does not start from it
    EXPECT_EQ(DrawOnFreshThread(10), seedOneSequence);

    // Two threads drawing at the same time each get the whole sequence.
    std::vector<int> first, second;
    std::thread a([&] { first = Draw(1000); });
    std::thread b([&] { second = Draw(1000); });
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 10), seedOneSequence);
}

TEST(Rand, StaysWithinZeroToRandMaxAndReachesBothEnds) {
    std::vector<int> numbers = DrawOnFreshThread(1 << 20);
    int low = 32767, high = 0;
    for (int n : numbers) {
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 32767);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 32767);
}

}  // namespace
