// System metrics and colours, and FillRect with system colour brushes.
#include <windows.h>

#include <array>
#include <mutex>

#include "menu_bar.h"
#include "win32/drivers/driver.h"

namespace {

// The classic desktop colour scheme, by COLOR_* index.
constexpr std::array<COLORREF, 25> kSystemColors = {
    RGB(212, 208, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(10, 36, 106),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),     // COLOR_3DDKSHADOW
    RGB(212, 208, 200),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
};

bool IsColorIndex(int index) { return index >= 0 && index < static_cast<int>(kSystemColors.size()); }

}  // namespace

int WINAPI GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
            return win32::drivers::ActiveDriver().screenSize().cx;
        case SM_CYSCREEN:
            return win32::drivers::ActiveDriver().screenSize().cy;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CYMENU:
            return win32::user::kMenuBarHeight;
        // The caption is the desktop's, outside every window rectangle.
        case SM_CYCAPTION:
            return 0;
        default:
            return 0;
    }
}

DWORD WINAPI GetSysColor(int index) { return IsColorIndex(index) ? kSystemColors[index] : 0; }

// The brushes live for the whole process, as the platform's system colour brushes do.
HBRUSH WINAPI GetSysColorBrush(int index) {
    static std::mutex mutex;
    static std::array<HBRUSH, kSystemColors.size()> brushes{};
    if (!IsColorIndex(index)) return nullptr;
    std::lock_guard lock(mutex);
    if (!brushes[index]) brushes[index] = CreateSolidBrush(kSystemColors[index]);
    return brushes[index];
}

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!dc || !rect || !brush) return 0;
    // A small value is a system colour index + 1; it fills with a brush of that colour made for
    // this call, so that no lasting object is created behind the program's back.
    const auto value = reinterpret_cast<uintptr_t>(brush);
    const bool systemColor = value >= 1 && value <= kSystemColors.size();
    HBRUSH fill = systemColor ? CreateSolidBrush(kSystemColors[value - 1]) : brush;
    HGDIOBJ previous = SelectObject(dc, fill);
    PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, PATCOPY);
    SelectObject(dc, previous);
    if (systemColor) DeleteObject(fill);
    return 1;
}
