#include "engine/new_game.h"

#include <process.h>
#include <windows.h>

#include "engine/computer_player.h"
#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"
#include "shell/panels.h"

// Both start at 0 and need no destruction, so nothing that tracks the worker holds up the end of the
// process.
WorkerControl workerControl = {0};
std::atomic<int32_t> autoPlayWorkerRunning = 0;

namespace {

// Whether a worker has been started and not yet waited for; the user-interface thread's alone.
int32_t autoPlayWorkerStarted = 0;

// The pause between two moves: a busy wait of 32000 x 50 empty passes, measured by its count of
// passes and not by a clock. The counters are volatile so that the passes are really performed.
void PauseBetweenMoves() {
    volatile int32_t outer = 0;
    while (outer < 32000) {
        volatile int32_t inner = 0;
        while (inner < 50) inner = inner + 1;
        outer = outer + 1;
    }
}

}  // namespace

void StopAutoPlayWorker() {
    workerControl.stop = 1;
    if (autoPlayWorkerStarted) {
        autoPlayWorkerRunning.wait(1);
        autoPlayWorkerStarted = 0;
    }
}

void StartNewGame() {
    StopAutoPlayWorker();
    gameState.occupiedCount = 0;
    ClearBackground();
    ClearBoard();
    DrawGrid(mainWindow);
    DrawLevelLabel();
    DrawMatchPanel();
    gameState.currentPlayer = 0;
    if (gameState.playTypeId == PLAYTYPE_COMPUTER_COMPUTER) {
        workerControl.stop = 0;
        autoPlayWorkerRunning = 1;
        // A failed start is not reported: the game stays on its empty board.
        if (_beginthread(AutoPlayWorker, 0, &workerControl) == (uintptr_t)-1) {
            autoPlayWorkerRunning = 0;
        } else {
            autoPlayWorkerStarted = 1;
        }
    }
}

void __cdecl AutoPlayWorker(void* control) {
    WorkerControl* worker = (WorkerControl*)control;
    while (gameState.occupiedCount < gameState.boardSize * gameState.boardSize && worker->stop == 0) {
        PlayComputerMove();
        gameState.currentPlayer = gameState.currentPlayer == 0 ? 1 : 0;
        PauseBetweenMoves();
    }
    autoPlayWorkerRunning = 0;
    autoPlayWorkerRunning.notify_all();
    _endthread();
}
