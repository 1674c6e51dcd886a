// What the dialog manager keeps for each open dialog box, and the helpers its parts share.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "win32/user/dialog_units.h"

namespace win32::user {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct DialogRecord {
    DLGPROC procedure = nullptr;
    HWND owner = nullptr;
    bool ownerDisabled = false;  // the owner was enabled and the dialog disabled it
    HFONT font = nullptr;        // the dialog font (WM_GETFONT)
    OwnedFont ownedFont;         // the template's font, which goes with the dialog
    BaseUnits units;
    std::vector<HWND> controls;  // template order, which is also the tab order
    int defaultId = 0;           // DM_GETDEFID
    HWND savedFocus = nullptr;   // the control that had the focus when the dialog went inactive
    bool ended = false;
    INT_PTR result = 0;
};

// Null for a window that is not an open dialog box.
DialogRecord* DialogOf(HWND dialog);
DialogRecord& AttachDialog(HWND dialog);
// Destroys the window, then forgets the record.
void DestroyDialog(HWND dialog);

// The dialog's controls that still exist, in template order; empty for other windows.
std::vector<HWND> DialogControls(HWND dialog);

// A child window of the dialog (not a window that the dialog owns).
bool IsControlOf(HWND dialog, HWND window);

LRESULT DialogCode(HWND control, const MSG* message = nullptr);
bool IsPushButton(LRESULT dialogCode);
// Visible and enabled by its own style, whether or not the dialog is shown yet.
bool CanTakeFocus(HWND control);

// Sends WM_COMMAND(MAKEWPARAM(id, BN_CLICKED), control) to the dialog.
void SendCommand(HWND dialog, int id, HWND control);

// The default-button look follows the focus: a push button that has the focus looks like the
// default, otherwise the dialog's default button does.
void ShowDefaultButton(HWND dialog, HWND focus);

// Gives the focus to a control and moves the default-button look with it.
void FocusControl(HWND dialog, HWND control);

}  // namespace win32::user
