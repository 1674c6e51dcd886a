// The checks the soak makes after every step, on the test thread while the program's user-interface
// thread waits for input.
//
// The board, the occupied count and the scores belong to the Computer <> Computer worker while it
// plays, so they are read only when no worker runs: autoPlayWorkerRunning is the worker's last act,
// and reading 0 there orders everything it wrote before our reads. Only the user-interface thread
// starts workers, and it is idle while we look.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "win32/gdi/dc.h"

namespace vorpek::soak {

class Invariants {
public:
    // The live GDI objects of an idle program: what every step must return to.
    void TakeBaseline();

    // An empty string when every invariant holds, else the first that does not.
    std::string Check(HWND mainWindow);

    // How many checks could read the game record (no worker ran).
    long quietChecks = 0;
    long gamesSeenEnded = 0;

private:
    std::string CheckBoard();

    win32::gdi::ObjectCounts baseline_;
    // The board as last seen, to tell cells that a game of this size set outside its board.
    int seenSize_ = 0;
    bool sizeChanged_ = false;
    std::vector<int> seen_;
    bool seenEnded_ = false;
};

}  // namespace vorpek::soak
