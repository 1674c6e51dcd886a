// The windows that show open popup menus: top-level popups of their own, drawn from a view that
// the menu loop owns.
#pragma once

#include <windows.h>

#include "menu_resource.h"
#include "window.h"
#include "window_class.h"

namespace win32::user {

struct PopupView {
    const MenuItem* popup = nullptr;  // the item whose `items` the window shows
    int selected = -1;
};

bool IsMenuPopupClass(const WindowClass& windowClass);

// Creates and shows, without activating it, the window of `view` with its top-left corner at
// `at` (screen coordinates, moved to stay on the screen). `view` outlives the window.
HWND OpenPopupWindow(HWND owner, PopupView* view, POINT at);

// Draws the window again after its view's selection changed.
void RedrawPopup(HWND popup);

// The item under `screen`, or -1 (also for separators and the border).
int PopupItemAt(HWND popup, POINT screen);

// An item's rectangle on the screen, where a cascading popup lines up.
Rect PopupItemOnScreen(HWND popup, int item);

}  // namespace win32::user
