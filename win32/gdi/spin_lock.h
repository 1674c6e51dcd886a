// A lock for critical sections of a few dozen instructions, such as the handle table's: taking it
// is one atomic exchange and releasing it one store, about half of what a mutex costs, which
// counts when the game makes several GDI calls for every shape it draws.
#pragma once

#include <atomic>
#include <thread>

namespace win32::gdi {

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

}  // namespace win32::gdi
