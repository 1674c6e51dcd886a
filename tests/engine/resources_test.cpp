// Every drawing gives back its device context and deletes its pen or brush, game after game.

#include <gtest/gtest.h>

#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/geometry.h"
#include "shell/drawing.h"
#include "tests/engine/board_window.h"
#include "win32/gdi/dc.h"

namespace vorpek::testing {
namespace {

class Resources : public BoardTest {};

TEST_F(Resources, ManyGamesLeaveNoPenBrushOrDeviceContextBehind) {
    StartNewGame();
    const win32::gdi::ObjectCounts before = win32::gdi::LiveObjectCounts();

    for (int game = 0; game < 10; game++) {
        UseSettings(game % 2 ? 6 : 5, 1 + game % 4, PLAYTYPE_HUMAN_COMPUTER);
        StartNewGame();
        for (int k = 0; k < 36; k++) ClickCell(k % 6, k / 6);
        ResetScores();
    }
    UseSettings(20, 4, PLAYTYPE_COMPUTER_COMPUTER);
    StartNewGame();
    autoPlayWorkerRunning.wait(1);
    DrawTextAtCharCell(mainWindow, 1, 1, "x");

    EXPECT_EQ(win32::gdi::LiveObjectCounts(), before);
}

}  // namespace
}  // namespace vorpek::testing
