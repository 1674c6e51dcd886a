// Activation, keyboard focus and mouse capture: one of each for the user-interface thread.
#pragma once

#include <windows.h>

namespace win32::user {

// Makes `window` (top-level) the active window: WM_ACTIVATE to the one that loses it, then to
// `window` with `how` (WA_ACTIVE or WA_CLICKACTIVE).
void Activate(HWND window, int how);

// Called while `window` is destroyed or hidden: activation passes to `successor` (may be null),
// and focus and capture inside `window` are dropped.
void ForgetWindow(HWND window, HWND successor);

}  // namespace win32::user
