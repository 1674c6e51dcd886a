/*
 * Implements the button control: push buttons, radio buttons and group boxes share one window
 * procedure and differ by the type bits of their window style. Each message reaches ButtonMessage
 * together with the window's record, which holds what the style does not: check, press, focus and
 * font. Mouse and keyboard both work by first setting the pressed state and then, on release,
 * going through Click, which updates the radio group and notifies the parent. Handlers change the
 * record and invalidate the window, and the drawing happens later in WM_PAINT. The parent may
 * destroy the button during the notification, so Click has to come last.
 */
#include "win32/user/button.h"

#include "win32/user/dialog_paint.h"
#include "win32/user/dialog_text.h"
#include "win32/user/dialog_window_data.h"

namespace win32::user {

namespace {

struct ButtonRecord {
    bool checked = false;
    bool pushed = false;  // held down by the mouse or the space bar
    bool focused = false;
    bool tracking = false;  // the mouse button went down on it and is still held
    // Just the handle that WM_SETFONT passed. It is not deleted here, so the sender keeps it alive
    // while the button uses it.
    HFONT font = nullptr;
};

WindowData<ButtonRecord> buttons;

bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// Tells the dialog manager how to treat the button. The default and ordinary push button codes let
// it move the default frame about, and the radio code is also what UncheckGroupSiblings asks for.
LRESULT DialogCode(UINT type) {
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

void Redraw(HWND button) { InvalidateRect(button, nullptr, TRUE); }

void SetPushed(HWND button, ButtonRecord& record, bool pushed) {
    // Mouse moves and key repeats call this over and over with the same state, so a repaint is
    // asked for just on a change.
    if (record.pushed != pushed) {
        record.pushed = pushed;
        Redraw(button);
    }
}

// A checked radio button is the one that Tab comes back to in its group: checking gives it
// WS_TABSTOP, and clearing takes it away, whether or not the state changes.
void SetChecked(HWND button, ButtonRecord& record, bool checked) {
    if (!IsRadio(ButtonType(button))) {
        return;
    }
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    SetWindowLongPtrA(button, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    if (record.checked != checked) {
        record.checked = checked;
        Redraw(button);
    }
}

// The walk skips hidden and disabled controls, so it may never come back to a hidden button: it
// also stops where it began.
void UncheckGroupSiblings(HWND button) {
    HWND parent = GetParent(button);
    HWND first = GetNextDlgGroupItem(parent, button, FALSE);
    for (HWND other = first; other && other != button;) {
        // The low style bits mean other things in other window classes, so a control whose type
        // happens to read as 9 must also answer as a radio button.
        if (ButtonType(other) == BS_AUTORADIOBUTTON &&
            (SendMessageA(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
            // Sent as a message because the sibling's record is not at hand here. Its own handler
            // also takes away its WS_TABSTOP.
            SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        other = GetNextDlgGroupItem(parent, other, FALSE);
        if (other == first) break;
    }
}

// The click: an automatic radio button checks itself and clears the others of its group, then the
// parent hears of it. Nothing of the record is touched after the notification, which may end the
// button.
void Click(HWND button, ButtonRecord& record) {
    if (!IsWindowEnabled(button)) {
        return;
    }
    if (ButtonType(button) == BS_AUTORADIOBUTTON) {
        // The group is brought up to date before the parent is told, so a parent that asks for the
        // checked button while handling the command gets the new one.
        SetChecked(button, record, true);
        UncheckGroupSiblings(button);
    }
    const int id = GetDlgCtrlID(button);
    // BN_CLICKED is zero, so for identifier 5 wParam is simply 5. The button's handle in lParam
    // shows that a control sent it.
    SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool Inside(HWND button, LPARAM position) {
    RECT client;
    GetClientRect(button, &client);
    // While the mouse is captured, positions can lie left of or above the button. The cast keeps
    // the sign: 0xFFFF is read as -1, not as 65535, which would be on the wrong side.
    const int x = static_cast<short>(LOWORD(position));
    const int y = static_cast<short>(HIWORD(position));
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

int TextColour(HWND button) { return IsWindowEnabled(button) ? COLOR_BTNTEXT : COLOR_GRAYTEXT; }

void PaintPushButton(HWND button, const ButtonRecord& record, HDC dc, RECT rect) {
    const LONG_PTR exStyle = GetWindowLongPtrA(button, GWL_EXSTYLE);
    if (exStyle & WS_EX_STATICEDGE) {
        DrawRing(dc, rect, COLOR_3DSHADOW, COLOR_3DHILIGHT);
    }
    // The default button, and any button held down, stands in a black frame.
    const bool framed = ButtonType(button) == BS_DEFPUSHBUTTON || record.pushed;
    if (framed) {
        DrawRing(dc, rect, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    }
    // Taken before the bevel, which has one ring when pressed and two when raised, so caption and
    // focus dots are placed from the same rectangle in both states.
    const RECT edge = rect;
    if (record.pushed) {
        DrawRing(dc, rect, COLOR_3DSHADOW, COLOR_3DSHADOW);
    } else {
        DrawRing(dc, rect, COLOR_3DHILIGHT, COLOR_3DDKSHADOW);
        DrawRing(dc, rect, COLOR_3DLIGHT, COLOR_3DSHADOW);
    }
    FillSolid(dc, rect, COLOR_3DFACE);

    RECT textBox = Deflated(edge, 2);
    if (record.pushed) {
        // Moves the caption one pixel right and down with the press. All four sides move, so the
        // box keeps its size and the text its centring.
        textBox = {textBox.left + 1, textBox.top + 1, textBox.right + 1, textBox.bottom + 1};
    }
    DrawControlText(dc, textBox, WindowText(button),
                    {.align = TextAlign::Centre, .centreVertically = true, .colour = TextColour(button)});
    if (record.focused) {
        DrawFocusDots(dc, Deflated(edge, 2));
    }
}

// The classic radio glyph: 'o' the outer ring, 'i' the inner ring, 'w' the well. Rings are dark
// above the anti-diagonal and light below it.
constexpr int radioSize = 12;
constexpr const char* radioGlyph[radioSize] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
    "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};
// The mark of a checked button. Four pixels inside twelve leave (12 - 4) / 2 = 4 on each side,
// which is the offset used when it is drawn.
constexpr const char* radioDot[4] = {".xx.", "xxxx", "xxxx", ".xx."};

void PaintRadioGlyph(HDC dc, int left, int top, bool checked, bool sunkenWell) {
    for (int y = 0; y < radioSize; ++y) {
        for (int x = 0; x < radioSize; ++x) {
            // Column plus row is 11 on the anti-diagonal, which counts as light: column 9 of row 1
            // sums to 10 and is dark, column 9 of row 2 sums to 11 and is light.
            const bool upperLeft = x + y < radioSize - 1;
            int colour;
            switch (radioGlyph[y][x]) {
                case 'o':
                    colour = upperLeft ? COLOR_3DSHADOW : COLOR_3DHILIGHT;
                    break;
                case 'i':
                    colour = upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT;
                    break;
                case 'w':
                    colour = sunkenWell ? COLOR_3DFACE : COLOR_WINDOW;
                    break;
                default:
                    // A dot in the glyph is outside the circle and keeps the face colour already
                    // filled in.
                    continue;
            }
            SetPixel(dc, left + x, top + y, GetSysColor(colour));
        }
    }
    if (checked) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                if (radioDot[y][x] == 'x') {
                    SetPixel(dc, left + 4 + x, top + 4 + y, GetSysColor(COLOR_WINDOWTEXT));
                }
            }
        }
    }
}

void PaintRadioButton(HWND button, const ButtonRecord& record, HDC dc, const RECT& client) {
    FillSolid(dc, client, COLOR_3DFACE);
    // Centres the glyph vertically: a client height of 20 puts it (20 - 12) / 2 = 4 pixels down.
    const int glyphTop = client.top + (client.bottom - client.top - radioSize) / 2;
    // The well takes the face colour while the button is pressed or disabled, and the window
    // colour otherwise.
    PaintRadioGlyph(dc, client.left, glyphTop, record.checked, record.pushed || !IsWindowEnabled(button));
    const RECT textBox{client.left + radioSize + 4, client.top, client.right, client.bottom};
    RECT covered = DrawControlText(dc, textBox, WindowText(button),
                                   {.centreVertically = true, .colour = TextColour(button)});
    if (record.focused) {
        // The dots surround the drawn text, not the whole control, with one more pixel on the left
        // and right.
        DrawFocusDots(dc, {covered.left - 1, covered.top, covered.right + 1, covered.bottom});
    }
}

// An etched frame from half the caption's height down, the caption over it on the face colour.
void PaintGroupBox(HWND button, HDC dc, const RECT& client) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    RECT frame{client.left, client.top + metrics.tmHeight / 2, client.right, client.bottom};
    RECT dark{frame.left, frame.top, frame.right - 1, frame.bottom - 1};
    RECT light{frame.left + 1, frame.top + 1, frame.right, frame.bottom};
    // The light ring lies one pixel right of and below the dark one. The dark ring is drawn second
    // and wins where they cross, which gives the engraved look.
    DrawRing(dc, light, COLOR_3DHILIGHT, COLOR_3DHILIGHT);
    DrawRing(dc, dark, COLOR_3DSHADOW, COLOR_3DSHADOW);

    const std::string text = WindowText(button);
    if (!text.empty()) {
        SIZE extent{};
        // The caption is measured as ParsePrefixes says it is shown, since the raw text could give
        // a different width.
        const PrefixedText shown = ParsePrefixes(text);
        GetTextExtentPoint32A(dc, shown.shown.data(), static_cast<int>(shown.shown.size()), &extent);
        const RECT caption{client.left + 8, client.top, client.left + 8 + extent.cx,
                           client.top + metrics.tmHeight};
        // Clears the frame behind the caption, with two pixels to spare on each side: the text
        // begins 8 pixels in, the gap 6. It has to come after the rings and before the text.
        FillSolid(dc, {caption.left - 2, caption.top, caption.right + 2, caption.bottom}, COLOR_3DFACE);
        DrawControlText(dc, caption, text, {.colour = TextColour(button)});
    }
}

void Paint(HWND button, const ButtonRecord& record) {
    PaintScope paint(button, record.font);
    const UINT type = ButtonType(button);
    if (type == BS_GROUPBOX) {
        PaintGroupBox(button, paint.dc(), paint.client());
    } else if (IsRadio(type)) {
        PaintRadioButton(button, record, paint.dc(), paint.client());
    } else {
        PaintPushButton(button, record, paint.dc(), paint.client());
    }
}

// The type is read afresh for each message, so a change by BM_SETSTYLE takes effect from the next
// one. Cases that break out, like those not listed, end in the default procedure.
LRESULT ButtonMessage(HWND button, ButtonRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
    const UINT type = ButtonType(button);
    switch (message) {
        case WM_GETDLGCODE:
            return DialogCode(type);
        case WM_NCHITTEST:
            // A group box is only a frame: the controls inside it take the mouse.
            if (type == BS_GROUPBOX) return HTTRANSPARENT;
            break;
        case WM_SETFONT:
            record.font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) Redraw(button);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(record.font);
        case WM_PAINT:
            Paint(button, record);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers the whole button, the group box draws only its frame
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default procedure acts first, then the button is invalidated so that the new
            // caption or the greying shows.
            LRESULT result = DefWindowProcA(button, message, wParam, lParam);
            Redraw(button);
            return result;
        }
        case WM_SETFOCUS:
            record.focused = true;
            Redraw(button);
            return 0;
        case WM_KILLFOCUS:
            record.focused = false;
            // Losing the focus cancels a press. A later release of the space bar then finds the
            // button not pushed and makes no click.
            SetPushed(button, record, false);
            Redraw(button);
            return 0;
        case WM_LBUTTONDOWN:
            if (type == BS_GROUPBOX) break;
            SetFocus(button);
            // With the capture the button also hears of moves and of the release outside its area.
            // Without it, a press dragged off the button would never end.
            SetCapture(button);
            record.tracking = true;
            SetPushed(button, record, true);
            return 0;
        case WM_MOUSEMOVE:
            // Dragging off the button lifts it and dragging back presses it again, while tracking
            // goes on.
            if (record.tracking) SetPushed(button, record, Inside(button, lParam));
            return 0;
        case WM_LBUTTONUP:
            if (!record.tracking) return 0;
            record.tracking = false;
            // This brings WM_CAPTURECHANGED into this same procedure before it returns. That
            // handler may already have lifted the button, in which case the next line does
            // nothing.
            ReleaseCapture();
            SetPushed(button, record, false);
            // The place of the release decides, so letting go outside the button abandons the
            // click.
            if (Inside(button, lParam)) Click(button, record);
            return 0;
        case WM_CAPTURECHANGED:
            // Also covers another window taking the capture: the press is dropped without a click.
            record.tracking = false;
            SetPushed(button, record, false);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE && type != BS_GROUPBOX) SetPushed(button, record, true);
            return 0;
        case WM_KEYUP:
            // Needs a press still in force, so a space bar that went down in another control does
            // not click this one when released here.
            if (wParam == VK_SPACE && record.pushed) {
                SetPushed(button, record, false);
                Click(button, record);
            }
            return 0;
        case BM_CLICK:
            // The platform's own way: a press and a release at the button's corner.
            if (!IsWindowEnabled(button)) return 0;
            // Position 0 is the top left corner, which counts as inside for a client area that is
            // not empty. A group box does not start tracking on the press, so the release does
            // nothing there.
            SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageA(button, WM_LBUTTONUP, 0, 0);
            return 0;
        case BM_GETCHECK:
            return record.checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            // Any value other than BST_CHECKED clears the button, BST_INDETERMINATE included.
            SetChecked(button, record, wParam == BST_CHECKED);
            return 0;
        case BM_GETSTATE:
            return (record.checked ? BST_CHECKED : 0) | (record.pushed ? BST_PUSHED : 0) |
                   (record.focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            SetPushed(button, record, wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
            // Replaces the type bits alone, so WS_TABSTOP, WS_GROUP and visibility survive. A push
            // button becomes the default one this way, its type going from 0 to 1.
            SetWindowLongPtrA(button, GWL_STYLE, (style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK));
            if (LOWORD(lParam)) Redraw(button);
            return 0;
        }
    }
    return DefWindowProcA(button, message, wParam, lParam);
}

}  // namespace

// Masks out everything but the type: a style of 0x50010009 gives 9, BS_AUTORADIOBUTTON. It works
// on any window, so for one that may not be a button the result needs a further check.
UINT ButtonType(HWND button) { return static_cast<UINT>(GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK); }

LRESULT CALLBACK ButtonWindowProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    return buttons.Dispatch(button, message, wParam, lParam, ButtonMessage);
}

}  // namespace win32::user
