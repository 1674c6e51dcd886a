// Computer <> Computer play under the shell: the Type dialog starts it, the worker plays to the
// end while the user-interface thread stays responsive, and a new choice stops it.

#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;

class ComputerPlay : public ProgramTest {
protected:
    // Waits, without sleeping, until the running worker has ended its game.
    static void WaitForTheWorker() {
        autoPlayWorkerRunning.wait(1);
        headless::RunUntilIdle();
    }
};

TEST_F(ComputerPlay, TypeOkStartsAGameThatTheWorkerPlaysToTheEnd) {
    ChooseSetting(IDM_SIZE, IDC_SIZE_4);
    ChooseSetting(IDM_TYPE, IDC_COMPUTER_COMPUTER);
    EXPECT_EQ(gameState.playTypeId, PLAYTYPE_COMPUTER_COMPUTER);
    WaitForTheWorker();

    // A full board: every triangle of it claimed, and the game over.
    EXPECT_EQ(gameState.occupiedCount, 16);
    EXPECT_EQ(gameState.score[0] + gameState.score[1], 2 * 3 * 3);
    EXPECT_EQ(gameState.gameInProgress, 0);
    const int tallies = gameState.gamesWon[0] + gameState.gamesWon[1];
    EXPECT_TRUE(tallies == 1 || tallies == 2) << tallies;

    // A new game replays the same game: the worker's random source starts afresh with each thread.
    const int won0 = gameState.gamesWon[0], won1 = gameState.gamesWon[1];
    ChooseByKeyboard(IDM_NEW);
    WaitForTheWorker();
    EXPECT_EQ(gameState.gamesWon[0], 2 * won0);
    EXPECT_EQ(gameState.gamesWon[1], 2 * won1);
}

TEST_F(ComputerPlay, ClicksDuringTheGameLeaveItTheSameGame) {
    ChooseSetting(IDM_SIZE, IDC_SIZE_10);
    ChooseSetting(IDM_TYPE, IDC_COMPUTER_COMPUTER);
    WaitForTheWorker();
    const int score0 = gameState.score[0], score1 = gameState.score[1];

    // The same game again, with a person clicking on the board while it runs.
    ChooseByKeyboard(IDM_NEW);
    for (int cell = 0; cell < 10; cell++) ClickCell(cell, cell);
    WaitForTheWorker();
    EXPECT_EQ(gameState.score[0], score0);
    EXPECT_EQ(gameState.score[1], score1);
    EXPECT_EQ(gameState.occupiedCount, 100);
}

TEST_F(ComputerPlay, AnotherPlayTypeStopsTheWorkerAndClicksCountAgain) {
    // The largest board keeps the worker busy for as long as the dialog takes.
    ChooseSetting(IDM_SIZE, IDC_SIZE_20);
    ChooseSetting(IDM_TYPE, IDC_COMPUTER_COMPUTER);
    ChooseSetting(IDM_TYPE, IDC_HUMAN_COMPUTER);

    EXPECT_EQ(autoPlayWorkerRunning, 0);
    EXPECT_EQ(gameState.playTypeId, PLAYTYPE_HUMAN_COMPUTER);
    EXPECT_EQ(DiscsOnBoard(20, 0) + DiscsOnBoard(20, 1), 0);
    ClickCell(10, 10);
    EXPECT_EQ(DiscsOnBoard(20, 0), 1);
    EXPECT_EQ(DiscsOnBoard(20, 1), 1);
}

TEST_F(ComputerPlay, ResetScoresDuringAGameLetsItsResultCountFromZero) {
    ChooseSetting(IDM_SIZE, IDC_SIZE_4);
    ChooseSetting(IDM_TYPE, IDC_COMPUTER_COMPUTER);
    WaitForTheWorker();
    ASSERT_GE(gameState.gamesWon[0] + gameState.gamesWon[1], 1);

    ChooseSetting(IDM_SIZE, IDC_SIZE_20);
    ChooseByKeyboard(IDM_RESETSCORES);
    WaitForTheWorker();
    // Whether the 20 x 20 game ended before the reset or after, the tallies hold no more than its
    // own result: neither the 4 x 4 game's nor a lost reset.
    EXPECT_LE(gameState.gamesWon[0], 1);
    EXPECT_LE(gameState.gamesWon[1], 1);
}

TEST_F(ComputerPlay, TheWindowStaysResponsiveWhileTheWorkerPlays) {
    ChooseSetting(IDM_SIZE, IDC_SIZE_20);
    ChooseSetting(IDM_TYPE, IDC_COMPUTER_COMPUTER);
    ChooseByKeyboard(IDM_ABOUT);
    ASSERT_NE(ShownDialog(), nullptr);
    Type(VK_ESCAPE);
    EXPECT_EQ(ShownDialog(), nullptr);
    WaitForTheWorker();
    EXPECT_EQ(gameState.occupiedCount, 400);
    EXPECT_EQ(gameState.score[0] + gameState.score[1], 2 * 19 * 19);
}

}  // namespace
}  // namespace vorpek::test
