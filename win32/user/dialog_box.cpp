// DialogBoxParamA and EndDialog: a modal dialog box built from its template, and its own loop.
#include <algorithm>
#include <string>

#include "win32/gdi/dc.h"
#include "win32/user/dialog_classes.h"
#include "win32/user/dialog_state.h"
#include "win32/user/dialog_template.h"
#include "win32/user/resource.h"

using namespace win32::user;

namespace {

// An owner that is a child window stands for its top-level window.
HWND TopLevelOwner(HWND owner) {
    while (owner && (GetWindowLongPtrA(owner, GWL_STYLE) & WS_CHILD)) {
        owner = GetParent(owner);
    }
    return owner;
}

// The template's font; none when it names none, and the dialog then uses the system font.
OwnedFont TemplateFont(const DialogTemplate& dialog) {
    if (!dialog.font) {
        return nullptr;
    }
    const int weight = dialog.font->weight ? dialog.font->weight : FW_NORMAL;
    return OwnedFont(
        win32::gdi::CreateFontForFace(dialog.font->face.c_str(), dialog.font->pointSize, weight));
}

// The dialog's client area goes at the template's position from the owner's client corner (the
// screen's with DS_ABSALIGN or without an owner), pushed back on screen at the right and bottom.
RECT PlaceDialog(const DialogTemplate& dialog, HWND owner, BaseUnits units) {
    RECT place = TemplateRectToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy, units);
    POINT corner{place.left, place.top};
    if (owner && !(dialog.style & DS_ABSALIGN)) {
        ClientToScreen(owner, &corner);
    }
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (corner.x + width > screenWidth) corner.x = std::max(screenWidth - width, 0);
    if (corner.y + height > screenHeight) corner.y = std::max(screenHeight - height, 0);
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

bool CreateControls(HWND dialog, DialogRecord& record, const DialogTemplate& dialogTemplate,
                    HINSTANCE instance) {
    for (const DialogItem& item : dialogTemplate.items) {
        const RECT r = TemplateRectToPixels(item.x, item.y, item.cx, item.cy, record.units);
        const std::string className = ControlClassName(item);
        const std::string text = item.textOrdinal ? std::string() : item.text;
        HWND control =
            CreateWindowExA(item.exStyle, className.c_str(), text.c_str(), item.style | WS_CHILD, r.left,
                            r.top, r.right - r.left, r.bottom - r.top, dialog,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance, nullptr);
        if (!control) {
            return false;
        }
        record.controls.push_back(control);
        if (item.textOrdinal) {
            HICON icon = LoadIconA(instance, MAKEINTRESOURCE(item.textOrdinal));
            SendMessageA(control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
        if (dialogTemplate.font) {
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(record.font), FALSE);
        }
        if (!record.defaultId && (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
            record.defaultId = static_cast<int>(item.id);
        }
    }
    return true;
}

// The first control that can take the focus and has WS_TABSTOP, or else the first control.
HWND FirstFocus(HWND dialog) {
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (first) return first;
    const std::vector<HWND> controls = DialogControls(dialog);
    return controls.empty() ? nullptr : controls.front();
}

void ReenableOwner(DialogRecord& record) {
    if (record.ownerDisabled) {
        record.ownerDisabled = false;
        EnableWindow(record.owner, TRUE);
    }
}

// The window, its controls and WM_INITDIALOG; null when a control cannot be created.
HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner,
                        DLGPROC procedure, LPARAM initParam) {
    RegisterDialogClasses();
    OwnedFont ownedFont = TemplateFont(dialogTemplate);
    HFONT font = ownedFont ? ownedFont.get() : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const BaseUnits units = MeasureBaseUnits(font);
    const RECT place = PlaceDialog(dialogTemplate, owner, units);
    DWORD exStyle = dialogTemplate.exStyle;
    if (dialogTemplate.style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    HWND dialog = CreateWindowExA(
        exStyle, "#32770", dialogTemplate.caption.c_str(), dialogTemplate.style & ~WS_VISIBLE, place.left,
        place.top, place.right - place.left, place.bottom - place.top, owner, nullptr, instance, nullptr);
    if (!dialog) {
        return nullptr;
    }
    DialogRecord& record = AttachDialog(dialog);
    record.procedure = procedure;
    record.owner = owner;
    record.font = font;
    record.ownedFont = std::move(ownedFont);
    record.units = units;
    if (dialogTemplate.font) {
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (!CreateControls(dialog, record, dialogTemplate, instance)) {
        DestroyDialog(dialog);
        return nullptr;
    }
    HWND first = FirstFocus(dialog);
    if (SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam) && !record.ended &&
        first) {
        HWND target = CanTakeFocus(first) ? first : GetNextDlgTabItem(dialog, first, FALSE);
        if (target) FocusControl(dialog, target);
    }
    return dialog;
}

// Runs until EndDialog (or until WM_QUIT, which is posted again for the loop outside), then
// destroys the dialog and gives back the recorded result.
INT_PTR RunModal(HWND dialog) {
    DialogRecord& record = *DialogOf(dialog);
    if (!record.ended) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        if (record.owner && IsWindowEnabled(record.owner)) {
            EnableWindow(record.owner, FALSE);
            record.ownerDisabled = true;
        }
    }
    MSG message;
    while (!record.ended && IsWindow(dialog)) {
        if (!GetMessageA(&message, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    ReenableOwner(record);
    const INT_PTR result = record.result;
    DestroyDialog(dialog);
    return result;
}

}  // namespace

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                               LPARAM initParam) {
    if (owner && !IsWindow(owner)) {
        return 0;
    }
    const std::optional<DialogTemplate> dialogTemplate =
        ParseDialogTemplate(FindResourceBytes(instance, RT_DIALOG, templateName));
    if (!dialogTemplate) {
        return -1;
    }
    HWND dialog = CreateDialogWindow(instance, *dialogTemplate, TopLevelOwner(owner), procedure, initParam);
    return dialog ? RunModal(dialog) : -1;
}

// Only records the result: the dialog goes once its procedure has returned to the loop. The owner
// is enabled again first, so that activation can pass back to it.
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
    DialogRecord* record = DialogOf(dialog);
    if (!record) {
        return FALSE;
    }
    record->ended = true;
    record->result = result;
    ReenableOwner(*record);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
