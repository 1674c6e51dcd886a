// The core's record of a window and the table that maps handles to it.
//
// The user-interface thread owns the windows: it alone changes them, and it does so holding the
// table's lock. Other threads (a worker drawing through GetDC) read windows only under that lock.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/gdi/surface.h"
#include "window_class.h"

namespace win32::user {

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;  // WS_VISIBLE and WS_DISABLED are kept up to date here
    DWORD exStyle = 0;
    HWND parent = nullptr;  // child windows only
    HWND owner = nullptr;   // top-level windows only
    std::vector<HWND> children;
    std::string text;
    Rect rect;  // outer rectangle: screen coordinates, or the parent's client coordinates for a child
    bool iconic = false;
    bool needsFirstSize = false;  // an overlapped window gets its first WM_SIZE from its first show
    bool destroying = false;
    HMENU menu = nullptr;  // the menu bar of a top-level window
    bool hasMenuBar = false;
    LONG_PTR id = 0;  // a child's identifier
    LONG_PTR userData = 0;
    std::vector<LONG_PTR> extra;  // cbWndExtra, in pointer-sized slots
    std::thread::id thread;

    // Painting: the bounding box of the invalid part (client coordinates) and the erase flag.
    Rect update;
    bool erase = false;

    std::shared_ptr<Surface> surface;  // top-level windows only; children draw into their top's
    bool hasNative = false;            // the driver has a native window for it

    bool child() const { return (style & WS_CHILD) != 0; }
    bool visible() const { return (style & WS_VISIBLE) != 0; }
    bool enabled() const { return (style & WS_DISABLED) == 0; }
};

using WindowPtr = std::shared_ptr<Window>;

// The lock that guards every window's fields (see above).
SpinLock& WindowLock();

WindowPtr FindWindowRecord(HWND handle);  // null for a handle that is not (or no longer) a window
Window* FindWindowLocked(HWND handle);    // the same, for a caller that holds WindowLock()
HWND AddWindowRecord(WindowPtr window);   // gives it a fresh handle that is never reused
void RemoveWindowRecord(HWND handle);
std::vector<WindowPtr> TopLevelWindows();   // in creation order
bool IsWithin(HWND window, HWND ancestor);  // `window` is `ancestor` or one of its descendants

// Geometry, for a window that exists; callers on other threads hold WindowLock().
WindowPtr TopLevelOf(const Window& window);
int MenuBandHeight(const Window& window);  // the menu bar's height in a top-level window, else 0
SIZE ClientSize(const Window& window);
Rect ClientRectInSurface(const Window& window);     // where the client area lies in its top's surface
Rect VisibleClientInSurface(const Window& window);  // the same, clipped to every ancestor
POINT ClientOriginOnScreen(const Window& window);

}  // namespace win32::user
