// What the program-wide records hold when the process starts, before any game or window.

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/geometry.h"

namespace {

// A plain TEST without the board fixture, because preparing a board or a game would change the
// values read here. It needs a process in which nothing has done so yet.
TEST(StartValues, AreTheSettingsOfEveryRunAndAnEmptyRecord) {
    EXPECT_EQ(gameState.boardSize, 6);
    EXPECT_EQ(gameState.cellSize, 20);
    EXPECT_EQ(gameState.level, 1);
    EXPECT_EQ(gameState.playTypeId, PLAYTYPE_HUMAN_COMPUTER);
    EXPECT_EQ(gameState.currentPlayer, 0);
    EXPECT_EQ(gameState.score[0] + gameState.score[1], 0);
    EXPECT_EQ(gameState.gamesWon[0] + gameState.gamesWon[1], 0);
    EXPECT_EQ(gameState.occupiedCount, 0);
    EXPECT_EQ(gameState.gameInProgress, 0);
    // Walks the whole array, not only the 6 x 6 cells in play, and stops at the first entry that
    // isn't 0.
    for (const auto& row : gameState.board) {
        for (int cell : row) ASSERT_EQ(cell, 0);
    }
    EXPECT_EQ(workerControl.stop, 0);
    EXPECT_EQ(autoPlayWorkerRunning, 0);
    EXPECT_EQ(layoutWidth, 0);
    EXPECT_EQ(layoutHeight, 0);
    EXPECT_EQ(mainWindow, nullptr);
    EXPECT_EQ(player0Color, RGB(0, 0, 230));
    EXPECT_EQ(player1Color, RGB(200, 0, 200));
}

}  // namespace
