// Laying out and drawing the menu bar band.
#include "menu_bar.h"

#include "menu_text.h"
#include "win32/gdi/dc.h"

namespace win32::user {
namespace {

// Lays the bar's items out from left to right, draws them, and finds the one under a point.
// Drawing and hit testing both take their rectangles from MenuBarItemRects, so the highlight
// covers the item that a press selects. Those rectangles count from the window's outer corner,
// which is why MenuBarItemAt first subtracts the window's position.
constexpr int kItemPadding = 7;  // on each side of an item's text

}  // namespace

std::vector<Rect> MenuBarItemRects(const Menu& menu) {
    MenuMeasure measure;
    std::vector<Rect> rects;
    int x = 0;
    for (const MenuItem& item : menu.items) {
        // A text 40 pixels wide gives an item of 40 + 2 * 7 = 54 pixels, and the next item starts
        // right there, with no gap.
        int width = measure.width(ParseMenuLabel(item.text).text) + 2 * kItemPadding;
        rects.push_back({x, 1, x + width, kMenuBarHeight - 1});
        x += width;
    }
    return rects;
}

void PaintMenuBar(const Window& window, int highlighted) {
    if (!window.hasMenuBar || !window.surface) return;
    const int width = window.rect.width();
    HDC dc = gdi::CreateSurfaceDC(window.surface, {0, 0}, {0, 0, width, kMenuBarHeight});
    FillWithSystemColor(dc, {0, 0, width, kMenuBarHeight}, COLOR_MENU);
    if (const Menu* menu = MenuOf(window.menu)) {
        PrepareMenuText(dc);
        MenuMeasure measure;
        // Centres the line in the band: a line height of 14 gives (20 - 14) / 2 = 3.
        const int textTop = (kMenuBarHeight - measure.lineHeight()) / 2;
        std::vector<Rect> rects = MenuBarItemRects(*menu);
        for (size_t i = 0; i < rects.size(); ++i) {
            const Rect& r = rects[i];
            const bool open = static_cast<int>(i) == highlighted;
            if (open) FillWithSystemColor(dc, {r.left, r.top, r.right, r.bottom}, COLOR_HIGHLIGHT);
            const bool grayed = menu->items[i].flags & (MF_GRAYED | MF_DISABLED);
            // The open item takes the highlight colour even when it is grayed.
            const int color = open ? COLOR_HIGHLIGHTTEXT : grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT;
            DrawMenuLabel(dc, r.left + kItemPadding, textTop, ParseMenuLabel(menu->items[i].text),
                          GetSysColor(color));
        }
    }
    gdi::DeleteSurfaceDC(dc);
}

int MenuBarItemAt(const Window& window, POINT screen) {
    const Menu* menu = MenuOf(window.menu);
    if (!menu) return -1;
    const int x = screen.x - window.rect.left, y = screen.y - window.rect.top;
    // Only x is compared with the items below, so the band's first and last rows, which the item
    // rectangles leave out, still hit an item.
    if (y < 0 || y >= kMenuBarHeight) return -1;
    std::vector<Rect> rects = MenuBarItemRects(*menu);
    for (size_t i = 0; i < rects.size(); ++i)
        if (x >= rects[i].left && x < rects[i].right) return static_cast<int>(i);
    return -1;
}

}  // namespace win32::user
