#include "engine/computer_player.h"

#include <cstdlib>

#include "engine/claims.h"
#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"

namespace {

// A cell relative to the anchor [i][j].
struct Offset {
    int row;
    int column;
};

// A pattern: at an anchor, when every `occupied` cell holds a disc and `chosen` is empty, the
// computer plays `chosen`. Each stage-1 cell closes triangles in at least three blocks around it,
// each stage-2 cell in at least two, each stage-3 cell in at least one.
struct Pattern {
    int minLevel;
    int minI;  // further condition on the anchor: i >= minI and j >= minJ
    int minJ;
    int occupiedCount;
    Offset occupied[4];
    Offset chosen;
};

// The stages run in order, each over all its anchors: i from 0 to N - lastIBack, j from firstJ to
// N - 2, and at one anchor the patterns in the order given.
struct Stage {
    int minLevel;
    int lastIBack;
    int firstJ;
    int patternCount;
    Pattern patterns[4];
};

// clang-format off
const Stage stages[] = {
    // Stage 1, level 4 only: anchors i from 0 to N - 3, j from 1 to N - 2.
    {4, 3, 1, 1, {
        {4, 0, 0, 4, {{0, 0}, {1, -1}, {1, 1}, {2, 1}}, {1, 0}},  // A: discs above, left, right and below right
    }},
    // Stage 2, levels 3 and 4: anchors i and j from 0 to N - 2.
    {3, 2, 0, 3, {
        {3, 1, 1, 3, {{0, -1}, {0, 0}, {0, 1}}, {1, 0}},   // B1: below the middle of a row of three
        {3, 1, 1, 3, {{-1, 0}, {0, 0}, {1, 0}}, {0, -1}},  // B2: left of the middle of a column of three
        {3, 1, 0, 3, {{-1, 0}, {0, 0}, {1, 0}}, {0, 1}},   // B3: right of the middle of a column of three
    }},
    // Stage 3, every level: anchors i and j from 0 to N - 2.
    {1, 2, 0, 4, {
        {1, 0, 0, 2, {{0, 0}, {0, 1}}, {1, 1}},   // C1: below the right one of two side by side
        {2, 0, 0, 2, {{0, 0}, {1, 0}}, {1, 1}},   // C2: right of the lower one of two stacked
        {2, 1, 0, 2, {{0, 0}, {0, 1}}, {-1, 0}},  // C3: above the left one of two side by side
        {2, 0, 0, 2, {{0, 0}, {1, 1}}, {0, 1}},   // C4: the upper right corner of a falling diagonal
    }},
};
// clang-format on

bool Matches(const Pattern& pattern, int i, int j) {
    const BoardGrid& board = gameState.board;
    if (i < pattern.minI || j < pattern.minJ) return false;
    if (board[i + pattern.chosen.row][j + pattern.chosen.column] != 0) return false;
    for (int k = 0; k < pattern.occupiedCount; k++) {
        if (board[i + pattern.occupied[k].row][j + pattern.occupied[k].column] != 1) return false;
    }
    return true;
}

}  // namespace

void ChooseComputerCell(int* column, int* row) {
    int n = gameState.boardSize;
    int level = gameState.level;
    for (const Stage& stage : stages) {
        if (level < stage.minLevel) continue;
        for (int i = 0; i <= n - stage.lastIBack; i++) {
            for (int j = stage.firstJ; j <= n - 2; j++) {
                // Every pattern holds a disc at its anchor.
                if (gameState.board[i][j] != 1) continue;
                for (int p = 0; p < stage.patternCount; p++) {
                    const Pattern& pattern = stage.patterns[p];
                    if (level < pattern.minLevel || !Matches(pattern, i, j)) continue;
                    *row = i + pattern.chosen.row;
                    *column = j + pattern.chosen.column;
                    return;
                }
            }
        }
    }
}

void PlayComputerMove() {
    int n = gameState.boardSize;
    if (gameState.occupiedCount < n * n) {
        int column, row;
        // Two numbers per try, the column first; the board has an empty cell, so the draw ends.
        do {
            column = rand() % n;
            row = rand() % n;
        } while (gameState.board[row][column] == 1);
        ChooseComputerCell(&column, &row);
        DrawDisc(mainWindow, column, row);
        ClaimTriangles(row, column);
        gameState.board[row][column] = 1;
        gameState.occupiedCount++;
    }
    if (gameState.occupiedCount >= n * n) EndGame();
}
