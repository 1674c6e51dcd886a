// The About dialog and the three settings dialogs, driven with the mouse and the keys: what OK
// commits, what Cancel leaves alone, and which choice each opening shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "shell/geometry.h"
#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using Entry = MessageRecorder::Entry;
// Stands for any nesting depth where a test does not care how deep a message arrives.
constexpr int kAny = MessageRecorder::kAnyDepth;

// Each test starts with the window and settings that ProgramTest provides; within a test, the
// settings carry over from one case to the next.
class Dialogs : public ProgramTest {
protected:
    // Returns null when the command brought up no dialog, so callers assert on the result before
    // using it.
    static HWND Open(WORD command) {
        ChooseByKeyboard(command);
        return ShownDialog();
    }
    // Looks at the screen, not at the game state, and recognises only a disc of the first player.
    static bool DiscStaysAt(int column, int row) {
        return Pixel(CellCentre(column, row)) == kPlayerColour[0];
    }
};

// One settings dialog: its radio buttons in on-screen order, with the setting each commits.
struct SettingsDialog {
    const char* name;
    WORD command;
    // The title as the program shows it: the Type dialog is titled "Size" and the other two
    // "Dialog".
    const char* caption;
    // Runs in parallel with the values: choosing the button at an index commits the value at the
    // same index, so both lists must keep the same length and order.
    std::vector<int> radios;
    std::vector<int> values;
    // Reads the game state at the time of the call, so the same entry serves for the value before
    // and after a dialog.
    std::function<int()> setting;
};

// Built once, on the first call. The order Type, Level, Size is relied on by the test that looks
// up the opening choices by index.
const std::vector<SettingsDialog>& AllSettingsDialogs() {
    static const std::vector<SettingsDialog> dialogs = {
        {"Type",
         IDM_TYPE,
         "Size",
         {IDC_HUMAN_COMPUTER, IDC_HUMAN_HUMAN, IDC_COMPUTER_COMPUTER},
         {PLAYTYPE_HUMAN_COMPUTER, PLAYTYPE_HUMAN_HUMAN, PLAYTYPE_COMPUTER_COMPUTER},
         [] { return int(gameState.playTypeId); }},
        {"Level",
         IDM_LEVEL,
         "Dialog",
         {IDC_LEVEL_1, IDC_LEVEL_2, IDC_LEVEL_3, IDC_LEVEL_4},
         {1, 2, 3, 4},
         [] { return int(gameState.level); }},
        {"Size",
         IDM_SIZE,
         "Dialog",
         {IDC_SIZE_4, IDC_SIZE_5, IDC_SIZE_6, IDC_SIZE_7, IDC_SIZE_8, IDC_SIZE_9, IDC_SIZE_10, IDC_SIZE_20},
         {4, 5, 6, 7, 8, 9, 10, 20},
         [] { return int(gameState.boardSize); }},
    };
    return dialogs;
}

TEST_F(Dialogs, AboutClosesOnOkEscapeAndCloseBoxAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
    };
    const std::vector<Case> cases = {
        {"OK", [](HWND about) { ClickControl(about, IDOK); }},
        {"Enter", [](HWND) { Type(VK_RETURN); }},
        {"Escape", [](HWND) { Type(VK_ESCAPE); }},
        {"close box", [](HWND about) { headless::PressCloseBox(about), headless::RunUntilIdle(); }},
    };
    // A disc on the board gives each way of closing something to lose: a new game or a missed
    // repaint would show at this cell.
    ClickCell(2, 2);
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        HWND about = Open(IDM_ABOUT);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(Title(about), "About");
        way.close(about);
        EXPECT_EQ(ShownDialog(), nullptr);
        EXPECT_TRUE(DiscStaysAt(2, 2));
        EXPECT_EQ(gameState.gameInProgress, 1);
    }
}

TEST_F(Dialogs, OkCommitsTheClickedChoiceAndTheNextOpeningShowsIt) {
    for (const SettingsDialog& settings : AllSettingsDialogs()) {
        for (size_t i = 0; i < settings.radios.size(); i++) {
            SCOPED_TRACE(::testing::Message() << settings.name << " choice " << i);
            // Committing this choice starts a worker that plays on the same board, so the check
            // for an empty cell below could not hold.
            if (settings.command == IDM_TYPE && settings.values[i] == PLAYTYPE_COMPUTER_COMPUTER) continue;
            // The corner cell exists on every board size that the loop passes through. Its disc
            // must be gone after OK.
            ClickCell(0, 0);
            HWND dialog = Open(settings.command);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(Title(dialog), settings.caption);
            ClickControl(dialog, settings.radios[i]);
            // Checked before OK, so a click that missed the button is told apart from a choice
            // that was not committed.
            EXPECT_EQ(CheckedRadio(dialog, settings.radios), settings.radios[i]);
            ClickControl(dialog, IDOK);

            EXPECT_EQ(ShownDialog(), nullptr);
            EXPECT_EQ(settings.setting(), settings.values[i]);
            EXPECT_TRUE(CellIsEmpty(0, 0)) << "OK starts a new game";
            EXPECT_EQ(gameState.gameInProgress, 1);

            // The second opening shows whether the dialog remembers the choice. Escape then closes
            // it so that the next round starts without an open dialog.
            dialog = Open(settings.command);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(CheckedRadio(dialog, settings.radios), settings.radios[i]);
            Type(VK_ESCAPE);
        }
    }
}

TEST_F(Dialogs, CancelEscapeAndCloseBoxChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(HWND)> cancel;
    };
    const std::vector<Case> cases = {
        {"Cancel", [](HWND dialog) { ClickControl(dialog, IDCANCEL); }},
        {"Escape", [](HWND) { Type(VK_ESCAPE); }},
        {"close box", [](HWND dialog) { headless::PressCloseBox(dialog), headless::RunUntilIdle(); }},
    };
    for (const SettingsDialog& settings : AllSettingsDialogs()) {
        for (const Case& way : cases) {
            SCOPED_TRACE(::testing::Message() << settings.name << " by " << way.name);
            // Each round ends with an OK that starts a new game, so the cell is free again for
            // this click.
            ClickCell(2, 2);
            const int before = settings.setting();
            HWND dialog = Open(settings.command);
            ASSERT_NE(dialog, nullptr);
            // Zero would mean that no button is checked, which the next line rules out.
            const int remembered = CheckedRadio(dialog, settings.radios);
            EXPECT_NE(remembered, 0);
            // The cancelled click must differ from the remembered choice, or cancelling would
            // prove nothing. It takes the last button, or the first when the last is the
            // remembered one: with level 1 remembered, level 4 is clicked.
            ClickControl(dialog,
                         settings.radios.back() == remembered ? settings.radios[0] : settings.radios.back());
            way.cancel(dialog);

            EXPECT_EQ(ShownDialog(), nullptr);
            EXPECT_EQ(settings.setting(), before);
            EXPECT_TRUE(DiscStaysAt(2, 2));
            // Opening again shows that the dialog has dropped the cancelled click, which the
            // unchanged setting alone would not reveal.
            dialog = Open(settings.command);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(CheckedRadio(dialog, settings.radios), remembered);
            // OK now commits the remembered choice, not the click that was cancelled.
            Type(VK_RETURN);
            EXPECT_EQ(settings.setting(), before);
        }
    }
}

TEST_F(Dialogs, OpeningsStartFromSixBySixLevelOneHumanAgainstComputer) {
    // The entries follow the order of AllSettingsDialogs, since one index serves both lists.
    const std::vector<int> expected = {IDC_HUMAN_COMPUTER, IDC_LEVEL_1, IDC_SIZE_6};
    for (size_t i = 0; i < expected.size(); i++) {
        const SettingsDialog& settings = AllSettingsDialogs()[i];
        SCOPED_TRACE(settings.name);
        HWND dialog = Open(settings.command);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(CheckedRadio(dialog, settings.radios), expected[i]);
        // Leaves by Escape so that looking at one dialog commits nothing before the next is
        // opened.
        Type(VK_ESCAPE);
    }
}

TEST_F(Dialogs, ArrowKeysMoveTheChoiceAndEnterCommitsIt) {
    struct Case {
        const char* name;
        WORD command;
        UINT arrow;
        std::function<int()> setting;
        int expected;
    };
    // The opening puts the focus on the remembered button; an arrow checks its neighbour in
    // template order.
    const std::vector<Case> cases = {
        {"Level 1 then down", IDM_LEVEL, VK_DOWN, [] { return int(gameState.level); }, 2},
        {"Level 2 then up", IDM_LEVEL, VK_UP, [] { return int(gameState.level); }, 1},
        {"6 x 6 then down", IDM_SIZE, VK_DOWN, [] { return int(gameState.boardSize); }, 7},
    };
    // The cases depend on their order: the second starts from the level 2 that the first has
    // committed. The third starts from the opening size and moves from 6 to 7.
    for (const Case& keys : cases) {
        SCOPED_TRACE(keys.name);
        ASSERT_NE(Open(keys.command), nullptr);
        Type(keys.arrow);
        Type(VK_RETURN);
        EXPECT_EQ(ShownDialog(), nullptr);
        EXPECT_EQ(keys.setting(), keys.expected);
    }
}

TEST_F(Dialogs, OkWithoutAClickStartsANewGameWithTheSameSettings) {
    for (const SettingsDialog& settings : AllSettingsDialogs()) {
        SCOPED_TRACE(settings.name);
        // The settings stay equal either way, so this disc is the only evidence that a new game
        // has begun.
        ClickCell(1, 1);
        const int before = settings.setting();
        HWND dialog = Open(settings.command);
        ASSERT_NE(dialog, nullptr);
        Type(VK_RETURN);
        EXPECT_EQ(ShownDialog(), nullptr);
        EXPECT_EQ(settings.setting(), before);
        EXPECT_TRUE(CellIsEmpty(1, 1));
    }
}

TEST_F(Dialogs, OkAfterAFinishedGameLetsClicksCountAgain) {
    // The board size has to match the 4 that is handed to PlayToTheEnd below. OK in the Size
    // dialog keeps it, as no other button is clicked there.
    ChooseSetting(IDM_SIZE, IDC_SIZE_4);
    for (const SettingsDialog& settings : AllSettingsDialogs()) {
        SCOPED_TRACE(settings.name);
        PlayToTheEnd(4);
        HWND dialog = Open(settings.command);
        ASSERT_NE(dialog, nullptr);
        ClickControl(dialog, IDOK);
        EXPECT_EQ(gameState.gameInProgress, 1);
        // The game being in progress is not enough: the click must also reach the board and paint
        // the first player's disc in the far corner.
        ClickCell(3, 3);
        EXPECT_EQ(Pixel(CellCentre(3, 3)), kPlayerColour[0]);
    }
}

TEST_F(Dialogs, SizeOkMovesTheWindowToTheCornerAtTheBoardsSize) {
    struct Case {
        int id;
        int boardSize;
        std::vector<Entry> messages;
    };
    // A new size resizes the window from inside the dialog: its WM_SIZE comes within the command.
    const std::vector<Entry> resized = {{WM_COMMAND, IDM_SIZE, 0}, {WM_SIZE, 0, 1}, {WM_PAINT, 0, kAny}};
    // The third case chooses 4 again while the board already has that size: no WM_SIZE or repaint
    // is expected, yet the window must still return to the corner.
    const std::vector<Case> cases = {
        {IDC_SIZE_20, 20, resized},
        {IDC_SIZE_4, 4, resized},
        {IDC_SIZE_4, 4, {{WM_COMMAND, IDM_SIZE, 0}}},
        {IDC_SIZE_10, 10, resized},
    };
    for (const Case& size : cases) {
        SCOPED_TRACE(::testing::Message() << size.boardSize << " x " << size.boardSize);
        // Moves the window away first; otherwise it could already stand in the corner and the
        // position check would pass without any move.
        headless::MoveByUser(Main(), 40, 30);
        headless::RunUntilIdle();
        ClickCell(0, 0);
        // Made after the move and the click so that their messages stay out of the comparison.
        // Each case gets its own recorder.
        MessageRecorder recorder(Main());
        ChooseSetting(IDM_SIZE, size.id);
        EXPECT_TRUE(SequenceMatches(recorder.Acted(), size.messages));

        RECT rect = ScreenRect(Main());
        SIZE expected = WindowSizeFor(size.boardSize);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right - rect.left, expected.cx);
        EXPECT_EQ(rect.bottom - rect.top, expected.cy);
        // The layout's own idea of its size has to follow the window, or drawing and clicks would
        // work with stale measures.
        EXPECT_EQ(layoutWidth, expected.cx);
        EXPECT_EQ(layoutHeight, expected.cy);
        EXPECT_EQ(DiscsOnBoard(size.boardSize, 0) + DiscsOnBoard(size.boardSize, 1), 0);
        // The last cell, such as 19,19 on the 20 x 20 board, is empty ground first and takes a
        // disc after the click. This shows that drawing and click handling both use the new size.
        EXPECT_EQ(Pixel(CellCentre(size.boardSize - 1, size.boardSize - 1)), kGround);
        ClickCell(size.boardSize - 1, size.boardSize - 1);
        EXPECT_EQ(Pixel(CellCentre(size.boardSize - 1, size.boardSize - 1)), kPlayerColour[0]);
    }
}

}  // namespace
}  // namespace vorpek::test
