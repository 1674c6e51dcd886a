// A lock for critical sections of a few dozen instructions, such as the handle table's, a window
// record's or one drawing call's: taking it is one atomic exchange and releasing it a plain store,
// half of what a mutex costs, which counts when a program makes several calls for every shape it
// draws. A thread that finds it taken yields until it is free.
#pragma once

#include <atomic>
#include <thread>

namespace win32 {

class SpinLock {
public:
    void lock() {
        while (held_.exchange(true, std::memory_order_acquire))
            while (held_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() { held_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> held_{false};
};

}  // namespace win32
