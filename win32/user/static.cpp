/*
 * Runs the static control, which shows either a text label or an icon. The window procedure passes
 * each message to one handler together with the control's own record, which holds only a font and
 * an icon. Text, style and enabled state stay with the window and are read anew at each paint, so
 * a change needs only to be stored and the control invalidated. Setting an icon also resizes the
 * control to fit the picture.
 */
#include "win32/user/static.h"

#include "win32/gdi/icon.h"
#include "win32/user/dialog_paint.h"
#include "win32/user/dialog_text.h"
#include "win32/user/dialog_window_data.h"

namespace win32::user {

namespace {

// Nothing here destroys either handle: both stay the sender's to delete, and must outlive their
// use by the control.
struct StaticRecord {
    HFONT font = nullptr;
    HICON icon = nullptr;
};

WindowData<StaticRecord> statics;

LONG_PTR Style(HWND control) { return GetWindowLongPtrA(control, GWL_STYLE); }

// The type is a number in the low bits, not a set of flags: SS_ICON (3) contains the bits of both
// SS_CENTER (1) and SS_RIGHT (2), so the masked value has to be compared whole.
TextAlign AlignOf(LONG_PTR style) {
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return TextAlign::Centre;
        case SS_RIGHT:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

// An icon control takes the size of its icon, whatever its template said.
HICON SetIcon(HWND control, StaticRecord& record, HICON icon) {
    HICON previous = record.icon;
    record.icon = icon;
    if (const gdi::IconImage* image = icon ? gdi::IconImageOf(icon) : nullptr) {
        // GetWindowRect answers in screen coordinates but MoveWindow takes a child's position in
        // its parent's client area. With the parent's client origin at (100, 80), a control at
        // (10, 20) reads as (110, 100) and is converted back, so only its size changes.
        RECT rect;
        GetWindowRect(control, &rect);
        POINT corner{rect.left, rect.top};
        ScreenToClient(GetParent(control), &corner);
        MoveWindow(control, corner.x, corner.y, image->width, image->height, TRUE);
    }
    // Still needed after the move: an icon of the same size leaves the rectangle unchanged, and a
    // null icon skips the move, so neither would repaint otherwise.
    InvalidateRect(control, nullptr, TRUE);
    return previous;
}

void Paint(HWND control, const StaticRecord& record) {
    PaintScope paint(control, record.font);
    FillSolid(paint.dc(), paint.client(), COLOR_3DFACE);
    const LONG_PTR style = Style(control);
    if ((style & SS_TYPEMASK) == SS_ICON) {
        // The background is already filled, so an icon control without an icon shows as a plain
        // face-coloured area.
        if (record.icon) DrawIcon(paint.dc(), 0, 0, record.icon);
        return;
    }
    DrawControlText(paint.dc(), paint.client(), WindowText(control),
                    {.align = AlignOf(style),
                     .wordWrap = true,
                     .prefixes = !(style & SS_NOPREFIX),
                     .colour = IsWindowEnabled(control) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT});
}

LRESULT StaticMessage(HWND control, StaticRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCHITTEST:
            return HTTRANSPARENT;  // a label or a picture: the mouse goes to what lies beneath
        case WM_SETFONT:
            record.font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) InvalidateRect(control, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(record.font);
        case STM_SETICON:
            return reinterpret_cast<LRESULT>(SetIcon(control, record, reinterpret_cast<HICON>(wParam)));
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(record.icon);
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills the whole control
        case WM_PAINT:
            Paint(control, record);
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default procedure runs first because it stores the new text, which the repaint
            // then reads back. For WM_ENABLE the repaint switches between the normal and the grey
            // text colour.
            LRESULT result = DefWindowProcA(control, message, wParam, lParam);
            InvalidateRect(control, nullptr, TRUE);
            return result;
        }
    }
    return DefWindowProcA(control, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK StaticWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return statics.Dispatch(control, message, wParam, lParam, StaticMessage);
}

}  // namespace win32::user
