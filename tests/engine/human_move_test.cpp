// A person's click: the cell it maps to, when it is ignored, the turn, and the end of the game.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/game_state.h"
#include "engine/human_move.h"
#include "engine/new_game.h"
#include "tests/engine/board_window.h"
#include "tests/engine/referee.h"

namespace vorpek::testing {
namespace {

// Fixture for tests that click on the board, then read gameState and the pixels back. Cell takes
// the column first and gameState.board the row first, so the order flips wherever the two meet.
class HumanMove : public BoardTest {
protected:
    // The one cell that holds a disc after a single click on an empty 6 x 6 board, if any.
    std::optional<Cell> CellOfClick(int x, int y) {
        // The table test calls this helper once for each click, so the setup is repeated here to
        // keep a disc of the previous click from being taken for this one's.
        SetUp();
        UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
        StartNewGame();
        HandleBoardClick(x, y);
        std::optional<Cell> placed;
        // The scan covers 25 x 25 entries, not just the 6 x 6 in play, so a disc stored outside
        // the playing area is found as well.
        for (int row = 0; row < 25; row++) {
            for (int column = 0; column < 25; column++) {
                if (gameState.board[row][column] == 0) continue;
                EXPECT_FALSE(placed) << "a second disc";
                placed = Cell{column, row};
            }
        }
        EXPECT_EQ(gameState.occupiedCount, placed ? 1 : 0);
        return placed;
    }
};

// The expected cells follow (x - 45) / 20 and (y - 90) / 20. For example, x = 26 gives -19 / 20 =
// 0 and still hits column 0, x = 25 gives -1 and is ignored, and x = 165 gives 6, one past the
// last column.
TEST_F(HumanMove, MapsAClickToTheCellAtItsPosition) {
    struct ClickCase {
        int x, y;
        std::optional<Cell> cell;
    };
    // The division truncates toward zero, so up to 19 pixels left of or above the grid still count.
    const ClickCase cases[] = {
        {55, 100, Cell{0, 0}},   {30, 100, Cell{0, 0}},        {26, 100, Cell{0, 0}},
        {25, 100, std::nullopt}, {64, 100, Cell{0, 0}},        {60, 100, Cell{0, 0}},
        {65, 100, Cell{1, 0}},   {84, 100, Cell{1, 0}},        {145, 100, Cell{5, 0}},
        {164, 100, Cell{5, 0}},  {165, 100, std::nullopt},     {100, 71, Cell{2, 0}},
        {100, 70, std::nullopt}, {100, 109, Cell{2, 0}},       {100, 110, Cell{2, 1}},
        {100, 209, Cell{2, 5}},  {100, 210, std::nullopt},     {65, 110, Cell{1, 1}},
        {0, 0, std::nullopt},    {65535, 65535, std::nullopt},
    };
    for (const ClickCase& test : cases) {
        SCOPED_TRACE(::testing::Message() << "click at " << test.x << "," << test.y);
        EXPECT_EQ(CellOfClick(test.x, test.y), test.cell);
    }
}

TEST_F(HumanMove, HumanAgainstComputerGivesTheComputerItsReplyAtOnce) {
    StartNewGame();
    ClickCell(0, 0);
    EXPECT_EQ(gameState.board[0][0], 1);
    EXPECT_EQ(gameState.occupiedCount, 2);
    EXPECT_EQ(gameState.currentPlayer, 1);
    EXPECT_EQ(PixelAt(CellCentre(0, 0)), colourOf[0]);

    // A click on an occupied cell changes nothing, and the computer does not move.
    std::vector<COLORREF> before = Picture();
    ClickCell(0, 0);
    EXPECT_EQ(gameState.occupiedCount, 2);
    EXPECT_EQ(gameState.currentPlayer, 1);
    EXPECT_EQ(Picture(), before);
}

TEST_F(HumanMove, HumanAgainstHumanAlternatesOnlyOnAcceptedClicks) {
    UseSettings(6, 1, PLAYTYPE_HUMAN_HUMAN);
    StartNewGame();
    struct Step {
        Cell cell;
        bool accepted;
    };
    // Cell 1,0 comes again when it is occupied and 9,9 lies outside the 6 x 6 board, so both are
    // refused. The player to move before each step is therefore 0, 1, 0, 0, 1, 1, and 0 at the
    // end.
    const Step steps[] = {{{0, 0}, true}, {{1, 0}, true},  {{1, 0}, false},
                          {{2, 0}, true}, {{9, 9}, false}, {{3, 0}, true}};
    int expectedPlayer = 0;
    for (const Step& step : steps) {
        int placedBefore = gameState.occupiedCount;
        ClickCell(step.cell.column, step.cell.row);
        if (step.accepted) {
            // Checked before the flip, while expectedPlayer is still the side that placed the
            // disc.
            EXPECT_EQ(PixelAt(CellCentre(step.cell.column, step.cell.row)), colourOf[expectedPlayer]);
            expectedPlayer = 1 - expectedPlayer;
        }
        EXPECT_EQ(gameState.occupiedCount, placedBefore + (step.accepted ? 1 : 0));
        EXPECT_EQ(gameState.currentPlayer, expectedPlayer);
    }
}

TEST_F(HumanMove, ComputerAgainstComputerIgnoresEveryClick) {
    UseSettings(6, 1, PLAYTYPE_COMPUTER_COMPUTER);
    StopAutoPlayWorker();
    gameState.occupiedCount = 0;
    ClickCell(2, 2);
    EXPECT_EQ(gameState.board[2][2], 0);
    EXPECT_EQ(gameState.occupiedCount, 0);
}

TEST_F(HumanMove, TheClickThatFillsTheBoardDeclaresTheResultOnce) {
    struct FillCase {
        int boardSize;
        int playTypeId;
        int clicks;  // accepted clicks that fill the board
    };
    // On 5 x 5 the person places the 25th disc and the computer's turn only declares the end.
    for (FillCase test : {FillCase{5, PLAYTYPE_HUMAN_COMPUTER, 13}, FillCase{4, PLAYTYPE_HUMAN_COMPUTER, 8},
                          FillCase{4, PLAYTYPE_HUMAN_HUMAN, 16}}) {
        SCOPED_TRACE(::testing::Message()
                     << test.boardSize << " x " << test.boardSize << ", type " << test.playTypeId);
        // A new game keeps the tallies and the gameInProgress flag it finds, so without a fresh
        // setup the second case would start with the flag at 0 and an old win counted.
        SetUp();
        UseSettings(test.boardSize, 1, test.playTypeId);
        StartNewGame();
        int accepted = 0;
        for (int row = 0; row < test.boardSize; row++) {
            for (int column = 0; column < test.boardSize; column++) {
                // Cells the computer has taken are skipped, so that accepted counts only clicks
                // that place a disc. On 5 x 5 that is 13, with 12 replies between them.
                if (gameState.board[row][column] != 0) continue;
                ASSERT_EQ(gameState.gameInProgress, 1) << "ended early";
                ClickCell(column, row);
                accepted++;
            }
        }
        EXPECT_EQ(accepted, test.clicks);
        EXPECT_EQ(gameState.occupiedCount, test.boardSize * test.boardSize);
        EXPECT_EQ(gameState.gameInProgress, 0);
        int won = gameState.gamesWon[0] + gameState.gamesWon[1];
        // A draw adds one win to each side, so one declaration gives 2 there and 1 in a decided
        // game; a second declaration would double either.
        EXPECT_EQ(won, gameState.score[0] == gameState.score[1] ? 2 : 1) << "declared more than once";
    }
}

}  // namespace
}  // namespace vorpek::testing
