// Changes of a window's rectangle and state, with the messages that report them.
#pragma once

#include "window.h"

namespace win32::user {

struct Placement {
    bool repaint = true;     // invalidate as the class styles say
    bool tellDriver = true;  // false when the change came from the driver
    WPARAM sizeKind = SIZE_RESTORED;
};

// Gives the window a new outer rectangle; WM_MOVE when the client origin moves and WM_SIZE when
// the client size changes, in that order.
void Place(Window& window, Rect rect, Placement placement);

// WM_SIZE of the given kind with the client size, and WM_MOVE with the client origin (on the
// screen, or in the parent's client area for a child).
void SendSize(Window& window, WPARAM kind);
void SendMove(Window& window);

// Hides the window without telling it (as destruction does), passing activation to its owner.
void Conceal(Window& window);

// Minimises or restores a top-level window; WM_SIZE with SIZE_MINIMIZED or SIZE_RESTORED.
void SetIconic(Window& window, bool iconic);

}  // namespace win32::user
