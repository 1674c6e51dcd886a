// The headless desktop's test interface.
#include "desktop.h"

#include "headless_driver.h"
#include "win32/gdi/png.h"
#include "win32/user/window.h"

namespace win32::headless {
namespace {

// Borrowed: the slot behind InstallDriver owns the object. This pointer keeps the concrete type,
// which the test calls need and ActiveDriver does not give. It is null until Install has run, so
// Install comes before any call that goes through Desktop().
HeadlessDriver* installed = nullptr;

// The surface of the top-level window that holds `window`, and where its client area lies in it.
struct Placed {
    std::shared_ptr<Surface> surface;
    Rect client;
};

// An unknown window gives an empty surface, which callers test for. The window lock covers only
// the reading of the record; the shared pointer keeps the surface alive afterwards, and callers
// take the surface's own lock once this one is released.
Placed Locate(HWND window) {
    user::WindowPtr record = user::FindWindowRecord(window);
    if (!record) return {};
    std::lock_guard lock(user::WindowLock());
    return {user::TopLevelOf(*record)->surface, user::ClientRectInSurface(*record)};
}

}  // namespace

HeadlessDriver& Desktop() { return *installed; }

void Install() {
    if (installed) return;
    auto driver = std::make_unique<HeadlessDriver>();
    installed = driver.get();
    drivers::InstallDriver(std::move(driver));
}

COLORREF ClientPixel(HWND window, int x, int y) {
    Placed placed = Locate(window);
    if (!placed.surface) return CLR_INVALID;
    std::lock_guard lock(placed.surface->lock());
    // With the client area at left 4, top 42, client point (10, 5) is surface pixel (14, 47). The
    // bounds are those of the whole surface, so client y = -1 still reads a pixel, the one just
    // above the client area.
    int sx = placed.client.left + x, sy = placed.client.top + y;
    if (!Rect{0, 0, placed.surface->width(), placed.surface->height()}.contains(sx, sy)) return CLR_INVALID;
    uint32_t pixel = placed.surface->pixel(sx, sy);
    // The surface keeps red in bits 16 to 23 and blue lowest, the reverse of COLORREF: 0x112233
    // comes out as 0x332211.
    return RGB(pixel >> 16, pixel >> 8, pixel);
}

bool SaveWindowPng(HWND window, const std::string& path) {
    Placed placed = Locate(window);
    if (!placed.surface) return false;
    std::lock_guard lock(placed.surface->lock());
    return SavePng(*placed.surface, {0, 0, placed.surface->width(), placed.surface->height()}, path);
}

void StartProgram(std::function<int()> program) { Desktop().startProgram(std::move(program)); }
void RunUntilIdle() { Desktop().runUntilIdle(); }
std::optional<int> ExitCode() { return Desktop().exitCode(); }
int WaitForExit() { return Desktop().waitForExit(); }

void PressMouse(POINT screen, MouseButton button, Modifiers modifiers) {
    // The target is chosen during this call, but the lambda runs later, inside processEvents on
    // the user-interface thread, so it must capture its arguments by value.
    Desktop().pointer(screen, [=](drivers::EventSink& sink, HWND window, POINT at) {
        sink.mouseButton(window, at, button, true, modifiers);
    });
}

void ReleaseMouse(POINT screen, MouseButton button, Modifiers modifiers) {
    Desktop().pointer(screen, [=](drivers::EventSink& sink, HWND window, POINT at) {
        sink.mouseButton(window, at, button, false, modifiers);
    });
}

void MoveMouse(POINT screen, Modifiers modifiers) {
    Desktop().pointer(screen, [=](drivers::EventSink& sink, HWND window, POINT at) {
        sink.mouseMove(window, at, modifiers);
    });
}

// Each half is routed on its own, so if the program has opened or closed a popup menu in between,
// the release may go to a different window than the press.
void Click(POINT screen, Modifiers modifiers) {
    PressMouse(screen, MouseButton::Left, modifiers);
    ReleaseMouse(screen, MouseButton::Left, modifiers);
}

void PressKey(UINT key, char character, Modifiers modifiers) {
    // The driver keeps no keyboard focus, so the key is reported with a null window.
    Desktop().key(
        [=](drivers::EventSink& sink) { sink.key(nullptr, key, true, character, modifiers, false); });
}

void ReleaseKey(UINT key, Modifiers modifiers) {
    Desktop().key([=](drivers::EventSink& sink) { sink.key(nullptr, key, false, 0, modifiers, false); });
}

void TypeKey(UINT key, char character, Modifiers modifiers) {
    PressKey(key, character, modifiers);
    ReleaseKey(key, modifiers);
}

// The top-left corner stays: at left 100, a width of 300 puts right at 400. The record changes at
// once, while the core learns of it only when it handles the queued event.
void ResizeByUser(HWND window, int width, int height) {
    Desktop().manage(
        window,
        [=](NativeWindowState& s) {
            s.rect.right = s.rect.left + width;
            s.rect.bottom = s.rect.top + height;
        },
        [](drivers::EventSink& sink, const NativeWindowState& s) { sink.moved(s.window, s.rect); });
}

void MoveByUser(HWND window, int x, int y) {
    // Shifting by the difference keeps the size: from left 20 to x = 50 the rectangle moves by 30.
    Desktop().manage(
        window, [=](NativeWindowState& s) { s.rect = s.rect.offset(x - s.rect.left, y - s.rect.top); },
        [](drivers::EventSink& sink, const NativeWindowState& s) { sink.moved(s.window, s.rect); });
}

void Iconify(HWND window) {
    Desktop().manage(
        window, [](NativeWindowState& s) { s.state = drivers::ShowState::Iconic; },
        [](drivers::EventSink& sink, const NativeWindowState& s) { sink.iconified(s.window, true); });
}

// The state is set directly, not through showWindow, so the window keeps its place in the stack.
void Deiconify(HWND window) {
    Desktop().manage(
        window, [](NativeWindowState& s) { s.state = drivers::ShowState::Normal; },
        [](drivers::EventSink& sink, const NativeWindowState& s) { sink.iconified(s.window, false); });
}

void PressCloseBox(HWND window) {
    // Nothing changes in the record, as closing is only a request: the window stays until the core
    // destroys it. An unknown window queues no event.
    Desktop().manage(
        window, [](NativeWindowState&) {},
        [](drivers::EventSink& sink, const NativeWindowState& s) { sink.closeRequested(s.window); });
}

std::vector<NativeWindowState> NativeWindows() { return Desktop().windows(); }

std::vector<NativeWindowState> ShownWindows() {
    std::vector<NativeWindowState> shown;
    // The source runs bottom first, so inserting at the front turns A, B, C into C, B, A. Iconic
    // windows are left out as well as hidden ones.
    for (const NativeWindowState& w : NativeWindows())
        if (w.state == drivers::ShowState::Normal) shown.insert(shown.begin(), w);
    return shown;
}

Rect TakePresented(HWND window) { return Desktop().takePresented(window); }
int BeepCount() { return Desktop().beeps(); }
drivers::CursorShape CurrentCursor() { return Desktop().cursor(); }

}  // namespace win32::headless
