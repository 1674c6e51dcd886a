// The window table and the geometry every other part of the core works from.
#include "window.h"

#include <algorithm>
#include <map>

#include "menu_bar.h"

namespace win32::user {
namespace {

struct Table {
    std::map<HWND, WindowPtr> windows;
    std::vector<HWND> topLevels;
    uintptr_t next = 0x10000;
};

Table& Windows() {
    static Table table;
    return table;
}

}  // namespace

SpinLock& WindowLock() {
    static SpinLock lock;
    return lock;
}

WindowPtr FindWindowRecord(HWND handle) {
    std::lock_guard lock(WindowLock());
    auto found = Windows().windows.find(handle);
    return found == Windows().windows.end() ? nullptr : found->second;
}

Window* FindWindowLocked(HWND handle) {
    auto found = Windows().windows.find(handle);
    return found == Windows().windows.end() ? nullptr : found->second.get();
}

HWND AddWindowRecord(WindowPtr window) {
    std::lock_guard lock(WindowLock());
    Table& table = Windows();
    // Handles step by 4 and are never handed out twice, so a stale handle never names a new window.
    HWND handle = reinterpret_cast<HWND>(table.next);
    table.next += 4;
    window->handle = handle;
    if (!window->child()) table.topLevels.push_back(handle);
    table.windows.emplace(handle, std::move(window));
    return handle;
}

void RemoveWindowRecord(HWND handle) {
    std::lock_guard lock(WindowLock());
    Table& table = Windows();
    table.windows.erase(handle);
    std::erase(table.topLevels, handle);
}

std::vector<WindowPtr> TopLevelWindows() {
    std::lock_guard lock(WindowLock());
    Table& table = Windows();
    std::vector<WindowPtr> result;
    for (HWND handle : table.topLevels) result.push_back(table.windows.at(handle));
    return result;
}

bool IsWithin(HWND window, HWND ancestor) {
    for (WindowPtr w = FindWindowRecord(window); w; w = w->child() ? FindWindowRecord(w->parent) : nullptr)
        if (w->handle == ancestor) return true;
    return false;
}

namespace {

// The caller holds WindowLock() or is the user-interface thread. The walks up the table borrow the
// table's own records: every GetDC takes them, and copying each one would count its references
// up and down.
const WindowPtr* Parent(const Window& window) {
    auto found = Windows().windows.find(window.parent);
    return found == Windows().windows.end() ? nullptr : &found->second;
}

}  // namespace

WindowPtr TopLevelOf(const Window& window) {
    const WindowPtr* top = &Windows().windows.at(window.handle);
    while ((*top)->child()) top = Parent(**top);
    return *top;
}

int MenuBandHeight(const Window& window) { return !window.child() && window.hasMenuBar ? kMenuBarHeight : 0; }

SIZE ClientSize(const Window& window) {
    return {std::max(0, window.rect.width()), std::max(0, window.rect.height() - MenuBandHeight(window))};
}

Rect ClientRectInSurface(const Window& window) {
    SIZE size = ClientSize(window);
    if (!window.child()) {
        int band = MenuBandHeight(window);
        return {0, band, size.cx, band + size.cy};
    }
    Rect parent = ClientRectInSurface(**Parent(window));
    return Rect{0, 0, size.cx, size.cy}.offset(parent.left + window.rect.left, parent.top + window.rect.top);
}

Rect VisibleClientInSurface(const Window& window) {
    Rect visible = ClientRectInSurface(window);
    for (const WindowPtr* w = window.child() ? Parent(window) : nullptr; w;
         w = (*w)->child() ? Parent(**w) : nullptr)
        visible = visible.intersect(ClientRectInSurface(**w));
    return visible;
}

POINT ClientOriginOnScreen(const Window& window) {
    Rect inSurface = ClientRectInSurface(window);
    const Rect& top = TopLevelOf(window)->rect;
    return {top.left + inSurface.left, top.top + inSurface.top};
}

}  // namespace win32::user
