// Finding a dialog's controls: by identifier, along the tab order and within a group; radio-button
// checks by identifier; dialog units to pixels.
#include <algorithm>

#include "win32/user/dialog_state.h"

using namespace win32::user;

namespace {

// The position of `control` among `controls`, or -1.
int IndexOf(const std::vector<HWND>& controls, HWND control) {
    auto found = std::find(controls.begin(), controls.end(), control);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}

bool StartsGroup(HWND control) { return (GetWindowLongPtrA(control, GWL_STYLE) & WS_GROUP) != 0; }

// The first control, walking from `from` (exclusive) in the given direction round the range
// [first, last) and wrapping, that `accept` takes; `from` itself comes last.
template <typename Accept>
HWND WalkRound(const std::vector<HWND>& controls, int first, int last, int from, bool previous,
               Accept accept) {
    const int count = last - first;
    for (int step = 1; step <= count; ++step) {
        const int offset = (from - first + (previous ? -step : step)) % count;
        HWND control = controls[first + (offset + count) % count];
        if (accept(control)) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    for (HWND control : DialogControls(dialog)) {
        if (GetDlgCtrlID(control) == id) {
            return control;
        }
    }
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND control) { return static_cast<int>(GetWindowLongPtrA(control, GWLP_ID)); }

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    const std::vector<HWND> controls = DialogControls(dialog);
    if (controls.empty()) {
        return nullptr;
    }
    int from = IndexOf(controls, control);
    if (from < 0) {
        from = previous ? 0 : static_cast<int>(controls.size()) - 1;
    }
    HWND next = WalkRound(controls, 0, static_cast<int>(controls.size()), from, previous, [](HWND c) {
        return CanTakeFocus(c) && (GetWindowLongPtrA(c, GWL_STYLE) & WS_TABSTOP);
    });
    return next ? next : control;
}

// A group runs from a control with WS_GROUP (or the first control) up to the next one with it.
HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    const std::vector<HWND> controls = DialogControls(dialog);
    const int at = IndexOf(controls, control);
    if (at < 0) {
        return nullptr;
    }
    int first = at;
    while (first > 0 && !StartsGroup(controls[first])) {
        --first;
    }
    int last = at + 1;
    while (last < static_cast<int>(controls.size()) && !StartsGroup(controls[last])) {
        ++last;
    }
    HWND next = WalkRound(controls, first, last, at, previous, CanTakeFocus);
    return next ? next : control;
}

BOOL WINAPI CheckRadioButton(HWND dialog, int first, int last, int check) {
    for (HWND control : DialogControls(dialog)) {
        const int id = GetDlgCtrlID(control);
        if (id >= first && id <= last) {
            SendMessageA(control, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    return button ? static_cast<UINT>(SendMessageA(button, BM_GETCHECK, 0, 0)) : 0;
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    const DialogRecord* record = DialogOf(dialog);
    if (!record || !rect) {
        return FALSE;
    }
    *rect = DialogUnitsToPixels(*rect, record->units);
    return TRUE;
}
