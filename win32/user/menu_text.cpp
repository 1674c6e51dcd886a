/*
 * Turns a menu item's raw text into a label, a mnemonic position and a shortcut, and measures and
 * draws those parts through GDI. Parsing comes first: drawing takes the parsed label, whose
 * mnemonic index refers to the text without its marks. PrepareMenuText gives measuring and
 * painting the same font, so run it on a device context before drawing there, because the drawing
 * functions select no font.
 */
#include "menu_text.h"

#include <cctype>
#include <memory>

#include "win32/gdi/dc.h"

namespace win32::user {

// "E&xit\tAlt+F4" gives the text "Exit", mnemonic 1 and the shortcut "Alt+F4".
MenuLabel ParseMenuLabel(const std::string& text) {
    MenuLabel label;
    const size_t tab = text.find('\t');
    const std::string shown = text.substr(0, tab);
    if (tab != std::string::npos) label.shortcut = text.substr(tab + 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        // A '&' at the very end has nothing to mark and stays as an ordinary character.
        if (shown[i] == '&' && i + 1 < shown.size()) {
            ++i;  // "&&" stands for one '&'; any other character after '&' is the mnemonic
            if (shown[i] != '&' && label.mnemonic < 0) label.mnemonic = static_cast<int>(label.text.size());
        }
        label.text += shown[i];
    }
    return label;
}

char MnemonicOf(const std::string& text) {
    MenuLabel label = ParseMenuLabel(text);
    if (label.mnemonic < 0) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(label.text[label.mnemonic])));
}

// Nothing is drawn here, so one pixel of surface is enough for a context that holds the font.
MenuMeasure::MenuMeasure()
    : dc_(gdi::CreateSurfaceDC(std::make_shared<Surface>(1, 1), {0, 0}, {0, 0, 1, 1})) {
    PrepareMenuText(dc_);
}

MenuMeasure::~MenuMeasure() { gdi::DeleteSurfaceDC(dc_); }

int MenuMeasure::width(const std::string& text) const {
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int MenuMeasure::lineHeight() const {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc_, &metrics);
    return metrics.tmHeight;
}

void PrepareMenuText(HDC dc) {
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
}

void DrawMenuLabel(HDC dc, int x, int y, const MenuLabel& label, COLORREF color) {
    SetTextColor(dc, color);
    TextOutA(dc, x, y, label.text.c_str(), static_cast<int>(label.text.size()));
    if (label.mnemonic < 0) return;
    SIZE before{}, letter{};
    // The width of the text before the mnemonic is the underline's offset from x.
    GetTextExtentPoint32A(dc, label.text.c_str(), label.mnemonic, &before);
    GetTextExtentPoint32A(dc, label.text.c_str() + label.mnemonic, 1, &letter);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int underline = y + metrics.tmAscent + 1;
    HBRUSH brush = CreateSolidBrush(color);
    RECT line{x + before.cx, underline, x + before.cx + letter.cx, underline + 1};
    FillRect(dc, &line, brush);
    DeleteObject(brush);
}

void DrawMenuShortcut(HDC dc, int right, int y, const MenuLabel& label, COLORREF color) {
    if (label.shortcut.empty()) return;
    SIZE size{};
    GetTextExtentPoint32A(dc, label.shortcut.c_str(), static_cast<int>(label.shortcut.size()), &size);
    SetTextColor(dc, color);
    TextOutA(dc, right - size.cx, y, label.shortcut.c_str(), static_cast<int>(label.shortcut.size()));
}

void FillWithSystemColor(HDC dc, const RECT& rect, int colorIndex) {
    // FillRect accepts a system colour index plus one in place of a brush; the one keeps index 0
    // from being a null handle.
    FillRect(dc, &rect, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colorIndex + 1)));
}

}  // namespace win32::user
