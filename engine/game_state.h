// The program-wide game record, the board grid, the play types and the player numbering.
#pragma once

#include <atomic>
#include <cstdint>

// Ways of playing, carried as the identifiers of the Type dialog's radio buttons.
#define PLAYTYPE_COMPUTER_COMPUTER 1001
#define PLAYTYPE_HUMAN_HUMAN 1002
#define PLAYTYPE_HUMAN_COMPUTER 1020

// Room for the largest board (20 x 20) and the extra row and column that ClearBoard empties.
#define BOARD_GRID_CELLS 25

// Indexed [row][column]; 0 is an empty cell, 1 a cell holding a disc of either player.
typedef int32_t BoardGrid[BOARD_GRID_CELLS][BOARD_GRID_CELLS];

// The fields that the user-interface thread may touch while the Computer <> Computer worker plays
// (gameInProgress, the gamesWon tallies) are atomic; every other field belongs to whichever thread
// plays at the time, and the hand-over between the threads orders their accesses.
struct GameState {
    int32_t boardSize;
    int32_t cellSize;
    int32_t level;
    int32_t playTypeId;
    int32_t currentPlayer;
    int32_t score[2];
    std::atomic<int32_t> gamesWon[2];
    int32_t occupiedCount;
    std::atomic<int32_t> gameInProgress;
    BoardGrid board;
};

extern GameState gameState;

// Empties rows and columns 0 to N of the board, sets both scores to 0 and redraws the score panel.
void ClearBoard();
