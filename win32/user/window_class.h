// Registered window classes.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace win32::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;  // a brush, or a system colour index + 1
    LPCSTR menuName = nullptr;    // a resource number, or `menuNameText`
    std::string menuNameText;
};

// By name (any case) or by atom (MAKEINTATOM); null when no such class is registered.
std::shared_ptr<const WindowClass> FindWindowClass(LPCSTR name);

}  // namespace win32::user
