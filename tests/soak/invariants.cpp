#include "tests/soak/invariants.h"

#include "engine/game_state.h"
#include "engine/new_game.h"
#include "tests/shell/program.h"
#include "tests/soak/worker_watch.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::soak {
namespace {

std::string Counts(const win32::gdi::ObjectCounts& counts) {
    return std::to_string(counts.pens) + " pens, " + std::to_string(counts.brushes) + " brushes, " +
           std::to_string(counts.dcs) + " DCs";
}

}  // namespace

void Invariants::TakeBaseline() {
    // The system colour brushes live for the whole process once asked for, as on the platform; the
    // dialogs and menus ask for them. Made now, they are part of what every step returns to.
    for (int index = 0; GetSysColorBrush(index); index++) {
    }
    baseline_ = win32::gdi::LiveObjectCounts();
}

std::string Invariants::Check(HWND mainWindow) {
    // The size may change while a worker plays and no board is read: note it at every step.
    if (gameState.boardSize != seenSize_) {
        seenSize_ = gameState.boardSize;
        sizeChanged_ = true;
    }
    const WorkerReport workers = Workers();
    if (!workers.fault.empty()) return workers.fault;
    if (workers.live > 1) return std::to_string(workers.live) + " workers at once";

    if (!IsIconic(mainWindow)) {
        RECT rect{};
        GetWindowRect(mainWindow, &rect);
        const SIZE expected = test::WindowSizeFor(gameState.boardSize);
        if (rect.right - rect.left != expected.cx || rect.bottom - rect.top != expected.cy)
            return "window of " + std::to_string(rect.right - rect.left) + "x" +
                   std::to_string(rect.bottom - rect.top) + " for a board of " +
                   std::to_string(gameState.boardSize);
    }

    if (autoPlayWorkerRunning.load() != 0) return {};
    quietChecks++;
    // An open dialog or menu holds objects of its own; they must be gone once it closes.
    if (win32::headless::ShownWindows().size() <= 1) {
        const win32::gdi::ObjectCounts live = win32::gdi::LiveObjectCounts();
        if (live.pens != baseline_.pens || live.brushes != baseline_.brushes || live.dcs != baseline_.dcs)
            return "live GDI objects " + Counts(live) + ", idle program had " + Counts(baseline_);
    }
    return CheckBoard();
}

std::string Invariants::CheckBoard() {
    const int n = gameState.boardSize;
    const int cells = BOARD_GRID_CELLS * BOARD_GRID_CELLS;
    if (sizeChanged_) {
        // A new size: what lies beyond the new board is whatever bigger boards left there.
        seen_.assign(&gameState.board[0][0], &gameState.board[0][0] + cells);
        sizeChanged_ = false;
    }
    int occupied = 0;
    for (int row = 0; row < BOARD_GRID_CELLS; row++) {
        for (int column = 0; column < BOARD_GRID_CELLS; column++) {
            const int cell = gameState.board[row][column];
            auto where = [&] {
                return " at row " + std::to_string(row) + ", column " + std::to_string(column);
            };
            if (cell != 0 && cell != 1) return "cell value " + std::to_string(cell) + where();
            if (row < n && column < n) {
                occupied += cell;
            } else if (row <= n && column <= n) {
                if (cell) return "cell set on the edge of a board of " + std::to_string(n) + where();
            } else if (cell && !seen_[row * BOARD_GRID_CELLS + column]) {
                return "cell set beyond a board of " + std::to_string(n) + where();
            }
        }
    }
    seen_.assign(&gameState.board[0][0], &gameState.board[0][0] + cells);
    if (occupied != gameState.occupiedCount)
        return "occupiedCount " + std::to_string(gameState.occupiedCount) + " for " +
               std::to_string(occupied) + " occupied cells";

    const int all = 2 * (n - 1) * (n - 1);
    for (int player = 0; player < 2; player++) {
        if (gameState.score[player] < 0 || gameState.score[player] > all)
            return "score " + std::to_string(gameState.score[player]) + " of player " +
                   std::to_string(player) + " on a board of " + std::to_string(n);
    }
    const bool ended = occupied == n * n;
    if (ended && gameState.score[0] + gameState.score[1] != all)
        return "a full board of " + std::to_string(n) + " with scores " + std::to_string(gameState.score[0]) +
               " and " + std::to_string(gameState.score[1]);
    if (ended && !seenEnded_) gamesSeenEnded++;
    seenEnded_ = ended;
    return {};
}

}  // namespace vorpek::soak
