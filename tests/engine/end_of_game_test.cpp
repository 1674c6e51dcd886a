// The result of a full board: the texts, the winner's marker, the tallies and the match panel.

#include <gtest/gtest.h>

#include <cstring>

#include "engine/end_of_game.h"
#include "engine/game_state.h"
#include "engine/human_move.h"
#include "engine/new_game.h"
#include "shell/geometry.h"
#include "shell/drawing.h"
#include "tests/engine/board_window.h"

namespace vorpek::testing {
namespace {

class EndOfGame : public BoardTest {
protected:
    // The result line as a fresh drawing of `text` at y = 60 shows it, for comparison.
    std::vector<COLORREF> ResultLine() { return Pixels({0, 60, layoutWidth, 81}); }
    std::vector<COLORREF> ResultLineOf(const char* text, int winner) {
        ClearRectangle(mainWindow, 0, 60, layoutWidth, 21);
        if (winner >= 0) {
            int half = layoutWidth / 2;
            DrawTriangleAt(mainWindow, half + 20, 60, half + 40, 60, half + 40, 80, winner);
        }
        if (*text) DrawCentredText(text, 60);
        return ResultLine();
    }
};

TEST_F(EndOfGame, AnnouncesTheWinnerOrADrawAndCountsIt) {
    struct ResultCase {
        int score0, score1;
        const char* text;
        int winner;  // -1 for a draw
        int won0, won1;
    };
    for (ResultCase test : {ResultCase{26, 24, "Winner ", 0, 1, 0}, ResultCase{24, 26, "Winner ", 1, 0, 1},
                            ResultCase{25, 25, "Match Nul", -1, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << test.score0 << " to " << test.score1);
        SetUp();
        StartNewGame();
        gameState.score[0] = test.score0;
        gameState.score[1] = test.score1;

        EndGame();

        EXPECT_EQ(gameState.gameInProgress, 0);
        EXPECT_EQ(gameState.gamesWon[0], test.won0);
        EXPECT_EQ(gameState.gamesWon[1], test.won1);
        // The marker (130, 60), (150, 60), (150, 80) on the 6 x 6 board, right angle at the top right.
        COLORREF marker = Pixel(147, 63);
        if (test.winner >= 0) {
            EXPECT_EQ(marker, colourOf[test.winner]);
        } else {
            EXPECT_EQ(marker, ground);
        }
        std::vector<COLORREF> shown = ResultLine();
        EXPECT_EQ(shown, ResultLineOf(test.text, test.winner));
        EXPECT_NE(shown, ResultLineOf("", test.winner)) << "no text";
        // The bottom of the window shows the new tallies, as the next new game draws them.
        RECT bottom = {0, 240, 220, 320};
        std::vector<COLORREF> panel = Pixels(bottom);
        StartNewGame();
        EXPECT_EQ(panel, Pixels(bottom));
    }
}

TEST_F(EndOfGame, PlacesTheMarkerRightOfTheMiddleForEveryBoardSize) {
    for (int n : {4, 5, 6, 7, 8, 9, 10, 20}) {
        SCOPED_TRACE(::testing::Message() << n << " x " << n);
        SetUp();
        UseSettings(n, 1, PLAYTYPE_HUMAN_HUMAN);
        StartNewGame();
        gameState.score[1] = 1;
        EndGame();
        int half = LayoutWidthFor(n) / 2;
        // Inside near the right-angle corner (half + 40, 60), outside beyond its right and lower edges.
        EXPECT_EQ(Pixel(half + 38, 61), colourOf[1]);
        EXPECT_EQ(Pixel(half + 37, 70), colourOf[1]);
        EXPECT_EQ(Pixel(half + 41, 70), ground);
        EXPECT_EQ(Pixel(half + 30, 79), ground);
    }
}

TEST_F(EndOfGame, TalliesRunAcrossGames) {
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    struct Scores {
        int score0, score1;
    };
    for (Scores s : {Scores{20, 30}, Scores{25, 25}, Scores{30, 20}}) {
        StartNewGame();
        gameState.score[0] = s.score0;
        gameState.score[1] = s.score1;
        EndGame();
    }
    EXPECT_EQ(gameState.gamesWon[0], 2);
    EXPECT_EQ(gameState.gamesWon[1], 2);
}

TEST_F(EndOfGame, ResetScoresShowsExactlyTheNewTallies) {
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    gameState.gamesWon[0] = 12;
    gameState.gamesWon[1] = 3;
    StartNewGame();

    ResetScores();

    EXPECT_EQ(gameState.gamesWon[0], 0);
    EXPECT_EQ(gameState.gamesWon[1], 0);
    // No digit of the old 12 stands beside the new 0: the window is what a new game with the
    // tallies at 0 shows.
    std::vector<COLORREF> afterReset = Picture();
    StartNewGame();
    EXPECT_EQ(afterReset, Picture());
}

}  // namespace
}  // namespace vorpek::testing
