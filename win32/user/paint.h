// The update region of each window, and the pieces of painting the rest of the core uses.
#pragma once

#include <windows.h>

#include "window.h"

namespace win32::user {

// Adds `area` (client coordinates) to the window's update region and to its visible children's;
// `erase` asks BeginPaint to erase first.
void Invalidate(Window& window, Rect area, bool erase);
void InvalidateClient(Window& window, bool erase);

// The first visible window within `filter` (null: any) that waits to be painted, parents first.
HWND FindWindowToPaint(HWND filter);

// Hands every damaged part of the top-level surfaces to the driver.
void PresentDamage();

}  // namespace win32::user
