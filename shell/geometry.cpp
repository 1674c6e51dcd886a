/*
 * Holds the drawing state the shell shares and derives the grid origin: N = 6 and c = 20 give (45,
 * 90).
 */
#include "shell/geometry.h"

#include "engine/game_state.h"

std::atomic<int32_t> layoutWidth = 0;
std::atomic<int32_t> layoutHeight = 0;

COLORREF player0Color = RGB(0, 0, 230);
COLORREF player1Color = RGB(200, 0, 200);

HWND mainWindow = nullptr;

int GridOriginX() { return (layoutWidth - (gameState.boardSize + 1) * gameState.cellSize) / 2 + 5; }

int GridOriginY() { return (layoutHeight - (gameState.boardSize + 1) * gameState.cellSize) / 2; }
