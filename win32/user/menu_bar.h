// The menu bar: a band at the top of a top-level window's surface, above the client area.
#pragma once

#include "window.h"

namespace win32::user {

constexpr int kMenuBarHeight = 20;

// Draws the band of a window that has a menu bar straight into its surface.
void PaintMenuBar(const Window& window);

}  // namespace win32::user
