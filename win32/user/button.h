// The BUTTON class: push and default push buttons, automatic and plain radio buttons, group boxes.
#pragma once

#include <windows.h>

namespace win32::user {

LRESULT CALLBACK ButtonWindowProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

// The button type, the low four bits of the style.
UINT ButtonType(HWND button);

}  // namespace win32::user
