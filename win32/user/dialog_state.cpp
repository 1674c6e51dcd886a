/*
 * Keeps one record per open dialog, keyed by window handle, and answers the questions about
 * controls that navigation and the dialog procedure ask. Nearly everything starts from DialogOf,
 * so a dialog needs AttachDialog first; without a record the control list is empty and the
 * default-button update does nothing. What a control is gets asked of the control itself, through
 * WM_GETDLGCODE and its style bits.
 */
#include "win32/user/dialog_state.h"

#include "win32/user/dialog_window_data.h"

namespace win32::user {

namespace {

WindowData<DialogRecord> dialogs;

}  // namespace

void ShowDefaultButton(HWND dialog, HWND focus) {
    const DialogRecord* record = DialogOf(dialog);
    if (!record) {
        return;
    }
    // With default id 1 and the focus on push button 2, button 2 gets the default look and 1 loses
    // it; once the focus is in an edit control, 1 gets it back.
    const bool focusIsPush = IsControlOf(dialog, focus) && IsPushButton(DialogCode(focus));
    for (HWND control : DialogControls(dialog)) {
        const LRESULT code = DialogCode(control);
        if (!IsPushButton(code)) {
            continue;
        }
        const bool wanted = focusIsPush ? control == focus : GetDlgCtrlID(control) == record->defaultId;
        // Only buttons whose look has to change get the message, which spares the others a redraw.
        if (wanted != ((code & DLGC_DEFPUSHBUTTON) != 0)) {
            SendMessageA(control, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

DialogRecord* DialogOf(HWND dialog) { return dialogs.Find(dialog); }
DialogRecord& AttachDialog(HWND dialog) { return dialogs.Create(dialog); }
void DestroyDialog(HWND dialog) {
    // In this order, messages sent during destruction still find the record.
    DestroyWindow(dialog);
    dialogs.Erase(dialog);
}

std::vector<HWND> DialogControls(HWND dialog) {
    std::vector<HWND> live;
    if (const DialogRecord* record = DialogOf(dialog)) {
        for (HWND control : record->controls) {
            if (IsWindow(control)) live.push_back(control);
        }
    }
    return live;
}

LRESULT DialogCode(HWND control, const MSG* message) {
    return SendMessageA(control, WM_GETDLGCODE, message ? message->wParam : 0,
                        reinterpret_cast<LPARAM>(message));
}

bool IsControlOf(HWND dialog, HWND window) {
    // GetParent returns the owner for an owned popup, so the WS_CHILD test is what keeps those
    // out.
    return window && (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) && GetParent(window) == dialog;
}

bool IsPushButton(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

bool CanTakeFocus(HWND control) {
    return (GetWindowLongPtrA(control, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

void SendCommand(HWND dialog, int id, HWND control) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void FocusControl(HWND dialog, HWND control) {
    // The target is passed in, so the look can move before the focus does.
    ShowDefaultButton(dialog, control);
    SetFocus(control);
}

}  // namespace win32::user
