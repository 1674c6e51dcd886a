// The headless desktop as a test drives it: a program on its own thread, "run until idle", and
// what another thread draws reaching the screen while the interface thread waits.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/support/pixels.h"
#include "win32/drivers/headless/desktop.h"

namespace vorpek::test {
namespace {

namespace headless = win32::headless;

HWND mainWindow = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(5);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int Program() {
    WNDCLASSEXA c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = Procedure;
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = "HeadlessProgram";
    RegisterClassExA(&c);
    mainWindow = CreateWindowExA(0, "HeadlessProgram", "Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                 100, nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(mainWindow);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return static_cast<int>(msg.wParam);
}

TEST(HeadlessDesktop, RunsAProgramUntilItIsIdleAndReportsItsExitCode) {
    headless::Install();
    headless::StartProgram(Program);
    headless::RunUntilIdle();
    auto shown = headless::ShownWindows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Program");
    EXPECT_EQ(shown[0].rect, (win32::Rect{0, 0, 200, 100}));
    EXPECT_TRUE(ClientPixelIs(mainWindow, 199, 99, RGB(255, 255, 255)));
    EXPECT_FALSE(headless::ExitCode());

    // A worker draws while the interface thread waits: what it drew is presented without any
    // other input arriving.
    headless::TakePresented(mainWindow);
    std::thread worker([] {
        HDC dc = GetDC(mainWindow);
        RECT r{10, 10, 30, 20};
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 230));
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(mainWindow, dc);
    });
    worker.join();
    headless::RunUntilIdle();
    EXPECT_EQ(headless::TakePresented(mainWindow), (win32::Rect{10, 10, 30, 20}));
    EXPECT_TRUE(ClientPixelIs(mainWindow, 10, 10, RGB(0, 0, 230)));

    headless::PressCloseBox(mainWindow);
    EXPECT_EQ(headless::WaitForExit(), 5);
    EXPECT_EQ(headless::ExitCode(), 5);
    EXPECT_TRUE(headless::NativeWindows().empty());
}

}  // namespace
}  // namespace vorpek::test
