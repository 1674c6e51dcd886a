// Watches the threads the program starts with _beginthread (the Computer <> Computer workers). The
// soak links with --wrap=_beginthread, so every start the engine makes comes through here.
//
// A new worker is held back until the thread of the one before has gone. A correct program has
// already waited for that worker's last act, so the hold lasts only while the old thread leaves;
// and since StartNewGame has cleared the board just before it starts the new worker, a board that
// is no longer empty once the old thread has gone means that the old worker still played while
// the new game began. That is recorded as a fault.
#pragma once

#include <string>

namespace vorpek::soak {

struct WorkerReport {
    int live = 0;     // worker threads started and not yet gone
    int started = 0;  // since the process began
    std::string fault;
};

WorkerReport Workers();

// Blocks until every watched thread has gone, so that none outlives the watch's own state at the
// end of the process.
void WaitForWorkersToLeave();

}  // namespace vorpek::soak
