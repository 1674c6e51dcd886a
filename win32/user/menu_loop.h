// The modal loop that runs while a menu is open, inside DefWindowProc's WM_SYSCOMMAND.
#pragma once

#include <windows.h>

namespace win32::user {

// SC_KEYMENU: `character` 0 enters the menu bar with its first item highlighted; a letter opens
// the bar popup whose mnemonic it is (or beeps when none has it).
void RunMenuFromKeyboard(HWND window, char character);
// SC_MOUSEMENU: a press at `screen` on the menu bar opens the item under it.
void RunMenuFromMouse(HWND window, POINT screen);

}  // namespace win32::user
