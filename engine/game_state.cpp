/*
 * Defines the shared game record with its starting settings and resets board and scores, leaving
 * occupiedCount to StartNewGame.
 */
#include "engine/game_state.h"

#include "shell/panels.h"

GameState gameState = {
    .boardSize = 6,
    .cellSize = 20,
    .level = 1,
    .playTypeId = PLAYTYPE_HUMAN_COMPUTER,
    .currentPlayer = 0,
    .score = {0, 0},
    .gamesWon = {0, 0},
    .occupiedCount = 0,
    .gameInProgress = 0,
    .board = {},
};

void ClearBoard() {
    // Inclusive bounds still fit the grid: size 20 clears indices 0 to 20 of 25.
    for (int column = 0; column <= gameState.boardSize; column++) {
        for (int row = 0; row <= gameState.boardSize; row++) {
            gameState.board[row][column] = 0;
        }
    }
    gameState.score[0] = 0;
    gameState.score[1] = 0;
    DrawScorePanel();
}
