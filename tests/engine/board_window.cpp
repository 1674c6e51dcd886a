#include "tests/engine/board_window.h"

#include <string>

#include "engine/game_state.h"
#include "engine/human_move.h"
#include "engine/new_game.h"
#include "shell/geometry.h"
#include "tests/support/pixels.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::testing {

namespace {

LRESULT CALLBACK BoardWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND OpenBoardWindow() {
    win32::headless::Install();
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BoardWindowProc;
    windowClass.lpszClassName = "BOARDTEST";
    RegisterClassExA(&windowClass);
    // Frameless, so that the client area is the whole drawing extent of the 20 x 20 board.
    HWND window = CreateWindowExA(0, "BOARDTEST", "board", WS_POPUP | WS_VISIBLE, 0, 0, LayoutWidthFor(20),
                                  LayoutHeightFor(20), nullptr, nullptr, nullptr, nullptr);
    return window;
}

}  // namespace

HWND BoardWindow() {
    static HWND window = OpenBoardWindow();
    return window;
}

void BoardTest::SetUp() {
    mainWindow = BoardWindow();
    ASSERT_NE(mainWindow, nullptr);
    StopAutoPlayWorker();
    workerControl.stop = 0;
    gameState.currentPlayer = 0;
    gameState.score[0] = gameState.score[1] = 0;
    gameState.gamesWon[0] = gameState.gamesWon[1] = 0;
    gameState.occupiedCount = 0;
    for (auto& row : gameState.board) {
        for (auto& cell : row) cell = 0;
    }
    UseSettings(6, 1, PLAYTYPE_HUMAN_COMPUTER);
    gameState.gameInProgress = 1;
}

void BoardTest::TearDown() {
    StopAutoPlayWorker();
    if (!HasFailure()) return;
    const std::string path = vorpek::test::SaveFailurePng(mainWindow, "board");
    ADD_FAILURE() << "the window is saved as " << path;
}

void UseSettings(int boardSize, int level, int playTypeId) {
    gameState.boardSize = boardSize;
    gameState.cellSize = cellPixels;
    gameState.level = level;
    gameState.playTypeId = playTypeId;
    layoutWidth = LayoutWidthFor(boardSize);
    layoutHeight = LayoutHeightFor(boardSize);
}

COLORREF BoardTest::Pixel(int x, int y) { return win32::headless::ClientPixel(mainWindow, x, y); }

std::vector<COLORREF> BoardTest::Pixels(RECT area) {
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; y++) {
        for (int x = area.left; x < area.right; x++) pixels.push_back(Pixel(x, y));
    }
    return pixels;
}

std::vector<COLORREF> BoardTest::Picture() { return Pixels({0, 0, layoutWidth, layoutHeight}); }

void BoardTest::Occupy(int row, int column) {
    gameState.board[row][column] = 1;
    gameState.occupiedCount++;
}

void BoardTest::ClickCell(int column, int row) {
    POINT centre = CellCentre(column, row);
    HandleBoardClick(centre.x, centre.y);
}

}  // namespace vorpek::testing
