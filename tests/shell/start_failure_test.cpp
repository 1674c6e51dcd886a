// A window that cannot be created ends the program at once, with a failure for its exit code. In
// a test program of its own: the class that stands in the way would stop every other start.

#include <gtest/gtest.h>

#include <string>

#include "shell/geometry.h"
#include "tests/shell/program.h"
#include "win32/drivers/headless/desktop.h"
#include "win32/user/resource.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;

LRESULT CALLBACK RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return FALSE;
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(StartFailure, AWindowThatCannotBeCreatedEndsTheProgramWithAFailure) {
    ResetProgramState();
    headless::Install();
    // The program's class name is taken by a class whose windows refuse to be created, so the
    // program's own registration fails and its window cannot be made.
    WNDCLASSEXA refusing = {};
    refusing.cbSize = sizeof refusing;
    refusing.lpfnWndProc = RefusingProc;
    refusing.hInstance = win32::ProgramInstance();
    refusing.lpszClassName = "VORPEK";
    RegisterClassExA(&refusing);

    ::testing::internal::CaptureStderr();
    StartWinMain(win32::ProgramInstance());
    headless::RunUntilIdle();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(headless::ExitCode().has_value()) << "the program runs without its window";
    EXPECT_NE(*headless::ExitCode(), 0);
    // The platform says why; the program itself shows nothing.
    EXPECT_NE(said.find("CreateWindowExA: window of class \"VORPEK\" not created"), std::string::npos)
        << said;
    EXPECT_EQ(mainWindow, nullptr);
    EXPECT_TRUE(headless::NativeWindows().empty());
}

}  // namespace
}  // namespace vorpek::test
