// The STATIC class: left, centred and right-aligned text, and icons.
#pragma once

#include <windows.h>

namespace win32::user {

LRESULT CALLBACK StaticWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32::user
