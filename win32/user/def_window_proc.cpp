// DefWindowProcA: what a window does with the messages its procedure leaves alone.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "input.h"
#include "menu_loop.h"
#include "win32/drivers/driver.h"
#include "window.h"

namespace win32::user {
namespace {

// Menu and close commands belong to the top-level window, while the key message arrives at
// whichever child has the focus.
HWND TopLevel(HWND handle) {
    WindowPtr window = FindWindowRecord(handle);
    return window ? TopLevelOf(*window)->handle : nullptr;
}

LRESULT EraseBackground(const Window& window, HDC dc) {
    HBRUSH brush = window.windowClass->background;
    // Zero tells the sender that the background has not been erased.
    if (!brush) return 0;
    SIZE size = ClientSize(window);
    RECT client{0, 0, size.cx, size.cy};
    FillRect(dc, &client, brush);
    return 1;
}

LRESULT SetCursorFor(const Window& window, LPARAM lParam) {
    // Hit codes are signed: HTERROR is -2, which LOWORD alone would give as 65534, so the
    // comparison below needs the cast.
    const int hit = static_cast<short>(LOWORD(lParam));
    // The parent is asked first and a nonzero answer ends the matter. Since a parent's default
    // handling asks its own parent in turn, the outermost window gets the first say.
    if (window.child() &&
        SendMessageA(window.parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(window.handle), lParam))
        return TRUE;
    if (hit == HTCLIENT) {
        if (!window.windowClass->cursor) return FALSE;
        SetCursor(window.windowClass->cursor);
        return TRUE;
    }
    if (hit == HTERROR) {
        // The high word holds the mouse message that caused the query, so only button presses beep
        // and plain movement stays silent.
        UINT mouse = HIWORD(lParam);
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN) MessageBeep(0);
        return FALSE;
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return TRUE;
}

LRESULT SystemCommand(HWND handle, WPARAM command, LPARAM lParam) {
    // The low four bits can carry a hit code and are masked off: SC_MOUSEMENU + HTMENU is 0xF095
    // and matches as 0xF090.
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            SendMessageA(handle, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(handle, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(handle, SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            ShowWindow(handle, SW_RESTORE);
            break;
        case SC_KEYMENU:
            RunMenuFromKeyboard(handle, static_cast<char>(lParam));
            break;
        case SC_MOUSEMENU:
            // The coordinates are cast to short because screen positions can be negative.
            RunMenuFromMouse(handle,
                             {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            break;
        default:
            break;
    }
    return 0;
}

// The size includes the terminator: "Hello" into 4 bytes stores "Hel" and returns 3. A null buffer
// or zero size writes nothing.
int CopyText(const std::string& text, LPSTR buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    size_t count = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// A null text is stored as an empty string. The lock covers just the change to the record and is
// released before the driver is called.
void SetText(Window& window, LPCSTR text) {
    {
        std::lock_guard lock(WindowLock());
        window.text = text ? text : "";
    }
    if (window.hasNative) drivers::ActiveDriver().setTitle(window.handle, window.text);
}

}  // namespace
}  // namespace win32::user

using namespace win32::user;

// Keyboard and caption actions are turned into WM_SYSCOMMAND rather than carried out directly, so
// a window procedure can intercept them in one place. Unlisted messages return 0, which
// CreateWindowExA accepts as success for WM_CREATE.
LRESULT WINAPI DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowPtr window = FindWindowRecord(handle);
    if (!window) return 0;
    switch (message) {
        // Stores the window's first title. The TRUE matters: CreateWindowExA gives up on the
        // window when this message returns zero.
        case WM_NCCREATE:
            SetText(*window, reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName);
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(handle);
            return 0;
        case WM_ERASEBKGND:
            return EraseBackground(*window, reinterpret_cast<HDC>(wParam));
        case WM_SETCURSOR:
            return SetCursorFor(*window, lParam);
        case WM_NCHITTEST:
            return HTCLIENT;
        // The empty paint validates the update region; without it WM_PAINT would keep coming back.
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(handle, &paint);
            EndPaint(handle, &paint);
            return 0;
        }
        case WM_ACTIVATE:
            // A minimized window is activated without taking the keyboard focus.
            if (LOWORD(wParam) != WA_INACTIVE && !window->iconic) SetFocus(handle);
            return 0;
        case WM_SETTEXT:
            SetText(*window, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_GETTEXT:
            return CopyText(window->text, reinterpret_cast<LPSTR>(lParam), wParam);
        case WM_GETTEXTLENGTH:
            // The terminator is not counted, so a caller needs a buffer one byte larger.
            return static_cast<LRESULT>(window->text.size());
        case WM_SYSKEYDOWN:
            // Bit 29 is set while Alt is down. It is tested because F10, or a key pressed when no
            // window has the focus, also arrives as a system key.
            if (wParam == VK_F4 && (lParam & (1 << 29)))
                SendMessageA(TopLevel(handle), WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // Alt or F10 pressed and released on its own enters the menu bar.
            if ((wParam == VK_MENU || wParam == VK_F10) && MenuKeyAlone())
                SendMessageA(TopLevel(handle), WM_SYSCOMMAND, SC_KEYMENU, 0);
            return 0;
        case WM_SYSCHAR:
            // Without Alt the character only beeps. Alt+Space is dropped, and another character
            // goes along in lParam as the menu mnemonic.
            if (!(lParam & (1 << 29)))
                MessageBeep(0);
            else if (wParam != VK_SPACE)
                SendMessageA(TopLevel(handle), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
            return 0;
        case WM_SYSCOMMAND:
            return SystemCommand(handle, wParam, lParam);
        case WM_NCLBUTTONDOWN:
            // Here wParam is the hit code and lParam the screen point, which SystemCommand unpacks
            // for the menu loop.
            if (wParam == HTMENU) SendMessageA(handle, WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, lParam);
            if (wParam == HTCLOSE) SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, lParam);
            return 0;
        case WM_MENUCHAR:
            return MAKELRESULT(0, MNC_IGNORE);
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORBTN:
        // The returned brush fills the background and matches the text background colour, so text
        // does not stand out in a differently coloured box.
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_3DFACE));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
        }
        default:
            return 0;
    }
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
    return IsWindow(window) && SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

int WINAPI GetWindowTextA(HWND window, LPSTR text, int size) {
    // A negative size would become a huge unsigned WPARAM and defeat the limit in CopyText.
    if (size <= 0) return 0;
    return static_cast<int>(
        SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text)));
}
