// Menu labels: the '&' mnemonic, the text after a tab, and how both are measured and drawn.
#pragma once

#include <windows.h>

#include <string>

namespace win32::user {

struct MenuLabel {
    std::string text;      // without the '&' marks
    int mnemonic = -1;     // the index in `text` of the underlined character
    std::string shortcut;  // what follows "\t", drawn right-aligned
};

MenuLabel ParseMenuLabel(const std::string& text);

// The mnemonic character in lower case, or 0 when the label has none.
char MnemonicOf(const std::string& text);

// A device context of its own for measuring menu text, with the menu font selected.
class MenuMeasure {
public:
    MenuMeasure();
    ~MenuMeasure();
    MenuMeasure(const MenuMeasure&) = delete;
    MenuMeasure& operator=(const MenuMeasure&) = delete;

    int width(const std::string& text) const;
    int lineHeight() const;

private:
    HDC dc_;
};

// Selects the menu font and transparent text into `dc`.
void PrepareMenuText(HDC dc);
// Draws `label` with its top-left corner at (x, y), the mnemonic underlined.
void DrawMenuLabel(HDC dc, int x, int y, const MenuLabel& label, COLORREF color);
// Draws the shortcut text so that it ends at `right`.
void DrawMenuShortcut(HDC dc, int right, int y, const MenuLabel& label, COLORREF color);

void FillWithSystemColor(HDC dc, const RECT& rect, int colorIndex);

}  // namespace win32::user
