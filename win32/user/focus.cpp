// SetFocus, GetFocus, GetActiveWindow, SetCapture, ReleaseCapture, GetCapture.
#include <utility>

#include "focus.h"

#include "window.h"

namespace win32::user {
namespace {

// Keeps the active, focus and capture handles in one static record that the functions below share.
// A change of activation or focus is stored first and announced afterwards with SendMessageA, so a
// window procedure that asks during the message already sees the new state. SetFocus goes through
// Activate when the top-level window changes, and ForgetWindow clears the handles that point into
// a window going away.
struct FocusState {
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
};

FocusState& State() {
    static FocusState state;
    return state;
}

}  // namespace

void Activate(HWND window, int how) {
    FocusState& s = State();
    if (s.active == window) return;
    HWND previous = std::exchange(s.active, window);
    if (previous && IsWindow(previous))
        SendMessageA(previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
    // Looked up only now, because the handler of the deactivation message may have destroyed the
    // window.
    if (WindowPtr w = FindWindowRecord(window))
        SendMessageA(window, WM_ACTIVATE, MAKEWPARAM(how, w->iconic), reinterpret_cast<LPARAM>(previous));
}

void ForgetWindow(HWND window, HWND successor) {
    FocusState& s = State();
    if (s.capture && IsWithin(s.capture, window)) s.capture = nullptr;
    if (s.focus && IsWithin(s.focus, window)) s.focus = nullptr;
    if (s.active == window) {
        // Cleared first, so that Activate finds no previous window and sends no WA_INACTIVE to the
        // one going away.
        s.active = nullptr;
        if (successor && IsWindow(successor)) Activate(successor, WA_ACTIVE);
    }
}

}  // namespace win32::user

using namespace win32::user;

HWND WINAPI SetFocus(HWND window) {
    FocusState& s = State();
    if (window) {
        WindowPtr w = FindWindowRecord(window);
        if (!w) return nullptr;
        // Focus goes only to an enabled window, and brings activation to its top-level window.
        for (WindowPtr a = w; a; a = a->child() ? FindWindowRecord(a->parent) : nullptr)
            if (!a->enabled()) return nullptr;
        HWND top = TopLevelOf(*w)->handle;
        // Comes before the focus test below, because a WM_ACTIVATE handler may itself move the
        // focus.
        if (s.active != top) Activate(top, WA_ACTIVE);
    }
    if (s.focus == window) return window;
    HWND previous = std::exchange(s.focus, window);
    if (previous && IsWindow(previous))
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The WM_KILLFOCUS handler may have destroyed `window` or moved the focus on; in either case
    // WM_SETFOCUS must not follow.
    if (window && IsWindow(window) && s.focus == window)
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND WINAPI GetFocus(void) { return State().focus; }

HWND WINAPI GetActiveWindow(void) { return State().active; }

HWND WINAPI SetCapture(HWND window) {
    if (!IsWindow(window)) return nullptr;
    return std::exchange(State().capture, window);
}

BOOL WINAPI ReleaseCapture(void) {
    State().capture = nullptr;
    return TRUE;
}

HWND WINAPI GetCapture(void) { return State().capture; }
