// The popup menu window class: layout and drawing of a popup's items.
#include "menu_popup.h"

#include <algorithm>
#include <vector>

#include "menu_text.h"
#include "win32/drivers/driver.h"

namespace win32::user {
namespace {

// Implements the window class of menu popups, which draw from a PopupView that the caller owns.
// OpenPopupWindow measures the items, creates the window and stores the view's pointer in its user
// data; painting and hit testing read it back through ViewOf. They compute the layout afresh with
// LayOut, so they agree on where the rows are. The view must outlive the window, and a changed
// selection shows at the next paint, which RedrawPopup forces.
constexpr const char* kPopupClassName = "#32768";
constexpr int kBorder = 3;      // a raised edge of two pixels and one of menu colour
constexpr int kTextLeft = 17;   // room for a check mark
constexpr int kTextRight = 17;  // room for the cascade arrow
constexpr int kShortcutGap = 16;
constexpr int kSeparatorHeight = 8;

struct Layout {
    std::vector<Rect> items;  // client coordinates
    SIZE size{};
};

// The 5 extra pixels are shared above and below the text: a line height of 13 gives rows of 18.
int ItemHeight(const MenuMeasure& measure) { return measure.lineHeight() + 5; }

// The first pass finds the widest text and the widest shortcut separately, so that all rows share
// one width. With a text of 60 and a shortcut of 40, that is 17 + 60 + (40 + 16) + 17 = 150; the
// rows then span 3 to 153 and the window is 156 wide. The shortcut column takes no room when no
// item has one.
Layout LayOut(const MenuItem& popup) {
    MenuMeasure measure;
    Layout layout;
    int textWidth = 0, shortcutWidth = 0;
    for (const MenuItem& item : popup.items) {
        MenuLabel label = ParseMenuLabel(item.text);
        textWidth = std::max(textWidth, measure.width(label.text));
        if (!label.shortcut.empty())
            shortcutWidth = std::max(shortcutWidth, measure.width(label.shortcut) + kShortcutGap);
    }
    const int width = kTextLeft + textWidth + shortcutWidth + kTextRight;
    int y = kBorder;
    for (const MenuItem& item : popup.items) {
        const int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : ItemHeight(measure);
        layout.items.push_back({kBorder, y, kBorder + width, y + height});
        y += height;
    }
    layout.size = {width + 2 * kBorder, y + kBorder};
    return layout;
}

// Null until OpenPopupWindow has stored the view, which happens after the window is created.
PopupView* ViewOf(HWND popup) {
    return reinterpret_cast<PopupView*>(GetWindowLongPtrA(popup, GWLP_USERDATA));
}

// The dark strips come after the light ones and so win the corners they share, at the bottom left
// and top right. The border's third pixel is not drawn here; it shows the class background.
void DrawEdge(HDC dc, SIZE size) {
    const int w = size.cx, h = size.cy;
    FillWithSystemColor(dc, {0, 0, w, 1}, COLOR_3DLIGHT);
    FillWithSystemColor(dc, {0, 0, 1, h}, COLOR_3DLIGHT);
    FillWithSystemColor(dc, {1, 1, w - 1, 2}, COLOR_3DHILIGHT);
    FillWithSystemColor(dc, {1, 1, 2, h - 1}, COLOR_3DHILIGHT);
    FillWithSystemColor(dc, {0, h - 1, w, h}, COLOR_3DDKSHADOW);
    FillWithSystemColor(dc, {w - 1, 0, w, h}, COLOR_3DDKSHADOW);
    FillWithSystemColor(dc, {1, h - 2, w - 1, h - 1}, COLOR_3DSHADOW);
    FillWithSystemColor(dc, {w - 2, 1, w - 1, h - 1}, COLOR_3DSHADOW);
}

void DrawArrow(HDC dc, const Rect& item, COLORREF color) {
    const int x = item.right - 10, middle = (item.top + item.bottom) / 2;
    HBRUSH brush = CreateSolidBrush(color);
    // The columns shrink from 7 pixels to 5, 3 and 1, which makes a triangle pointing right.
    for (int i = 0; i < 4; ++i) {
        RECT column{x + i, middle - 3 + i, x + i + 1, middle + 4 - i};
        FillRect(dc, &column, brush);
    }
    DeleteObject(brush);
}

void Paint(HWND popup) {
    PAINTSTRUCT paint;
    // Done even without a view, because BeginPaint validates the update region; otherwise WM_PAINT
    // would keep coming.
    HDC dc = BeginPaint(popup, &paint);
    const PopupView* view = ViewOf(popup);
    if (view && view->popup) {
        const Layout layout = LayOut(*view->popup);
        DrawEdge(dc, layout.size);
        PrepareMenuText(dc);
        MenuMeasure measure;
        for (size_t i = 0; i < layout.items.size(); ++i) {
            const MenuItem& item = view->popup->items[i];
            const Rect& r = layout.items[i];
            if (item.flags & MF_SEPARATOR) {
                // A dark row above a light one looks like a groove. For a separator from 20 to 28
                // the middle is 24, so rows 23 and 24 are filled.
                const int middle = (r.top + r.bottom) / 2;
                FillWithSystemColor(dc, {r.left + 1, middle - 1, r.right - 1, middle}, COLOR_3DSHADOW);
                FillWithSystemColor(dc, {r.left + 1, middle, r.right - 1, middle + 1}, COLOR_3DHILIGHT);
                continue;
            }
            const bool selected = static_cast<int>(i) == view->selected;
            FillWithSystemColor(dc, {r.left, r.top, r.right, r.bottom},
                                selected ? COLOR_HIGHLIGHT : COLOR_MENU);
            const bool grayed = item.flags & (MF_GRAYED | MF_DISABLED);
            const COLORREF color = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT
                                               : grayed ? COLOR_GRAYTEXT
                                                        : COLOR_MENUTEXT);
            const MenuLabel label = ParseMenuLabel(item.text);
            const int textTop = r.top + (r.height() - measure.lineHeight()) / 2;
            DrawMenuLabel(dc, r.left + kTextLeft, textTop, label, color);
            DrawMenuShortcut(dc, r.right - kTextRight, textTop, label, color);
            if (item.flags & MF_POPUP) DrawArrow(dc, r, color);
        }
    }
    EndPaint(popup, &paint);
}

LRESULT CALLBACK PopupProcedure(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint(popup);
        return 0;
    }
    return DefWindowProcA(popup, message, wParam, lParam);
}

void RegisterPopupClass() {
    // The static's initializer runs on the first call only, so opening further popups does not
    // register the class again.
    static const bool registered = [] {
        WNDCLASSEXA c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = PopupProcedure;
        c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // A class background may be a system colour index plus one in place of a brush handle; the
        // one keeps index 0 distinct from a null brush.
        c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
        c.lpszClassName = kPopupClassName;
        return RegisterClassExA(&c) != 0;
    }();
    (void)registered;
}

}  // namespace

bool IsMenuPopupClass(const WindowClass& windowClass) { return windowClass.name == kPopupClassName; }

HWND OpenPopupWindow(HWND owner, PopupView* view, POINT at) {
    RegisterPopupClass();
    const SIZE size = LayOut(*view->popup).size;
    const SIZE screen = drivers::ActiveDriver().screenSize();
    // The upper limit is applied first and 0 last. On a screen 800 wide, a popup of 156 asked for
    // at 700 moves to 644; one wider than the screen would get a negative limit and starts at 0
    // instead.
    at.x = std::max<LONG>(0, std::min<LONG>(at.x, screen.cx - size.cx));
    at.y = std::max<LONG>(0, std::min<LONG>(at.y, screen.cy - size.cy));
    HWND popup = CreateWindowExA(0, kPopupClassName, "", WS_POPUP, at.x, at.y, size.cx, size.cy, owner,
                                 nullptr, nullptr, nullptr);
    // Must come before the window is shown and updated, since Paint draws no items without the
    // view.
    SetWindowLongPtrA(popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    // Shows the popup without activating it, so the owner stays the active window.
    ShowWindow(popup, SW_SHOWNA);
    UpdateWindow(popup);
    return popup;
}

void RedrawPopup(HWND popup) {
    InvalidateRect(popup, nullptr, TRUE);
    // Paints at once instead of leaving it until the queue runs empty, so the highlight keeps up
    // with mouse and keys.
    UpdateWindow(popup);
}

// Gives -1 for the border, a separator or a point outside. Grayed items are returned like others,
// so the caller must check whether the item can be chosen.
int PopupItemAt(HWND popup, POINT screen) {
    const PopupView* view = ViewOf(popup);
    if (!view) return -1;
    ScreenToClient(popup, &screen);
    const Layout layout = LayOut(*view->popup);
    for (size_t i = 0; i < layout.items.size(); ++i)
        if (layout.items[i].contains(screen.x, screen.y) && !(view->popup->items[i].flags & MF_SEPARATOR))
            return static_cast<int>(i);
    return -1;
}

// Needs a popup whose view is set. `at` throws std::out_of_range for an index outside the items,
// which includes a selection of -1.
Rect PopupItemOnScreen(HWND popup, int item) {
    POINT origin{0, 0};
    ClientToScreen(popup, &origin);
    return LayOut(*ViewOf(popup)->popup).items.at(item).offset(origin.x, origin.y);
}

}  // namespace win32::user
