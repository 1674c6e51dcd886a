// New games and the worker thread that plays Computer <> Computer games.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

// Handed to the worker as its only argument: nonzero `stop` tells it to finish at its next check.
struct WorkerControl {
    std::atomic<int32_t> stop;
};

extern WorkerControl workerControl;

// 1 from the start of a worker until its last act, which clears it and wakes whoever waits on it.
// The handle that _beginthread returns cannot serve for the wait: the thread's end closes it.
extern std::atomic<int32_t> autoPlayWorkerRunning;

// Stops a running worker, clears the drawing area, the board and the scores, draws the empty grid,
// the level label and the match panel, gives the first move to player 0 and, in Computer <> Computer
// play, starts a worker. User-interface thread only.
void StartNewGame();

// Raises `stop` and, when a worker has been started and not yet waited for, blocks until it has
// ended. User-interface thread only.
void StopAutoPlayWorker();

// The worker's procedure: both sides' moves, one at a time with a pause between, until the board
// is full or `stop` is raised.
void __cdecl AutoPlayWorker(void* control);
