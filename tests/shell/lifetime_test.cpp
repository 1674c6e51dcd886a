// The program's start and end: the start-up show command reaches the window, and every way of
// closing the window ends the program with exit code 0.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using Entry = MessageRecorder::Entry;

class Lifetime : public ProgramTest {};

// Walks four ways to close the window. Each one has to leave an exit code, the exact message
// sequence and no window on the desktop.
TEST_F(Lifetime, EveryWayOfClosingEndsWithExitCodeZero) {
    struct Case {
        const char* name;
        std::function<void()> close;
        std::vector<Entry> messages;
    };
    // The third number of an entry is the depth: WM_DESTROY at depth 1 arrives while the window
    // procedure is still busy with the WM_COMMAND or WM_CLOSE before it.
    const std::vector<Case> cases = {
        {"Exit by the keyboard",
         [] { ChooseByKeyboard(IDM_EXIT); },
         {{WM_COMMAND, IDM_EXIT, 0}, {WM_DESTROY, 0, 1}}},
        {"Exit by the mouse",
         [] { ChooseByMouse(IDM_EXIT); },
         {{WM_COMMAND, IDM_EXIT, 0}, {WM_DESTROY, 0, 1}}},
        {"the close box", [] { headless::PressCloseBox(Main()); }, {{WM_CLOSE, 0, 0}, {WM_DESTROY, 0, 1}}},
        {"Alt+F4", [] { TypeWithAlt(VK_F4, 0); }, {{WM_CLOSE, 0, 0}, {WM_DESTROY, 0, 1}}},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        // The fixture has already started the program for the first case. From the second on, the
        // exit code of the case before is set, so the program is started again.
        if (headless::ExitCode()) SetUp();
        // Made after the restart, because Main() is then a different window.
        MessageRecorder recorder(Main());
        way.close();
        headless::RunUntilIdle();
        ASSERT_TRUE(headless::ExitCode().has_value()) << "the program goes on";
        EXPECT_EQ(headless::WaitForExit(), 0);
        EXPECT_TRUE(SequenceMatches(recorder.Acted(), way.messages));
        EXPECT_TRUE(headless::ShownWindows().empty());
    }
}

class MinimisedStart : public ProgramTest {
protected:
    // The constructor runs before SetUp, which hands showCommand_ to WinMain.
    MinimisedStart() { showCommand_ = SW_SHOWMINIMIZED; }
};

TEST_F(MinimisedStart, TheStartUpShowCommandReachesTheWindow) {
    EXPECT_EQ(headless::NativeWindows().front().state, win32::drivers::ShowState::Iconic);

    // Only the restored window has its full size on screen. With left and top at 0, right and
    // bottom equal the width and height.
    headless::Deiconify(Main());
    headless::RunUntilIdle();
    RECT rect = ScreenRect(Main());
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, WindowSizeFor(6).cx);
    EXPECT_EQ(rect.bottom, WindowSizeFor(6).cy);
    EXPECT_EQ(gameState.gameInProgress, 1);
}

}  // namespace
}  // namespace vorpek::test
