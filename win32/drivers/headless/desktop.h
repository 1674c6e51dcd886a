// The headless desktop: windows live in memory on a screen of fixed size, and a test plays the
// person in front of it. Input goes in at screen positions, pixels and state come out.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/drivers/driver.h"

namespace win32::headless {

constexpr SIZE kScreenSize{1280, 1024};

// Makes the headless desktop the active driver (idempotent).
void Install();

COLORREF ClientPixel(HWND window, int x, int y);  // client coordinates; 0x00BBGGRR
// The whole top-level window that holds `window`, menu bar included.
bool SaveWindowPng(HWND window, const std::string& path);

// Runs `program` (typically a call of WinMain) on a user-interface thread of its own.
void StartProgram(std::function<int()> program);
// Returns once the user-interface thread waits for input with nothing left to do, or the
// program has ended. Never sleeps: the thread reports when it starts to wait.
void RunUntilIdle();
// The program's result, once it has returned.
std::optional<int> ExitCode();
// Waits for the program to return and gives its result.
int WaitForExit();

// The person at the desktop. Positions are screen coordinates.
using drivers::Modifiers;
using drivers::MouseButton;
void PressMouse(POINT screen, MouseButton button = MouseButton::Left, Modifiers modifiers = {});
void ReleaseMouse(POINT screen, MouseButton button = MouseButton::Left, Modifiers modifiers = {});
void MoveMouse(POINT screen, Modifiers modifiers = {});
void Click(POINT screen, Modifiers modifiers = {});  // press and release of the left button
// `character` is what the key types with the modifiers held (0 for none).
void PressKey(UINT key, char character = 0, Modifiers modifiers = {});
void ReleaseKey(UINT key, Modifiers modifiers = {});
void TypeKey(UINT key, char character = 0, Modifiers modifiers = {});  // press and release

// The window manager, on the person's behalf.
void ResizeByUser(HWND window, int width, int height);
void MoveByUser(HWND window, int x, int y);
void Iconify(HWND window);
void Deiconify(HWND window);
void PressCloseBox(HWND window);

struct NativeWindowState {
    HWND window = nullptr;
    drivers::WindowKind kind = drivers::WindowKind::Main;
    drivers::ShowState state = drivers::ShowState::Hidden;
    std::string title;
    Rect rect;  // screen coordinates
};
// Every native window, bottom of the stack first.
std::vector<NativeWindowState> NativeWindows();
// Shown windows only, topmost first; the main window, dialogs and open popup menus alike.
std::vector<NativeWindowState> ShownWindows();

// What the core has put on the screen of the window since the last call: the union of the
// rectangles it presented (surface pixels).
Rect TakePresented(HWND window);

int BeepCount();
drivers::CursorShape CurrentCursor();

}  // namespace win32::headless
