/*
 * Wraps _beginthread to count the worker threads and to check that each new one finds a fresh
 * board. The wrapper waits until earlier workers have left, looks at the game record, then passes
 * Watched to the real function. Watched runs the worker's own routine, and Leaving counts it out
 * and wakes the waiters. One mutex guards the report throughout.
 */
#include "tests/soak/worker_watch.h"

#include <process.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/game_state.h"

extern "C" uintptr_t __real__beginthread(void(__cdecl* start)(void*), unsigned stackSize, void* argument);

namespace vorpek::soak {
namespace {

std::mutex lock;
std::condition_variable gone;
WorkerReport report;

struct Start {
    void(__cdecl* start)(void*);
    void* argument;
};

// Counts the thread as gone when its start routine returns, and when _endthread unwinds it.
struct Leaving {
    ~Leaving() {
        std::lock_guard hold(lock);
        report.live--;
        gone.notify_all();
    }
};

void __cdecl Watched(void* raw) {
    // Copies the record and frees it before the routine runs, as that may end in _endthread.
    const Start begin = *std::unique_ptr<Start>(static_cast<Start*>(raw));
    Leaving leaving;
    begin.start(begin.argument);
}

// What StartNewGame leaves before it starts a worker: an empty board of N and no points.
bool BoardIsFresh() {
    const int n = gameState.boardSize;
    if (gameState.occupiedCount != 0 || gameState.score[0] != 0 || gameState.score[1] != 0) return false;
    // The bound takes in the edge row and column: 81 cells for a board of 8.
    for (int row = 0; row <= n; row++) {
        for (int column = 0; column <= n; column++) {
            if (gameState.board[row][column] != 0) return false;
        }
    }
    return true;
}

}  // namespace

WorkerReport Workers() {
    std::lock_guard hold(lock);
    return report;
}

void WaitForWorkersToLeave() {
    std::unique_lock hold(lock);
    gone.wait(hold, [] { return report.live == 0; });
}

}  // namespace vorpek::soak

using namespace vorpek::soak;

extern "C" uintptr_t __wrap__beginthread(void(__cdecl* start)(void*), unsigned stackSize, void* argument) {
    {
        std::unique_lock hold(lock);
        gone.wait(hold, [] { return report.live == 0; });
        if (!BoardIsFresh() && report.fault.empty())
            report.fault = "a worker played on after the next game had begun";
        // Counted before the thread exists, so that Leaving cannot count it out first.
        report.live++;
        report.started++;
    }
    auto begin = std::make_unique<Start>(Start{start, argument});
    const uintptr_t handle = __real__beginthread(Watched, stackSize, begin.get());
    // No thread started, so the count is taken back, and `begin` still owns and frees the record.
    if (handle == static_cast<uintptr_t>(-1)) {
        std::lock_guard hold(lock);
        report.live--;
    } else {
        begin.release();  // the new thread owns it now
    }
    return handle;
}
