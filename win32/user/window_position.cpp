// ShowWindow, MoveWindow and the rectangle queries.
#include "window_position.h"

#include "focus.h"
#include "menu_bar.h"
#include "paint.h"
#include "win32/drivers/driver.h"

namespace win32::user {
namespace {

// Keeps the low 16 bits of each value, so a negative coordinate survives if the receiver reads it
// as signed: -5 travels as 0xFFFB.
LPARAM Pack(int low, int high) { return MAKELPARAM(static_cast<WORD>(low), static_cast<WORD>(high)); }

// The position WM_MOVE reports: in the parent's client area for a child, otherwise the client
// area's screen position, which lies below any menu bar.
POINT ReportedOrigin(const Window& window) {
    if (window.child()) return {window.rect.left, window.rect.top};
    return ClientOriginOnScreen(window);
}

void SetVisible(Window& window, bool visible) {
    std::lock_guard lock(WindowLock());
    window.style = visible ? window.style | WS_VISIBLE : window.style & ~WS_VISIBLE;
}

// Hidden wins over iconic, so a minimized window that is hidden and shown again returns as
// minimized.
drivers::ShowState NativeState(const Window& window) {
    if (!window.visible()) return drivers::ShowState::Hidden;
    return window.iconic ? drivers::ShowState::Iconic : drivers::ShowState::Normal;
}

// The state is derived from the record, so callers must change the style or the iconic flag first.
void TellDriverState(const Window& window) {
    if (window.hasNative) drivers::ActiveDriver().showWindow(window.handle, NativeState(window));
}

// The parts of a child's parent that the child covered or now covers need painting again.
void InvalidateInParent(Window& child, const Rect& area) {
    // A child's rectangle is already in its parent's client coordinates, so the area needs no
    // conversion.
    if (WindowPtr parent = FindWindowRecord(child.parent)) Invalidate(*parent, area, true);
}

// The message goes out while the window still counts as visible; Conceal, which sends no
// WM_SHOWWINDOW itself, then clears the flag.
void Hide(Window& window) {
    SendMessageA(window.handle, WM_SHOWWINDOW, FALSE, 0);
    Conceal(window);
}

void Show(Window& window) {
    SendMessageA(window.handle, WM_SHOWWINDOW, TRUE, 0);
    SetVisible(window, true);
    InvalidateClient(window, true);
    TellDriverState(window);
}

// SW_SHOWMINIMIZED does activate; the other two minimizing commands do not.
bool Activates(int command) {
    return command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE &&
           command != SW_MINIMIZE;
}

}  // namespace

void SendSize(Window& window, WPARAM kind) {
    // A minimized window keeps its normal rectangle in the record, so its size has to be reported
    // as zero explicitly.
    SIZE size = kind == SIZE_MINIMIZED ? SIZE{0, 0} : ClientSize(window);
    SendMessageA(window.handle, WM_SIZE, kind, Pack(size.cx, size.cy));
}

void SendMove(Window& window) {
    POINT origin = ReportedOrigin(window);
    SendMessageA(window.handle, WM_MOVE, 0, Pack(origin.x, origin.y));
}

void Conceal(Window& window) {
    SetVisible(window, false);
    TellDriverState(window);
    if (window.child())
        InvalidateInParent(window, window.rect);
    else
        ForgetWindow(window.handle, window.owner);
}

// Stores the new rectangle first, then brings the surface, the driver and the invalid area into
// line, and sends WM_MOVE and WM_SIZE last, so that handlers find everything already in its new
// place.
void Place(Window& window, Rect rect, Placement placement) {
    // A negative width or height collapses to zero: left 10 and right 4 become 10 and 10.
    rect.right = std::max(rect.left, rect.right);
    rect.bottom = std::max(rect.top, rect.bottom);
    // Taken before the rectangle is replaced, since everything below is decided by comparing old
    // and new.
    const Rect old = window.rect;
    const SIZE oldClient = ClientSize(window);
    const POINT oldOrigin = ReportedOrigin(window);
    {
        std::lock_guard lock(WindowLock());
        window.rect = rect;
    }
    // Only top-level windows have a surface, and a pure move keeps its pixels. After a resize the
    // whole new area is marked as damage.
    if (window.surface && (rect.width() != old.width() || rect.height() != old.height())) {
        {
            std::lock_guard lock(window.surface->lock());
            window.surface->resize(rect.width(), rect.height());
            window.surface->addDamage({0, 0, rect.width(), rect.height()});
        }
        PaintMenuBar(window);
    }
    if (window.hasNative && placement.tellDriver) drivers::ActiveDriver().moveWindow(window.handle, rect);

    const SIZE client = ClientSize(window);
    const bool wider = client.cx != oldClient.cx, taller = client.cy != oldClient.cy;
    if (placement.repaint && window.child() && rect != old) {
        // Children draw into the top-level window's surface, so moving one leaves its old pixels
        // there. The union covers both places: moving from x 10-50 to x 30-70 repaints 10-70.
        InvalidateInParent(window, old.unite(rect));
    } else if (placement.repaint) {
        const UINT classStyle = window.windowClass->style;
        // Each class style counts only for its own direction: CS_HREDRAW has no effect when just
        // the height changed.
        if ((wider && (classStyle & CS_HREDRAW)) || (taller && (classStyle & CS_VREDRAW))) {
            InvalidateClient(window, true);
        } else {
            // Only what the growth uncovered; the rest keeps its pixels.
            Invalidate(window, {oldClient.cx, 0, client.cx, client.cy}, true);
            // Growing from 100x50 to 120x70 invalidates x 100-120 over the full height above, and
            // y 50-70 over the full width here.
            Invalidate(window, {0, oldClient.cy, client.cx, client.cy}, true);
        }
    }
    // The new rectangle is stored, but messages wait: SetIconic reports the size on restoring, and
    // ShowWindow sends both messages at the first show.
    if (window.iconic || window.needsFirstSize) return;
    const POINT origin = ReportedOrigin(window);
    if (origin.x != oldOrigin.x || origin.y != oldOrigin.y) SendMove(window);
    // Maximizing a window that already fills the screen changes no size, yet the program must
    // still learn the new kind.
    if (wider || taller || placement.sizeKind != SIZE_RESTORED) SendSize(window, placement.sizeKind);
}

void SetIconic(Window& window, bool iconic) {
    if (window.iconic == iconic) return;
    {
        std::lock_guard lock(WindowLock());
        window.iconic = iconic;
    }
    TellDriverState(window);
    // Before the first show ShowWindow sends the size itself, so sending it here would report it
    // twice.
    if (!window.needsFirstSize) SendSize(window, iconic ? SIZE_MINIMIZED : SIZE_RESTORED);
}

}  // namespace win32::user

using namespace win32::user;

BOOL WINAPI ShowWindow(HWND handle, int command) {
    // Holding the record for the whole call keeps it valid even if a message handler destroys the
    // window.
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return FALSE;
    const BOOL wasVisible = window->visible();
    if (command == SW_HIDE) {
        if (wasVisible) Hide(*window);
        return wasVisible;
    }
    if (!wasVisible) Show(*window);
    if (!window->child() && Activates(command) && window->visible()) Activate(handle, WA_ACTIVE);
    // Commands not listed, such as SW_SHOW and SW_SHOWNA, leave the iconic state alone: a
    // minimized window stays minimized.
    switch (command) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            SetIconic(*window, true);
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
            SetIconic(*window, false);
            break;
        case SW_SHOWMAXIMIZED: {
            // Must come before Place, which sends no messages while the window is iconic. A
            // minimized window that has been shown before thus gets SIZE_RESTORED, then
            // SIZE_MAXIMIZED.
            SetIconic(*window, false);
            SIZE screen = win32::drivers::ActiveDriver().screenSize();
            Place(*window, {0, 0, screen.cx, screen.cy}, {.sizeKind = SIZE_MAXIMIZED});
            break;
        }
        default:
            break;
    }
    if (window->needsFirstSize) {
        // An overlapped window learns its size when it is first shown.
        window->needsFirstSize = false;
        // SetIconic and Place kept silent until now, so the program gets one WM_SIZE with the
        // final state. The flag is cleared beforehand so that a handler which moves the window
        // gets the usual messages from Place.
        WPARAM kind = command == SW_SHOWMAXIMIZED ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendSize(*window, window->iconic ? SIZE_MINIMIZED : kind);
        SendMove(*window);
    }
    return wasVisible;
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return FALSE;
    Place(*window, {x, y, x + width, y + height}, {.repaint = repaint != FALSE});
    // Paints the invalidated parts at once instead of leaving them for the message loop.
    if (repaint) UpdateWindow(handle);
    return TRUE;
}

BOOL WINAPI IsWindowVisible(HWND handle) {
    // One hidden ancestor hides the window. For an unknown handle the loop body does not run, and
    // IsWindow below supplies the answer.
    for (WindowPtr w = FindWindowRecord(handle); w; w = w->child() ? FindWindowRecord(w->parent) : nullptr)
        if (!w->visible()) return FALSE;
    return IsWindow(handle);
}

BOOL WINAPI IsIconic(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    return window && window->iconic;
}

BOOL WINAPI GetClientRect(HWND handle, LPRECT rect) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window || !rect) return FALSE;
    SIZE size = window->iconic ? SIZE{0, 0} : ClientSize(*window);
    *rect = {0, 0, size.cx, size.cy};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND handle, LPRECT rect) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window || !rect) return FALSE;
    win32::Rect r = window->rect;
    if (window->child()) {
        // A child's rectangle is relative to its parent, whose client origin already adds up the
        // offsets of all its own ancestors.
        POINT origin = ClientOriginOnScreen(*FindWindowRecord(window->parent));
        r = r.offset(origin.x, origin.y);
    }
    *rect = {r.left, r.top, r.right, r.bottom};
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND handle, LPPOINT point) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window || !point) return FALSE;
    // The origin lies below the menu bar, so client point (0, 0) of a top-level window at (100,
    // 80) maps to x 100 and y 80 plus the bar's height.
    POINT origin = ClientOriginOnScreen(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND handle, LPPOINT point) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window || !point) return FALSE;
    POINT origin = ClientOriginOnScreen(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}
