// _beginthread starts a detached thread; _endthread ends it at once; the process may end while one
// still runs. The handle is never waited on, as the run-time closes it when the thread ends.

#include <gtest/gtest.h>
#include <process.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <semaphore>
#include <thread>

namespace {

const uintptr_t failed = static_cast<uintptr_t>(-1);

// Signalled when the thread's run-time data is freed, which happens only once the thread has ended.
std::binary_semaphore threadEnded{0};
struct ThreadData {
    void touch() {}
    ~ThreadData() { threadEnded.release(); }
};
thread_local ThreadData threadData;

struct ThreadRecord {
    std::thread::id thread;
    int argument = 0;
    bool pastEndThread = false;
};

void __cdecl RecordAndEnd(void* raw) {
    ThreadRecord* run = static_cast<ThreadRecord*>(raw);
    threadData.touch();
    run->thread = std::this_thread::get_id();
    run->argument = 7;
    _endthread();
    run->pastEndThread = true;
}

void __cdecl RecordAndReturn(void* raw) {
    ThreadRecord* run = static_cast<ThreadRecord*>(raw);
    threadData.touch();
    run->thread = std::this_thread::get_id();
    run->argument = 7;
}

TEST(BeginThread, RunsTheStartRoutineWithItsArgumentOnANewThread) {
    for (auto start : {RecordAndEnd, RecordAndReturn}) {
        ThreadRecord run;
        uintptr_t handle = _beginthread(start, 0, &run);
        ASSERT_NE(handle, failed);
        EXPECT_NE(handle, 0u);
        threadEnded.acquire();
        EXPECT_EQ(run.argument, 7);
        EXPECT_NE(run.thread, std::this_thread::get_id());
        EXPECT_FALSE(run.pastEndThread) << "_endthread returned";
    }
}

TEST(BeginThread, GivesEveryThreadItsOwnHandle) {
    ThreadRecord first, second;
    uintptr_t a = _beginthread(RecordAndReturn, 0, &first);
    threadEnded.acquire();
    uintptr_t b = _beginthread(RecordAndReturn, 0, &second);
    threadEnded.acquire();
    EXPECT_NE(a, b);
}

TEST(BeginThread, ReportsAnUnusableStackSizeAsMinusOne) {
    ThreadRecord run;
    EXPECT_EQ(_beginthread(RecordAndReturn, 1, &run), failed);
    EXPECT_EQ(run.argument, 0);
}

void __cdecl SpinForever(void*) {
    for (;;) std::this_thread::yield();
}

TEST(BeginThreadDeathTest, ARunningThreadDoesNotHoldUpTheEndOfTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            _beginthread(SpinForever, 0, nullptr);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

}  // namespace
