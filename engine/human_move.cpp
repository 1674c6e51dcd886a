#include "engine/human_move.h"

#include "engine/claims.h"
#include "engine/computer_player.h"
#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "shell/drawing.h"
#include "shell/geometry.h"

void HandleBoardClick(int x, int y) {
    int n = gameState.boardSize;
    int c = gameState.cellSize;
    // Truncating division: up to c - 1 pixels left of or above the grid still count as column or row 0.
    int column = (x - GridOriginX()) / c;
    int row = (y - GridOriginY()) / c;

    if (gameState.playTypeId == PLAYTYPE_COMPUTER_COMPUTER) return;
    if (column >= n || row >= n || row < 0 || column < 0) return;
    if (gameState.board[row][column] == 1) return;

    if (gameState.playTypeId == PLAYTYPE_HUMAN_COMPUTER) gameState.currentPlayer = 0;
    DrawDisc(mainWindow, column, row);
    gameState.occupiedCount++;
    ClaimTriangles(row, column);
    gameState.board[row][column] = 1;

    if (gameState.currentPlayer == 0 && gameState.playTypeId == PLAYTYPE_HUMAN_HUMAN) {
        gameState.currentPlayer = 1;
    } else {
        gameState.currentPlayer = 0;
    }
    if (gameState.playTypeId == PLAYTYPE_HUMAN_COMPUTER) {
        gameState.currentPlayer = 1;
        PlayComputerMove();
    }
    // In Human <> Computer games the computer's turn has already declared a full board over.
    if (gameState.occupiedCount >= n * n && gameState.gameInProgress == 1) EndGame();
}
