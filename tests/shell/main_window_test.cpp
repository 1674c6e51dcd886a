// The main window as a person meets it: the first board, clicks, changes of size, minimising,
// moving, repaints and Reset Scores.

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using Entry = MessageRecorder::Entry;
constexpr int kAny = MessageRecorder::kAnyDepth;

class MainWindow : public ProgramTest {
protected:
    // With left and top at 0, right and bottom are the same as width and height, so they can be
    // compared with the size directly.
    static void ExpectAtTheCornerWithBoard(int boardSize) {
        RECT rect = ScreenRect(Main());
        SIZE size = WindowSizeFor(boardSize);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, size.cx);
        EXPECT_EQ(rect.bottom, size.cy);
    }
    // Checks the screen and the state together: no centre pixel has a player's colour, both scores
    // are 0 and player 0 is to move.
    static void ExpectEmptyBoard(int boardSize) {
        EXPECT_EQ(DiscsOnBoard(boardSize, 0) + DiscsOnBoard(boardSize, 1), 0);
        EXPECT_EQ(gameState.score[0], 0);
        EXPECT_EQ(gameState.score[1], 0);
        EXPECT_EQ(gameState.currentPlayer, 0);
    }
};

TEST_F(MainWindow, StartsWithOneEmptyBoardAtTheScreenCorner) {
    std::vector<headless::NativeWindowState> shown = headless::ShownWindows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Vorpek");
    ExpectAtTheCornerWithBoard(6);
    ExpectEmptyBoard(6);
    EXPECT_EQ(Pixel({kGridLeft + 5, kGridTop + 5}), kGround);
    EXPECT_EQ(gameState.gameInProgress, 1);
    EXPECT_EQ(layoutWidth, 220);
    EXPECT_EQ(layoutHeight, 320);
}

TEST_F(MainWindow, ClickPlaysThePersonsDiscAndTheComputersReply) {
    // Beeps are compared with a count taken beforehand, so sounds made during the start do not
    // matter.
    const int beeps = headless::BeepCount();
    // One click yields two discs, since the settings at the start are person against computer.
    // Only the person's cell is known in advance; the reply is found by counting discs.
    ClickCell(2, 3);
    EXPECT_EQ(Pixel(CellCentre(2, 3)), kPlayerColour[0]);
    EXPECT_EQ(DiscsOnBoard(6, 0), 1);
    EXPECT_EQ(DiscsOnBoard(6, 1), 1);
    EXPECT_EQ(headless::BeepCount(), beeps + 1);
    EXPECT_EQ(clickX, CellCentre(2, 3).x);
    EXPECT_EQ(clickY, CellCentre(2, 3).y);

    // A click on an occupied cell is no move.
    ClickCell(2, 3);
    EXPECT_EQ(DiscsOnBoard(6, 0) + DiscsOnBoard(6, 1), 2);
}

TEST_F(MainWindow, HumanAgainstHumanAlternatesColours) {
    ChooseSetting(IDM_TYPE, IDC_HUMAN_HUMAN);
    const std::vector<POINT> moves = {{0, 0}, {1, 0}, {5, 5}};
    // The colour follows the move number: moves 0, 1 and 2 give players 0, 1 and 0. A total of
    // three discs afterwards shows that no computer reply came in between.
    for (size_t i = 0; i < moves.size(); i++) {
        ClickCell(moves[i].x, moves[i].y);
        EXPECT_EQ(Pixel(CellCentre(moves[i].x, moves[i].y)), kPlayerColour[i % 2]) << "move " << i;
    }
    EXPECT_EQ(DiscsOnBoard(6, 0) + DiscsOnBoard(6, 1), 3);
}

TEST_F(MainWindow, EveryPressBeepsAndShowsTheCrossUntilTheMouseMoves) {
    const int beeps = headless::BeepCount();
    // In the top panel: the position goes to the engine, which places nothing.
    ClickClient({10, 10});
    EXPECT_EQ(headless::BeepCount(), beeps + 1);
    EXPECT_EQ(headless::CurrentCursor(), win32::drivers::CursorShape::Cross);
    EXPECT_EQ(DiscsOnBoard(6, 0) + DiscsOnBoard(6, 1), 0);
    EXPECT_EQ(clickX, 10);
    EXPECT_EQ(clickY, 10);

    // A move of two pixels inside the same window is enough to bring the arrow back.
    headless::MoveMouse(ToScreen(Main(), {12, 12}));
    headless::RunUntilIdle();
    EXPECT_EQ(headless::CurrentCursor(), win32::drivers::CursorShape::Arrow);
}

TEST_F(MainWindow, AfterTheEndOfAGameClicksOnlyBeepUntilTheWindowIsResized) {
    // The smallest number of moves: a 4 x 4 board is full after 16 discs.
    ChooseSetting(IDM_SIZE, IDC_SIZE_4);
    PlayToTheEnd(4);
    // The sum of both tallies is used here and at the end, so the test does not depend on who
    // wins.
    const int tallies = gameState.gamesWon[0] + gameState.gamesWon[1];
    EXPECT_GE(tallies, 1);

    // A repaint shows a new board but leaves the game over.
    RequestRepaint();
    ExpectEmptyBoard(4);
    const int beeps = headless::BeepCount();
    ClickCell(1, 1);
    EXPECT_EQ(headless::BeepCount(), beeps + 1);
    EXPECT_TRUE(CellIsEmpty(1, 1));

    // The resize starts a game, so the same cell that refused a disc above takes one now. The
    // tallies have to stay as they were, as no further game has ended.
    headless::ResizeByUser(Main(), 300, 400);
    headless::RunUntilIdle();
    ClickCell(1, 1);
    EXPECT_EQ(Pixel(CellCentre(1, 1)), kPlayerColour[0]);
    EXPECT_EQ(gameState.gamesWon[0] + gameState.gamesWon[1], tallies);
}

TEST_F(MainWindow, RepaintInTheMiddleOfAGameStartsItAgain) {
    // Level 2 differs from the level 1 of a fresh start, so a repaint that put the settings back
    // to their defaults would show.
    ChooseSetting(IDM_LEVEL, IDC_LEVEL_2);
    ClickCell(0, 0);
    ClickCell(1, 1);
    const int tally0 = gameState.gamesWon[0], tally1 = gameState.gamesWon[1];
    // Recording begins after the two moves, so their button messages stay out of the sequence.
    MessageRecorder recorder(Main());

    RequestRepaint();

    EXPECT_TRUE(SequenceMatches(recorder.Acted(), {{WM_PAINT, 0, 0}}));
    ExpectEmptyBoard(6);
    EXPECT_EQ(gameState.gameInProgress, 1);
    EXPECT_EQ(gameState.level, 2);
    EXPECT_EQ(gameState.gamesWon[0], tally0);
    EXPECT_EQ(gameState.gamesWon[1], tally1);
    ExpectAtTheCornerWithBoard(6);
}

TEST_F(MainWindow, ChangeOfSizeSnapsBackToTheCornerWithANewGame) {
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case& change :
         {Case{"larger", 400, 500}, Case{"smaller", 150, 200}, Case{"wider", 260, 320}}) {
        SCOPED_TRACE(change.name);
        // Puts discs on the board in every round; without them the check for an empty board would
        // prove nothing.
        ClickCell(3, 3);
        // Lives for one round only. The recorder of the round before has put the old window
        // procedure back by now, and the new one starts with an empty recording.
        MessageRecorder recorder(Main());
        headless::ResizeByUser(Main(), change.width, change.height);
        headless::RunUntilIdle();
        // The snap back sends the second WM_SIZE from inside the first; one repaint follows.
        EXPECT_TRUE(
            SequenceMatches(recorder.Acted(), {{WM_SIZE, 0, 0}, {WM_SIZE, 0, 1}, {WM_PAINT, 0, kAny}}));
        ExpectAtTheCornerWithBoard(6);
        ExpectEmptyBoard(6);
        EXPECT_EQ(gameState.gameInProgress, 1);
    }
}

TEST_F(MainWindow, MinimisingAndRestoringEachStartANewGame) {
    struct Case {
        const char* name;
        void (*act)(HWND);
        win32::drivers::ShowState state;
    };
    for (const Case& change : {Case{"minimise", headless::Iconify, win32::drivers::ShowState::Iconic},
                               Case{"restore", headless::Deiconify, win32::drivers::ShowState::Normal}}) {
        SCOPED_TRACE(change.name);
        // Cleared by hand, so that finding 1 afterwards proves that this very change started a
        // game.
        gameState.gameInProgress = 0;
        MessageRecorder recorder(Main());
        change.act(Main());
        headless::RunUntilIdle();
        std::vector<Entry> acted = recorder.Acted();
        ASSERT_FALSE(acted.empty());
        // Only the first message is fixed; what follows it may differ between minimising and
        // restoring.
        EXPECT_EQ(acted.front(), (Entry{WM_SIZE, 0, 0}));
        EXPECT_EQ(gameState.gameInProgress, 1);
        EXPECT_EQ(headless::NativeWindows().front().state, change.state);
    }
    // The last case restored the window, so place, board and play can be checked on a normal
    // window again.
    ExpectAtTheCornerWithBoard(6);
    ExpectEmptyBoard(6);
    ClickCell(3, 3);
    EXPECT_EQ(Pixel(CellCentre(3, 3)), kPlayerColour[0]);
}

TEST_F(MainWindow, MovingByTheCaptionKeepsPlaceAndGameUntilNew) {
    ClickCell(3, 3);
    {
        // The block ends the recording before New is chosen. An empty expected list means that
        // none of the recorded kinds arrived, neither WM_SIZE nor WM_PAINT; a WM_MOVE would not be
        // listed.
        MessageRecorder recorder(Main());
        headless::MoveByUser(Main(), 100, 80);
        headless::RunUntilIdle();
        EXPECT_TRUE(SequenceMatches(recorder.Acted(), {}));
    }
    RECT rect = ScreenRect(Main());
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 80);
    EXPECT_EQ(Pixel(CellCentre(3, 3)), kPlayerColour[0]);

    // The window stands at (100, 80) here, so New has to bring it back to the corner as well as
    // clear the board.
    ChooseByKeyboard(IDM_NEW);
    ExpectAtTheCornerWithBoard(6);
    ExpectEmptyBoard(6);
    EXPECT_EQ(gameState.gameInProgress, 1);
}

TEST_F(MainWindow, NewAtTheCornerOnlyStartsANewGame) {
    ClickCell(3, 3);
    MessageRecorder recorder(Main());
    ChooseByKeyboard(IDM_NEW);
    // The counterpart of the moved window: already at the corner, the command causes no WM_SIZE
    // and no WM_PAINT, so the empty board was drawn while the command was handled.
    EXPECT_TRUE(SequenceMatches(recorder.Acted(), {{WM_COMMAND, IDM_NEW, 0}}));
    ExpectEmptyBoard(6);
}

TEST_F(MainWindow, ResetScoresClearsTheTalliesAndLeavesTheGame) {
    // The size has to be set before the first picture is taken, since the place of the bottom
    // panel depends on the board size.
    ChooseSetting(IDM_SIZE, IDC_SIZE_4);
    // The bottom panel with both tallies at 0, as the first game shows it.
    auto bottomPanel = [] {
        std::vector<COLORREF> pixels;
        RECT client{};
        GetClientRect(Main(), &client);
        // Starts one pixel below the bottom edge of the four rows of cells and runs to the end of
        // the client area, so discs never enter the picture.
        for (int y = kGridTop + 4 * kCell + 1; y < client.bottom; y++) {
            for (int x = 0; x < client.right; x++) pixels.push_back(Pixel({x, y}));
        }
        return pixels;
    };
    const std::vector<COLORREF> noGamesWon = bottomPanel();
    PlayToTheEnd(4);
    // Shows that a won game changes the panel. Otherwise the later comparison with the empty
    // tallies would pass even if nothing were drawn.
    ASSERT_NE(bottomPanel(), noGamesWon);

    // The finished game takes no more discs, so a new one is begun to have a game under way when
    // the scores are reset.
    ChooseByKeyboard(IDM_NEW);
    ClickCell(0, 0);
    // Kept as they are now rather than written as fixed numbers; the reset has to leave them
    // alone.
    const int score0 = gameState.score[0], score1 = gameState.score[1];
    ChooseByKeyboard(IDM_RESETSCORES);

    EXPECT_EQ(gameState.gamesWon[0], 0);
    EXPECT_EQ(gameState.gamesWon[1], 0);
    EXPECT_EQ(bottomPanel(), noGamesWon);
    EXPECT_EQ(Pixel(CellCentre(0, 0)), kPlayerColour[0]);
    // The one disc of player 1 is the computer's reply to the click at (0, 0). It is still there,
    // so the reset did not start the game again.
    EXPECT_EQ(DiscsOnBoard(4, 1), 1);
    EXPECT_EQ(gameState.score[0], score0);
    EXPECT_EQ(gameState.score[1], score1);
    EXPECT_EQ(gameState.gameInProgress, 1);
}

}  // namespace
}  // namespace vorpek::test
