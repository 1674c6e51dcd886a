// IsDialogMessageA: the dialog keyboard interface (Tab, arrows within a group, Enter, Esc and
// mnemonics); every other message of the dialog's windows is translated and dispatched here.
#include <cctype>

#include "win32/user/button.h"
#include "win32/user/dialog_state.h"
#include "win32/user/dialog_text.h"

using namespace win32::user;

namespace {

// The dialog itself or one of its child windows (not a window it owns).
bool IsInDialog(HWND dialog, HWND window) {
    for (HWND w = window; w; w = GetParent(w)) {
        if (w == dialog) return true;
        if (!(GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD)) return false;
    }
    return false;
}

// Arrows move the focus within the group, past labels and frames; an automatic radio button that
// the focus reaches unchecked is clicked.
void MoveInGroup(HWND dialog, HWND from, bool previous) {
    HWND target = from;
    for (size_t steps = DialogControls(dialog).size(); steps > 0; --steps) {
        target = GetNextDlgGroupItem(dialog, target, previous);
        if (!target || target == from) return;
        if (!(DialogCode(target) & DLGC_STATIC)) break;
    }
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    if (ButtonType(target) == BS_AUTORADIOBUTTON && (DialogCode(target) & DLGC_RADIOBUTTON) &&
        SendMessageA(target, BM_GETCHECK, 0, 0) == BST_UNCHECKED) {
        SendMessageA(target, BM_CLICK, 0, 0);
    }
}

// Enter: the focused push button, else the default button (unless it is disabled), else IDOK.
void PressDefault(HWND dialog, HWND focus, LRESULT focusCode) {
    if (IsPushButton(focusCode) && IsWindowEnabled(focus)) {
        SendCommand(dialog, GetDlgCtrlID(focus), focus);
        return;
    }
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(defaultId) == DC_HASDEFID) {
        const int id = LOWORD(defaultId);
        HWND button = GetDlgItem(dialog, id);
        if (!button || IsWindowEnabled(button)) SendCommand(dialog, id, button);
        return;
    }
    SendCommand(dialog, IDOK, GetDlgItem(dialog, IDOK));
}

bool HandleKey(HWND dialog, const MSG& message) {
    HWND focus = message.hwnd == dialog ? nullptr : message.hwnd;
    const LRESULT code = focus ? DialogCode(focus, &message) : 0;
    if (code & DLGC_WANTALLKEYS) return false;
    switch (message.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            SendMessageA(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, 0);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) return false;
            if (focus) MoveInGroup(dialog, focus, message.wParam == VK_LEFT || message.wParam == VK_UP);
            return true;
        case VK_RETURN:
            PressDefault(dialog, focus, code);
            return true;
        case VK_ESCAPE:
            SendCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
            return true;
    }
    return false;
}

bool TakesPart(HWND control) {
    const LRESULT code = DialogCode(control);
    return !((code & DLGC_STATIC) && (GetWindowLongPtrA(control, GWL_STYLE) & SS_NOPREFIX));
}

// The controls after the focus, wrapping round, whose text has `letter` as its mnemonic: a label
// hands the focus to the control after it, a push button is pressed, another button takes the
// focus and, when no other control has that mnemonic, is clicked.
bool HandleMnemonic(HWND dialog, HWND focus, char typed) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
    if (letter == 0) return false;
    const std::vector<HWND> controls = DialogControls(dialog);
    const size_t count = controls.size();
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        if (controls[i] == focus) start = i + 1;
    }
    std::vector<size_t> matches;
    for (size_t step = 0; step < count; ++step) {
        const size_t at = (start + step) % count;
        HWND control = controls[at];
        if (CanTakeFocus(control) && TakesPart(control) && MnemonicOf(WindowText(control)) == letter) {
            matches.push_back(at);
        }
    }
    if (matches.empty()) return false;
    HWND control = controls[matches.front()];
    const LRESULT code = DialogCode(control);
    if (code & DLGC_STATIC) {
        for (size_t at = matches.front() + 1; at < count; ++at) {
            if (CanTakeFocus(controls[at]) && !(DialogCode(controls[at]) & DLGC_STATIC)) {
                FocusControl(dialog, controls[at]);
                break;
            }
        }
    } else if (IsPushButton(code)) {
        SendCommand(dialog, GetDlgCtrlID(control), control);
    } else {
        FocusControl(dialog, control);
        if (matches.size() == 1) SendMessageA(control, BM_CLICK, 0, 0);
    }
    return true;
}

}  // namespace

BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG message) {
    if (!message || !DialogOf(dialog) || !IsInDialog(dialog, message->hwnd)) {
        return FALSE;
    }
    switch (message->message) {
        case WM_KEYDOWN:
            if (HandleKey(dialog, *message)) return TRUE;
            break;
        case WM_CHAR:
            if (!(DialogCode(message->hwnd, message) & DLGC_WANTCHARS) &&
                HandleMnemonic(dialog, message->hwnd, static_cast<char>(message->wParam)))
                return TRUE;
            break;
        case WM_SYSCHAR:
            if (HandleMnemonic(dialog, message->hwnd, static_cast<char>(message->wParam))) return TRUE;
            break;
    }
    TranslateMessage(message);
    DispatchMessageA(message);
    return TRUE;
}
