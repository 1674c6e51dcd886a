// The engine's speed on the headless desktop: a whole 20 x 20 Computer <> Computer game with every
// move and every drawing call but without the worker's pause, and a new game's full redraw.

#include <benchmark/benchmark.h>

#include "engine/computer_player.h"
#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/geometry.h"
#include "tests/engine/board_window.h"

namespace vorpek::testing {
namespace {

void UseBoard(int boardSize, int level, int playTypeId) {
    mainWindow = BoardWindow();
    UseSettings(boardSize, level, playTypeId);
}

// The worker's loop, played on this thread: one move, then the switch of the player.
void ComputerGame(benchmark::State& state) {
    UseBoard(20, static_cast<int>(state.range(0)), PLAYTYPE_HUMAN_HUMAN);
    for (auto _ : state) {
        state.PauseTiming();
        StartNewGame();
        state.ResumeTiming();
        while (gameState.occupiedCount < 20 * 20) {
            PlayComputerMove();
            gameState.currentPlayer = gameState.currentPlayer == 0 ? 1 : 0;
        }
    }
}
BENCHMARK(ComputerGame)->ArgName("level")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void NewGameRedraw(benchmark::State& state) {
    UseBoard(20, 1, PLAYTYPE_HUMAN_COMPUTER);
    for (auto _ : state) StartNewGame();
}
BENCHMARK(NewGameRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorpek::testing

BENCHMARK_MAIN();
