// _beginthread/_endthread over POSIX threads. The thread is detached: the handle that _beginthread
// returns stands for it only until it ends, as the run-time closes its handle then, so nobody may
// wait on it, and nothing here holds up the end of the process.

#include <process.h>
#include <pthread.h>

#include <atomic>
#include <memory>

namespace {

struct ThreadStart {
    void(__cdecl* start)(void*);
    void* argument;
};

void* RunThread(void* raw) {
    const ThreadStart begin = *std::unique_ptr<ThreadStart>(static_cast<ThreadStart*>(raw));
    begin.start(begin.argument);
    return nullptr;  // returning from the start routine ends the thread as _endthread does
}

// Handles are never reused, so a stale one cannot name a later thread.
std::atomic<uintptr_t> lastHandle{0};

}  // namespace

extern "C" uintptr_t _beginthread(void(__cdecl* start)(void*), unsigned stackSize, void* argument) {
    const uintptr_t failed = static_cast<uintptr_t>(-1);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (stackSize != 0 && pthread_attr_setstacksize(&attributes, stackSize) != 0) {
        pthread_attr_destroy(&attributes);
        return failed;
    }
    auto begin = std::make_unique<ThreadStart>(ThreadStart{start, argument});
    pthread_t thread;
    const int result = pthread_create(&thread, &attributes, RunThread, begin.get());
    pthread_attr_destroy(&attributes);
    if (result != 0) return failed;
    begin.release();  // the new thread owns it now
    return lastHandle.fetch_add(1) + 1;
}

// Ends the calling thread at once; locals on its stack are not destroyed in the platform's run-time,
// and callers must not rely on it either way.
extern "C" void _endthread(void) { pthread_exit(nullptr); }
