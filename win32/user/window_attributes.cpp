// Window attributes: the long values, enabling, parent and menu.
#include <windows.h>

#include <utility>

#include "focus.h"
#include "window.h"

using namespace win32::user;

namespace {

// A positive index reads the class's extra window bytes, in pointer-sized slots.
LONG_PTR* ExtraSlot(Window& window, int index) {
    // The sign is tested first because the remainder is computed unsigned. With 8-byte slots,
    // index 8 gives slot 1, while index 4 falls inside a slot and gives null.
    if (index < 0 || index % sizeof(LONG_PTR) != 0) return nullptr;
    size_t slot = index / sizeof(LONG_PTR);
    return slot < window.extra.size() ? &window.extra[slot] : nullptr;
}

}  // namespace

LONG_PTR WINAPI GetWindowLongPtrA(HWND handle, int index) {
    // The shared pointer keeps the record alive for the rest of the call, even if the window
    // leaves the table meanwhile.
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return 0;
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(window->procedure);
        case GWL_STYLE:
            return window->style;
        case GWL_EXSTYLE:
            return window->exStyle;
        case GWLP_ID:
            return window->id;
        case GWLP_USERDATA:
            return window->userData;
        default: {
            LONG_PTR* slot = ExtraSlot(*window, index);
            return slot ? *slot : 0;
        }
    }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND handle, int index, LONG_PTR value) {
    // FindWindowRecord takes and releases WindowLock() itself, so the lookup comes before the lock
    // below.
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return 0;
    std::lock_guard lock(WindowLock());
    // Each case returns the value it replaces, so a result of 0 can mean an unknown window, a bad
    // index or an old value of 0.
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(
                std::exchange(window->procedure, reinterpret_cast<WNDPROC>(value)));
        // Replaces the whole word and sends no message. child(), visible() and enabled() read
        // these bits, so a caller changing one flag must carry the others over from the current
        // style.
        case GWL_STYLE:
            return std::exchange(window->style, static_cast<DWORD>(value));
        case GWL_EXSTYLE:
            return std::exchange(window->exStyle, static_cast<DWORD>(value));
        case GWLP_ID:
            return std::exchange(window->id, value);
        case GWLP_USERDATA:
            return std::exchange(window->userData, value);
        default: {
            LONG_PTR* slot = ExtraSlot(*window, index);
            return slot ? std::exchange(*slot, value) : 0;
        }
    }
}

BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return FALSE;
    const BOOL wasDisabled = !window->enabled();
    // Already in the wanted state: return without WM_ENABLE. The negation also reduces a nonzero
    // `enable` other than 1 to a plain truth value.
    if (wasDisabled == !enable) return wasDisabled;
    {
        // Held for the style change alone. IsWithin takes this lock again through
        // FindWindowRecord, and the message handlers called below may do so too.
        std::lock_guard lock(WindowLock());
        window->style = enable ? window->style & ~WS_DISABLED : window->style | WS_DISABLED;
    }
    // A disabled window keeps neither the focus nor the mouse.
    if (!enable) {
        // IsWithin also matches descendants, so disabling a dialog takes the focus from a control
        // inside it.
        if (GetFocus() && IsWithin(GetFocus(), handle)) SetFocus(nullptr);
        if (GetCapture() && IsWithin(GetCapture(), handle)) ReleaseCapture();
    }
    // Sent after the style change, so a handler that asks IsWindowEnabled gets the new state.
    SendMessageA(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks at the window's own flag only: a child of a disabled parent still counts as enabled.
BOOL WINAPI IsWindowEnabled(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    return window && window->enabled();
}

// A child gives its parent and a popup its owner; an overlapped window gives null even if it has
// an owner.
HWND WINAPI GetParent(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return nullptr;
    if (window->child()) return window->parent;
    return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HMENU WINAPI GetMenu(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    return window && !window->child() ? window->menu : nullptr;
}
