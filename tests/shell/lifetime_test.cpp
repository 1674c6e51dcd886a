// How the program ends: every way of closing the window ends it with exit code 0, and a window
// that cannot be created ends it at once with a failure code and the reason on standard error.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/resources/resource.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;
using Entry = MessageRecorder::Entry;

class Lifetime : public ProgramTest {};

TEST_F(Lifetime, EveryWayOfClosingEndsWithExitCodeZero) {
    struct Case {
        const char* name;
        std::function<void()> close;
        std::vector<Entry> messages;
    };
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
        if (headless::ExitCode()) SetUp();
        MessageRecorder recorder(Main());
        way.close();
        EXPECT_EQ(headless::WaitForExit(), 0);
        EXPECT_TRUE(SequenceMatches(recorder.Acted(), way.messages));
        EXPECT_TRUE(headless::ShownWindows().empty());
    }
}

}  // namespace
}  // namespace vorpek::test
