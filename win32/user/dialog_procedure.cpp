// DefDlgProcA, the window procedure of every dialog box: the dialog procedure first, then the
// dialog manager's defaults.
#include "win32/user/dialog_state.h"

using namespace win32::user;

namespace {

bool FocusIsInside(HWND dialog) { return IsControlOf(dialog, GetFocus()); }

// Back to the control that had the focus when the dialog was left, or to the first tab stop.
void RestoreFocus(HWND dialog, const DialogRecord& record) {
    if (FocusIsInside(dialog)) {
        return;
    }
    HWND target = record.savedFocus;
    // The saved control may have been destroyed, hidden or disabled while the dialog was inactive.
    if (!target || !IsWindow(target) || !CanTakeFocus(target)) {
        // A null control is not in the list, so the search starts from the last index and its
        // first step wraps to index 0. If no control qualifies, the null comes back, hence the
        // test below.
        target = GetNextDlgTabItem(dialog, nullptr, FALSE);
    }
    if (target) {
        FocusControl(dialog, target);
    }
}

// WM_CLOSE (the close box, Alt+F4) asks for IDCANCEL; a disabled Cancel button refuses with a beep.
void RequestCancel(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(MB_OK);
        return;
    }
    // Posted rather than sent, so the command is handled after WM_CLOSE has returned. Without an
    // IDCANCEL control it still goes out, with a null handle.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

LRESULT DefaultMessage(HWND dialog, DialogRecord& record, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(dialog, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_3DFACE));
            return TRUE;
        }
        case WM_SETFONT:
            record.font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(record.font);
        case DM_GETDEFID:
            // An id of 1 gives low word 1 and high word DC_HASDEFID; an id of 0 means no default
            // button and answers plain 0.
            return record.defaultId ? MAKELRESULT(record.defaultId, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            record.defaultId = static_cast<int>(wParam);
            // The look must follow the new id at once, unless a focused push button holds it.
            ShowDefaultButton(dialog, GetFocus());
            return TRUE;
        case WM_CLOSE:
            RequestCancel(dialog);
            return 0;
        case WM_NEXTDLGCTL: {
            // A nonzero `lParam` makes `wParam` the control's handle; otherwise `wParam` is the
            // direction, nonzero for backwards.
            HWND target =
                lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
            if (target) FocusControl(dialog, target);
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                // When the focus is already elsewhere, the earlier saved control is kept.
                if (FocusIsInside(dialog)) record.savedFocus = GetFocus();
            } else {
                RestoreFocus(dialog, record);
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus(dialog, record);
            return 0;
    }
    return DefWindowProcA(dialog, message, wParam, lParam);
}

}  // namespace

LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRecord* record = DialogOf(dialog);
    if (!record) {
        return DefWindowProcA(dialog, message, wParam, lParam);
    }
    if (record->procedure) {
        // A nonzero answer ends the handling and becomes the message's result; zero hands the
        // message on to the defaults.
        if (INT_PTR handled = record->procedure(dialog, message, wParam, lParam)) {
            return handled;
        }
    }
    return DefaultMessage(dialog, *record, message, wParam, lParam);
}
