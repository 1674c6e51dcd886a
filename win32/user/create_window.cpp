// CreateWindowExA, DestroyWindow and IsWindow.
#include <algorithm>
#include <cstdio>
#include <thread>

#include "focus.h"
#include "menu_bar.h"
#include "menu_popup.h"
#include "paint.h"
#include "win32/drivers/driver.h"
#include "win32/gdi/icon.h"
#include "window.h"
#include "window_class.h"
#include "window_position.h"

namespace win32::user {
namespace {

// Top-left corner used when an overlapped window leaves its x to the system.
constexpr POINT kDefaultPosition{32, 32};

bool Overlapped(DWORD style) { return (style & (WS_CHILD | WS_POPUP)) == 0; }

// Only x and width are tested for CW_USEDEFAULT: a defaulted x also replaces y, and a defaulted
// width also replaces height. On a 1024 by 768 screen an overlapped window with both defaulted
// gets {32, 32, 800, 608}.
Rect InitialRect(DWORD style, int x, int y, int width, int height) {
    if (Overlapped(style)) {
        // The system's choice for CW_USEDEFAULT: a fixed place, three quarters of the screen.
        SIZE screen = drivers::ActiveDriver().screenSize();
        if (x == CW_USEDEFAULT) x = kDefaultPosition.x, y = kDefaultPosition.y;
        if (width == CW_USEDEFAULT) width = screen.cx * 3 / 4, height = screen.cy * 3 / 4;
    } else {
        // Child and popup windows get no system placement, so their defaults collapse to zero.
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    }
    // A negative size counts as zero, so right and bottom never lie before left and top.
    return {x, y, x + std::max(0, width), y + std::max(0, height)};
}

// The menu class is tested first, so a menu popup that has an owner is still a Popup and not a
// Dialog.
drivers::WindowKind KindOf(const Window& window) {
    if (IsMenuPopupClass(*window.windowClass)) return drivers::WindowKind::Popup;
    return window.owner ? drivers::WindowKind::Dialog : drivers::WindowKind::Main;
}

// Runs after the creation messages, so a title stored by WM_NCCREATE travels in info.title. Until
// hasNative is set, SetText changes only the record and leaves the driver alone.
void CreateNative(Window& window) {
    drivers::NativeWindowInfo info;
    info.kind = KindOf(window);
    info.owner = window.owner;
    info.title = window.text;
    info.className = window.windowClass->name;
    info.rect = window.rect;
    info.surface = window.surface;
    info.icon = gdi::IconImageOf(window.windowClass->icon);
    drivers::ActiveDriver().createWindow(window.handle, info);
    window.hasNative = true;
}

// WM_DESTROY to the window and then its children, parents first.
void SendDestroy(HWND handle) {
    SendMessageA(handle, WM_DESTROY, 0, 0);
    // The record is looked up after the message because the handler may have removed it. The
    // children are copied since handlers can alter the list during the walk.
    if (WindowPtr window = FindWindowRecord(handle))
        for (HWND child : std::vector<HWND>(window->children)) SendDestroy(child);
}

// WM_NCDESTROY to the children and then the window, which is gone after it.
void SendFinalDestroy(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return;
    // The copy is essential: each child erases itself from this list before its call returns.
    for (HWND child : std::vector<HWND>(window->children)) SendFinalDestroy(child);
    SendMessageA(handle, WM_NCDESTROY, 0, 0);
    if (window->hasNative) drivers::ActiveDriver().destroyWindow(handle);
    if (WindowPtr parent = FindWindowRecord(window->parent)) {
        std::lock_guard lock(WindowLock());
        std::erase(parent->children, handle);
    }
    RemoveWindowRecord(handle);
}

// A window that cannot be created says why on standard error: nothing else would tell.
HWND Refuse(LPCSTR className, const char* why) {
    // An integer atom in className is not a readable string, so "#" is printed in its place.
    std::fprintf(stderr, "CreateWindowExA: window of class \"%s\" not created: %s\n",
                 className && !IS_INTRESOURCE(className) ? className : "#", why);
    return nullptr;
}

}  // namespace
}  // namespace win32::user

using namespace win32::user;

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                            int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                            LPVOID param) {
    // These checks come before a record exists, so refusing here needs no cleanup.
    auto windowClass = FindWindowClass(className);
    WindowPtr parentWindow = parent ? FindWindowRecord(parent) : nullptr;
    if (!windowClass) return Refuse(className, "no such window class is registered");
    if (parent && !parentWindow) return Refuse(className, "the parent window does not exist");
    if ((style & WS_CHILD) && !parentWindow) return Refuse(className, "a child window needs a parent");

    auto window = std::make_shared<Window>();
    window->windowClass = windowClass;
    window->procedure = windowClass->procedure;
    window->instance = instance;
    // The window starts hidden whatever was asked for; the ShowWindow call at the end makes it
    // visible. The CREATESTRUCT still carries the caller's full style.
    window->style = style & ~WS_VISIBLE;
    window->exStyle = exStyle;
    window->thread = std::this_thread::get_id();
    // Rounds the extra bytes up to whole LONG_PTR slots: with 8-byte slots, 10 bytes give (10 + 7)
    // / 8 = 2.
    window->extra.resize((windowClass->windowExtra + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR));
    window->rect = InitialRect(style, x, y, width, height);
    // The menu argument has two meanings: a control id for a child, a menu handle for a top-level
    // window.
    if (window->child()) {
        window->parent = parent;
        window->id = reinterpret_cast<LONG_PTR>(menu);
    } else {
        // A top-level window's "parent" is its owner, which is always a top-level window.
        window->owner = parentWindow ? TopLevelOf(*parentWindow)->handle : nullptr;
        window->menu = menu ? menu
                            : (windowClass->menuName ? LoadMenuA(windowClass->instance, windowClass->menuName)
                                                     : nullptr);
        window->hasMenuBar = window->menu != nullptr;
        window->surface = std::make_shared<win32::Surface>(window->rect.width(), window->rect.height());
        window->needsFirstSize = Overlapped(style);
    }
    // The handle must be registered before the first message, because SendMessageA and the window
    // procedure work through it.
    HWND handle = AddWindowRecord(window);
    if (parentWindow && window->child()) {
        std::lock_guard lock(WindowLock());
        parentWindow->children.push_back(handle);
    }

    const win32::Rect& r = window->rect;
    CREATESTRUCTA create{
        param,      instance,  menu,   parent, r.height(), r.width(), r.top, r.left, static_cast<LONG>(style),
        windowName, className, exStyle};
    const char* refusal = nullptr;
    // The two messages refuse differently: WM_NCCREATE with zero, WM_CREATE with -1. WM_CREATE is
    // not sent once WM_NCCREATE has refused.
    if (!SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)))
        refusal = "its window procedure refused WM_NCCREATE";
    else if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
        refusal = "its window procedure refused WM_CREATE";
    // The record and the parent's child entry already exist, so a refused window goes through the
    // full DestroyWindow path. It has no native window yet, and hasNative keeps the driver out of
    // it.
    if (refusal) {
        DestroyWindow(handle);
        return Refuse(className, refusal);
    }
    if (!window->child()) {
        PaintMenuBar(*window);
        CreateNative(*window);
    }
    if (!window->needsFirstSize) {
        SendSize(*window, SIZE_RESTORED);
        SendMove(*window);
    }
    if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
    // Handlers run by the size, move and show steps may have destroyed the window, so the handle
    // is checked before it is returned.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL WINAPI DestroyWindow(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    // The flag makes a nested DestroyWindow from a WM_DESTROY handler return FALSE instead of
    // starting over.
    if (!window || window->destroying) return FALSE;
    window->destroying = true;
    if (window->visible())
        Conceal(*window);
    else
        ForgetWindow(handle, window->owner);
    // Owned windows go completely before their owner receives WM_DESTROY.
    if (!window->child())
        for (const WindowPtr& other : TopLevelWindows())
            if (other->owner == handle) DestroyWindow(other->handle);
    // Two passes, so that every WM_DESTROY handler still finds its children in place. A parent P
    // with child C sees WM_DESTROY at P, then C, and afterwards WM_NCDESTROY at C, then P.
    SendDestroy(handle);
    SendFinalDestroy(handle);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND handle) { return FindWindowRecord(handle) != nullptr; }
