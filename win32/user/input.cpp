// Hit testing and input routing: which window a press, a motion or a key is for.
#include "input.h"

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "focus.h"
#include "menu_popup.h"
#include "queue.h"
#include "win32/drivers/driver.h"
#include "window.h"
#include "window_position.h"

namespace win32::user {
namespace {

using drivers::Modifiers;
using drivers::MouseButton;

// Turns the driver's reports into window messages. Collector stores each report as a closure in a
// queue, and ProcessDriverEvents runs the closures once the driver has returned. A mouse report
// goes through HitTest, which picks the window, and then Post, which queues the message; a key
// goes to the focus window or, without one, to the active window. The handlers update the shared
// InputState as they go, so GetKeyState tells the state as of the event last handled, not the one
// last reported.
struct InputState {
    std::array<bool, 256> down{};
    bool menuKeyAlone = false;
    POINT pointer{};
};

InputState& State() {
    static InputState state;
    return state;
}

// A null `window` means that nobody gets the input. `client` is filled in only with HTCLIENT; for
// HTERROR and HTMENU it stays zero and Post does not use it.
struct Target {
    WindowPtr window;
    int hit = HTNOWHERE;
    POINT client{};
};

// The deepest enabled, visible child of `parent` under `screen`; a child that answers
// WM_NCHITTEST with HTTRANSPARENT (a group box) lets the point through to what lies below it.
WindowPtr DeepestChild(WindowPtr parent, POINT screen) {
    for (;;) {
        POINT origin = ClientOriginOnScreen(*parent);
        WindowPtr next;
        // The first match wins, so where siblings overlap, the one earlier in `children` gets the
        // point.
        for (HWND handle : parent->children) {
            WindowPtr c = FindWindowRecord(handle);
            if (!c || !c->visible() || !c->enabled()) continue;
            // Child rectangles are relative to the parent's client area. With the client origin at
            // (100, 120), the screen point (130, 150) is tested as (30, 30).
            if (!c->rect.contains(screen.x - origin.x, screen.y - origin.y)) continue;
            if (SendMessageA(handle, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT)
                continue;
            next = c;
            break;
        }
        if (!next) return parent;
        parent = next;
    }
}

Target HitTest(HWND native, POINT screen) {
    Target target;
    // The capturing window gets the input wherever the pointer is, without a test for visible or
    // enabled, so its client coordinates can be negative or lie beyond its size.
    if (HWND capture = GetCapture()) {
        target.window = FindWindowRecord(capture);
        target.hit = HTCLIENT;
    } else {
        WindowPtr top = FindWindowRecord(native);
        if (!top || !top->visible()) return {};
        // A disabled window (the owner of a modal dialog) takes no input; a press on it beeps
        // through WM_SETCURSOR's HTERROR.
        if (!top->enabled()) return {top, HTERROR, {}};
        if (screen.y - top->rect.top < MenuBandHeight(*top)) return {top, HTMENU, {}};
        target.window = DeepestChild(top, screen);
        target.hit = HTCLIENT;
    }
    if (!target.window) return {};
    POINT origin = ClientOriginOnScreen(*target.window);
    target.client = {screen.x - origin.x, screen.y - origin.y};
    return target;
}

// The driver's positions count from the native window's outer corner: with the window at (200,
// 100), position (15, 30) becomes (215, 130). For an unknown window the position is returned
// unchanged.
POINT ToScreen(HWND native, POINT position) {
    WindowPtr top = FindWindowRecord(native);
    if (!top) return position;
    return {top->rect.left + position.x, top->rect.top + position.y};
}

// The button flags come from `down`, which Button updates before it calls this, so a
// WM_LBUTTONDOWN carries MK_LBUTTON and the matching WM_LBUTTONUP does not.
WPARAM MouseKeys(Modifiers modifiers) {
    InputState& s = State();
    WPARAM keys = 0;
    if (s.down[VK_LBUTTON]) keys |= MK_LBUTTON;
    if (s.down[VK_RBUTTON]) keys |= MK_RBUTTON;
    if (modifiers.shift) keys |= MK_SHIFT;
    if (modifiers.control) keys |= MK_CONTROL;
    return keys;
}

// Overwrites the three modifier states from each mouse or key report, so a state left stale by a
// missed key event is corrected by the next report.
void SyncModifiers(Modifiers modifiers) {
    InputState& s = State();
    s.down[VK_SHIFT] = modifiers.shift;
    s.down[VK_CONTROL] = modifiers.control;
    s.down[VK_MENU] = modifiers.alt;
}

UINT ButtonMessage(MouseButton button, bool pressed) {
    switch (button) {
        case MouseButton::Left:
            return pressed ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case MouseButton::Right:
            return pressed ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        case MouseButton::Middle:
            break;
    }
    return WM_NULL;
}

// Keeps the low 16 bits of each coordinate. A client x of -5 is packed as 0xFFFB, which reads as
// -5 again when taken as a signed 16-bit value.
LPARAM Pack(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

void Post(const Target& target, UINT message, WPARAM wParam, POINT screen) {
    if (target.hit == HTERROR) return;
    if (target.hit == HTMENU) {
        // Only a press in the menu band means something to the window (it opens the menu).
        if (message == WM_LBUTTONDOWN)
            PostInput({target.window->handle, WM_NCLBUTTONDOWN, HTMENU, Pack(screen), 0, screen}, 0);
        if (message == WM_MOUSEMOVE)
            PostMotion({target.window->handle, WM_NCMOUSEMOVE, HTMENU, Pack(screen), 0, screen});
        return;
    }
    MSG msg{target.window->handle, message, wParam, Pack(target.client), 0, screen};
    if (message == WM_MOUSEMOVE)
        PostMotion(msg);
    else
        PostInput(msg, 0);
}

void SendSetCursor(const Target& target, UINT message) {
    if (GetCapture()) return;
    HWND handle = target.window->handle;
    SendMessageA(handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MAKELPARAM(target.hit, message));
}

void Button(HWND native, POINT position, MouseButton button, bool pressed, Modifiers modifiers) {
    InputState& s = State();
    const UINT message = ButtonMessage(button, pressed);
    if (message == WM_NULL) return;
    // ButtonMessage gives WM_NULL for the middle button, which has returned above, so whatever is
    // not Left here is Right.
    s.down[button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON] = pressed;
    SyncModifiers(modifiers);
    s.menuKeyAlone = false;
    s.pointer = ToScreen(native, position);
    Target target = HitTest(native, s.pointer);
    if (!target.window) return;
    // A press on a menu popup activates nothing, so the menu's owner stays active while its menu
    // is open.
    if (pressed && target.hit != HTERROR && !IsMenuPopupClass(*target.window->windowClass))
        Activate(TopLevelOf(*target.window)->handle, WA_CLICKACTIVE);
    if (pressed) SendSetCursor(target, message);
    Post(target, message, MouseKeys(modifiers), s.pointer);
}

void Motion(HWND native, POINT position, Modifiers modifiers) {
    InputState& s = State();
    SyncModifiers(modifiers);
    s.pointer = ToScreen(native, position);
    Target target = HitTest(native, s.pointer);
    if (!target.window) return;
    SendSetCursor(target, WM_MOUSEMOVE);
    Post(target, WM_MOUSEMOVE, MouseKeys(modifiers), s.pointer);
}

void Key(UINT key, bool pressed, char character, Modifiers modifiers, bool repeat) {
    InputState& s = State();
    key &= 0xFF;
    SyncModifiers(modifiers);
    // Set after SyncModifiers, so that for Shift, Control or Alt itself the key's own press or
    // release has the last word.
    s.down[key] = pressed;
    const bool alt = key == VK_MENU ? pressed : modifiers.alt;
    // A new press of any other key clears the flag. Releases leave it as it is, so it can still be
    // read when Alt comes up, and repeats do too, so holding Alt after Alt+F does not set it
    // again.
    if (pressed && !repeat) s.menuKeyAlone = key == VK_MENU || (key == VK_F10 && !alt);
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    WindowPtr window = FindWindowRecord(target);
    // The key state above is already updated, even when a disabled top-level window keeps the
    // message from being posted.
    if (!window || !TopLevelOf(*window)->enabled()) return;
    const bool system = alt || key == VK_MENU || key == VK_F10;
    UINT message = system ? (pressed ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (pressed ? WM_KEYDOWN : WM_KEYUP);
    // The low word is a repeat count of 1. Bit 29 tells that Alt is down, bit 30 that the key was
    // down before, and bit 31 that it is being released: letting go of F while Alt is held gives
    // 0xE0000001.
    LPARAM data = 1;
    if (alt && key != VK_F10) data |= 1 << 29;
    if (repeat || !pressed) data |= 1 << 30;
    if (!pressed) data |= static_cast<LPARAM>(1u << 31);
    PostInput({target, message, key, data, 0, s.pointer}, pressed ? character : 0);
}

// What the driver has reported and the core has yet to handle. Events are handled once the driver
// has returned, so that window procedures never run inside it, and one at a time in order, also
// when handling one enters a modal loop that comes back here for the next.
std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> pending;
    return pending;
}

// Arguments are captured by value, as the closures run after the callback has returned. Windows
// are kept as handles and looked up only then, because an earlier event may have destroyed them.
class Collector final : public drivers::EventSink {
public:
    void mouseButton(HWND window, POINT position, MouseButton button, bool pressed,
                     Modifiers modifiers) override {
        Pending().push_back([=] { Button(window, position, button, pressed, modifiers); });
    }
    void mouseMove(HWND window, POINT position, Modifiers modifiers) override {
        Pending().push_back([=] { Motion(window, position, modifiers); });
    }
    void key(HWND, UINT key, bool pressed, char character, Modifiers modifiers, bool repeat) override {
        Pending().push_back([=] { Key(key, pressed, character, modifiers, repeat); });
    }
    void moved(HWND window, Rect rect) override {
        Pending().push_back([=] {
            // The driver itself reported this rectangle, so it is not told about it again.
            if (WindowPtr w = FindWindowRecord(window)) Place(*w, rect, {.tellDriver = false});
        });
    }
    void iconified(HWND window, bool iconic) override {
        Pending().push_back([=] {
            if (WindowPtr w = FindWindowRecord(window)) SetIconic(*w, iconic);
        });
    }
    void closeRequested(HWND window) override {
        Pending().push_back([=] {
            if (IsWindowEnabled(window)) SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
    }
};

}  // namespace

void ProcessDriverEvents(bool wait) {
    Collector collector;
    // Waits only when nothing is queued. A nested call from a modal loop may find events left by
    // the outer one, and must handle those instead of blocking.
    drivers::ActiveDriver().processEvents(wait && Pending().empty(), collector);
    while (!Pending().empty()) {
        // Taken off the queue before it runs, because the event may re-enter this function, which
        // would otherwise find it at the front and run it again.
        auto event = std::move(Pending().front());
        Pending().pop_front();
        event();
    }
}

bool MenuKeyAlone() { return State().menuKeyAlone; }

POINT PointerPosition() { return State().pointer; }

}  // namespace win32::user

short WINAPI GetKeyState(int key) {
    // Only the high bit is reported, which makes the result negative while the key is down. The
    // toggle bit is always 0.
    return win32::user::State().down[key & 0xFF] ? static_cast<short>(0x8000) : 0;
}
