// New games and Computer <> Computer play on the worker thread, checked against the referee.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "engine/new_game.h"
#include "shell/geometry.h"
#include "tests/engine/board_window.h"
#include "tests/engine/referee.h"

namespace vorpek::testing {
namespace {

class NewGame : public BoardTest {
protected:
    static void WaitForTheWorkerToEndByItself() { autoPlayWorkerRunning.wait(1); }

    // The bottom of the window, where the level label and the match panel stand.
    static RECT Bottom() { return {0, layoutHeight - 80, layoutWidth, layoutHeight}; }

    // Checks the finished game on the board against the referee's game, triangle by triangle.
    static void ExpectRefereedGame(const RefereedGame& game) {
        int n = gameState.boardSize;
        EXPECT_EQ(gameState.occupiedCount, n * n);
        for (int row = 0; row < n; row++) {
            for (int column = 0; column < n; column++) EXPECT_EQ(gameState.board[row][column], 1);
        }
        EXPECT_EQ(gameState.score[0], game.referee.score(0));
        EXPECT_EQ(gameState.score[1], game.referee.score(1));
        EXPECT_EQ(gameState.score[0] + gameState.score[1], 2 * (n - 1) * (n - 1));
        int wrong = 0;
        for (const ClaimedTriangle& t : game.referee.triangles()) {
            POINT inner = InnerPoint(t.cells);
            if (PixelAt(inner) != colourOf[t.owner] && ++wrong <= 5) {
                ADD_FAILURE() << "the triangle at " << inner.x << "," << inner.y << " is not player "
                              << t.owner << "'s";
            }
        }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(NewGame, PlaysAWholeComputerGameForEveryBoardSizeAndLevel) {
    for (int n : {4, 5, 6, 7, 8, 9, 10, 20}) {
        for (int level = 1; level <= 4; level++) {
            SCOPED_TRACE(::testing::Message() << n << " x " << n << ", level " << level);
            SetUp();
            UseSettings(n, level, PLAYTYPE_COMPUTER_COMPUTER);
            RefereedGame game = PlayComputerGame(n, level);
            if (n == 6) {
                ASSERT_EQ(game.moves[0], (Cell{5, 5}));
                ASSERT_EQ(game.moves[1], (Cell{4, 4}));
            }

            StartNewGame();
            WaitForTheWorkerToEndByItself();

            EXPECT_EQ(workerControl.stop, 0) << "the worker ends by itself on a full board";
            ExpectRefereedGame(game);
            EXPECT_EQ(gameState.gameInProgress, 0);
            int s0 = game.referee.score(0), s1 = game.referee.score(1);
            EXPECT_EQ(gameState.gamesWon[0], s0 >= s1 ? 1 : 0);
            EXPECT_EQ(gameState.gamesWon[1], s1 >= s0 ? 1 : 0);
            int half = layoutWidth / 2;
            EXPECT_EQ(Pixel(half + 37, 70), s0 == s1 ? ground : colourOf[s0 > s1 ? 0 : 1]) << "the marker";
            if (HasFailure()) return;
        }
    }
}

TEST_F(NewGame, AStoppedWorkerLeavesTheFirstMovesOfItsGame) {
    UseSettings(6, 3, PLAYTYPE_COMPUTER_COMPUTER);
    RefereedGame game = PlayComputerGame(6, 3);
    for (int attempt = 0; attempt < 20; attempt++) {
        StartNewGame();
        StopAutoPlayWorker();
        EXPECT_EQ(workerControl.stop, 1);
        int placed = gameState.occupiedCount;
        std::set<std::pair<int, int>> expected, shown;
        for (int k = 0; k < placed; k++) expected.insert({game.moves[k].column, game.moves[k].row});
        for (int row = 0; row < 6; row++) {
            for (int column = 0; column < 6; column++) {
                if (gameState.board[row][column]) shown.insert({column, row});
            }
        }
        EXPECT_EQ(shown, expected) << "after " << placed << " moves";
    }
}

TEST_F(NewGame, NewGamesDuringPlayLeaveOneWorkerOnACleanBoard) {
    UseSettings(7, 4, PLAYTYPE_COMPUTER_COMPUTER);
    RefereedGame game = PlayComputerGame(7, 4);
    // What New and a resize do while the worker plays: a click that is turned away, the layout
    // written with the values it holds, the flag set, and a new game.
    for (int restart = 0; restart < 30; restart++) {
        if (gameState.gameInProgress) ClickCell(3, 3);
        layoutWidth = LayoutWidthFor(7);
        layoutHeight = LayoutHeightFor(7);
        gameState.gameInProgress = 1;
        StartNewGame();
    }
    WaitForTheWorkerToEndByItself();
    ExpectRefereedGame(game);
}

TEST_F(NewGame, ResetScoresMeetingTheWorkersEndOfGameLosesNeither) {
    // Games that end in a win and in a draw: a reset either comes before the tally is added or after.
    for (int n : {4, 5}) {
        for (int level = 1; level <= 4; level++) {
            SCOPED_TRACE(::testing::Message() << n << " x " << n << ", level " << level);
            SetUp();
            UseSettings(n, level, PLAYTYPE_COMPUTER_COMPUTER);
            RefereedGame game = PlayComputerGame(n, level);
            int s0 = game.referee.score(0), s1 = game.referee.score(1);
            std::pair<int, int> result = {s0 >= s1 ? 1 : 0, s1 >= s0 ? 1 : 0};
            StartNewGame();
            while (autoPlayWorkerRunning == 1) {
                if (gameState.gameInProgress) ClickCell(1, 1);  // turned away during the game
                ResetScores();
            }
            StopAutoPlayWorker();
            std::pair<int, int> tallies = {gameState.gamesWon[0], gameState.gamesWon[1]};
            EXPECT_TRUE(tallies == result || tallies == std::make_pair(0, 0))
                << tallies.first << " to " << tallies.second;
            // The panel shows the tallies, exactly as a new game draws them.
            std::vector<COLORREF> shown = Pixels(Bottom());
            StartNewGame();
            StopAutoPlayWorker();
            EXPECT_EQ(shown, Pixels(Bottom()));
        }
    }
}

TEST_F(NewGame, StartsNoWorkerForTheOtherPlayTypes) {
    for (int playType : {PLAYTYPE_HUMAN_COMPUTER, PLAYTYPE_HUMAN_HUMAN}) {
        SetUp();
        UseSettings(6, 1, playType);
        StartNewGame();
        EXPECT_EQ(workerControl.stop, 1);
        EXPECT_EQ(autoPlayWorkerRunning, 0);
        StopAutoPlayWorker();  // nothing to wait for
        EXPECT_EQ(workerControl.stop, 1);
    }
}

TEST_F(NewGame, KeepsTalliesSettingsAndTheGameInProgressFlag) {
    UseSettings(5, 2, PLAYTYPE_COMPUTER_COMPUTER);
    StartNewGame();
    WaitForTheWorkerToEndByItself();
    ASSERT_EQ(gameState.gameInProgress, 0);
    StopAutoPlayWorker();  // the ended worker is waited for at once
    EXPECT_EQ(workerControl.stop, 1);
    int won0 = gameState.gamesWon[0], won1 = gameState.gamesWon[1];

    UseSettings(5, 2, PLAYTYPE_HUMAN_HUMAN);
    StartNewGame();

    EXPECT_EQ(gameState.gameInProgress, 0);
    EXPECT_EQ(gameState.gamesWon[0], won0);
    EXPECT_EQ(gameState.gamesWon[1], won1);
    EXPECT_EQ(gameState.boardSize, 5);
    EXPECT_EQ(gameState.level, 2);
    EXPECT_EQ(gameState.occupiedCount, 0);
    EXPECT_EQ(gameState.currentPlayer, 0);
    EXPECT_EQ(gameState.score[0], 0);
    EXPECT_EQ(gameState.score[1], 0);
    for (int row = 0; row <= 5; row++) {
        for (int column = 0; column <= 5; column++) EXPECT_EQ(gameState.board[row][column], 0);
    }
    // The empty board shows: every cell's centre is ground again.
    for (int row = 0; row < 5; row++) {
        for (int column = 0; column < 5; column++) EXPECT_EQ(PixelAt(CellCentre(column, row)), ground);
    }
}

TEST_F(NewGame, ClearsOnlyTheRowsAndColumnsOfTheNewBoardAndOneMore) {
    UseSettings(20, 1, PLAYTYPE_HUMAN_HUMAN);
    for (int row = 0; row < 20; row++) {
        for (int column = 0; column < 20; column++) Occupy(row, column);
    }
    UseSettings(4, 1, PLAYTYPE_HUMAN_HUMAN);
    StartNewGame();
    EXPECT_EQ(gameState.board[4][4], 0);
    EXPECT_EQ(gameState.board[0][4], 0);
    EXPECT_EQ(gameState.board[5][5], 1);
    EXPECT_EQ(gameState.board[0][5], 1);
    // The 4 x 4 game reads none of the old discs.
    for (int k = 0; k < 16; k++) ClickCell(k % 4, k / 4);
    EXPECT_EQ(gameState.score[0] + gameState.score[1], 18);
    EXPECT_EQ(gameState.gameInProgress, 0);
}

}  // namespace
}  // namespace vorpek::testing
