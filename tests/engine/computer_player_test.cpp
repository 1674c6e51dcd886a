// The computer's choice of cell at each level, its random draw, and its move.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/computer_player.h"
#include "engine/game_state.h"
#include "engine/human_move.h"
#include "engine/new_game.h"
#include "tests/engine/board_window.h"
#include "tests/engine/referee.h"

namespace vorpek::testing {
namespace {

const Cell randomCell = {4, 5};  // stands for the random draw; empty in every case below

struct ChoiceCase {
    const char* what;
    std::vector<Cell> occupied;  // as {column, row}
    Cell chosen[4];              // at levels 1 to 4
};

const ChoiceCase choiceCases[] = {
    {"an empty board", {}, {randomCell, randomCell, randomCell, randomCell}},
    {"a single disc", {{2, 2}}, {randomCell, randomCell, randomCell, randomCell}},
    {"two side by side", {{0, 0}, {1, 0}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
    {"two one above the other", {{0, 0}, {0, 1}}, {randomCell, {1, 1}, {1, 1}, {1, 1}}},
    {"the level-4 shape", {{2, 1}, {1, 2}, {3, 2}, {3, 3}}, {randomCell, {3, 1}, {3, 1}, {2, 2}}},
    {"the level-4 shape with the cell below",
     {{2, 1}, {1, 2}, {3, 2}, {2, 3}},
     {randomCell, {3, 1}, {3, 1}, {3, 1}}},
    {"a column of three scanned before any pair",
     {{3, 2}, {3, 3}, {3, 4}, {0, 0}, {1, 0}},
     {{1, 1}, {1, 1}, {2, 3}, {2, 3}}},
    {"a row of three in row 0", {{1, 0}, {2, 0}, {3, 0}}, {{2, 1}, {2, 1}, {2, 1}, {2, 1}}},
    {"two above one another, the cell to the right taken",
     {{0, 0}, {0, 1}, {1, 1}},
     {{1, 2}, {1, 0}, {1, 0}, {1, 0}}},
    {"a pair in row 0 with no row above it", {{0, 0}, {1, 0}, {1, 1}}, {randomCell, {2, 1}, {2, 1}, {2, 1}}},
    {"two on a falling diagonal", {{1, 1}, {2, 2}}, {randomCell, {2, 1}, {2, 1}, {2, 1}}},
    {"two side by side in row 1, the cells below taken",
     {{1, 1}, {2, 1}, {2, 2}, {1, 2}},
     {{2, 3}, {1, 0}, {1, 0}, {1, 0}}},
};

class ComputerPlayer : public BoardTest {};

TEST_F(ComputerPlayer, ChoosesTheLevelsPatternCellOrKeepsTheRandomOne) {
    for (const ChoiceCase& test : choiceCases) {
        for (int level = 1; level <= 4; level++) {
            SCOPED_TRACE(::testing::Message() << test.what << ", level " << level);
            SetUp();
            UseSettings(6, level, PLAYTYPE_HUMAN_COMPUTER);
            Referee referee(6);
            for (Cell c : test.occupied) {
                Occupy(c.row, c.column);
                referee.place(c, 0);
            }
            int column = randomCell.column, row = randomCell.row;
            ChooseComputerCell(&column, &row);
            EXPECT_EQ((Cell{column, row}), test.chosen[level - 1]);
            EXPECT_EQ(referee.computerChoice(level, randomCell), test.chosen[level - 1])
                << "the referee disagrees";
        }
    }
}

// The user-interface thread's random source is fresh only once; a new thread gives a fresh one.
template <typename Body>
void OnFreshRandomSource(Body body) {
    std::thread(body).join();
}

TEST_F(ComputerPlayer, AnswersTheFirstClickFromAFreshRandomSource) {
    struct FirstReply {
        Cell human;
        Cell computer;
    };
    // The first four numbers of a fresh source, modulo 6, are 5, 5, 4 and 4.
    for (FirstReply test : {FirstReply{{0, 0}, {5, 5}}, FirstReply{{5, 5}, {4, 4}}}) {
        SetUp();
        StartNewGame();
        OnFreshRandomSource([&] { ClickCell(test.human.column, test.human.row); });
        EXPECT_EQ(gameState.board[test.computer.row][test.computer.column], 1);
        EXPECT_EQ(gameState.occupiedCount, 2);
        EXPECT_EQ(gameState.currentPlayer, 1);
        // The disc's inner part shows its player's colour.
        POINT human = CellCentre(test.human.column, test.human.row);
        POINT computer = CellCentre(test.computer.column, test.computer.row);
        EXPECT_EQ(Pixel(human.x, human.y + 2), colourOf[0]);
        EXPECT_EQ(Pixel(computer.x, computer.y + 2), colourOf[1]);
    }
}

TEST_F(ComputerPlayer, OnAFullBoardDrawsNoNumberAndEndsTheGameOnce) {
    UseSettings(4, 1, PLAYTYPE_HUMAN_COMPUTER);
    StartNewGame();
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++) Occupy(row, column);
    }
    gameState.score[0] = 10;
    gameState.score[1] = 8;
    std::vector<COLORREF> boardBefore = Pixels({gridLeft, gridTop, gridLeft + 81, gridTop + 81});
    int nextNumber = 0;
    OnFreshRandomSource([&] {
        PlayComputerMove();
        nextNumber = rand();
    });
    EXPECT_EQ(nextNumber, 41) << "a number was drawn";
    EXPECT_EQ(gameState.occupiedCount, 16);
    EXPECT_EQ(gameState.gamesWon[0], 1);
    EXPECT_EQ(gameState.gamesWon[1], 0);
    EXPECT_EQ(gameState.gameInProgress, 0);
    EXPECT_EQ(Pixels({gridLeft, gridTop, gridLeft + 81, gridTop + 81}), boardBefore) << "a disc was drawn";
}

TEST_F(ComputerPlayer, EndsTheGameWithTheMoveThatFillsTheBoard) {
    UseSettings(4, 1, PLAYTYPE_HUMAN_COMPUTER);
    StartNewGame();
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++) {
            if (row != 2 || column != 1) Occupy(row, column);
        }
    }
    gameState.currentPlayer = 1;
    PlayComputerMove();
    EXPECT_EQ(gameState.board[2][1], 1);
    EXPECT_EQ(gameState.occupiedCount, 16);
    EXPECT_EQ(gameState.score[1], 4) << "the last cell closes a triangle in each of its four blocks";
    EXPECT_EQ(gameState.gamesWon[1], 1);
    EXPECT_EQ(gameState.gameInProgress, 0);
}

}  // namespace
}  // namespace vorpek::testing
