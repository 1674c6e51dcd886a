// Update regions, BeginPaint/EndPaint, UpdateWindow and the window device contexts.
#include "paint.h"

#include <thread>

#include "win32/drivers/driver.h"
#include "win32/gdi/dc.h"

namespace win32::user {
namespace {

Rect ClientBounds(const Window& window) {
    SIZE size = ClientSize(window);
    return {0, 0, size.cx, size.cy};
}

bool WaitsForPaint(const Window& window) {
    return window.visible() && !window.iconic && !window.update.empty();
}

HWND FindIn(const WindowPtr& window, bool inFilter, HWND filter) {
    if (!window->visible() || window->iconic) return nullptr;
    inFilter = inFilter || window->handle == filter;
    if (inFilter && WaitsForPaint(*window)) return window->handle;
    for (HWND child : window->children)
        if (WindowPtr c = FindWindowRecord(child))
            if (HWND found = FindIn(c, inFilter, filter)) return found;
    return nullptr;
}

void Update(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return;
    if (WaitsForPaint(*window)) SendMessageA(handle, WM_PAINT, 0, 0);
    for (HWND child : std::vector<HWND>(window->children)) Update(child);
}

}  // namespace

void Invalidate(Window& window, Rect area, bool erase) {
    area = area.intersect(ClientBounds(window));
    if (area.empty()) return;
    {
        std::lock_guard lock(WindowLock());
        window.update = window.update.unite(area);
        window.erase = window.erase || erase;
    }
    // Children repaint over what their parent paints, also under WS_CLIPCHILDREN: a device
    // context clips to one rectangle, so the parent's painting cannot leave them out.
    for (HWND handle : window.children) {
        WindowPtr child = FindWindowRecord(handle);
        if (child && child->visible())
            Invalidate(*child, area.offset(-child->rect.left, -child->rect.top), erase);
    }
}

void InvalidateClient(Window& window, bool erase) { Invalidate(window, ClientBounds(window), erase); }

HWND FindWindowToPaint(HWND filter) {
    for (const WindowPtr& top : TopLevelWindows())
        if (HWND found = FindIn(top, !filter, filter)) return found;
    return nullptr;
}

void PresentDamage() {
    for (const WindowPtr& top : TopLevelWindows()) {
        if (!top->hasNative) continue;
        Rect damage;
        {
            std::lock_guard lock(top->surface->lock());
            damage = top->surface->takeDamage();
        }
        if (!damage.empty()) drivers::ActiveDriver().present(top->handle, damage);
    }
}

}  // namespace win32::user

using namespace win32::user;
using win32::Rect;

namespace {

// A device context of the window's client area clipped to `clip` (client coordinates), or to all
// of the visible client area. The caller holds WindowLock().
HDC ClientDCLocked(const Window& window, const Rect* clip) {
    Rect inSurface = ClientRectInSurface(window);
    Rect visible = window.child() ? VisibleClientInSurface(window) : inSurface;
    if (clip) visible = visible.intersect(clip->offset(inSurface.left, inSurface.top));
    // A top-level window holds its surface itself: no walk up the table.
    return win32::gdi::CreateSurfaceDC(window.child() ? TopLevelOf(window)->surface : window.surface,
                                       {inSurface.left, inSurface.top}, visible,
                                       std::this_thread::get_id() != window.thread);
}

HDC ClientDC(const Window& window, const Rect* clip) {
    std::lock_guard lock(WindowLock());
    return ClientDCLocked(window, clip);
}

RECT ToRECT(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
Rect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

HDC WINAPI GetDC(HWND handle) {
    std::lock_guard lock(WindowLock());
    const Window* window = FindWindowLocked(handle);
    return window ? ClientDCLocked(*window, nullptr) : nullptr;
}

int WINAPI ReleaseDC(HWND, HDC dc) {
    if (!dc) return 0;
    // The DC goes even when its window went first: another thread may have drawn in it while the
    // window was destroyed, and the platform frees a destroyed window's DCs with it. What another
    // thread drew reaches the screen without waiting for the interface thread to have something
    // else to do.
    if (win32::gdi::DeleteSurfaceDC(dc)) win32::drivers::ActiveDriver().wake();
    return 1;
}

BOOL WINAPI InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return FALSE;
    if (rect)
        Invalidate(*window, FromRECT(*rect), erase);
    else
        InvalidateClient(*window, erase);
    // The window's own thread makes up the paint request: wake it if it waits for messages.
    if (std::this_thread::get_id() != window->thread) win32::drivers::ActiveDriver().wake();
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND handle, const RECT* rect) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return FALSE;
    std::lock_guard lock(WindowLock());
    // The region is kept as one rectangle: validating a part that covers it empties it, and any
    // other part leaves it as it is (still to be painted, never lost).
    if (!rect || FromRECT(*rect).intersect(window->update) == window->update) window->update = {};
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND handle, LPRECT rect, BOOL erase) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return FALSE;
    if (rect) *rect = ToRECT(window->update.empty() ? Rect{} : window->update);
    if (erase && window->erase && !window->update.empty()) {
        HDC dc = ClientDC(*window, &window->update);
        if (SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0)) window->erase = false;
        win32::gdi::DeleteSurfaceDC(dc);
    }
    return !window->update.empty();
}

HDC WINAPI BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window || !paint) return nullptr;
    Rect area = window->update;
    bool erase = window->erase;
    {
        std::lock_guard lock(WindowLock());
        window->update = {};
        window->erase = false;
    }
    *paint = PAINTSTRUCT{};
    paint->hdc = ClientDC(*window, &area);
    paint->rcPaint = ToRECT(area);
    paint->fErase = erase && !SendMessageA(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0);
    return paint->hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) win32::gdi::DeleteSurfaceDC(paint->hdc);
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND handle) {
    if (!IsWindow(handle)) return FALSE;
    Update(handle);
    return TRUE;
}
